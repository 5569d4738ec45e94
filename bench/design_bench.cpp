// The program's design recomputed from the state, as the main window does after every event
// and keystroke (MainWindow::updateDesign): the user's steps on a copy of the state, then the
// typed design with its axis. The default project, and a 1500 m bore with 10 000 survey points
// and 20 obstacles (what the copy carries along grows with the site data).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/app.h"
#include "design/design.h"
#include "trajectory/trajectory.h"

namespace {

using namespace kretos;

void refreshes(benchmark::State& state, App& app) {
    RysujTraj(app);
    refreshDesign(app);
    if (!app.design || !app.design->hasTrajectory()) {
        state.SkipWithError("no design");
        return;
    }
    for (auto _ : state) {
        refreshDesign(app);
        benchmark::DoNotOptimize(app.design->generation);
    }
    state.counters["L_m"] = app.design->values.L;
    state.counters["stopped"] = app.design->stop ? 1 : 0;
}

void BM_RefreshDesignDefault(benchmark::State& state) {
    App app;
    refreshes(state, app);
}
BENCHMARK(BM_RefreshDesignDefault)->Unit(benchmark::kMillisecond);

void BM_RefreshDesignLongBoreWithSite(benchmark::State& state) {
    App app;
    app.w.LE_Traj_L.text = "1500,0";
    std::vector<Obstacle> list;
    for (int i = 0; i < 20; ++i)
        list.push_back({2.0 + i % 7, 70.0 * i, 0, 0});
    app.Przeszkody.replace(std::move(list));
    app.site.entryElevation = 100.0;
    for (int i = 1; i <= 10000; ++i) {
        const double x = i * 0.1499;
        app.site.survey.push_back({x, 100.0 - 4.0 * std::sin(x / 63.0)});
    }
    app.site.required = {{300, 1200, 3.0, "koryto rzeki"}};
    refreshes(state, app);
}
BENCHMARK(BM_RefreshDesignLongBoreWithSite)->Unit(benchmark::kMillisecond);

} // namespace
