/*
 * Runs the program's calculation steps on a private copy of a state and packs the outcome into a
 * Design. Both routes end in record: compute runs the steps first, while computedDesign takes an
 * App they have already run on. Only refreshDesign changes its argument, storing the new design
 * there with the next generation.
 */
#include "design/design.h"

#include "app/app.h"
#include "app/user_steps.h"
#include "stress/impossible_inputs.h"

namespace kretos {

namespace {

// The typed values of a state the steps ran on, with their stop.
std::shared_ptr<Design> record(const App& computed, std::optional<std::string> stop) {
    auto design = std::make_shared<Design>();
    design->stop = std::move(stop);
    design->values = computed.g;
    // Has to follow the copy of the values, since hasTrajectory reads its progress from them.
    if (design->hasTrajectory()) design->axis = designAxis(computed.g);
    if (design->hasStresses() && !design->stop) {
        // Poisson's ratio read as the stress analysis has just read it.
        try {
            design->impossibleInput =
                impossibleStressInput(computed, computed.num(computed.w.LE_WspPoissona))
                    .has_value();
        } catch (const std::exception&) {
            // A coefficient that cannot be read counts as impossible input, so the exception does
            // not cost the caller the rest of the design.
            design->impossibleInput = true;
        }
    }
    return design;
}

std::shared_ptr<Design> compute(const AppState& state) {
    RecordingDialogs dialogs;
    App work(&dialogs);
    work.copyStateFrom(state);
    // What the steps compute now, not what an earlier run left.
    work.g.trajectory = TrajectoryResult{};
    work.g.stress = StressResult{};
    std::optional<std::string> stop = computeEverything(work, nullptr);
    return record(work, std::move(stop));
}

} // namespace

DesignAxis Design::axisAt(double entryElevation) const {
    return designAxis(values, entryElevation);
}

std::shared_ptr<const Design> computeDesign(const AppState& state) {
    return compute(state);
}

std::shared_ptr<const Design> computedDesign(const App& computed, std::optional<std::string> stop) {
    auto design = record(computed, std::move(stop));
    design->generation = 1;
    return design;
}

std::shared_ptr<const Design> currentDesign(const AppState& state) {
    return state.design ? state.design : computeDesign(state);
}

void refreshDesign(App& app) {
    auto design = compute(app);
    // compute leaves the generation at 0, so it is set here from the design being replaced; the
    // first refresh gives 1.
    design->generation = (app.design ? app.design->generation : 0) + 1;
    app.design = std::move(design);
}

std::string noDesignMessage(const Design* design) {
    if (design && design->stop) return *design->stop;
    return "Najpierw wykonaj wszystkie obliczenia!";
}

} // namespace kretos
