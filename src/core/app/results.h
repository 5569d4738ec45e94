#pragma once
// The computations' results as data: what the two status lines say, how far each computation
// got, and the figures the verdicts rest on. The handlers set these; the status lines' texts are
// made from them here and nowhere else, and every reader (the sensitivity analysis, the
// report's conclusions, the batch's output) reads these instead of the texts.
#include <string>

namespace kretos {
struct App;

// How far a computation got.
enum class Progress {
    NotRun,  // not since the start (or, for the stresses, since a project was opened)
    Running, // started; the results written so far are this run's
    Stopped, // an error stopped it: what it had written before stays, the rest is older
    Done,    // ran to its end
};

// What the trajectory's status line says: the last check that failed, in the checks' order.
enum class TrajectoryVerdict {
    Passed,          // "Trajektoria prawidłowa!"
    RadiusCB,        // arc CB below the minimum bend radius
    RadiusED,        // arc ED below the minimum bend radius
    LengthDC,        // straight DC negative
    PullForce,       // the pull-back force above the allowable one
    ImpossibleInput, // an input no crossing or pipe can have: named, no verdict
    Stopped,         // an error stopped the recomputation before any check failed
};

struct TrajectoryResult {
    Progress progress = Progress::NotRun;
    TrajectoryVerdict verdict = TrajectoryVerdict::Passed; // the design's text at the start
    std::string impossible; // ImpossibleInput: the message naming the input
    // Geometry and pull force computed, every check passed.
    bool passed() const {
        return progress == Progress::Done && verdict == TrajectoryVerdict::Passed;
    }
};

// What the stress page's status line says: the last check that failed, in the checks' order.
enum class StressVerdict {
    NotComputed,     // "Wykonaj obliczenia!"
    Passed,          // every stress within its limit
    Tensile,         // at `point`
    Bending,         // at `point`
    Hoop,            // at `point`
    Combined,        // one of the two combined criteria above 1 at `point`
    HoopLoad,        // hoop stress from the operating load above the critical one
    ShearLoad,       // shear from the operating load above the allowable one
    ShearPressure,   // shear from the internal pressure above the allowable one
    ImpossibleInput, // an input no crossing or pipe can have: named, no verdict
    Stopped,         // an error stopped the analysis before any check failed
};

struct StressResult {
    Progress progress = Progress::NotRun;
    StressVerdict verdict = StressVerdict::NotComputed;
    char point = 0;            // 'B' to 'E' for the checks at a point
    std::string impossible;    // ImpossibleInput: the message naming the input
    unsigned failedChecks = 0; // every check that failed in the last run, bit failedBit(check)
    double maxCombined = 0;    // largest of the eight combined criteria at B to E (limit 1)

    static constexpr unsigned failedBit(StressVerdict check) {
        return 1u << static_cast<unsigned>(check);
    }
    bool failed(StressVerdict check) const { return (failedChecks & failedBit(check)) != 0; }
    // The analysis ran to its end and every check passed.
    bool passed() const { return progress == Progress::Done && verdict == StressVerdict::Passed; }
};

// The status lines' texts.
std::string statusText(const TrajectoryResult& result);
std::string statusText(const StressResult& result);

// Set the verdict and write the status line from it (LE_Traj_Status, LE_Naprez_Status).
void setTrajectoryVerdict(App& app, TrajectoryVerdict verdict, std::string impossible = {});
void setStressVerdict(App& app, StressVerdict verdict, char point = 0, std::string impossible = {});
// A failed stress check: recorded among the failed ones and, being the last, on the line.
void failStressCheck(App& app, StressVerdict check, char point = 0);

} // namespace kretos
