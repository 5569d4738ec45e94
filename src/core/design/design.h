#pragma once
// The design as data: the program's state taken through the user's own steps (the pipe page's
// "OBLICZ", the chosen radius to the trajectory page, the trajectory, the proposed cover, the
// stress page's "OBLICZ": what kretos-batch and the comparison of variants compute) on a copy,
// and kept as typed values. Every analysis and output reads this one design instead of
// computing the geometry itself or reading a control's text back as a number.
//
// The program recomputes it after every handler that changes an input, after opening a
// project, after an analysis window applies its data and after an obstacle changes; its
// generation grows by one each time, so a reader knows when it is new.
#include <memory>
#include <optional>
#include <string>

#include "app/globals.h"
#include "trajectory/design_axis.h"

namespace kretos {
struct App;
struct AppState;

struct Design {
    // Grows by one with every recomputation of the program's design (0: never computed).
    unsigned long long generation = 0;
    // Why the steps stopped (the error box's or the message box's text), or nullopt when they
    // all ran. A design that stopped before its trajectory was done has no geometry to draw.
    std::optional<std::string> stop;
    // Every program-wide value after the steps: the inputs after the input stage (angles
    // clamped, L rounded), the points' lengths and depths, the radii, the pull-back forces, the
    // stresses and both verdicts as typed results (values.trajectory, values.stress).
    Globals values;
    // The bore's axis of true shape from F (at elevation 0) to A; meaningful when
    // hasTrajectory().
    DesignAxis axis;
    // The stress analysis ran to its end on an input no pipe or crossing can have (a
    // non-positive radius, Poisson's ratio outside (0; 0,5) ...): no verdict is given on it.
    bool impossibleInput = false;

    // The geometry and the pull-back force were computed to their end by these steps.
    bool hasTrajectory() const { return values.trajectory.progress == Progress::Done; }
    // The stress analysis ran to its end.
    bool hasStresses() const { return values.stress.progress == Progress::Done; }
    // The pipe's outer diameter, m.
    double outerDiameter() const { return values.D / 1000.0; }
    // The axis with F at `entryElevation` (m n.p.m. of the site, 0 for relative elevations).
    DesignAxis axisAt(double entryElevation) const;
};

// The design of `state`, computed on a copy: `state` is left as it is. The generation is 0; the
// program's own design gets its generation from refreshDesign.
std::shared_ptr<const Design> computeDesign(const AppState& state);

// The design of a state the user's steps have just run on, with their stop: what kretos-batch
// computed itself is its design, not computed a second time. The generation is 1.
std::shared_ptr<const Design> computedDesign(const App& computed, std::optional<std::string> stop);

// The state's design: the one the program keeps (AppState::design), or, for a state whose design
// was never computed (one built step by step, as the tests and benchmarks do), computed now.
std::shared_ptr<const Design> currentDesign(const AppState& state);

// Recomputes the program's design (App::design) from its state and gives it the next
// generation.
void refreshDesign(App& app);

// The message for an output that needs the design's geometry when there is none: the stop's own
// message, or what is missing.
std::string noDesignMessage(const Design* design);

} // namespace kretos
