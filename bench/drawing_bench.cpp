// The profile picture and the station probe.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/events.h"
#include "app/picture_layout.h"
#include "trajectory/probe.h"
#include "trajectory/trajectory.h"

namespace {

using namespace kretos;

// A few obstacles spread along the profile, as a user might mark them.
void markObstacles(App& app, int count) {
    std::vector<Obstacle> list;
    for (int i = 0; i < count; ++i)
        list.push_back({2.0 + i % 7, 200.0 * i / count, 0, 0});
    app.Przeszkody.replace(std::move(list));
}

// Layout and painting of the default profile on a full-HD window's picture.
void BM_DrawProfile(benchmark::State& state) {
    App app;
    setDrawingWidth(app, static_cast<int>(state.range(0)));
    markObstacles(app, 20);
    RysujTraj(app);
    for (auto _ : state) {
        drawProfile(app);
        benchmark::DoNotOptimize(app.image1.ops.data());
    }
    state.counters["ops"] = static_cast<double>(app.image1.ops.size());
}
BENCHMARK(BM_DrawProfile)->Arg(1908)->Arg(814);

// One slider step: the probe with its read-outs, marker and obstacle search.
void BM_ProbeStep(benchmark::State& state) {
    App app;
    setDrawingWidth(app, 1908);
    markObstacles(app, static_cast<int>(state.range(0)));
    RysujTraj(app);
    const int maxPosition = app.w.TrackBar1.maximum;
    int p = 0;
    for (auto _ : state) {
        app.w.TrackBar1.position = p;
        onTrackBarChange(app);
        benchmark::DoNotOptimize(app.w.E_ZaglOsiPrzew.text.data());
        p = p == maxPosition ? 0 : p + 1;
    }
}
BENCHMARK(BM_ProbeStep)->Arg(20)->Arg(1000);

} // namespace
