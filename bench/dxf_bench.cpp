// The profile exported as DXF (the sheet and the file's bytes): under 50 ms is the goal.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "profile_dxf.h"
#include "trajectory/trajectory.h"

namespace {

using namespace kretos;

// The default project with 20 obstacles, at each exaggeration (10 draws the most chords).
void BM_ExportDxf(benchmark::State& state) {
    App app;
    std::vector<Obstacle> list;
    for (int i = 0; i < 20; ++i)
        list.push_back({2.0 + i % 7, 10.0 * i, 0, 0});
    app.Przeszkody.replace(std::move(list));
    RysujTraj(app);
    refreshDesign(app); // what the window keeps: computed once, read by every output
    std::string bytes;
    for (auto _ : state) {
        if (dxf::profileDxf(app, static_cast<int>(state.range(0)), bytes))
            state.SkipWithError("the profile could not be drawn");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ExportDxf)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
