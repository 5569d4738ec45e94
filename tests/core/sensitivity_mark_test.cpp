// The marking of a sensitivity cell from the typed results its computation left.
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "sensitivity/sensitivity.h"

namespace kretos {
namespace {

// A utilisation that is no number. Comparisons such as `> 90` are false for it, so a limit test
// alone would let it through as a pass; the cases below pin what has to happen instead.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets just the progress and the verdict; the other fields keep the defaults of TrajectoryResult.
TrajectoryResult trajectory(Progress progress, TrajectoryVerdict verdict) {
    TrajectoryResult r;
    r.progress = progress;
    r.verdict = verdict;
    return r;
}

// failedChecks and point stay at their defaults, even for a failing verdict, so a failing case
// carries just its verdict and its criterion.
StressResult stress(Progress progress, StressVerdict verdict, double maxCombined) {
    StressResult r;
    r.progress = progress;
    r.verdict = verdict;
    r.maxCombined = maxCombined;
    return r;
}

// One row of the table: the four arguments of markCell in their order, and the mark they have to
// give.
struct MarkCase {
    const char* name;
    TrajectoryResult trajectory;
    StressResult stress;
    // Outranks a pass and a failure, but not a stopped computation: StressesStopped sets it and
    // still expects Stopped.
    bool impossible;
    // In percent, whereas maxCombined is a fraction: the same 90 % limit is 90 here and 0.9 there.
    double utilisation; // Tf / DSC, %
    SensitivityCell::Mark expected;
};

// Has to stay above kCases, which copies it: objects of one source file that are initialised at
// run time are set up in the order of their definitions.
const TrajectoryResult kTrajOk = trajectory(Progress::Done, TrajectoryVerdict::Passed);
StressResult stressOk(double combined) {
    return stress(Progress::Done, StressVerdict::Passed, combined);
}

// Together the rows fix an order of precedence: a stopped computation comes before impossible
// inputs, these before a failing verdict, that before a share that is no number, and the 90 % band
// comes last. So PullForce with kNaN is Fail, but a passing verdict with kNaN is NoVerdict.
const MarkCase kCases[] = {
    {"WellWithin", kTrajOk, stressOk(0.5), false, 50, SensitivityCell::Pass},
    // The "within 10 %" band: above 90 % of a limit, strictly.
    {"ForceAtNinetyPercent", kTrajOk, stressOk(0.5), false, 90, SensitivityCell::Pass},
    {"ForceJustAboveNinety", kTrajOk, stressOk(0.5), false, 90.01, SensitivityCell::NearLimit},
    {"ForceAtItsLimit", kTrajOk, stressOk(0.5), false, 100, SensitivityCell::NearLimit},
    {"CombinedAtNinetyPercent", kTrajOk, stressOk(0.9), false, 50, SensitivityCell::Pass},
    {"CombinedJustAboveNinety", kTrajOk, stressOk(0.9001), false, 50, SensitivityCell::NearLimit},
    {"CombinedAtItsLimit", kTrajOk, stressOk(1.0), false, 50, SensitivityCell::NearLimit},
    {"BothNearTheirLimits", kTrajOk, stressOk(0.95), false, 95, SensitivityCell::NearLimit},
    // Failing verdicts, whatever the shares say.
    {"ForceAboveAllowable", trajectory(Progress::Done, TrajectoryVerdict::PullForce), stressOk(0.5),
     false, 120, SensitivityCell::Fail},
    {"RadiusTooSmall", trajectory(Progress::Done, TrajectoryVerdict::RadiusCB), stressOk(0.5),
     false, 50, SensitivityCell::Fail},
    {"StressFails", kTrajOk, stress(Progress::Done, StressVerdict::Combined, 1.2), false, 50,
     SensitivityCell::Fail},
    {"FailWithShareNoNumber", trajectory(Progress::Done, TrajectoryVerdict::PullForce),
     stressOk(0.5), false, kNaN, SensitivityCell::Fail},
    // No verdict on impossible inputs, passing or failing, nor on a share that is no number.
    {"ImpossiblePassing", kTrajOk, stressOk(0.5), true, 50, SensitivityCell::NoVerdict},
    {"ImpossibleFailing", trajectory(Progress::Done, TrajectoryVerdict::LengthDC),
     stress(Progress::Done, StressVerdict::Tensile, 2), true, 150, SensitivityCell::NoVerdict},
    {"DscNotPositive", kTrajOk, stressOk(0.5), false, kNaN, SensitivityCell::NoVerdict},
    // A computation that did not reach its end.
    {"TrajectoryStopped", trajectory(Progress::Stopped, TrajectoryVerdict::Passed), stressOk(0.5),
     false, 50, SensitivityCell::Stopped},
    {"StressesNotComputed", kTrajOk, stress(Progress::NotRun, StressVerdict::NotComputed, 0), false,
     50, SensitivityCell::Stopped},
    {"StressesStopped", kTrajOk, stress(Progress::Stopped, StressVerdict::Stopped, 0), true, 50,
     SensitivityCell::Stopped},
};

// Holds no App: markCell works on plain values, so the cases need no window and no computation.
class SensitivityMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(SensitivityMark, FollowsTheTypedResults) {
    const MarkCase& c = GetParam();
    EXPECT_EQ(markCell(c.trajectory, c.stress, c.impossible, c.utilisation), c.expected);
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SensitivityMark, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kretos
