#include "trajectory/profile_drawing.h"

#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "trajectory/drawing_geometry.h"
#include "trajectory/obstacles.h"

namespace kretos {
namespace {

using namespace drawing;

// Characteristic points of the profile (canvas pixels).
struct Points {
    int W, M;
    int xE, xD, xC, xCa, xBa, xBl, xAl, xA;
    int yF, yA, yDno, yE, yB;
};

Points points(const Globals& g) {
    const double S = g.skala;
    Points p{};
    p.W = g.szerRys;
    p.M = g.maxSuwaka;
    p.xE = kMargX + px(S * g.L5);
    p.xD = kMargX + px(S * (g.L5 + g.L4));
    p.xC = p.xD + kGapDC;
    p.xCa = p.W - kMargX - px(S * (g.L2 + g.L1));
    p.xBa = p.W - kMargX - px(S * g.L1);
    p.xBl = kMargX + px(S * (g.L4 + g.L2 + g.L5)) + kGapDC;
    p.xAl = kMargX + px(S * (g.L2 + g.L1 + g.L4 + g.L5)) + kGapDC;
    p.xA = p.W - kMargX;
    p.yF = kMargY + px(S * (g.Hmax - g.Hwy));
    p.yA = kMargY + px(S * (g.Hmax - g.Hwe));
    p.yDno = kMargY + px(S * g.Hmax);
    p.yE = kMargY + px(S * (g.Hmax - g.Hwy + g.hL5));
    p.yB = kMargY + px(S * (g.Hmax - g.Hwe + g.hL1));
    return p;
}

// Height of an arc column: the bottom level lifted by the sag of the radius at angle theta.
int arcY(const Globals& g, double radius, double theta) {
    const double S = g.skala;
    return px(S * g.Hmax + kMargY - S * (radius - radius * std::cos(theta)));
}

// Columns outside the picture are not plotted; the first plotted column then starts a new
// stroke, so what is visible is unchanged.
struct ColumnRange {
    int first, last;
};
ColumnRange visibleColumns(int from, int to, int W) {
    return {std::max(from, -1), std::min(to, W)};
}

// Arc ED, from E down to D, one vertex per pixel column.
void paintArcED(Canvas& c, const Globals& g, const Points& p) {
    c.moveTo(p.xE, p.yE);
    const double r = px(g.skala * g.pgwy);
    const ColumnRange cols = visibleColumns(p.xE, p.xD, p.W);
    for (int i = cols.first; i <= cols.last; ++i) {
        const int y = arcY(g, g.pgwy, clampedAsin(p.xD - i, r));
        if (i == cols.first && i != p.xE)
            c.moveTo(i, y);
        else
            c.lineTo(i, y);
    }
}

// Arc CB, from C up to B, one vertex per pixel column.
void paintArcCB(Canvas& c, const Globals& g, const Points& p) {
    c.moveTo(p.xC, p.yDno);
    const double r = px(g.skala * g.pgwe);
    const int n = px(g.skala * g.L2);
    const ColumnRange cols = visibleColumns(p.xC + 1, p.xC + n, p.W);
    for (int x = cols.first; x <= cols.last; ++x) {
        const int y = arcY(g, g.pgwe, clampedAsin(x - p.xC, r));
        if (x == cols.first && x != p.xC + 1)
            c.moveTo(x, y);
        else
            c.lineTo(x, y);
    }
}

void paintObstacles(Canvas& c, const Globals& g, const ObstacleList& obstacles) {
    c.penColor(kObstacle);
    c.penWidth(1);
    for (const Obstacle& o : obstacles.entries())
        if (o.usunieta == 0.0) paintCross(c, obstacleX(g, o), obstacleY(g, o));
}

void paintDimensions(Canvas& c, const Points& p) {
    const int W = p.W, yDno = p.yDno;
    c.penColor(kGround);
    // Each ground level stops at its own dashed break line.
    c.line(0, p.yF, p.xD + 27, p.yF);
    c.line(p.xD + 33, p.yA, W, p.yA);

    c.penColor(kBlack);
    c.line(p.xE, p.yE + 5, p.xE, yDno + 85);
    c.line(p.xBa, p.yB + 5, p.xBa, yDno + 85);
    c.line(kMargX, p.yF + 5, kMargX, yDno + 120);
    c.line(p.xD, yDno + 5, p.xD, yDno + 85);
    c.line(p.xCa, yDno + 5, p.xCa, yDno + 85);
    c.line(p.xA, p.yA + 5, p.xA, yDno + 120);

    // Depth HC at the right edge, HD at the left edge.
    c.line(W - 18, p.yA - 4, W - 18, yDno + 5);
    c.line(W - 21, yDno + 3, W - 14, yDno - 4);
    c.line(W - 21, p.yA + 3, W - 14, p.yA - 4);
    c.line(17, p.yF - 4, 17, yDno + 5);
    c.line(14, yDno + 3, 21, yDno - 4);
    c.line(14, p.yF + 3, 21, p.yF - 4);

    // Segment dimension line with its ticks.
    c.line(37, yDno + 80, W - 37, yDno + 80);
    for (int x : {kMargX, W - kMargX, p.xE, p.xD, p.xBa, p.xCa})
        c.line(x - 3, yDno + 83, x + 4, yDno + 76);
}

void paintTexts(Canvas& c, const Globals& g, const Points& p) {
    const double S = g.skala;
    const int W = p.W, yDno = p.yDno;
    c.fontSize(13); // a 10-point font at 96 dpi
    c.fontBold(true);
    c.textOut(38, p.yF - 18, "F");
    c.textOut(W - 47, p.yA - 18, "A");
    c.textOut(p.xC + px(S * g.L2) - 4, yDno + 86, "B");
    c.textOut(p.xD - 5, yDno + 86, "D");
    c.textOut(p.xE - 5, yDno + 86, "E");
    c.textOut(p.xC - 4, yDno + 86, "C");

    c.fontSize(11); // an 8-point font at 96 dpi
    c.fontBold(false);
    const int yNames = yDno + 65;
    c.textOut(kMargX + px(S * g.L5 * 0.5) - 5, yNames, "L5");
    c.textOut(kMargX + px(S * (g.L4 * 0.5 + g.L5)) - 5, yNames, "L4");
    c.textOut(W - kMargX - px(S * g.L1 * 0.5) - 5, yNames, "L1");
    c.textOut(W - kMargX - px(S * (g.L2 * 0.5 + g.L1)) - 5, yNames, "L2");
    c.textOut(p.xD + 24, yNames, "L3");

    // Overall dimension line.
    c.line(37, yDno + 115, W - 37, yDno + 115);
    for (int x : {kMargX, W - kMargX})
        c.line(x - 3, yDno + 118, x + 4, yDno + 111);

    c.textOut(px(W * 0.5) - 2, yDno + 100, "L");
    c.textOut(10, yDno + 123, "Punkt wejścia");
    c.textOut(W - 83, yDno + 123, "Punkt wyjścia");
    c.textOut(62, p.yF - 14, "Poziom wejścia");
    c.textOut(p.M - 50, p.yA - 14, "Poziom wyjścia");

    // Feet of the two depth dimensions with their names.
    c.line(W - 47, yDno, W - 12, yDno);
    c.textOut(W - 35, p.yA + px(S * g.Hwe * 0.5) - 6, "HC");
    c.line(47, yDno, 12, yDno);
    c.textOut(21, p.yF + px(S * g.Hwy * 0.5) - 6, "HD");
}

void paintProfileLine(Canvas& c, const Globals& g, const Points& p) {
    // The bottom DC, interrupted for 8 pixels around the gap's middle.
    c.penColor(kProfile);
    c.penWidth(3);
    c.line(p.xD, p.yDno, p.xD + 26, p.yDno);
    c.line(p.xD + 34, p.yDno, p.xCa, p.yDno);

    // Break symbol: DC is never drawn to scale.
    c.penColor(kBlack);
    c.penWidth(1);
    c.penDashed(true);
    c.line(p.xD + 27, kMargY - 7, p.xD + 27, p.yDno + 8);
    c.line(p.xD + 33, kMargY - 7, p.xD + 33, p.yDno + 8);
    c.penDashed(false);
    c.penWidth(3);
    c.penColor(kProfile);

    c.line(kMargX, p.yF, p.xE, p.yE); // FE
    c.line(p.xAl, p.yA, p.xBl, p.yB); // AB
    paintArcED(c, g, p);
    paintArcCB(c, g, p);
}

} // namespace

int profileHeight(const Globals& g, int width) {
    return std::clamp(kMargY + px(scaleFor(g, width) * g.Hmax) + 145, 0, kMaxPictureSize);
}

Canvas paintProfile(const Globals& computed, const ObstacleList& obstacles, int width, int height) {
    width = std::clamp(width, 0, kMaxPictureSize);
    height = height >= 0 ? std::min(height, kMaxPictureSize) : profileHeight(computed, width);
    // The drawing values of this width; everything else as last computed.
    Globals g = computed;
    g.szerRys = width;
    g.skala = scaleFor(g, width);
    g.maxSuwaka = width - kSideMargins;

    // White from the picture's left in the window's scroll box (-2), past its left edge.
    Canvas c;
    c.reset(width, height);
    c.brushColor(kWhite);
    c.fillRect(kImageLeft, 0, width, height);

    // Obstacles first: the profile and its dimensions may paint over them.
    paintObstacles(c, g, obstacles);
    const Points p = points(g);
    paintDimensions(c, p);
    paintTexts(c, g, p);
    paintProfileLine(c, g, p);
    return c;
}

} // namespace kretos
