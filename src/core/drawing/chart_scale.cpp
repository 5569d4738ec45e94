/*
 * Turns ranges of values into round axis steps, tick positions and labels, and paints a chart's
 * grid and axes from them. axisTicks gets its step from niceStepUp, ChartPlot maps values to
 * pixels between the resulting first and last, and paintChartGrid uses both mappings with
 * tickText. A plot therefore needs last above first and a positive step on both axes.
 */
#include "drawing/chart_scale.h"

#include <algorithm>
#include <cmath>

#include "drawing/chart_style.h"
#include "drawing/text_width.h"
#include "input/number_format.h"
#include "trajectory/drawing_geometry.h"

namespace kretos {
namespace {

bool usable(double v) {
    return std::isfinite(v) && v > 0.0;
}

} // namespace

double niceStepUp(double raw) {
    if (!usable(raw)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / power;
    // The power of ten leaves m between 1 and 10: 300 gives power 100 and m 3, so the step is 500,
    // where niceStepDown gives 200.
    const double step = (m <= 1.0 ? 1.0 : m <= 2.0 ? 2.0 : m <= 5.0 ? 5.0 : 10.0) * power;
    // Near the top of the double range the rounded-up step can overflow to infinity.
    return usable(step) ? step : 1.0;
}

double niceStepDown(double raw) {
    if (!usable(raw)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / power;
    const double step = (m >= 5.0 ? 5.0 : m >= 2.0 ? 2.0 : 1.0) * power;
    return usable(step) ? step : 1.0;
}

AxisTicks axisTicks(double lo, double hi, int ticks) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {};
    if (lo > hi) std::swap(lo, hi);
    if (hi - lo <= 0.0) {
        // One value: an axis of one step around it.
        const double step = niceStepUp(std::max(std::fabs(lo), 1.0) / 10.0);
        return {std::floor(lo / step) * step, std::floor(lo / step) * step + step, step};
    }
    const double step = niceStepUp((hi - lo) / std::max(ticks, 1));
    // Rounding outwards to whole steps encloses both values: 3 to 47 with 5 ticks gives 8.8, a
    // step of 10 and an axis from 0 to 50.
    AxisTicks a{std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
    if (!(a.last > a.first) || !std::isfinite(a.first) || !std::isfinite(a.last)) return {};
    return a;
}

std::vector<double> tickValues(double first, double last, double step, int maxCount) {
    std::vector<double> ticks;
    if (!std::isfinite(first) || !std::isfinite(last) || !usable(step) || first + step == first)
        return ticks;
    const double end = last + step * 1e-6;
    for (int i = 0; i < maxCount; ++i) {
        const double v = first + step * i;
        if (!(v <= end)) break;
        ticks.push_back(v);
    }
    return ticks;
}

int ChartPlot::X(double v) const {
    return left + drawing::px((v - x.first) / (x.last - x.first) * (right - left));
}

// Canvas y grows downwards, so larger values are subtracted from the bottom edge.
int ChartPlot::Y(double v) const {
    return bottom - drawing::px((v - y.first) / (y.last - y.first) * (bottom - top));
}

std::string tickText(double v, double step, const FormatSettings& fs) {
    int decimals = 0;
    // Adds decimals until the scaled step is whole, four at most: 0.25 becomes 2.5, then 25, so
    // two decimals.
    while (decimals < 4 && std::fabs(step * std::pow(10.0, decimals) -
                                     std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    if (std::fabs(v) < step * 1e-9) v = 0.0;
    return formatNumber(v, decimals, fs);
}

void paintChartGrid(Canvas& c, const ChartPlot& p, const FormatSettings& fs) {
    using chart::kGrid;
    using chart::kInk;
    using chart::kLabelPx;
    constexpr int kMaxLabelWidth = 200;
    chart::inkPen(c);
    chart::labelFont(c);
    const int xTicks = drawing::px((p.x.last - p.x.first) / p.x.step);
    // Both ends get a tick, so 0 to 50 by 10 paints six; the cap of 100 bounds the work for a tiny
    // step.
    for (int i = 0; i <= xTicks && i <= 100; ++i) {
        const double v = p.x.first + i * p.x.step;
        const int x = p.X(v);
        c.penColor(kGrid);
        // No grid line at the first tick, where the axis itself is painted.
        if (i > 0) c.line(x, p.top, x, p.bottom);
        c.penColor(kInk);
        c.line(x, p.bottom, x, p.bottom + 4);
        const std::string t = tickText(v, p.x.step, fs);
        c.textOut(x - textWidth(t, kLabelPx) / 2, p.bottom + 5, t);
    }
    const int yTicks = drawing::px((p.y.last - p.y.first) / p.y.step);
    for (int i = 0; i <= yTicks && i <= 100; ++i) {
        const double v = p.y.first + i * p.y.step;
        const int y = p.Y(v);
        c.penColor(kGrid);
        if (i > 0) c.line(p.left + 1, y, p.right + 1, y);
        c.penColor(kInk);
        c.line(p.left - 4, y, p.left, y);
        const std::string t = tickText(v, p.y.step, fs);
        const int w = textWidth(t, kLabelPx);
        if (w <= kMaxLabelWidth) c.textOut(p.left - 6 - w, y - 7, t);
    }
    c.penColor(kInk);
    // The axes come last so that grid lines do not cover them; the extra pixel is there because
    // lineTo leaves its end point unpainted.
    c.line(p.left, p.top, p.left, p.bottom + 1);
    c.line(p.left, p.bottom, p.right + 1, p.bottom);
}

} // namespace kretos
