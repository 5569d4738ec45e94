// Speed of the pilot hole's check: a survey of 2 000 joints (the most a survey may hold)
// checked against the design and drawn, with its table's first page, in under 20 ms.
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
    for (int i = 0; i < kMaxSurveyJoints; ++i)
        app.pilot.survey.push_back(
            {step * i, -19.5 + 40.0 * i / kMaxSurveyJoints + 0.5 * std::sin(i / 7.0)});
    for (auto _ : state) {
        const PilotResult r = computePilot(app);
        const Canvas picture = pilotPicture(r, app.fmt, 1000, 480);
        const Canvas table = pilotCheckTable(r.check, app.fmt, 633, 0, kTableRowsPerPage);
        benchmark::DoNotOptimize(picture.ops.size() + table.ops.size());
    }
    state.counters["joints"] = kMaxSurveyJoints;
}
BENCHMARK(BM_PilotCheckAndDraw2000)->Unit(benchmark::kMillisecond);

} // namespace
