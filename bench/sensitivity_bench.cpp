// Speed of the sensitivity analysis: a 25 x 25 table (and both ballast choices) recomputed in
// under 20 ms, so typing in a range field never stalls the window.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "sensitivity/sensitivity.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "trajectory/trajectory.h"

namespace {

using namespace kretos;

void computed(App& app) {
    B_Obl_DNZClick(app);
    TabRurociagExit(app);
    RysujTraj(app);
    TS_AnalizaNaprezenShow(app);
    B_OblNaprClick(app);
}

void BM_Sensitivity25x25(benchmark::State& state) {
    App app;
    computed(app);
    SensitivitySettings s;
    s.rows = {SensitivityParameter::Friction, 0.02, 0.50, 0.02};
    s.columns = {SensitivityParameter::FluidWeight, 10.2, 15.0, 0.2};
    s.otherBallast = state.range(0) != 0;
    refreshDesign(app); // what the window keeps: computed once, read by every output
    for (auto _ : state) {
        const SensitivityResult r = computeSensitivity(app, s);
        benchmark::DoNotOptimize(r.tables.back().cells.back().Tf);
    }
    state.counters["cells"] = 625.0 * (s.otherBallast ? 2 : 1);
}
BENCHMARK(BM_Sensitivity25x25)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
