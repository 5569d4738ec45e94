/*
 * Collects sets of project inputs, computes a design for each on a throwaway App and lays the
 * results out as a comparison table, which can also be written as CSV. A variant comes from the
 * window or from a project file and can be put back into the window. compareVariants first fills
 * the outcomes of all variants, then builds the rows from them: differing inputs, computed
 * numbers, states, ground cover. One index ties everything together: variants[i], outcomes[i] and
 * a row's texts[i] belong to the same variant. NaN stands for a missing number all the way, from
 * an outcome to an empty cell.
 */
#include "variants/variants.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "app/app.h"
#include "app/events.h"
#include "app/results.h"
#include "design/design.h"
#include "input/csv.h"
#include "input/field_table.h"
#include "math/errors.h"
#include "math/methodology_constants.h"
#include "project/project_menu.h"
#include "project/project_reader.h"
#include "site/cover_check.h"
#include "trajectory/design_axis.h"

namespace kretos {
namespace {

// NaN makes each "<" and ">" test false and fails std::isfinite, so a missing value can neither
// win a row nor print as a number.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The smallest cover of the pipe's crown under the surveyed ground (between the first and the
// last survey point), m; NaN without site data or on a geometry with no finite shape.
double smallestSiteCover(const Design& design, const SiteProfile& site) {
    if (site.empty()) return kNone;
    const CoverReport report = projectCover(design, site);
    // surveyMinimum may be empty even on a report that exists, so it is tested before the
    // dereference below.
    if (!report.valid || !report.surveyMinimum) return kNone;
    return report.surveyMinimum->cover;
}

using W = WindowState;

// Where a control's record lies in a project; -1 for a control no project stores.
int recordOf(Control W::*control) {
    // The position found here also indexes ProjectData::records, so both must keep the same order.
    // A caller that indexes without testing for -1 relies on its control being a stored one.
    const auto& records = projectRecords();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].control == control) return static_cast<int>(i);
    return -1;
}

// compareVariants uses the result only to learn whether projects have an obstacle record at all;
// the obstacles themselves are read from ProjectData::obstacles.
int obstacleRecord() {
    const auto& records = projectRecords();
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].form == RecordForm::Obstacles) return static_cast<int>(i);
    return -1;
}

// Strips spaces and colons from the end in any mix, so "Tf : " becomes "Tf"; leading characters
// stay, and a text of nothing but these characters ends up empty.
std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == ':'))
        s.pop_back();
    return s;
}

// Accepts both kinds of slash and cuts only the last extension: "C:\prace\rura.v2.krt" gives
// "rura.v2". A name whose only dot comes first, such as ".krt", stays whole instead of turning
// empty.
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// Lists whose chosen item is an input, with the caption of their label.
struct ListInput {
    // A pointer to member rather than a control, so one entry serves both for the record's index
    // and for the item texts of a fresh window.
    Control W::*control;
    const char* caption;
};
constexpr ListInput kListInputs[] = {
    {&W::CB_Grunt_DCA, "Rodzaj gruntu wg DCA"},
    {&W::CB_balast, "Balastowanie"},
    {&W::CB_cieczbalast, "Ciecz balastująca"},
    {&W::CB_pojazdyObc, "Pojazdy"},
};

// The numeric and text fields a project stores, in file order.
std::vector<Control W::*> textInputs() {
    // A default window is enough here, as only the control names are read from it. Fields that
    // findField does not know are left out, and so never get a row in the comparison.
    std::vector<Control W::*> list;
    const WindowState fresh;
    for (const RecordSpec& r : projectRecords()) {
        if (r.form != RecordForm::Text) continue;
        if (findField((fresh.*r.control).name)) list.push_back(r.control);
    }
    return list;
}

// Equal texts match at once, without parsing. Otherwise the values decide, so with a decimal comma
// "1,5" and "1,50" count as the same input and give no row.
bool sameInputText(const std::string& a, const std::string& b, const FormatSettings& fmt) {
    if (a == b) return true;
    try {
        return parseNumber(a, fmt) == parseNumber(b, fmt);
    } catch (const KretosError&) {
        // Two different texts of which one is no number count as different, so the row is shown
        // rather than the whole comparison ending with an exception.
        return false;
    }
}

// Skips entries with a non-zero usunieta and entries where zagl, odleg and wybrana are all zero;
// one non-zero value among the three is enough to count.
size_t obstacleCount(const ProjectData& data) {
    size_t n = 0;
    for (const Obstacle& o : data.obstacles)
        if (o.usunieta == 0.0 && (o.zagl != 0.0 || o.odleg != 0.0 || o.wybrana != 0.0)) ++n;
    return n;
}

// Returns the caption of the field that belongs to the first button flagged in the records, tried
// in the order of the table below; empty when none is flagged. compareVariants then compares these
// captions as plain text.
std::string radiusRuleText(const ProjectData& data) {
    const WindowState fresh;
    const struct {
        Control W::*button;
        Control W::*field;
    } rules[] = {{&W::RB_praktyki, &W::LE_Praktyki},
                 {&W::RB_Nzd, &W::LE_dopuszczNZ},
                 {&W::RB_DCA, &W::LE_DCA}};
    for (const auto& r : rules) {
        const int i = recordOf(r.button);
        if (i >= 0 && data.records[i].flag) return (fresh.*r.field).caption;
    }
    return "";
}

// A zero or negative limit gives NaN, not infinity or a negative share that would win a "lowest is
// best" row. 30 against a limit of 40 gives 0.75.
double ratio(double value, double limit) {
    return std::isfinite(value) && std::isfinite(limit) && limit > 0 ? value / limit : kNone;
}

// The bore's design axis from F, of true shape (the program's one axis of the site profile and
// the drawings), as points: the straights by their ends, each arc in short chords.
std::vector<std::pair<double, double>> axisOf(const Globals& g) {
    constexpr int kArcChords = 24;
    const DesignAxis axis = designAxis(g);
    std::vector<std::pair<double, double>> pts;
    double along = 0;
    for (const AxisSegment& s : axis.segments) {
        const double length = segmentLength(s);
        const int steps = s.arc ? kArcChords : 1;
        // A segment starts where the previous one ended, so only the very first contributes its
        // starting point; otherwise each joint would appear twice. Arc, straight, arc gives 25 + 1
        // + 24 = 50 points.
        for (int i = pts.empty() ? 0 : 1; i <= steps; ++i) {
            const AxisPoint p = axisAtLength(axis, along + length * i / steps).point;
            // The axis has y pointing up, while the outcome stores depth below F as positive,
            // hence the sign change.
            pts.emplace_back(p.x, -p.y);
        }
        along += length;
    }
    // One non-finite coordinate empties the whole axis, so a drawing gets either a complete line
    // or none.
    for (const auto& [x, depth] : pts)
        if (!std::isfinite(x) || !std::isfinite(depth)) return {};
    return pts;
}

} // namespace

// Takes the lowest free number, not the count plus one: with "Wariant 1" and "Wariant 3" in the
// list the answer is "Wariant 2". The loop ends because the list is finite.
std::string VariantList::nextDefaultName() const {
    for (int n = 1;; ++n) {
        const std::string name = "Wariant " + std::to_string(n);
        if (std::none_of(variants.begin(), variants.end(),
                         [&](const Variant& v) { return v.name == name; }))
            return name;
    }
}

// Nothing here watches the list, so this has to run after each change of its length. The tick is
// cleared when the box is disabled and does not come back by itself once a second variant is
// added.
void updateComparisonBox(App& app) {
    Control& box = app.w.CB_PorownanieWariantow;
    box.enabled = app.variants.variants.size() >= 2;
    if (!box.enabled) box.checked = false;
    box.hint = box.enabled ? kComparisonBoxHint : kComparisonBoxDisabledHint;
}

Variant variantFromWindow(const App& app, std::string name) {
    Variant v;
    v.name = std::move(name);
    v.inputs = collectProject(app);
    // A zero przykGRecznie means the cover in the field was not typed by hand. The emptied text is
    // the only trace of that in the variant, and restoreVariant reads it back as such.
    if (app.g.przykGRecznie == 0) v.inputs.records[recordOf(&W::LE_WysokGrunt)].text.clear();
    return v;
}

std::optional<Variant> variantFromFile(const std::string& path, std::string* error) {
    ReadResult read = readProjectFile(path);
    // The status is checked before read.data is moved out, so a failed read never becomes a
    // variant. The caller may pass a null error when it does not need the message.
    if (read.status != ReadStatus::Read) {
        if (error) *error = "Błąd otwarcia pliku! " + path + "\n" + cannotOpenProject(path, read);
        return std::nullopt;
    }
    Variant v;
    v.name = baseName(path);
    v.file = path;
    v.inputs = std::move(read.data);
    return v;
}

bool restoreVariant(App& app, const Variant& variant, std::string_view programDir) {
    // Has to come before openProject, which replaces the inputs the question is about.
    if (!settleUnsavedChanges(app, programDir)) return false;
    openProject(app, variant.inputs);
    // The counterpart of the clearing in variantFromWindow: an empty cover after opening resets
    // the flag, so the cover counts as proposed again and not as typed.
    if (app.w.LE_WysokGrunt.text.empty()) app.g.przykGRecznie = 0;
    // The title and "Zapisz projekt" name the variant's own file; a variant from the window is
    // in no file, so nothing overwrites the project that was in the window before.
    if (variant.file.empty())
        markUnstored(app);
    else
        markStored(app, variant.file);
    return true;
}

Verdicts verdictsOf(const Globals& computed) {
    const TrajectoryResult& trajectory = computed.trajectory;
    const StressResult& stress = computed.stress;
    Verdicts v;
    v.trajectoryPasses = trajectory.passed();
    v.stressesPass = stress.passed();
    // Either side is enough: impossible input found by the trajectory or by the stresses takes the
    // variant out of the choice of the best in markBest.
    v.impossible = trajectory.verdict == TrajectoryVerdict::ImpossibleInput ||
                   stress.verdict == StressVerdict::ImpossibleInput;
    return v;
}

VariantOutcome computeVariant(const Variant& variant, const FormatSettings& fmt) {
    VariantOutcome out;
    // The variant's state as "Otwórz projekt" leaves the window with its file, then its design.
    App state;
    // Everything runs on this local App, so neither the user's window nor another variant's state
    // is touched. The defaults from DomyslnaZakladka must be in place before openProject puts the
    // variant's inputs over them.
    state.fmt = fmt;
    state.document.file = variant.file;
    DomyslnaZakladka(state);
    openProject(state, variant.inputs);
    const std::shared_ptr<const Design> design = computeDesign(state);
    out.stopped = design->stop;
    // The numbers keep their NaN defaults and the state texts stay empty; compareVariants shows
    // blank cells for the numbers and the stop message in the state rows.
    if (out.stopped) return out;

    // The numbers as the window's fields show them (each with its field's pattern), so that
    // the table shows and compares what the pages show.
    const Globals& g = design->values;
    out.verdicts = verdictsOf(g);
    out.L = g.L;
    out.L1 = g.L1;
    out.L5 = g.L5;
    out.mpg = g.mpg;
    out.L2 = g.L2;
    out.L3 = g.L3;
    out.L4 = g.L4;
    out.pgwe = g.pgwe;
    out.pgwy = g.pgwy;
    // Sums along the axis, the pipe building on the bore: with lCB 30, L3 100 and lED 25 the bore
    // is 155, and with lBA 20 and lFE 15 the pipe is 190.
    out.bore = g.lCB + g.L3 + g.lED;
    out.pipe = out.bore + g.lBA + g.lFE;
    out.Tf = g.Tf;
    out.DSC = g.DSC;
    // Without a positive DSC the share has no meaning; NaN leaves its cell blank and keeps the
    // variant out of the marking.
    out.utilisation = g.DSC > 0 ? g.Tf / g.DSC : kNone;
    // Index p runs over the points B, C, D, E in this order, and the point letters in
    // compareVariants rely on it.
    for (int p = 0; p < 4; ++p)
        out.combined[p] = std::max(shownValue(g.rz[p], P4), shownValue(g.rzo[p], P4));
    // The limits are rounded as shown before the division, like the stresses themselves, so a
    // share agrees with what a user gets by dividing the figures on the page.
    const double hoopLimit = shownValue(g.Fhc / methodology::kHoopSafety, P2);
    const double shearLimit = shownValue(g.dopsc, P2);
    out.hoopLoad = ratio(shownValue(g.NoOb, P2), hoopLimit);
    out.shearLoad = ratio(shownValue(g.nscOB, P2), shearLimit);
    out.shearPress = ratio(shownValue(g.nscCW, P2), shearLimit);
    out.cover = g.H;
    out.smallestCover = smallestSiteCover(*design, state.site);
    out.trajectoryStatus = statusText(g.trajectory);
    out.stressStatus = statusText(g.stress);
    out.axis = axisOf(g);
    return out;
}

// The rows pick their heading by position in this list: 0 for differing inputs, 1 to 3 for
// numbers, 4 for states, 5 for the ground. Inserting or reordering a name means adjusting those
// indices too.
const std::vector<std::string>& comparisonGroups() {
    static const std::vector<std::string> groups = {"Dane różniące warianty", "Geometria",
                                                    "Siła instalacyjna",      "Naprężenia",
                                                    "Stan obliczeń",          "Teren"};
    return groups;
}

namespace {

using Better = ComparisonRow::Better;

// Marks the variant with the most favourable value among those with a verdict; none when
// fewer than two have one or all of them are equal.
void markBest(ComparisonRow& row, const std::vector<VariantOutcome>& outcomes) {
    // Goes through the variants once, keeping the best so far. For "Lowest" with 210, 190, NaN,
    // 190 the index goes 0, then 1; NaN is skipped and the second 190 does not replace the first,
    // since the comparison is strict. The result is 1.
    row.best = -1;
    if (row.better == Better::None) return;
    int candidates = 0;
    bool allEqual = true;
    double bestValue = kNone;
    for (size_t i = 0; i < row.numbers.size(); ++i) {
        const double v = row.numbers[i];
        // Results from physically impossible input may look excellent, so such a variant must not
        // be a candidate even when its number is finite.
        if (!std::isfinite(v) || outcomes[i].stopped || outcomes[i].verdicts.impossible) continue;
        ++candidates;
        if (row.best < 0) {
            row.best = static_cast<int>(i);
            bestValue = v;
            continue;
        }
        // Equality is judged by the shown texts: 12.31 and 12.34 both read 12.3 at one decimal,
        // and a mark between two identical cells would only puzzle the reader.
        if (row.texts[i] != row.texts[row.best]) allEqual = false;
        if ((row.better == Better::Lowest && v < bestValue) ||
            (row.better == Better::Highest && v > bestValue)) {
            row.best = static_cast<int>(i);
            bestValue = v;
        }
    }
    if (candidates < 2 || allEqual) row.best = -1;
}

// Needs the row's texts, and for a numeric row its numbers, filled for every variant beforehand.
// Comparing with the first text alone suffices: if all equal it, they equal each other.
void finishRow(ComparisonRow& row, const std::vector<VariantOutcome>& outcomes) {
    row.differs = false;
    for (size_t i = 1; i < row.texts.size(); ++i)
        if (row.texts[i] != row.texts[0]) row.differs = true;
    markBest(row, outcomes);
}

} // namespace

// Outcomes must be complete before any row is built, as the row helpers below loop over
// c.outcomes. With a single variant no input row appears, since there is nothing to differ from.
Comparison compareVariants(const std::vector<Variant>& variants, const FormatSettings& fmt) {
    Comparison c;
    c.variants = variants;
    c.outcomes.reserve(variants.size());
    for (const Variant& v : variants)
        c.outcomes.push_back(computeVariant(v, fmt));
    const size_t n = variants.size();
    const auto& groups = comparisonGroups();

    // The inputs that differ, named by their captions.
    const auto inputRow = [&](std::string key, std::string name,
                              const std::function<std::string(const ProjectData&)>& text,
                              bool numericText) {
        // The row stays non-numeric, even for numeric fields, so its cells show the text as
        // entered and the CSV writes them the same way. No best variant is marked for an input.
        ComparisonRow row;
        row.group = groups[0];
        row.key = std::move(key);
        row.name = std::move(name);
        for (const Variant& v : variants)
            row.texts.push_back(text(v.inputs));
        // finishRow is not used here because it compares exact texts and would report "1,5" and
        // "1,50" as a difference.
        bool differs = false;
        for (size_t i = 1; i < n; ++i)
            if (numericText ? !sameInputText(row.texts[i], row.texts[0], fmt)
                            : row.texts[i] != row.texts[0])
                differs = true;
        if (!differs) return;
        row.differs = true;
        c.rows.push_back(std::move(row));
    };
    const WindowState fresh;
    for (Control W::*field : textInputs()) {
        // textInputs takes its controls from the project records, so the index is found and can be
        // used without a test.
        const int r = recordOf(field);
        const Control& control = fresh.*field;
        const FieldRule* rule = findField(control.name);
        // The field table's caption goes first; the control's own is used when the table's is
        // empty.
        std::string caption = trimmed(rule && *rule->caption ? rule->caption : control.caption);
        inputRow(
            std::string("input:") + control.name, caption,
            [r](const ProjectData& d) { return d.records[r].text; }, true);
    }
    for (const ListInput& list : kListInputs) {
        const int r = recordOf(list.control);
        const Control& control = fresh.*list.control;
        inputRow(
            std::string("input:") + control.name, list.caption,
            [r, &control](const ProjectData& d) {
                // The record stores only the item's position, so the text comes from the fresh
                // window's list. A position outside the list gives an empty cell instead of a read
                // past its end.
                const int item = d.records[r].number;
                return item >= 0 && item < static_cast<int>(control.items.size())
                           ? control.items[item]
                           : std::string();
            },
            false);
    }
    inputRow("input:RB_promien", "Minimalny promień gięcia wynikający z", radiusRuleText, false);
    if (obstacleRecord() >= 0)
        inputRow(
            "input:Przeszkody", "Liczba przeszkód",
            [](const ProjectData& d) { return std::to_string(obstacleCount(d)); }, false);

    // Computed rows.
    const auto numberRow = [&](size_t group, std::string key, std::string name, std::string unit,
                               int decimals, Better better, double VariantOutcome::*value) {
        // The member pointer picks which outcome value the row shows, so one helper serves all
        // plain numbers. numbers keeps the NaN and the full precision, while texts holds the
        // formatted form or an empty string.
        ComparisonRow row;
        row.group = groups[group];
        row.key = std::move(key);
        row.name = std::move(name);
        row.unit = std::move(unit);
        row.numeric = true;
        row.decimals = decimals;
        row.better = better;
        for (const VariantOutcome& o : c.outcomes) {
            const double v = o.*value;
            row.numbers.push_back(v);
            row.texts.push_back(std::isfinite(v) ? formatNumber(v, decimals, fmt) : "");
        }
        finishRow(row, c.outcomes);
        c.rows.push_back(std::move(row));
    };
    numberRow(1, "L", "Odległość FA L", "m", 1, Better::None, &VariantOutcome::L);
    numberRow(1, "L1", "Odległość BA L1", "m", 1, Better::None, &VariantOutcome::L1);
    numberRow(1, "L2", "Odległość CB L2", "m", 1, Better::None, &VariantOutcome::L2);
    numberRow(1, "L3", "Odległość DC L3", "m", 1, Better::None, &VariantOutcome::L3);
    numberRow(1, "L4", "Odległość ED L4", "m", 1, Better::None, &VariantOutcome::L4);
    numberRow(1, "L5", "Odległość FE L5", "m", 1, Better::None, &VariantOutcome::L5);
    numberRow(1, "pgwe", "Promień odcinka CB", "m", 1, Better::Highest, &VariantOutcome::pgwe);
    numberRow(1, "pgwy", "Promień odcinka ED", "m", 1, Better::Highest, &VariantOutcome::pgwy);
    numberRow(1, "mpg", "Min R gięcia rury", "m", 1, Better::None, &VariantOutcome::mpg);
    numberRow(1, "otwor", "Długość otworu wzdłuż osi (łuki i odcinek DC)", "m", 1, Better::None,
              &VariantOutcome::bore);
    numberRow(1, "rura", "Potrzebna długość rury (wzdłuż osi z prostymi BA i FE)", "m", 1,
              Better::Lowest, &VariantOutcome::pipe);
    numberRow(2, "Tf", "Siła instalacyjna Tf", "kN", 2, Better::Lowest, &VariantOutcome::Tf);
    numberRow(2, "DSC", "Dopuszczalna siła instalacyjna DSC", "kN", 2, Better::Highest,
              &VariantOutcome::DSC);
    numberRow(2, "Tf/DSC", "Tf/DSC", "-", 3, Better::Lowest, &VariantOutcome::utilisation);
    const char* points = "BCDE";
    for (int p = 0; p < 4; ++p) {
        // combined is an array, whose elements a member pointer cannot name, so these four rows
        // repeat the steps of numberRow by hand.
        ComparisonRow row;
        const std::string point(1, points[p]);
        row.group = groups[3];
        row.key = "kryterium_" + point;
        row.name = "Największe kryterium naprężeń łączonych w punkcie " + point;
        row.unit = "-";
        row.numeric = true;
        row.decimals = 4;
        row.better = Better::Lowest;
        for (const VariantOutcome& o : c.outcomes) {
            row.numbers.push_back(o.combined[p]);
            row.texts.push_back(std::isfinite(o.combined[p]) ? formatNumber(o.combined[p], 4, fmt)
                                                             : "");
        }
        finishRow(row, c.outcomes);
        c.rows.push_back(std::move(row));
    }
    numberRow(3, "obwodowe_eksploatacja",
              "Naprężenie obwodowe od obciążenia / krytyczne naprężenie obwodowe", "-", 3,
              Better::Lowest, &VariantOutcome::hoopLoad);
    numberRow(3, "scinajace_obciazenie", "Naprężenie ścinające od obciążenia / dopuszczalne", "-",
              3, Better::Lowest, &VariantOutcome::shearLoad);
    numberRow(3, "scinajace_cisnienie", "Naprężenie ścinające od ciśn. wewn. / dopuszczalne", "-",
              3, Better::Lowest, &VariantOutcome::shearPress);
    numberRow(3, "przykrycie", "Przykrycie rury", "m", 1, Better::Highest, &VariantOutcome::cover);

    // A stopped variant has no state text of its own, so the reason it stopped takes that place in
    // both state rows. With better left at None, finishRow only works out whether the texts
    // differ.
    const auto statusRow = [&](std::string key, std::string name,
                               std::string VariantOutcome::*status) {
        ComparisonRow row;
        row.group = groups[4];
        row.key = std::move(key);
        row.name = std::move(name);
        for (const VariantOutcome& o : c.outcomes)
            row.texts.push_back(o.stopped ? "Obliczenia przerwane: " + *o.stopped : o.*status);
        finishRow(row, c.outcomes);
        c.rows.push_back(std::move(row));
    };
    statusRow("stan_trajektorii", "Stan trajektorii", &VariantOutcome::trajectoryStatus);
    statusRow("stan_naprezen", "Stan naprężeń", &VariantOutcome::stressStatus);

    // Only with ground data: the smallest cover over the site's ground.
    if (std::any_of(c.outcomes.begin(), c.outcomes.end(),
                    [](const VariantOutcome& o) { return std::isfinite(o.smallestCover); }))
        numberRow(5, "najmniejsze_przykrycie", "Najmniejsze przykrycie", "m", 1, Better::Highest,
                  &VariantOutcome::smallestCover);
    return c;
}

// Empty for rows without a preferred direction. The conditions named in the text mirror the
// candidates markBest admits, so the two have to change together.
std::string betterRule(const ComparisonRow& row) {
    const std::string rule = row.better == Better::Lowest    ? "najmniejsza wartość"
                             : row.better == Better::Highest ? "największa wartość"
                                                             : "";
    if (rule.empty()) return "";
    return "Najkorzystniejsza: " + rule +
           " (wśród wariantów obliczonych do końca, z danymi możliwymi fizycznie).";
}

// Each line must follow the header's order: three descriptive columns, one per variant, then the
// best variant and the difference. The byte order mark has to stay at the very start of the
// output.
std::string comparisonCsv(const Comparison& comparison, const FormatSettings& fs) {
    std::string out = kCsvByteOrderMark;
    std::vector<std::string> header = {"Grupa", "Wielkość", "Jednostka"};
    for (const Variant& v : comparison.variants)
        header.push_back(v.name);
    header.push_back("Najkorzystniejszy wariant");
    header.push_back("Różnice");
    appendCsvLine(out, header);
    for (const ComparisonRow& row : comparison.rows) {
        std::vector<std::string> fields = {row.group, row.name, row.unit};
        // Numeric rows are formatted again from numbers rather than copied from texts, because the
        // CSV follows the separators of fs; both vectors have one entry per variant.
        for (size_t i = 0; i < row.texts.size(); ++i)
            fields.push_back(row.numeric ? csvNumber(row.numbers[i], row.decimals, fs)
                                         : row.texts[i]);
        // best indexes the variants directly; -1, meaning no mark, must be caught first and leaves
        // the column blank.
        fields.push_back(row.best >= 0 ? comparison.variants[row.best].name : "");
        fields.push_back(row.differs ? "tak" : "nie");
        appendCsvLine(out, fields);
    }
    return out;
}

} // namespace kretos
