// The sensitivity chart as a picture: the force axis spans the plotted forces (never far below
// zero when all are positive) and the design point's label hides no line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "drawing/chart_style.h"
#include "drawing/text_width.h"
#include "sensitivity/sensitivity.h"
#include "sensitivity/sensitivity_pictures.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

struct ChartCase {
    const char* name;
    SensitivitySettings settings;
    const char* friction; // the window's LE_WspTarcia
};

SensitivitySettings ranges(SensitivityRange rows, SensitivityRange columns) {
    SensitivitySettings s;
    s.rows = rows;
    s.columns = columns;
    return s;
}

constexpr auto kFriction = SensitivityParameter::Friction;
constexpr auto kDrag = SensitivityParameter::FluidDrag;
constexpr auto kWeight = SensitivityParameter::FluidWeight;

const ChartCase kCases[] = {
    {"Defaults", SensitivitySettings{}, "0,3"},
    // Friction from zero: the forces spread far, the lowest below half the highest.
    {"FrictionFromZero", ranges({kFriction, 0, 0.6, 0.05}, {kWeight, 10.5, 15, 1.5}), "0,3"},
    // The design point amid the lines, the lines close together.
    {"DesignAmidTheLines", ranges({kFriction, 0.1, 0.5, 0.1}, {kDrag, 0.15, 0.55, 0.05}), "0,3"},
    {"DesignAtTheLeftEnd", ranges({kFriction, 0.1, 0.5, 0.1}, {kWeight, 10.5, 15, 0.5}), "0,1"},
    {"DesignAtTheRightEnd", ranges({kFriction, 0.1, 0.5, 0.1}, {kWeight, 10.5, 15, 0.5}), "0,5"},
};

class SensitivityChart : public ::testing::TestWithParam<ChartCase> {
protected:
    void SetUp() override {
        app.w.LE_WspTarcia.text = GetParam().friction;
        B_Obl_DNZClick(app);
        TabRurociagExit(app);
        RysujTraj(app);
        TS_AnalizaNaprezenShow(app);
        B_OblNaprClick(app);
        result = computeSensitivity(app, GetParam().settings);
        ASSERT_TRUE(result.error.empty()) << result.error;
        chart = sensitivityChart(result, 0, app.fmt, 800, 480);
    }
    App app;
    SensitivityResult result;
    Canvas chart;
};

TEST_P(SensitivityChart, ForceAxisSpansThePositiveForces) {
    double lowest = INFINITY;
    for (const SensitivityCell& cell : result.tables[0].cells)
        if (cell.forceKnown()) lowest = std::min(lowest, cell.Tf);
    ASSERT_GT(lowest, 0);
    // The tick numbers at the force axis's left: none below zero.
    int ticks = 0;
    for (const CanvasOp& op : chart.ops)
        if (op.kind == CanvasOp::TextOut && op.x < 64 && !op.text.empty() &&
            (std::isdigit(static_cast<unsigned char>(op.text[0])) || op.text[0] == '-')) {
            ++ticks;
            EXPECT_NE(op.text[0], '-') << op.text;
        }
    EXPECT_GE(ticks, 3);
}

// The label's box against every line the chart painted before it in a series' or the allowable
// force's pen (the grid and the design point's own ring aside).
TEST_P(SensitivityChart, DesignLabelHidesNoLine) {
    const auto label = std::find_if(chart.ops.begin(), chart.ops.end(), [](const CanvasOp& op) {
        return op.kind == CanvasOp::TextOut && op.text.starts_with("punkt projektowy: ");
    });
    ASSERT_NE(label, chart.ops.end());
    const int w = textWidth(label->text, chart::kLabelPx);
    const auto inside = [&](int x, int y) {
        return x >= label->x - 2 && x <= label->x + w + 2 && y >= label->y &&
               y <= label->y + chart::kLabelHeight;
    };
    // The ring: the last nine moves and lines before the label.
    std::vector<const CanvasOp*> path;
    for (auto op = chart.ops.begin(); op != label; ++op)
        if (op->kind == CanvasOp::MoveTo || op->kind == CanvasOp::LineTo) path.push_back(&*op);
    ASSERT_GT(path.size(), 9u);
    path.resize(path.size() - 9);
    Rgb pen;
    int hidden = 0, x = 0, y = 0;
    size_t at = 0;
    for (auto op = chart.ops.begin(); op != label && at < path.size(); ++op) {
        if (op->kind == CanvasOp::PenColor) pen = op->color;
        if (op->kind != CanvasOp::MoveTo && op->kind != CanvasOp::LineTo) continue;
        ++at;
        if (op->kind == CanvasOp::LineTo && !(pen == chart::kGrid)) {
            const int n = std::max({std::abs(op->x - x), std::abs(op->y - y), 1});
            for (int i = 0; i <= n; ++i)
                if (inside(x + (op->x - x) * i / n, y + (op->y - y) * i / n)) ++hidden;
        }
        x = op->x;
        y = op->y;
    }
    EXPECT_EQ(hidden, 0);
}

INSTANTIATE_TEST_SUITE_P(Charts, SensitivityChart, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kretos
