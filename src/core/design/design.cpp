#include "design/design.h"

#include "app/app.h"
#include "app/user_steps.h"

namespace kretos {

namespace {

std::shared_ptr<Design> compute(const AppState& state) {
    RecordingDialogs dialogs;
    App work(&dialogs);
    work.copyStateFrom(state);
    // What the steps compute now, not what an earlier run left.
    work.g.trajectory = TrajectoryResult{};
    work.g.stress = StressResult{};
    auto design = std::make_shared<Design>();
    design->stop = computeEverything(work, nullptr);
    design->values = work.g;
    if (design->hasTrajectory()) design->axis = designAxis(work.g);
    return design;
}

} // namespace

std::shared_ptr<const Design> computeDesign(const AppState& state) {
    return compute(state);
}

void refreshDesign(App& app) {
    auto design = compute(app);
    design->generation = (app.design ? app.design->generation : 0) + 1;
    app.design = std::move(design);
}

std::string noDesignMessage(const Design* design) {
    if (design && design->stop) return *design->stop;
    return "Najpierw wykonaj wszystkie obliczenia!";
}

} // namespace kretos
