#include "report/force_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/globals.h"
#include "drawing/chart_scale.h"
#include "drawing/chart_style.h"
#include "drawing/text_width.h"
#include "input/number_format.h"
#include "report/bore_points.h"
#include "trajectory/drawing_geometry.h"

namespace kretos {
namespace {

using drawing::px;

// Labels wider than this are left out (only absurd values get there).
constexpr int kMaxLabelWidth = 200;

using Plot = ChartPlot;

struct Box {
    int x, y, w, h;
    // Closer than a few pixels side by side counts as touching.
    bool overlaps(const Box& o) const {
        constexpr int gap = 6;
        return x < o.x + o.w + gap && o.x < x + w + gap && y < o.y + o.h && o.y < y + h;
    }
};

// Writes a label over white with its left edge at `x`, moved by `step` pixels (up or down)
// until it overlaps none of the labels already written; kept within [minX, maxX]
// horizontally. Returns where it went (its width 0 when it was left out).
Box placeLabel(Canvas& c, std::vector<Box>& taken, const std::string& text, int fontPx, bool bold,
               int x, int y, int step, int minX, int maxX) {
    const int w = textWidth(text, fontPx, bold);
    if (w > kMaxLabelWidth) return {x, y, 0, 0};
    Box b{std::clamp(x, minX, std::max(minX, maxX - w)), y, w, chart::kLabelHeight};
    for (int tries = 0; tries < 6; ++tries) {
        const bool free =
            std::none_of(taken.begin(), taken.end(), [&](const Box& o) { return b.overlaps(o); });
        if (free) break;
        b.y += step;
    }
    taken.push_back(b);
    c.fontSize(fontPx);
    c.fontBold(bold);
    c.textOut(b.x, b.y, text);
    return b;
}

void paintGrid(Canvas& c, const Plot& p, const FormatSettings& fs) {
    paintChartGrid(c, p, fs);
    // The zero line too when the forces go below zero.
    c.penColor(chart::kInk);
    if (p.y.first < 0.0 && p.y.last > 0.0) c.line(p.left, p.Y(0.0), p.right + 1, p.Y(0.0));
}

void paintLegend(Canvas& c, int right, int y) {
    const std::string force = "siła instalacyjna", allowed = "siła dopuszczalna DSC";
    const int wAllowed = textWidth(allowed, chart::kLabelPx),
              wForce = textWidth(force, chart::kLabelPx);
    int x = right - wAllowed;
    c.fontSize(chart::kLabelPx);
    c.fontBold(false);
    c.textOut(x, y, allowed);
    c.penColor(chart::kInk);
    c.penWidth(1);
    c.penDashed(true);
    c.line(x - 34, y + 7, x - 6, y + 7);
    c.penDashed(false);
    x -= 34 + 16 + wForce;
    c.textOut(x, y, force);
    c.penWidth(2);
    c.line(x - 34, y + 7, x - 6, y + 7);
    c.penWidth(1);
}

} // namespace

Canvas forceDiagram(const Globals& g, const FormatSettings& fs, int width, int height) {
    Canvas c;
    c.reset(std::max(width, 0), std::max(height, 0));
    c.brushColor(chart::kPaper);
    c.penColor(chart::kInk);
    c.fontSize(chart::kTitlePx);
    c.fontBold(true);
    c.textOut(0, 0, "Siła instalacyjna wzdłuż przewiertu");
    paintLegend(c, width - 16, 1);

    const auto points = borePoints(g);
    std::vector<double> distances{0.0}, forces{0.0};
    for (const BorePoint& p : points) {
        if (std::isfinite(p.distance)) distances.push_back(p.distance);
        if (std::isfinite(p.force)) forces.push_back(p.force);
    }
    const bool allowedKnown = std::isfinite(g.DSC);
    if (allowedKnown) forces.push_back(g.DSC);
    const auto [dMin, dMax] = std::minmax_element(distances.begin(), distances.end());
    const auto [fMin, fMax] = std::minmax_element(forces.begin(), forces.end());

    Plot p{64,
           width - 16,
           40,
           height - 64,
           axisTicks(*dMin, *dMax, 10),
           axisTicks(*fMin, *fMax * 1.08, 6)};
    if (p.right - p.left < 20 || p.bottom - p.top < 20) return c;
    paintGrid(c, p, fs);
    c.fontSize(chart::kLabelPx);
    c.fontBold(false);
    c.textOut(p.left - 58, p.top - 20, "Siła [kN]");
    const std::string axisName = "Odległość od punktu wejścia F [m]";
    c.textOut((p.left + p.right - textWidth(axisName, chart::kLabelPx)) / 2, p.bottom + 48,
              axisName);

    std::vector<Box> taken;
    // The allowable force, dashed, with its value at the right end.
    if (allowedKnown) {
        const int y = p.Y(g.DSC);
        c.penColor(chart::kInk);
        c.penWidth(1);
        c.penDashed(true);
        c.line(p.left, y, p.right + 1, y);
        c.penDashed(false);
        const std::string t = "DSC = " + formatNumber(g.DSC, 2, fs) + " kN";
        placeLabel(c, taken, t, chart::kLabelPx, false, p.right - 4 - textWidth(t, chart::kLabelPx),
                   y - chart::kLabelHeight - 2, -chart::kLabelHeight, p.left + 2, p.right - 2);
    }

    // The force along the bore, F to A, through every point with known values.
    c.penColor(chart::kInk);
    c.penWidth(2);
    bool started = false;
    for (const BorePoint& b : points) {
        if (!std::isfinite(b.distance) || !std::isfinite(b.force)) {
            started = false;
            continue;
        }
        if (started)
            c.lineTo(p.X(b.distance), p.Y(b.force));
        else
            c.moveTo(p.X(b.distance), p.Y(b.force));
        started = true;
    }
    c.penWidth(1);
    c.brushColor(chart::kInk);
    for (const BorePoint& b : points)
        if (std::isfinite(b.distance) && std::isfinite(b.force)) {
            const int x = p.X(b.distance), y = p.Y(b.force);
            c.fillRect(x - 2, y - 2, x + 3, y + 3);
        }
    c.brushColor(chart::kPaper);

    // Values above and right of their points (A, where the pull starts from nothing, has
    // none); one moved up to make room gets a thin leader down to its point. The names of the
    // points under the axis.
    std::vector<Box> names;
    for (const BorePoint& b : points) {
        if (!std::isfinite(b.distance)) continue;
        const int x = p.X(b.distance);
        if (b.name != "A" && std::isfinite(b.force)) {
            const int y = p.Y(b.force);
            const int top = y - chart::kLabelHeight - 3;
            const Box at =
                placeLabel(c, taken, formatNumber(b.force, 2, fs) + " kN", chart::kLabelPx, false,
                           x + 3, top, -chart::kLabelHeight, p.left + 2, p.right - 2);
            if (at.w > 0 && at.y < top) {
                c.penColor(chart::kInk);
                c.penWidth(1);
                c.line(at.x, at.y + chart::kLabelHeight - 1, x, y - 3);
            }
        }
        const int w = textWidth(b.name, chart::kTitlePx, true);
        placeLabel(c, names, b.name, chart::kTitlePx, true, x - w / 2, p.bottom + 20,
                   chart::kLabelHeight, 0, width);
    }
    return c;
}

} // namespace kretos
