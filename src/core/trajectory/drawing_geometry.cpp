/*
 * Turns metres on the profile into canvas pixels and slider positions, so that the picture and the
 * probe agree on where things lie. The functions given Globals take skala, maxSuwaka and the
 * lengths as they find them, so these must belong to the same drawing width; scaleFor alone works
 * from the lengths and a width.
 */
#include "trajectory/drawing_geometry.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"

namespace kretos::drawing {

int px(double v) {
    // Tested first because clamp lets a NaN through, and converting one to int is undefined.
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -static_cast<double>(kPixelLimit), static_cast<double>(kPixelLimit));
    return static_cast<int>(std::nearbyint(v)); // default rounding mode: halves to even
}

double scaleFor(const Globals& g, int W) {
    const double sum = g.L2 + g.L1 + g.L4 + g.L5;
    if (!std::isfinite(sum) || !(sum > 0.0)) return 0.0;
    const double s = (W - kGapDC - kSideMargins) / sum;
    return std::isfinite(s) ? s : 0.0;
}

double clampedAsin(double n, double r) {
    double a;
    if (r == 0.0)
        a = n == 0.0 ? 0.0 : (n > 0.0 ? 1.0 : -1.0);
    else
        a = std::clamp(n / r, -1.0, 1.0);
    return std::isnan(a) ? 0.0 : std::asin(a);
}

double perScale(const Globals& g, double v) {
    return g.skala != 0.0 ? v / g.skala : 0.0;
}

int obstacleX(const Globals& g, const Obstacle& o) {
    const double S = g.skala;
    const double d = o.odleg;
    const double edgeD = g.L4 + g.L5;
    const double endDC = g.L4 + g.L5 + g.L3;
    if (d <= edgeD) return kMargX + px(S * d);
    // DC has no scale of its own. With L5 + L4 = 30, L3 = 10 and 10 pixels per metre, 34 m lands
    // on column 342 and 36 m on 402.
    if (d < endDC && d <= g.L4 + g.L5 + g.L3 / 2) return kMargX + px(S * (g.L4 + g.L5));
    if (d <= endDC) return kMargX + px(S * (g.L4 + g.L5) + kGapDC);
    // Beyond DC (and a distance that is no number): measured back from A.
    return g.maxSuwaka + kMargX - px(S * (g.L4 + g.L5 + g.L3 + g.L2 + g.L1 - d));
}

int obstacleY(const Globals& g, const Obstacle& o) {
    // Depth counts from the entry level, which itself lies Hmax - Hwy below the top line.
    return kMargY + px(g.skala * (g.Hmax + o.zagl - g.Hwy));
}

bool onExitHalf(const Globals& g, const Obstacle& o) {
    return o.odleg > g.L4 + g.L5 + g.L3 / 2;
}

void paintCross(Canvas& c, int x, int y) {
    c.line(x, y - 4, x, y + 5);
    c.line(x - 4, y, x + 5, y);
}

SliderBounds sliderBounds(const Globals& g) {
    const double S = g.skala;
    const double M = g.maxSuwaka;
    // The 30 is half of kGapDC; C and B are measured back from the slider's end.
    return {px(S * g.L5), px(S * (g.L5 + g.L4)), px(S * (g.L5 + g.L4) + 30),
            px(M - S * (g.L1 + g.L2)), px(M - S * g.L1)};
}

void placeMarker(App& app, int position) {
    const Globals& g = app.g;
    const double S = g.skala;
    Geometry& marker = app.w.Image_Kreska.geometry;
    const int imageTop = app.w.Image1.geometry.top;
    const bool entryHalf = position < px(S * (g.L5 + g.L4) + 30);
    const double depth = entryHalf ? g.Hwy : g.Hwe;
    marker.top = imageTop + kMargY + px(S * (g.Hmax - depth));
    marker.height = std::clamp(px(S * depth) + 80, 0, kMaxPictureSize);
}

} // namespace kretos::drawing
