/*
 * Turns a design axis into a drilling plan with one row per rod, and rebuilds the drilled hole
 * from the steering tool's survey to judge it against that axis. computePilot runs the chain: it
 * takes the axis from the design, calls planPilot and, given a survey, checkPilot, then checkCover
 * where the site requires cover. checkCover reads the rows and rewrites the verdict that
 * checkPilot left in the same PilotCheck, so it must come second. Refused input comes back as a
 * Polish message in an error or verdict field.
 */
#include "pilot/pilot.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/app.h"
#include "design/design.h"
#include "input/number_format.h"

namespace kretos {
namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

bool finitePoint(const AxisPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool finiteAxis(const DesignAxis& a) {
    for (const AxisPoint& p : {a.F, a.E, a.D, a.C, a.B, a.A})
        if (!finitePoint(p)) return false;
    return std::isfinite(axisLength(a));
}

// The program's own geometry can be impossible (a negative sag gives a negative radius, a too
// short FA a negative DC): there is then no sound design to drill to.
bool soundAxis(const DesignAxis& a) {
    // A NaN radius fails too. D and C may coincide: the straight part between the arcs then has no
    // length.
    return finiteAxis(a) && a.segments[1].radius > 0 && a.segments[3].radius > 0 && a.D.x <= a.C.x;
}

std::string num(double v, int decimals, const FormatSettings& fs) {
    return formatNumber(v, decimals, fs);
}

// The number counts from 0, so joint 0 is F, while surveyError counts the rows of the input from
// 1.
std::string jointName(size_t i, const SurveyJoint& j, const FormatSettings& fs) {
    return "Punkt pomiaru " + std::to_string(i) + " (MD " + num(j.md, 2, fs) + " m)";
}

// A field for the CSV files: the number, or nothing where it is not defined.
std::string cell(double v, int decimals, const FormatSettings& fs) {
    // An infinite radius, which stands for a straight stretch, gives an empty field just as NaN
    // does.
    return std::isfinite(v) ? num(v, decimals, fs) : std::string();
}

} // namespace

std::string rodLengthError(double rodLength) {
    // Negated comparisons refuse NaN as well, since it compares false with both limits. The limits
    // themselves are allowed.
    if (!(rodLength >= kMinRodLength) || !(rodLength <= kMaxRodLength))
        return "Długość żerdzi musi wynosić od 1 do 20 m.";
    return {};
}

std::string toleranceError(double tolerance) {
    if (!(tolerance > 0) || !(tolerance <= kMaxTolerance))
        return "Dopuszczalna odchyłka musi być większa od 0 i nie większa niż 10 m.";
    return {};
}

// Stops at the first fault found, row by row. An empty survey has no fault here; usableSurveyError
// asks for joints. Numbers in the messages use default format settings, not the user's.
std::string surveyError(const std::vector<SurveyJoint>& survey) {
    const FormatSettings fs;
    if (survey.size() > static_cast<size_t>(kMaxSurveyJoints))
        return "Pomiar może mieć najwyżej " + std::to_string(kMaxSurveyJoints) + " punktów (jest " +
               std::to_string(survey.size()) + ").";
    for (size_t i = 0; i < survey.size(); ++i) {
        const SurveyJoint& j = survey[i];
        const std::string row = "Wiersz " + std::to_string(i + 1) + ": ";
        if (!std::isfinite(j.md) || !std::isfinite(j.pitch) ||
            (!std::isnan(j.depth) && !std::isfinite(j.depth)))
            return row + "wartość nieskończona lub nieokreślona.";
        // The absolute value lets negative lengths within the limit through; the last two tests
        // catch them, as the first joint must be at 0 and each later one beyond its predecessor.
        if (std::abs(j.md) > kMaxSiteStation)
            return row + "długość pomiarowa " + num(j.md, 2, fs) +
                   " m poza zakresem od 0 do 100 000 m.";
        if (std::abs(j.depth) > -kMinSiteElevation + kMaxSiteElevation)
            return row + "głębokość " + num(j.depth, 2, fs) +
                   " m poza zakresem od −11 000 do 11 000 m.";
        if (std::abs(j.pitch) > kMaxPitchPercent)
            return row + "nachylenie " + num(j.pitch, 2, fs) + " % poza zakresem od -90 % do 90 %.";
        if (i == 0 && j.md != 0)
            return "Pomiar musi zaczynać się w punkcie F: pierwszy wiersz ma mieć długość "
                   "pomiarową 0 (ma " +
                   num(j.md, 2, fs) + " m).";
        // Equal lengths are refused too, so checkPilot gets a rod longer than zero between two
        // joints.
        if (i > 0 && !(j.md > survey[i - 1].md))
            return "Długości pomiarowe muszą rosnąć: wiersz " + std::to_string(i + 1) + " (MD " +
                   num(j.md, 2, fs) + " m) nie leży dalej niż wiersz " + std::to_string(i) +
                   " (MD " + num(survey[i - 1].md, 2, fs) + " m).";
    }
    return {};
}

std::string usableSurveyError(const std::vector<SurveyJoint>& survey) {
    if (std::string e = surveyError(survey); !e.empty()) return e;
    if (survey.size() < 2) return "Pomiar musi mieć co najmniej dwa punkty (pierwszy w punkcie F).";
    return {};
}

// Sets a row at each whole rod length from F and a last one at the end of the axis, comparing each
// slope with the one before. With 100 m of axis and 9.6 m rods, 100 / 9.6 = 10.42 gives 11 rods:
// rows 0 to 11, the last at 100 m instead of 105.6 m.
PilotPlan planPilot(const DesignAxis& axis, double rodLength, double mpg, bool absoluteElevations) {
    PilotPlan plan;
    plan.rodLength = rodLength;
    plan.mpg = mpg;
    // Without a positive radius there is no limit to mark against.
    const bool limited = mpg > 0 && std::isfinite(mpg);
    // Arc length over radius is the angle: 9.6 m at mpg 480 m gives 0.02 rad, about 1.15 degrees.
    plan.maxChangeDegrees = limited ? rodLength / mpg * kRadToDeg : kNaN;
    plan.entryElevation = axis.F.y;
    plan.absoluteElevations = absoluteElevations;
    if (plan.error = rodLengthError(rodLength); !plan.error.empty()) return plan;
    if (!finiteAxis(axis)) {
        plan.error = "Trajektoria nie ma skończonego kształtu: planu pilota nie można obliczyć.";
        return plan;
    }
    const double total = axisLength(axis);
    // Compared as a double first: a count past long long's range has no conversion.
    const double rodCount = std::ceil(total / rodLength - 1e-9);
    if (!(rodCount <= 100000)) {
        plan.error = "Trajektoria jest zbyt długa na plan pilota (ponad 100 000 żerdzi).";
        return plan;
    }
    const auto rods = static_cast<long long>(rodCount);
    double previousSlope = 0;
    for (long long k = 0; k <= std::max(rods, 0LL); ++k) {
        // Multiplying instead of adding rod by rod keeps rounding errors from piling up; min holds
        // the last row at the end of the axis.
        const double md = std::min(static_cast<double>(k) * rodLength, total);
        const AxisStation at = axisAtLength(axis, md);
        PlanRow r;
        r.rod = static_cast<int>(k);
        r.md = md;
        r.x = at.point.x;
        r.elevation = at.point.y;
        r.depth = axis.F.y - at.point.y;
        r.pitchPercent = 100.0 * std::tan(at.slope);
        r.pitchDegrees = at.slope * kRadToDeg;
        r.segment = std::string(axis.segments[static_cast<size_t>(at.segment)].name);
        if (k > 0) {
            // The last rod may be used only in part, so its limit follows the length really
            // drilled: 4 m at mpg 480 m allows 0.0083 rad, not the 0.02 rad of a full 9.6 m rod.
            const double run = md - plan.rows.back().md;
            const double change = at.slope - previousSlope;
            r.changeDegrees = change * kRadToDeg;
            // Within a rounding error an arc of exactly mpg passes.
            r.tooSharp = limited && std::abs(change) > run / mpg * (1 + 1e-9);
            plan.tooSharpCount += r.tooSharp;
        }
        previousSlope = at.slope;
        plan.rows.push_back(std::move(r));
        if (md >= total) break;
    }
    return plan;
}

// Works in two passes: the first follows the survey from F and fills the rows, the second judges
// them. A check that ends without a verdict in between still holds the computed path, while a bad
// tolerance or survey leaves no rows.
PilotCheck checkPilot(const DesignAxis& axis, double L, const std::vector<SurveyJoint>& survey,
                      double tolerance, double mpg, const FormatSettings& fs) {
    PilotCheck check;
    check.tolerance = tolerance;
    check.mpg = mpg;
    if (check.error = toleranceError(tolerance); !check.error.empty()) return check;
    if (check.error = usableSurveyError(survey); !check.error.empty()) return check;

    // Minimum curvature in the vertical plane: between two joints the hole is the circular arc
    // tangent to both measured pitches (a straight line when they are equal).
    double x = axis.F.x, z = axis.F.y;
    std::vector<double> theta(survey.size());
    bool finite = true;
    for (size_t i = 0; i < survey.size(); ++i) {
        const SurveyJoint& j = survey[i];
        // Pitch is 100 times the tangent: -20 % gives about -11.3 degrees.
        theta[i] = std::atan(j.pitch / 100.0);
        if (i > 0) {
            const double dmd = j.md - survey[i - 1].md;
            const double t1 = theta[i - 1], t2 = theta[i];
            if (t2 == t1) {
                x += dmd * std::cos(t1);
                z += dmd * std::sin(t1);
            } else {
                // Equal pitches would divide by zero here, hence the case above. The sign of r
                // follows the turn, so the same formulas serve bends up and down. From -20 % to
                // -18 % over 9.6 m, r is about 497 m and the hole moves 9.43 m forward and 1.79 m
                // down.
                const double r = dmd / (t2 - t1);
                x += r * (std::sin(t2) - std::sin(t1));
                z += r * (std::cos(t1) - std::cos(t2));
            }
        }
        CheckRow row;
        row.md = j.md;
        row.pitch = j.pitch;
        row.x = x;
        row.elevation = z;
        row.depth = axis.F.y - z;
        // The design elevation is taken only from 0 to L. Elsewhere the deviation becomes NaN and
        // the tolerance test passes over the joint.
        const double design = x >= 0 && x <= L ? axisElevationAt(axis, x) : kNaN;
        row.deviation = z - design;
        // Length drilled over the last "back" rods divided by the net change of pitch: 28.8 m with
        // 0.06 rad gives 480 m. Too few joints behind give NaN, no turn gives infinity.
        const auto radius = [&](size_t back) {
            if (i < back) return kNaN;
            const double turn = std::abs(theta[i] - theta[i - back]);
            return turn == 0 ? kInf : (j.md - survey[i - back].md) / turn;
        };
        row.radius1 = radius(1);
        row.radius3 = radius(3);
        row.givenDepth = j.depth;
        // A flagged depth leads to a note, not to a failure, and the path does not use it.
        row.depthFlagged = std::isfinite(j.depth) && std::abs(j.depth - row.depth) > kDepthFlag;
        finite = finite && std::isfinite(x) && std::isfinite(z);
        check.rows.push_back(row);
    }

    // The order of the next three tests decides which reason is shown when several apply;
    // verdictGiven stays false in each.
    if (!finite) {
        check.verdict = "Brak oceny: obliczona droga otworu nie ma skończonych wartości.";
        return check;
    }
    if (!soundAxis(axis)) {
        check.verdict = "Brak oceny: trajektoria projektowa jest nieprawidłowa (zob. stan "
                        "trajektorii).";
        return check;
    }
    if (!(mpg > 0) || !std::isfinite(mpg)) {
        check.verdict = "Brak oceny: minimalny promień gięcia rury musi być dodatni.";
        return check;
    }
    for (size_t i = 0; i < check.rows.size(); ++i) {
        CheckRow& r = check.rows[i];
        const std::string name = jointName(i, survey[i], fs);
        // Joints 0 to 2 have no three rods behind them and a straight stretch has an infinite
        // radius, so neither is judged. A radius equal to mpg passes.
        if (std::isfinite(r.radius3) && r.radius3 < mpg) {
            r.radiusFails = true;
            check.failures.push_back(name + ": promień na trzech żerdziach " +
                                     num(r.radius3, 1, fs) + " m mniejszy od minimalnego " +
                                     num(mpg, 1, fs) + " m.");
        }
        if (std::isfinite(r.deviation) && std::abs(r.deviation) > tolerance) {
            r.deviationFails = true;
            check.failures.push_back(name + ": odchyłka od projektu " + num(r.deviation, 2, fs) +
                                     " m, dopuszczalna ±" + num(tolerance, 2, fs) + " m.");
        }
        if (r.depthFlagged)
            check.notes.push_back(name + ": głębokość podana " + num(r.givenDepth, 2, fs) +
                                  " m, obliczona " + num(r.depth, 2, fs) + " m (różnica " +
                                  num(r.givenDepth - r.depth, 2, fs) + " m).");
    }
    // usableSurveyError guarantees a last row. The distance to A counts stopping short or running
    // past as well as a wrong height.
    const CheckRow& last = check.rows.back();
    check.exitDistance = std::hypot(last.x - axis.A.x, last.elevation - axis.A.y);
    if (!(check.exitDistance <= tolerance))
        check.failures.push_back("Wyjście: ostatni punkt pomiaru (MD " + num(last.md, 2, fs) +
                                 " m, x = " + num(last.x, 2, fs) + " m) leży " +
                                 num(check.exitDistance, 2, fs) + " m od punktu A, dopuszczalnie " +
                                 num(tolerance, 2, fs) + " m.");
    check.verdictGiven = true;
    check.passes = check.failures.empty();
    check.verdict = check.passes ? "Pilot zgodny z projektem" : "Pilot niezgodny z projektem";
    return check;
}

void checkCover(PilotCheck& check, const std::vector<SurveyPoint>& ground,
                const std::vector<CoverRequirement>& required, double diameter,
                const FormatSettings& fs) {
    if (!check.verdictGiven || required.empty()) return;
    if (!(diameter > 0) || !std::isfinite(diameter)) {
        // The verdict already given is withdrawn, even a failing one, but the failures found so
        // far stay in the list.
        check.verdictGiven = check.passes = false;
        check.verdict = "Brak oceny: średnica rury nie jest dodatnią liczbą, a przykrycia "
                        "nie można sprawdzić.";
        return;
    }
    for (size_t i = 0; i < check.rows.size(); ++i) {
        CheckRow& r = check.rows[i];
        for (const CoverRequirement& q : required) {
            // Both ends belong to the stretch, so a joint where two stretches meet is tested
            // against both and may be listed twice.
            if (!(r.x >= q.from && r.x <= q.to)) continue;
            // Cover counts from the top of the pipe, not from the path. If crownAbove gives 0.25 m
            // at elevation -1.50 m, the crown is at -1.25 m, and ground at 0.50 m leaves 1.75 m of
            // cover.
            const double crown = r.elevation + crownAbove(diameter, std::atan(r.pitch / 100.0));
            const double cover = groundElevationAt(ground, r.x) - crown;
            // Cover equal to the requirement passes; a cover that is not finite is not judged.
            if (!std::isfinite(cover) || cover >= q.cover) continue;
            r.coverFails = true;
            check.failures.push_back("Punkt pomiaru " + std::to_string(i) + " (MD " +
                                     num(r.md, 2, fs) + " m): przykrycie " + num(cover, 2, fs) +
                                     " m mniejsze od wymaganego " + num(q.cover, 2, fs) + " m" +
                                     (q.description.empty() ? "" : " (" + q.description + ")") +
                                     ".");
        }
    }
    // The list also holds the failures from checkPilot, so sufficient cover cannot turn a failed
    // check into a pass.
    check.passes = check.failures.empty();
    check.verdict = check.passes ? "Pilot zgodny z projektem" : "Pilot niezgodny z projektem";
}

// Without a computed trajectory the same message goes into all three errors, so plan and check
// each carry the reason. Without a survey the check keeps its defaults: no error, no rows, no
// verdict.
PilotResult computePilot(const Design* design, const PilotSettings& pilot, const SiteProfile& site,
                         const ObstacleList& obstacles, const FormatSettings& fs) {
    PilotResult result;
    if (!design || !design->hasTrajectory()) {
        result.geometryError = noDesignMessage(design);
        result.plan.error = result.geometryError;
        result.check.error = result.geometryError;
        return result;
    }
    const Globals& g = design->values;
    result.axis = design->axisAt(entryElevationOf(site));
    result.L = g.L;
    if (!site.empty()) result.ground = groundLine(site, g);
    result.plan = planPilot(result.axis, pilot.rodLength, g.mpg, site.entryElevation.has_value());
    const double diameter = design->outerDiameter();
    if (!site.empty()) {
        result.site = site;
        result.cover = coverCheck(result.axis, site, diameter);
        result.obstacles = obstacles;
        result.outerDiameter = diameter;
    }
    if (!pilot.survey.empty()) {
        result.check = checkPilot(result.axis, g.L, pilot.survey, pilot.tolerance, g.mpg, fs);
        if (!site.required.empty())
            checkCover(result.check, result.ground, site.required, diameter, fs);
    }
    return result;
}

PilotResult computePilot(const App& app) {
    return computePilot(currentDesign(app).get(), app.pilot, app.site, app.Przeszkody, app.fmt);
}

std::string planCsv(const PilotPlan& plan, const FormatSettings& fs) {
    std::string out = "\xEF\xBB\xBF";
    out += std::string("Żerdź;MD [m];Odległość od F [m];Zagłębienie [m];") +
           (plan.absoluteElevations ? "Rzędna [m n.p.m.]" : "Rzędna względem F [m]") +
           ";Nachylenie [%];Nachylenie [°];Zmiana nachylenia [°];Odcinek;Uwagi\r\n";
    for (const PlanRow& r : plan.rows) {
        out += std::to_string(r.rod) + ";" + cell(r.md, 2, fs) + ";" + cell(r.x, 2, fs) + ";" +
               cell(r.depth, 2, fs) + ";" + cell(r.elevation, 2, fs) + ";" +
               cell(r.pitchPercent, 2, fs) + ";" + cell(r.pitchDegrees, 2, fs) + ";" +
               cell(r.changeDegrees, 2, fs) + ";" + r.segment + ";" +
               (r.tooSharp ? "zmiana większa niż dopuszcza promień gięcia rury" : "") + "\r\n";
    }
    return out;
}

// After the joints come the verdict and one line per failure. check.notes is not written; a
// flagged depth shows in the remarks of its joint instead.
std::string checkCsv(const PilotCheck& check, const FormatSettings& fs) {
    std::string out = "\xEF\xBB\xBF";
    out += "Punkt;MD [m];Nachylenie [%];Odległość od F [m];Zagłębienie [m];Zagłębienie podane "
           "[m];Odchyłka od projektu [m];Promień na 1 żerdzi [m];Promień na 3 żerdziach [m];"
           "Uwagi\r\n";
    for (size_t i = 0; i < check.rows.size(); ++i) {
        const CheckRow& r = check.rows[i];
        std::string note;
        if (r.radiusFails) note += "promień za mały; ";
        if (r.deviationFails) note += "odchyłka za duża; ";
        if (r.coverFails) note += "przykrycie za małe; ";
        // The limit is spelled out in this text, so it has to change together with kDepthFlag.
        if (r.depthFlagged) note += "głębokość różni się o więcej niż 0,20 m; ";
        if (!note.empty()) note.resize(note.size() - 2);
        out += std::to_string(i) + ";" + cell(r.md, 2, fs) + ";" + cell(r.pitch, 2, fs) + ";" +
               cell(r.x, 2, fs) + ";" + cell(r.depth, 2, fs) + ";" + cell(r.givenDepth, 2, fs) +
               ";" + cell(r.deviation, 2, fs) + ";" + cell(r.radius1, 1, fs) + ";" +
               cell(r.radius3, 1, fs) + ";" + note + "\r\n";
    }
    out += "Ocena;" + check.verdict + "\r\n";
    for (const std::string& f : check.failures)
        out += "Błąd;" + f + "\r\n";
    return out;
}

} // namespace kretos
