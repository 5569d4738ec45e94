// Speed of the comparison of variants: ten variants computed by the user's own steps, the table
// built and both pictures (the axes and the table) drawn in under 50 ms, so the window answers
// at once to every change of its list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "variants/variant_pictures.h"
#include "variants/variants.h"

namespace {

using namespace kretos;

// Ten variants of one crossing: the depth, the angles, the wall and the ballast change.
std::vector<Variant> tenVariants() {
    std::vector<Variant> variants;
    for (int i = 0; i < 10; ++i) {
        App app;
        app.w.LE_Traj_Hwe.text = std::to_string(10 + i) + ",0";
        app.w.LE_Traj_Hwy.text = std::to_string(9 + i) + ",0";
        app.w.LE_Traj_alfa.text = std::to_string(10 + i % 4) + ",0";
        app.w.LE_GrS.text = i % 2 ? "7,1" : "5,6";
        app.w.CB_balast.itemIndex = i % 3 == 0 ? 1 : 0;
        app.w.LE_Traj_L.text = std::to_string(200 + 10 * i) + ",0";
        variants.push_back(variantFromWindow(app, "Wariant " + std::to_string(i + 1)));
    }
    return variants;
}

void BM_CompareTenVariants(benchmark::State& state) {
    const std::vector<Variant> variants = tenVariants();
    const FormatSettings fmt;
    for (auto _ : state) {
        const Comparison c = compareVariants(variants, fmt);
        const Canvas axes = variantAxesPicture(c, fmt, 900, 320);
        const Canvas table = comparisonTablePicture(c, 0, c.variants.size(), 1400);
        benchmark::DoNotOptimize(axes.ops.size() + table.ops.size());
    }
    state.counters["variants"] = 10;
}
BENCHMARK(BM_CompareTenVariants)->Unit(benchmark::kMillisecond);

} // namespace
