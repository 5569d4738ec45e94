/*
 * Recomputes the design over a grid of two parameters and grades the outcome in each cell.
 * computeSensitivity checks the ranges, takes the design point from the existing design and
 * prepares a working copy of the application, whose input stage runs once. For the remaining cells
 * it types the two values into that copy and lets computeCell run geometry, pull force and stress
 * analysis in that order, starting from the same saved globals. Design point and recomputed cells
 * are both graded by markCell, so their marks are comparable. The finished result can then be
 * written out as CSV.
 */
#include "sensitivity/sensitivity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/app.h"
#include "design/design.h"
#include "input/csv.h"
#include "math/errors.h"
#include "stress/allowable_bending.h"
#include "stress/impossible_inputs.h"
#include "stress/stress_analysis.h"
#include "trajectory/pull_force.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

// Goes through the member pointer of the parameter table, so a write to the returned control
// changes the window state passed in: the working copy's when typing a cell.
Control& fieldOf(WindowState& w, SensitivityParameter p) {
    return w.*parameterInfo(p).input;
}
const Control& fieldOf(const WindowState& w, SensitivityParameter p) {
    return w.*parameterInfo(p).input;
}

// Scaling by 1e9 can overflow: 1e300 becomes infinity, and then the unrounded value is returned.
double roundTo9(double v) {
    const double r = std::round(v * 1e9) / 1e9;
    return std::isfinite(r) ? r : v;
}

// The tolerance is absolute up to a magnitude of 1 and relative above it: 1e-9 at 0.3, 1.5e-8 at
// 15. NaN compares as different from everything, so an unreadable window value matches no value of
// a range.
bool sameValue(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// The window's value of a parameter, NaN when its text is no number.
double currentValue(const App& app, SensitivityParameter p) {
    try {
        return app.num(fieldOf(app.w, p));
    } catch (const KretosError&) {
        // NaN lets the tables be computed even when the window's text cannot be read; no cell is
        // then taken for the design point.
        return std::numeric_limits<double>::quiet_NaN();
    }
}

int indexOf(const std::vector<double>& values, double v) {
    for (size_t i = 0; i < values.size(); ++i)
        if (sameValue(values[i], v)) return static_cast<int>(i);
    return -1;
}

// The text a cell's value is typed as: the window's own text on the window's value, so the
// cell there is computed from exactly what the page computes from.
std::string valueText(const App& app, SensitivityParameter p, double value, double current) {
    if (sameValue(value, current)) return fieldOf(app.w, p).text;
    // Nine decimals match the rounding in rangeValues, so typing a value as text loses none of its
    // digits.
    return formatNumber(value, 9, app.fmt);
}

// One cell: the geometry, the pull force and the stress page's "OBLICZ" on `work`, whose
// trajectory input stage has run; `base` is the program-wide state to start every cell from.
SensitivityCell computeCell(App& work, RecordingDialogs& dialogs, const Globals& base) {
    SensitivityCell cell;
    // Work and dialogs are reused from cell to cell. Without these two resets, results of the
    // previous cell would remain in the globals, and an old message would mark this cell as
    // stopped.
    work.g = base;
    dialogs.messages.clear();
    try {
        computeGeometry(work);
        computePullForce(work);
        // The force results are stored before the stress handler runs, so a message from that
        // handler stops the cell but leaves Tf, DSC and the trajectory status usable.
        cell.Tf = work.g.Tf;
        cell.DSC = work.g.DSC;
        cell.utilisation = work.g.DSC > 0 ? work.g.Tf / work.g.DSC * 100
                                          : std::numeric_limits<double>::quiet_NaN();
        cell.trajectory = work.g.trajectory;
        cell.trajectoryStatus = statusText(cell.trajectory);
        B_OblNaprClick(work);
        // A handler may report a problem in a message box instead of throwing, so a recorded
        // message counts as a stop. The first one is kept, and the stress fields stay at their
        // defaults.
        if (!dialogs.messages.empty()) {
            cell.mark = SensitivityCell::Stopped;
            cell.stopMessage = dialogs.messages.front();
            return cell;
        }
        cell.stress = work.g.stress;
        cell.stressStatus = statusText(cell.stress);
        cell.combined = cell.stress.maxCombined;
        const bool impossible =
            impossibleStressInput(work, work.num(work.w.LE_WspPoissona)).has_value();
        cell.mark = markCell(cell.trajectory, cell.stress, impossible, cell.utilisation);
        // No verdict passes on inputs no pipe or crossing can have.
        cell.forcePasses = !impossible && cell.trajectory.passed();
        cell.stressesPass = !impossible && cell.stress.passed();
    } catch (const std::exception& e) {
        // Unlike a message, an exception discards the whole cell, including a force already
        // stored, so forceKnown() becomes false.
        cell = SensitivityCell{};
        cell.mark = SensitivityCell::Stopped;
        cell.stopMessage = std::string(e.what()) + ".";
    }
    return cell;
}

// The cell at the window's own values: the program's design itself, marked as computeCell
// marks a cell.
SensitivityCell designCell(const Design& design) {
    SensitivityCell cell;
    const Globals& g = design.values;
    // An error in the geometry, the pull force or the stress analysis leaves nothing of the
    // cell, as in computeCell; a message before the analysis keeps the force.
    if (!design.hasTrajectory() || g.stress.progress == Progress::Stopped) {
        // The mark is not set here because a new cell already starts as Stopped.
        cell.stopMessage = noDesignMessage(&design);
        return cell;
    }
    cell.Tf = g.Tf;
    cell.DSC = g.DSC;
    cell.utilisation = g.DSC > 0 ? g.Tf / g.DSC * 100 : std::numeric_limits<double>::quiet_NaN();
    cell.trajectory = g.trajectory;
    cell.trajectoryStatus = statusText(cell.trajectory);
    // The force was computed but the stresses were not: the cell keeps Tf and DSC and carries the
    // reason in stopMessage, like a recomputed cell stopped by a message.
    if (design.stop || !design.hasStresses()) {
        cell.mark = SensitivityCell::Stopped;
        cell.stopMessage = noDesignMessage(&design);
        return cell;
    }
    cell.stress = g.stress;
    cell.stressStatus = statusText(cell.stress);
    cell.combined = cell.stress.maxCombined;
    cell.mark = markCell(cell.trajectory, cell.stress, design.impossibleInput, cell.utilisation);
    // No verdict passes on inputs no pipe or crossing can have.
    cell.forcePasses = !design.impossibleInput && cell.trajectory.passed();
    cell.stressesPass = !design.impossibleInput && cell.stress.passed();
    return cell;
}

} // namespace

SensitivityCell::Mark markCell(const TrajectoryResult& trajectory, const StressResult& stress,
                               bool impossibleInput, double utilisation) {
    // The order of the tests decides the mark. Unfinished results come first because their
    // verdicts mean nothing yet, and impossible input comes before Fail so that such a cell gets
    // no verdict even when a check fails.
    if (trajectory.progress != Progress::Done || stress.progress != Progress::Done)
        return SensitivityCell::Stopped;
    if (impossibleInput) return SensitivityCell::NoVerdict;
    if (!trajectory.passed() || !stress.passed()) return SensitivityCell::Fail;
    // A share that is no number (DSC not positive) cannot be judged against its limit.
    if (!std::isfinite(utilisation) || !std::isfinite(stress.maxCombined))
        return SensitivityCell::NoVerdict;
    // Utilisation is a percentage while the combined criterion is a share of 1, hence the factor
    // 100 on one side. Tf/DSC of 92 % with a criterion of 0.5 is NearLimit; exactly 90 % with 0.5
    // is still Pass.
    if (utilisation > kNearLimitShare * 100 || stress.maxCombined > kNearLimitShare)
        return SensitivityCell::NearLimit;
    return SensitivityCell::Pass;
}

const std::vector<SensitivityParameterInfo>& sensitivityParameters() {
    using W = WindowState;
    // The entries must stay in the order of the enum, because parameterInfo uses the enum value as
    // an index. The table is static, so references to its entries remain valid for callers.
    static const std::vector<SensitivityParameterInfo> params = {
        {SensitivityParameter::Friction, &W::LE_WspTarcia, "LE_WspTarcia", "tarcie",
         "Współczynnik tarcia rura-grunt [-]", "tarcie [-]", 0.10, 0.50, 0.10},
        // kPa, around the initial 0,345
        {SensitivityParameter::FluidDrag, &W::LE_OporPluczki, "LE_OporPluczki", "opor",
         "Jednostkowy opór płuczki [kPa]", "opór płuczki [kPa]", 0.15, 0.55, 0.10},
        {SensitivityParameter::FluidWeight, &W::LE_Ciezar_ObjPluczki, "LE_Ciezar_ObjPluczki",
         "ciezar_pluczki", "Ciężar objętościowy płuczki [kN/m3]", "ciężar płuczki [kN/m3]", 10.50,
         15.00, 1.50},
    };
    return params;
}

const SensitivityParameterInfo& parameterInfo(SensitivityParameter p) {
    return sensitivityParameters()[static_cast<size_t>(p)];
}

std::optional<SensitivityParameter> parameterByBatchName(std::string_view name) {
    // The match is exact, including case; an unknown name gives nullopt.
    for (const SensitivityParameterInfo& info : sensitivityParameters())
        if (name == info.batchName) return info.parameter;
    return std::nullopt;
}

SensitivityRange defaultRange(SensitivityParameter p) {
    const SensitivityParameterInfo& info = parameterInfo(p);
    return {p, info.from, info.to, info.step};
}

int ballastOf(const WindowState& w) {
    // Any index other than 1, including no selection, counts as 0.
    return w.CB_balast.itemIndex == 1 ? 1 : 0;
}

std::vector<double> rangeValues(const SensitivityRange& range, std::string* error) {
    // The error pointer may be null; callers can recognise a failure by the empty vector alone,
    // since a valid range has at least one value.
    const auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return std::vector<double>{};
    };
    const std::string name = parameterInfo(range.parameter).caption;
    // Tested first because NaN would slip through the comparison of the two ends below.
    if (!std::isfinite(range.from) || !std::isfinite(range.to) || !std::isfinite(range.step))
        return fail("Zakres parametru \"" + name + "\" nie jest liczbą.");
    if (range.from > range.to)
        return fail("Zakres parametru \"" + name + "\": wartość początkowa większa od końcowej.");
    if (!(range.step > 0))
        return fail("Zakres parametru \"" + name + "\": krok musi być większy od zera.");
    // Steps that fit, allowing for the rounding error of a decimal step.
    const double steps = std::floor((range.to - range.from) / range.step + 1e-9);
    // The small addend above keeps the end value: (0.3 - 0.1) / 0.1 comes out just under 2 and
    // would otherwise be floored to 1. With the start value counted, 24 steps give the permitted
    // 25 values. The negated test also rejects an infinite count, as when the difference of two
    // huge ends overflows.
    if (!(steps < kMaxRangeValues))
        return fail("Zakres parametru \"" + name + "\" ma więcej niż " +
                    std::to_string(kMaxRangeValues) + " wartości.");
    std::vector<double> values;
    // Each value is computed from the start instead of by repeated addition, so rounding errors do
    // not build up. A range that the step does not hit ends below its limit: 0.1 to 0.55 by 0.1
    // stops at 0.5.
    for (int i = 0; i <= static_cast<int>(steps); ++i)
        values.push_back(roundTo9(range.from + i * range.step));
    if (error) error->clear();
    return values;
}

SensitivityResult computeSensitivity(const App& app, const SensitivitySettings& settings) {
    SensitivityResult result;
    result.settings = settings;
    // With one parameter on both axes, the column's text would overwrite the row's in the same
    // field.
    if (settings.rows.parameter == settings.columns.parameter) {
        result.error = "Wiersze i kolumny tabeli muszą dotyczyć różnych parametrów.";
        return result;
    }
    std::string error;
    result.rowValues = rangeValues(settings.rows, &error);
    if (result.rowValues.empty()) {
        result.error = error;
        return result;
    }
    result.columnValues = rangeValues(settings.columns, &error);
    if (result.columnValues.empty()) {
        // The rows were already filled; clearing them leaves a failed result without values on
        // either axis.
        result.rowValues.clear();
        result.error = error;
        return result;
    }
    const SensitivityParameter rowP = settings.rows.parameter;
    const SensitivityParameter colP = settings.columns.parameter;
    result.currentRow = currentValue(app, rowP);
    result.currentColumn = currentValue(app, colP);
    result.currentRowIndex = indexOf(result.rowValues, result.currentRow);
    result.currentColumnIndex = indexOf(result.columnValues, result.currentColumn);

    // The design point is the program's design; the other cells are the handlers' own on a
    // copy of the state with the cell's values typed.
    result.design = designCell(*currentDesign(app));

    // The copy: the whole state, with dialogs that keep what a handler would show.
    RecordingDialogs dialogs;
    // The copy holds a pointer to the dialogs, which are declared first so that they outlive it.
    App work(&dialogs);
    work.copyStateFrom(app);

    // The trajectory's input stage, once: what every recomputation does before the geometry.
    std::string stopped;
    // A failure here does not end the computation: its text becomes the stop message of the cells
    // that would have needed recomputing, while the design point keeps its own result.
    try {
        readTrajectoryInputs(work);
    } catch (const std::exception& e) {
        stopped = std::string(e.what()) + ".";
    }

    const int windowBallast = ballastOf(app.w);
    // The window's own ballast must come first. The copy starts with that choice and the handler
    // below is skipped for it, so after the other table the copy would still hold the wrong
    // ballast.
    std::vector<int> ballasts = {windowBallast};
    if (settings.otherBallast) ballasts.push_back(1 - windowBallast);
    const size_t rows = result.rowValues.size(), columns = result.columnValues.size();
    for (int ballast : ballasts) {
        SensitivityTable table;
        table.ballast = ballast;
        table.cells.reserve(rows * columns);
        // Compared with the raw index, not the normalised one: with an index of -1 the ballast is
        // 0, so the copy is set to 0 and the handler runs.
        if (ballast != app.w.CB_balast.itemIndex) {
            work.w.CB_balast.itemIndex = ballast;
            CB_balastChange(work);
        }
        // Copied after the ballast handler, so that whatever it changes in the globals is part of
        // the starting state of this table's cells.
        const Globals base = work.g;
        Control& rowField = fieldOf(work.w, rowP);
        Control& columnField = fieldOf(work.w, colP);
        for (size_t r = 0; r < rows; ++r) {
            rowField.text = valueText(app, rowP, result.rowValues[r], result.currentRow);
            for (size_t c = 0; c < columns; ++c) {
                // The design belongs only in the table of the window's own ballast, and only where
                // both values match. With the other ballast, the same row and column are
                // recomputed.
                if (ballast == windowBallast && static_cast<int>(r) == result.currentRowIndex &&
                    static_cast<int>(c) == result.currentColumnIndex) {
                    table.cells.push_back(result.design);
                    continue;
                }
                if (!stopped.empty()) {
                    // A new cell is already marked Stopped, so only the message has to be filled
                    // in.
                    SensitivityCell& cell = table.cells.emplace_back();
                    cell.stopMessage = stopped;
                    continue;
                }
                columnField.text =
                    valueText(app, colP, result.columnValues[c], result.currentColumn);
                table.cells.push_back(computeCell(work, dialogs, base));
            }
        }
        result.tables.push_back(std::move(table));
    }
    return result;
}

std::string formatParameterValue(double value, const FormatSettings& fs) {
    int decimals = 2;
    while (decimals < 6) {
        const double scaled = value * std::pow(10.0, decimals);
        // The tolerance absorbs binary rounding. 0.345 gives 34.5 at two decimals and 345 at
        // three, so it is shown with three; 10.5 gives 1050 and keeps two. A value that fits
        // nowhere stops at six.
        if (std::fabs(scaled - std::round(scaled)) < 1e-6) break;
        ++decimals;
    }
    return formatNumber(value, decimals, fs);
}

std::string stressVerdictWord(const SensitivityCell& cell) {
    switch (cell.mark) {
    case SensitivityCell::Stopped:
        return "przerwane";
    case SensitivityCell::NoVerdict:
        return "brak oceny";
    default:
        // The remaining marks rely on the stress verdict alone, so a cell that fails only because
        // of its trajectory still reads "tak".
        return cell.stressesPass ? "tak" : "nie";
    }
}

std::string sensitivityCsv(const SensitivityResult& result, const FormatSettings& fs) {
    const SensitivitySettings& s = result.settings;
    std::string out = kCsvByteOrderMark;
    const auto line = [&out](const std::vector<std::string>& fields) {
        appendCsvLine(out, fields);
    };
    line({parameterInfo(s.rows.parameter).caption, parameterInfo(s.columns.parameter).caption,
          "Balastowanie", "Siła instalacyjna Tf [kN]", "Dopuszczalna siła instalacyjna DSC [kN]",
          "Wykorzystanie Tf/DSC [%]", "Największe kryterium naprężeń łączonych [-]",
          "Naprężenia instalacyjne spełnione", "Stan trajektorii", "Stan naprężeń"});
    const size_t columns = result.columnValues.size();
    for (const SensitivityTable& table : result.tables) {
        const std::string ballast = table.ballast == 1 ? "tak" : "nie";
        for (size_t r = 0; r < result.rowValues.size(); ++r) {
            for (size_t c = 0; c < columns; ++c) {
                const SensitivityCell& cell = table.at(r, c, columns);
                const std::string rowValue = formatParameterValue(result.rowValues[r], fs);
                const std::string colValue = formatParameterValue(result.columnValues[c], fs);
                // Without a known force the numbers are left empty instead of printed as the
                // default zeros. The line still has ten fields, which keeps the columns in step
                // with the header.
                if (!cell.forceKnown()) {
                    line({rowValue, colValue, ballast, "", "", "", "", "przerwane",
                          "Obliczenia przerwane: " + cell.stopMessage, ""});
                    continue;
                }
                // A cell that stopped in the stress analysis still prints its force values; the
                // criterion is left empty and the stop message takes the place of the stress
                // status.
                line(
                    {rowValue, colValue, ballast, csvNumber(cell.Tf, 2, fs),
                     csvNumber(cell.DSC, 2, fs), csvNumber(cell.utilisation, 1, fs),
                     cell.mark == SensitivityCell::Stopped ? "" : csvNumber(cell.combined, 4, fs),
                     stressVerdictWord(cell), cell.trajectoryStatus,
                     cell.mark == SensitivityCell::Stopped ? cell.stopMessage : cell.stressStatus});
            }
        }
    }
    return out;
}

} // namespace kretos
