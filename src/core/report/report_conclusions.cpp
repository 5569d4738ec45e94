#include "report/report_conclusions.h"

#include <cmath>
#include <initializer_list>

#include "app/app.h"
#include "math/methodology_constants.h"
#include "report/report_variables.h"
#include "stress/impossible_inputs.h"

namespace kretos {
namespace {

using methodology::kCombinedLimit;
using methodology::kHoopSafety;

// value ≤ limit with both finite. A NaN or an infinity is an overflowed or undefined result,
// so it counts as exceeding: no check is passed on it.
bool within(double value, double limit) {
    return std::isfinite(value) && std::isfinite(limit) && value <= limit;
}

bool allWithin(std::initializer_list<double> values, double limit) {
    for (double v : values)
        if (!within(v, limit)) return false;
    return true;
}

// Whether a verdict may be given at all: inputs no pipe or crossing can have (a non-positive arc
// radius, a wall of half the diameter, Poisson's ratio outside (0; 0,5) ...) are computed as they
// stand, and the stress page names them, but no check is passed on them.
bool possibleInputs(const App& app) {
    return !impossibleStressInput(app, app.num(app.w.LE_WspPoissona)).has_value();
}

void writeVerdict(ReportVariables& vars, const char* name, bool met) {
    vars.set(name, quoteReportText(met ? "TAK" : "NIE"));
}

} // namespace

void setReportConclusions(App& app, ReportVariables& vars) {
    const Globals& g = app.g;
    const bool possible = possibleInputs(app);
    auto verdict = [&](const char* name, bool met) { writeVerdict(vars, name, possible && met); };

    // The pull force against its limit as the report shows both: rounded to two decimals.
    const double shownTf = app.num(app.fmtNum(g.Tf, P2));
    const double shownDSC = app.num(app.fmtNum(g.DSC, P2));
    verdict("msiw", within(shownTf, shownDSC));

    // Installation stresses, unrounded, against their limits.
    verdict("mnrw", allWithin({g.NrB, g.NrC, g.NrD, g.NrE}, g.DNR));
    verdict("mnzw", allWithin({g.NzB, g.NzC, g.NzD, g.NzE}, g.DNZ));
    // The hoop limit is the critical buckling stress with a safety factor of 1.5, taken
    // unrounded, so a stress above it by less than the last shown digit fails.
    verdict("mnow", allWithin({g.NoB, g.NoC, g.NoD, g.NoE}, g.Fhc / kHoopSafety));

    // The largest combined criterion as shown (four decimals): 1.00004 shows as 1,0000 and
    // passes.
    const double combined = g.stress.maxCombined;
    verdict("mnlw", within(std::isfinite(combined) ? app.num(app.fmtNum(combined, 4)) : combined,
                           kCombinedLimit));

    // Operating stresses, as the stress page judged them.
    verdict("mnoe", !g.stress.failed(StressVerdict::HoopLoad));
    verdict("mnse", !g.stress.failed(StressVerdict::ShearLoad) &&
                        !g.stress.failed(StressVerdict::ShearPressure));
}

} // namespace kretos
