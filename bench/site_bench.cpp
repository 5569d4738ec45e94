// The site profile with 10 000 survey points: the cover check and its picture together, as the
// window redoes them on every keystroke (goal: under 20 ms).
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/app.h"
#include "site/cover_check.h"
#include "site/site_picture.h"
#include "trajectory/trajectory.h"

namespace {

using namespace kretos;

void BM_SiteCover10000(benchmark::State& state) {
    App app;
    app.Przeszkody.setUp();
    computeGeometry(app);
    SiteProfile site;
    site.entryElevation = 100.0;
    site.waterLevel = 98.0;
    // A river bed with ripples, a point every 2 cm over the 200 m bore.
    for (int i = 1; i <= 10000; ++i) {
        const double x = i * 0.0199;
        site.survey.push_back({x, 100.0 - 4.0 * std::sin(x / 63.0) + 0.05 * std::sin(x * 7.0)});
    }
    site.required = {{62, 148, 3.0, "koryto rzeki"}, {10, 40, 1.5, "droga"}};
    SitePictureScale scale;
    scale.pixelsPerMetre = 96 / 0.0254 / 1000; // 1:1000 on a 96 dpi screen
    scale.exaggeration = 5;
    for (auto _ : state) {
        const DesignAxis axis = designAxis(app.g, entryElevationOf(site));
        const CoverReport r = coverCheck(axis, site, 0.1731);
        const SitePicture pic =
            siteProfilePicture(axis, r, site, app.Przeszkody, 0.1731, scale, 100.0);
        benchmark::DoNotOptimize(pic.canvas.ops.size());
        benchmark::DoNotOptimize(r.requirements.back().smallest);
    }
}
BENCHMARK(BM_SiteCover10000)->Unit(benchmark::kMillisecond);

} // namespace
