#include "site/site_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/chart_scale.h"
#include "drawing/chart_style.h"
#include "drawing/text_width.h"
#include "trajectory/obstacles.h"

namespace kretos {
namespace {

// Every colour is the charts' one style.
using chart::kAboveGround;
using chart::kBoreAxis;
using chart::kGround;
using chart::kInk;
using chart::kPaper;
using chart::kPipeOutline;
using chart::kProbe;
using chart::kRequiredCover;
using chart::kScaleGrid;
using chart::kWater;
using chart::kWaterFill;

constexpr int kLeft = 70, kRight = 30, kTop = 30, kBottom = 40;

// The obstacles the picture shows: those every drawing shows, within the physical range of a
// site (one far beyond it would leave the picture no scale).
std::vector<Obstacle> drawnObstacles(const ObstacleList& obstacles) {
    std::vector<Obstacle> drawn;
    const double depthRange = kMaxSiteElevation - kMinSiteElevation;
    for (std::size_t i = 0; i < obstacles.entries().size(); ++i) {
        const Obstacle& o = obstacles.entries()[i];
        if (obstacles.drawn(i) && std::fabs(o.zagl) <= depthRange &&
            std::fabs(o.odleg) <= kMaxSiteStation)
            drawn.push_back(o);
    }
    return drawn;
}

// A label's number with the regional decimal separator and no grouping (a station of 1500 m
// stays "1500").
std::string decimal(double v, int decimals, const std::string& separator) {
    // No "-0" for a value that rounds to zero.
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0.0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf);
    if (const std::size_t point = s.find('.'); point != std::string::npos)
        s.replace(point, 1, separator);
    return s;
}

// A step of 1, 2 or 5 times a power of ten giving ticks at least `minPx` apart.
double tickStep(double pxPerUnit, double minPx) {
    const double raw = minPx / pxPerUnit;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= raw) return m * p;
    return 10 * p;
}

class Mapper {
public:
    double x0, sx, y0, sy;
    int px(double x) const { return static_cast<int>(std::lround(x0 + x * sx)); }
    int py(double z) const { return static_cast<int>(std::lround(y0 - z * sy)); }
};

// A polyline that skips points landing on the pixel of the one before (10 000 survey points
// on a picture a few hundred pixels wide stay a few hundred operations).
class Polyline {
public:
    explicit Polyline(Canvas& c) : c_(c) {}
    void add(int x, int y) {
        if (started_ && x == lx_ && y == ly_) return;
        if (started_)
            c_.lineTo(x, y);
        else
            c_.moveTo(x, y);
        started_ = true;
        lx_ = x;
        ly_ = y;
    }
    void finish() {
        // LineTo leaves its end point unpainted, as on the window's canvas.
        if (started_) c_.lineTo(lx_ + 1, ly_);
        started_ = false;
    }

private:
    Canvas& c_;
    bool started_ = false;
    int lx_ = 0, ly_ = 0;
};

// The axis elevation drawn station by station, one sample a canvas pixel across the arcs.
template <typename F> void drawAlongAxis(Canvas& c, const Mapper& m, double L, F elevation) {
    Polyline line(c);
    const int n = std::max(2, static_cast<int>(std::ceil(L * m.sx)));
    for (int i = 0; i <= n; ++i) {
        const double x = L * i / n;
        const double z = elevation(x);
        if (std::isfinite(z)) line.add(m.px(x), m.py(z));
    }
    line.finish();
}

} // namespace

SitePicture siteProfilePicture(const DesignAxis& axis, const CoverReport& cover,
                               const SiteProfile& site, const ObstacleList& obstacles,
                               double outerDiameter, SitePictureScale scale,
                               std::optional<double> probe,
                               const std::vector<DrilledJoint>& drilled) {
    SitePicture pic;
    Canvas& c = pic.canvas;
    const std::string& sep = scale.decimalSeparator;
    const double L = axis.A.x;
    const bool shaped = cover.valid && L > 0 && std::isfinite(L);
    if (!shaped) {
        c.reset(400, 60);
        c.penColor(kInk);
        c.fontSize(13);
        c.textOut(10, 20, "Brak trajektorii o skończonym kształcie: nie ma czego narysować.");
        return pic;
    }
    const double F = axis.F.y;
    // Elevations shown: the ground, the axis, the water and the obstacles, with a margin.
    double zmin = std::min({axis.D.y, axis.C.y, axis.E.y, axis.B.y, F, axis.A.y});
    double zmax = std::max({F, axis.A.y, axis.E.y, axis.B.y});
    for (const SurveyPoint& p : cover.ground) {
        zmin = std::min(zmin, p.z);
        zmax = std::max(zmax, p.z);
    }
    for (const AxisSegment& s : axis.segments)
        if (s.arc) zmin = std::min(zmin, std::min(s.start.y, s.end.y));
    if (site.waterLevel) zmax = std::max(zmax, *site.waterLevel);
    for (const DrilledJoint& j : drilled) {
        if (!std::isfinite(j.z)) continue;
        zmin = std::min(zmin, j.z);
        zmax = std::max(zmax, j.z);
    }
    const std::vector<Obstacle> shownObstacles = drawnObstacles(obstacles);
    for (const Obstacle& o : shownObstacles)
        zmin = std::min(zmin, F - o.zagl);
    zmin -= 1.0 + outerDiameter;
    zmax += 1.0;

    const double asked = std::max(1e-3, scale.pixelsPerMetre);
    const int ex = std::clamp(scale.exaggeration, 1, 10);
    // Keep the canvas within its cap, the proportions unchanged.
    const double sx = std::min({asked, (kMaxSitePictureSide - kLeft - kRight) / L,
                                (kMaxSitePictureSide - kTop - kBottom) / ((zmax - zmin) * ex)});
    pic.reduced = sx < asked;
    const double sy = sx * ex;
    const int width = kLeft + kRight + static_cast<int>(std::ceil(L * sx));
    const int height = kTop + kBottom + static_cast<int>(std::ceil((zmax - zmin) * sy));
    c.reset(width, height);
    const Mapper m{kLeft, sx, kTop + zmax * sy, sy};
    pic.x0 = m.x0;
    pic.sx = sx;
    pic.y0 = m.y0;
    pic.sy = sy;
    pic.probeTop = kTop - 10;
    pic.probeBottom = height - kBottom;
    c.brushColor(kPaper);
    c.fillRect(0, 0, width, height);

    // Elevation axis with ticks and the grid.
    c.fontSize(11);
    c.fontBold(false);
    const double zStep = tickStep(sy, 25);
    for (double z : tickValues(std::ceil(zmin / zStep) * zStep, zmax + 1e-9, zStep)) {
        c.penColor(kScaleGrid);
        c.line(kLeft, m.py(z), width - kRight, m.py(z));
        c.penColor(kInk);
        c.line(kLeft - 5, m.py(z), kLeft, m.py(z));
        c.textOut(4, m.py(z) - 7, decimal(z, zStep < 1 ? 1 : 0, sep));
    }
    c.penColor(kInk);
    c.line(kLeft, kTop - 10, kLeft, height - kBottom + 1);
    c.textOut(4, 4, site.entryElevation ? "m n.p.m." : "m (względem F)");
    // Stations along the bottom.
    const double xStep = tickStep(sx, 60);
    for (double x : tickValues(0.0, L + 1e-9, xStep)) {
        c.line(m.px(x), height - kBottom, m.px(x), height - kBottom + 5);
        c.textOut(m.px(x) - 8, height - kBottom + 8, decimal(x, 0, sep));
    }
    c.line(kLeft, height - kBottom, width - kRight + 1, height - kBottom);
    const std::string caption = "odległość od F [m], przewyższenie " + std::to_string(ex) + "×";
    c.textOut(width - kRight - textWidth(caption, 11), height - 14, caption);

    // Water between the water level and the ground below it, hatched in light blue.
    if (site.waterLevel) {
        const double w = *site.waterLevel;
        c.penWidth(1);
        bool wet = false;
        int from = 0;
        for (int X = m.px(0); X <= m.px(L); ++X) {
            const double g = groundElevationAt(cover.ground, (X - m.x0) / sx);
            const bool under = std::isfinite(g) && g < w;
            if (under) {
                if (!wet) from = X;
                if (X % 3 == 0) {
                    c.penColor(kWaterFill);
                    c.line(X, m.py(w), X, m.py(g));
                }
            }
            if (wet && (!under || X == m.px(L))) {
                c.penColor(kWater);
                c.penWidth(2);
                c.line(from, m.py(w), X, m.py(w));
                c.penWidth(1);
            }
            wet = under;
        }
    }

    // The ground.
    c.penColor(kGround);
    c.penWidth(2);
    {
        Polyline line(c);
        for (const SurveyPoint& p : cover.ground)
            line.add(m.px(p.x), m.py(p.z));
        line.finish();
    }

    // The cover required: the line the crown must stay under.
    c.penColor(kRequiredCover);
    c.penWidth(1);
    c.penDashed(true);
    for (const CoverRequirement& r : site.required) {
        const double a = std::max(0.0, std::min(r.from, r.to)),
                     b = std::min(L, std::max(r.from, r.to));
        if (!(a < b)) continue;
        Polyline line(c);
        const int n = std::max(1, static_cast<int>((b - a) * sx));
        for (int i = 0; i <= n; ++i) {
            const double x = a + (b - a) * i / n;
            line.add(m.px(x), m.py(groundElevationAt(cover.ground, x) - r.cover));
        }
        line.finish();
        c.textOut(m.px(a) + 2, m.py(groundElevationAt(cover.ground, a) - r.cover) + 2,
                  decimal(r.cover, 2, sep) + " m" +
                      (r.description.empty() ? "" : " " + r.description));
    }
    c.penDashed(false);

    // The pipe's outline and its axis.
    const double half = outerDiameter / 2;
    c.penColor(kPipeOutline);
    c.penWidth(1);
    for (double off : {half, -half})
        drawAlongAxis(c, m, L, [&](double x) { return axisElevationAt(axis, x) + off; });
    c.penColor(kBoreAxis);
    c.penWidth(2);
    drawAlongAxis(c, m, L, [&](double x) { return axisElevationAt(axis, x); });

    // Where the crown runs above the ground.
    c.penColor(kAboveGround);
    c.penWidth(4);
    for (const auto& stretch : cover.aboveGround) {
        const double a = stretch.first, b = stretch.second; // named: clang 14 captures no binding
        drawAlongAxis(c, Mapper{m.x0 + a * sx, sx, m.y0, sy}, b - a,
                      [&](double x) { return axisElevationAt(axis, a + x) + half; });
    }

    // Obstacles: crosses at their depth below the entry level.
    c.penColor(kInk);
    c.penWidth(2);
    for (const Obstacle& o : shownObstacles) {
        const int X = m.px(o.odleg), Y = m.py(F - o.zagl);
        c.line(X - 5, Y - 5, X + 6, Y + 6);
        c.line(X - 5, Y + 5, X + 6, Y - 6);
    }

    // The hole as drilled, its failing joints in red squares with their numbers.
    if (!drilled.empty()) {
        c.penColor(kInk);
        c.penWidth(2);
        Polyline line(c);
        for (const DrilledJoint& j : drilled)
            if (std::isfinite(j.x) && std::isfinite(j.z)) line.add(m.px(j.x), m.py(j.z));
        line.finish();
        c.penColor(kAboveGround);
        c.fontSize(11);
        int lastLabel = -1000;
        for (const DrilledJoint& j : drilled) {
            if (!j.fails || !std::isfinite(j.x) || !std::isfinite(j.z)) continue;
            const int X = m.px(j.x), Y = m.py(j.z);
            c.line(X - 5, Y - 5, X + 5, Y - 5);
            c.line(X + 5, Y - 5, X + 5, Y + 5);
            c.line(X + 5, Y + 5, X - 5, Y + 5);
            c.line(X - 5, Y + 5, X - 5, Y - 5);
            // Above the hole: below it are the points' names and the required cover's labels.
            if (X - lastLabel > 24) {
                c.textOut(X - 4, Y - 22, std::to_string(j.number));
                lastLabel = X;
            }
        }
    }

    // The points A to F.
    c.penWidth(1);
    c.fontSize(13);
    c.fontBold(true);
    const std::pair<const char*, AxisPoint> named[] = {{"F", axis.F}, {"E", axis.E}, {"D", axis.D},
                                                       {"C", axis.C}, {"B", axis.B}, {"A", axis.A}};
    for (const auto& [name, p] : named) {
        const int X = m.px(p.x), Y = m.py(p.y);
        c.penColor(kInk);
        c.brushColor(kInk);
        c.fillRect(X - 2, Y - 2, X + 3, Y + 3);
        // Texts are painted on the brush's colour.
        c.brushColor(kPaper);
        c.textOut(X - 4, Y + 6, name);
    }
    c.fontBold(false);

    if (probe) {
        const Canvas overlay = siteProbeOverlay(pic, *probe);
        c.ops.insert(c.ops.end(), overlay.ops.begin(), overlay.ops.end());
    }
    return pic;
}

Canvas siteProbeOverlay(const SitePicture& picture, double station) {
    Canvas c;
    c.width = picture.canvas.width;
    c.height = picture.canvas.height;
    const double L = (picture.canvas.width - kLeft - kRight) / picture.sx;
    if (picture.probeBottom <= picture.probeTop || !std::isfinite(station) || station < 0 ||
        station > L)
        return c;
    const int X = static_cast<int>(std::lround(picture.x0 + station * picture.sx));
    c.penColor(kProbe);
    c.penDashed(true);
    c.line(X, picture.probeTop, X, picture.probeBottom);
    c.penDashed(false);
    return c;
}

} // namespace kretos
