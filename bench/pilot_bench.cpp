// Speed of the pilot hole's check: a survey of 2 000 joints (the most a survey may hold)
// checked against the design and drawn, with its table's first page, in under 20 ms; without
// site data in the pilot's own picture, with it (a surveyed ground, water, a required cover) in
// the site's to-scale picture.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/app.h"
#include "pilot/pilot.h"
#include "pilot/pilot_picture.h"

namespace {

using namespace kretos;

void BM_PilotCheckAndDraw2000(benchmark::State& state) {
    App app;
    // A long crossing drilled in 2 000 short readings, wavering about the design.
    app.w.LE_Traj_L.text = "600,0";
    const double step = 0.3;
    if (state.range(0) != 0) {
        app.site.entryElevation = 100.0;
        for (int k = 0; k <= 120; ++k)
            app.site.survey.push_back({5.0 * k, 100.0 - 3.0 * std::sin(k / 19.0)});
        app.site.waterLevel = 99.0;
        app.site.required = {{200, 400, 6.0, "rzeka"}};
    }
    for (int i = 0; i < kMaxSurveyJoints; ++i)
        app.pilot.survey.push_back(
            {step * i, -19.5 + 40.0 * i / kMaxSurveyJoints + 0.5 * std::sin(i / 7.0)});
    refreshDesign(app); // what the window keeps: computed once, read by every output
    for (auto _ : state) {
        const PilotResult r = computePilot(app);
        const Canvas picture = pilotPicture(r, app.fmt, 1000, 480);
        const Canvas table = pilotCheckTable(r.check, app.fmt, 633, 0, kTableRowsPerPage);
        benchmark::DoNotOptimize(picture.ops.size() + table.ops.size());
    }
    state.counters["joints"] = kMaxSurveyJoints;
}
BENCHMARK(BM_PilotCheckAndDraw2000)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("teren")
    ->Unit(benchmark::kMillisecond);

} // namespace
