/*
 * Builds the JSON form of a run from the results a RunSummary carries. runJson assembles the root
 * object: the field, list and status objects are written even when there was no window to read,
 * while the report, sensitivity, comparison, site and pilot parts are added only when the run has
 * them. Small converters decide how a value looks: qs repairs text, an unknown figure becomes null
 * instead of being dropped, and computed lengths are rounded. variableTexts stands apart and
 * prepares report variables in the name and text form that ReportMade holds.
 */
#include "batch_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cmath>

#include "app/app.h"
#include "batch_run.h"
#include "pilot/pilot.h"
#include "report/report_variables.h"
#include "sensitivity/sensitivity.h"
#include "sensitivity/sensitivity_pictures.h"
#include "site/cover_check.h"
#include "variants/variants.h"

namespace kretos::batch {
namespace {

// Through the same repair as the text listing, so both forms show the same characters.
QString qs(const std::string& s) {
    return QString::fromStdString(validUtf8(s));
}

// Empty text stands for "none" here, so a script can test for null rather than for an empty
// string.
QJsonValue textOrNull(const std::string& s) {
    return s.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(qs(s));
}

// JSON has no spelling for NaN or infinity, so both become null.
QJsonValue numberOrNull(double v) {
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

// Rounded to `decimals` places: what a value computed through the mathematical library's
// functions may differ in on another system (its last bits) never reaches the output.
QJsonValue roundedOrNull(double v, int decimals) {
    // With 6 decimals 1.23456789 is scaled to 1234567.89, rounds to 1234568 and goes out as
    // 1.234568. std::round takes halves away from zero.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(v * scale) / scale;
    // A value so large that scaling it overflows has no decimals to round: it stays as it is,
    // never null.
    return numberOrNull(std::isfinite(rounded) ? rounded : v);
}

// The limits and the step go out as set, beside the list of values itself, so a reader need not
// repeat the stepping.
QJsonObject rangeJson(const SensitivityRange& range, const std::vector<double>& values) {
    const SensitivityParameterInfo& info = parameterInfo(range.parameter);
    QJsonObject o;
    o["parametr"] = QString::fromUtf8(info.batchName);
    o["pole"] = QString::fromUtf8(info.field);
    o["od"] = range.from;
    o["do"] = range.to;
    o["krok"] = range.step;
    QJsonArray list;
    for (double v : values)
        list.append(v);
    o["wartosci"] = list;
    return o;
}

// One cell: numbers as numbers (kN, %), null where the computation stopped before them.
QJsonObject cellJson(const SensitivityCell& cell) {
    // Two gates, as a computation can stop between the force and the stresses: a cell may have Tf
    // and DSC as numbers while kryterium_laczone is null.
    const bool forceKnown = cell.forceKnown();
    const bool stressKnown = cell.stressKnown();
    QJsonObject o;
    o["Tf"] = forceKnown ? numberOrNull(cell.Tf) : QJsonValue(QJsonValue::Null);
    o["DSC"] = forceKnown ? numberOrNull(cell.DSC) : QJsonValue(QJsonValue::Null);
    o["wykorzystanie_proc"] =
        forceKnown ? numberOrNull(cell.utilisation) : QJsonValue(QJsonValue::Null);
    o["kryterium_laczone"] =
        stressKnown ? numberOrNull(cell.combined) : QJsonValue(QJsonValue::Null);
    o["ocena"] = qs(cellWord(cell));
    // The word and the two flags below are written for a stopped cell as well; the nulls around
    // them tell which figures exist.
    o["sila_w_granicach"] = cell.forcePasses;
    o["naprezenia_spelnione"] = cell.stressesPass;
    o["stan_trajektorii"] = forceKnown ? QJsonValue(qs(cell.trajectoryStatus)) : QJsonValue::Null;
    o["stan_naprezen"] = stressKnown ? QJsonValue(qs(cell.stressStatus)) : QJsonValue::Null;
    // The message counts only for a stopped cell; with another mark null is written, whatever the
    // field holds.
    o["przerwane"] = cell.mark == SensitivityCell::Stopped ? QJsonValue(qs(cell.stopMessage))
                                                           : QJsonValue(QJsonValue::Null);
    return o;
}

QJsonObject sensitivityJson(const SensitivityResult& r) {
    QJsonObject o;
    o["wiersze"] = rangeJson(r.settings.rows, r.rowValues);
    o["kolumny"] = rangeJson(r.settings.columns, r.columnValues);
    o["blad"] = textOrNull(r.error);
    // After an error the design cell is not shown at all, so its contents cannot be taken for a
    // result.
    o["punkt_projektowy"] =
        r.error.empty() ? QJsonValue(cellJson(r.design)) : QJsonValue(QJsonValue::Null);
    o["indeks_wiersza_projektu"] = r.currentRowIndex;
    o["indeks_kolumny_projektu"] = r.currentColumnIndex;
    QJsonArray tables;
    // at() needs the column count to find a cell, and the tables share the same two lists of
    // values, so it is taken once here.
    const size_t columns = r.columnValues.size();
    for (const SensitivityTable& t : r.tables) {
        QJsonObject table;
        // Only 1 gives "tak"; another value reads as "nie".
        table["balastowanie"] = t.ballast == 1 ? QStringLiteral("tak") : QStringLiteral("nie");
        QJsonArray rows;
        for (size_t i = 0; i < r.rowValues.size(); ++i) {
            QJsonArray row;
            for (size_t j = 0; j < columns; ++j)
                row.append(cellJson(t.at(i, j, columns)));
            rows.append(row);
        }
        table["komorki"] = rows;
        tables.append(table);
    }
    o["tabele"] = tables;
    return o;
}

// The comparison: the variants with their files, and the rows with their values as numbers
// (rounded as shown), texts or null, and the most favourable variant's index or null.
QJsonObject comparisonJson(const Comparison& c) {
    QJsonArray variants;
    for (const Variant& v : c.variants) {
        QJsonObject o;
        o["nazwa"] = qs(v.name);
        o["plik"] = textOrNull(v.file);
        variants.append(o);
    }
    QJsonArray rows;
    for (const ComparisonRow& row : c.rows) {
        QJsonObject o;
        o["klucz"] = qs(row.key);
        o["nazwa"] = qs(row.name);
        o["jednostka"] = textOrNull(row.unit);
        o["grupa"] = qs(row.group);
        QJsonArray values;
        // texts sets the length, and a numeric row reads numbers at the same index, so numbers
        // must be at least as long. A variant without a value keeps its place as null, which holds
        // the indices in line with "warianty".
        for (size_t i = 0; i < row.texts.size(); ++i) {
            if (row.numeric) {
                values.append(roundedOrNull(row.numbers[i], row.decimals));
            } else {
                values.append(textOrNull(row.texts[i]));
            }
        }
        o["wartosci"] = values;
        // A negative index means that no variant is the most favourable; otherwise it counts from
        // 0 in "warianty".
        o["najlepszy"] = row.best >= 0 ? QJsonValue(row.best) : QJsonValue(QJsonValue::Null);
        o["rozne"] = row.differs;
        rows.append(o);
    }
    QJsonObject o;
    o["warianty"] = variants;
    o["wiersze"] = rows;
    return o;
}

// The site's and the pilot's lengths in m, pitches in % and degrees, to a micrometre and a
// millionth.
constexpr int kSiteDecimals = 6;

QJsonArray pairJson(double a, double b) {
    return QJsonArray{roundedOrNull(a, kSiteDecimals), roundedOrNull(b, kSiteDecimals)};
}

// Both keys are present even without a point, then with null values, so siteJson can read them
// without a test.
QJsonObject coverAtJson(const std::optional<CoverAt>& at) {
    QJsonObject o;
    o["wartosc"] = at ? roundedOrNull(at->cover, kSiteDecimals) : QJsonValue(QJsonValue::Null);
    o["odleglosc"] = at ? roundedOrNull(at->x, kSiteDecimals) : QJsonValue(QJsonValue::Null);
    return o;
}

// The site's figures in m (stations from F); no verdict where the geometry has no shape.
QJsonObject siteJson(const CoverReport& r, const SiteProfile& site) {
    QJsonObject o;
    o["rzedna_F"] = roundedOrNull(r.elevationF, kSiteDecimals);
    o["rzedna_A"] = roundedOrNull(r.elevationA, kSiteDecimals);
    QJsonArray points;
    for (const SurveyPoint& p : r.ground)
        points.append(pairJson(p.x, p.z));
    o["punkty"] = points;
    o["zwierciadlo_wody"] =
        site.waterLevel ? roundedOrNull(*site.waterLevel, kSiteDecimals) : QJsonValue();
    QJsonArray required;
    for (const RequirementCheck& c : r.requirements) {
        QJsonObject q;
        // The requirement's own numbers go out unrounded; the computed cover and its station below
        // pass through the rounding.
        q["od"] = c.requirement.from;
        q["do"] = c.requirement.to;
        q["przykrycie"] = c.requirement.cover;
        q["opis"] = qs(c.requirement.description);
        // Flattened: the two values of the nested object become keys of the requirement itself.
        const QJsonObject at = coverAtJson(c.smallest);
        q["min_przykrycie"] = at["wartosc"];
        q["min_przykrycie_odleglosc"] = at["odleglosc"];
        // The verdict comes from met alone, so it stays a word even where the smallest cover is
        // null.
        q["ocena"] = c.met ? QStringLiteral("spełnia") : QStringLiteral("NIE SPEŁNIA");
        required.append(q);
    }
    o["wymagania"] = required;
    // Without a survey minimum the whole value is null, not an object with two nulls as
    // coverAtJson would give.
    o["min_przykrycie_pomiar"] =
        r.surveyMinimum ? QJsonValue(coverAtJson(r.surveyMinimum)) : QJsonValue();
    QJsonArray above;
    for (const auto& [from, to] : r.aboveGround)
        above.append(pairJson(from, to));
    o["odcinki_ponad_terenem"] = above;
    return o;
}

// A plan with an error becomes null rather than an empty list, so the two can be told apart; the
// error text itself is not written here.
QJsonValue pilotPlanJson(const PilotPlan& plan) {
    if (!plan.error.empty()) return QJsonValue(QJsonValue::Null);
    QJsonArray rows;
    for (const PlanRow& r : plan.rows) {
        QJsonObject o;
        o["zerdz"] = r.rod;
        o["md"] = roundedOrNull(r.md, kSiteDecimals);
        o["x"] = roundedOrNull(r.x, kSiteDecimals);
        o["glebokosc"] = roundedOrNull(r.depth, kSiteDecimals);
        // The key stays, with null, when elevations are not absolute, so the rows have the same
        // shape in both cases.
        o["rzedna"] = plan.absoluteElevations ? roundedOrNull(r.elevation, kSiteDecimals)
                                              : QJsonValue(QJsonValue::Null);
        o["nachylenie_proc"] = roundedOrNull(r.pitchPercent, kSiteDecimals);
        o["nachylenie_stopnie"] = roundedOrNull(r.pitchDegrees, kSiteDecimals);
        o["zmiana_stopnie"] = roundedOrNull(r.changeDegrees, kSiteDecimals);
        o["odcinek"] = qs(r.segment);
        rows.append(o);
    }
    return rows;
}

QJsonValue pilotCheckJson(const PilotCheck& check) {
    QJsonObject o;
    QJsonArray rows, failures;
    for (const CheckRow& r : check.rows) {
        QJsonObject row;
        row["md"] = roundedOrNull(r.md, kSiteDecimals);
        row["x"] = roundedOrNull(r.x, kSiteDecimals);
        row["glebokosc"] = roundedOrNull(r.depth, kSiteDecimals);
        row["odchylka"] = roundedOrNull(r.deviation, kSiteDecimals);
        row["promien_1"] = roundedOrNull(r.radius1, kSiteDecimals);
        row["promien_3"] = roundedOrNull(r.radius3, kSiteDecimals);
        rows.append(row);
    }
    for (const std::string& f : check.failures)
        failures.append(qs(f));
    o["wiersze"] = rows;
    // An error takes the place of the verdict, but whatever rows and failures the check holds are
    // still written.
    o["ocena"] = check.error.empty() ? qs(check.verdict) : qs("Brak oceny: " + check.error);
    o["bledy"] = failures;
    return o;
}

} // namespace

std::vector<std::pair<std::string, std::string>> variableTexts(const ReportVariables& vars) {
    std::vector<std::pair<std::string, std::string>> out;
    // Entries without a value are the headings; the others keep their order.
    for (const ReportVariable& v : vars.entries)
        if (v.value) out.emplace_back(v.name, evaluateReportExpression(*v.value));
    return out;
}

std::string runJson(const RunSummary& run) {
    QJsonObject root;
    root["format"] = QStringLiteral("kretos-batch/1");
    root["kod_wyjscia"] = run.code;
    root["przyczyna_zakonczenia"] =
        run.reason ? QJsonValue(qs(*run.reason)) : QJsonValue(QJsonValue::Null);
    QJsonArray messages;
    for (const std::string& m : run.messages)
        messages.append(qs(m));
    root["komunikaty"] = messages;

    // Keys of a JSON object have no order: the window's order is kept apart.
    QJsonObject fields, upDowns, lists, statuses;
    QJsonArray order;
    // Without an app these objects stay empty but are still written below, so a script finds the
    // same keys after a failed run.
    if (run.app) {
        for (const PrintedField& f : printedFields(*run.app)) {
            order.append(qs(f.name));
            // A name lands in one of the three objects according to its kind, and "kolejnosc"
            // holds its place among them, so the text listing's order can be rebuilt.
            if (f.kind == PrintedField::Position)
                upDowns[qs(f.name)] = f.position;
            else if (f.kind == PrintedField::Item)
                lists[qs(f.name)] = qs(f.text);
            else
                fields[qs(f.name)] = qs(f.text);
        }
        statuses["trajektoria"] = qs(run.app->w.LE_Traj_Status.text);
        statuses["naprezenia"] = qs(run.app->w.LE_Naprez_Status.text);
    }
    root["pola"] = fields;
    root["pokretla"] = upDowns;
    root["listy"] = lists;
    root["kolejnosc"] = order;
    root["statusy"] = statuses;

    if (run.report) {
        QJsonObject report;
        report["pdf"] = textOrNull(run.report->pdf);
        report["strony_png"] = textOrNull(run.report->pngDir);
        report["liczba_stron"] = run.report->pages;
        root["raport"] = report;
        QJsonObject variables;
        // A repeated variable name keeps only its last text, since the object holds one value per
        // key.
        for (const auto& [name, text] : run.report->variables)
            variables[qs(name)] = qs(text);
        root["zmienne_raportu"] = variables;
    }
    if (run.sensitivity) root["wrazliwosc"] = sensitivityJson(*run.sensitivity);
    if (run.comparison) root["porownanie"] = comparisonJson(*run.comparison);
    // The app is tested before its site is read, and a project without site data gets no "teren"
    // key at all.
    if (run.cover && run.app && !run.app->site.empty())
        root["teren"] = siteJson(*run.cover, run.app->site);
    // One pilot result holds both the plan and the check; the flags tell which was asked for, so a
    // result alone adds no key.
    if (run.pilot && run.pilotPlan) root["plan_pilota"] = pilotPlanJson(run.pilot->plan);
    if (run.pilot && run.pilotCheck) root["kontrola_pilota"] = pilotCheckJson(run.pilot->check);
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace kretos::batch
