/*
 * Computes the bore profile and paints what the site sketches share, with fixed design-pixel
 * coordinates. siteGeometry() comes first, and its points and drawn angles place the rig, the pipe
 * string, the bore and the dimensions, so a change there moves them together. The caller draws
 * ground and obstacle with drawGround() and drawGroundLine(), then calls drawSiteCommon(), which
 * paints over them. The helpers set pens, brushes and fonts without restoring them, so a step that
 * needs a particular style has to set it again after calling one.
 */
#include "site_sketch.h"

#include "formula.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kretos::pictures {
namespace {

constexpr double kDeg = M_PI / 180;
constexpr double kThin = 0.7;    // dimension and extension lines
constexpr double kProfile = 2.4; // the bore
// Heights of the two dimension rows. The deepest point of the bore lies at 96 + 1.3 · 54 = 166.2,
// so both rows stay below it.
constexpr double yChain = 204, yTotal = 230;

QPen pen(double width, Qt::PenStyle style = Qt::SolidLine) {
    return QPen(Qt::black, width, style, Qt::FlatCap, Qt::MiterJoin);
}

void tick(QPainter& p, double x, double y) {
    p.setPen(pen(1.1));
    p.drawLine(QPointF(x - 3, y + 3), QPointF(x + 3, y - 3));
}

void dimensionH(QPainter& p, double x1, double x2, double y, const QString& text) {
    p.setPen(pen(kThin));
    p.drawLine(QPointF(x1 - 5, y), QPointF(x2 + 5, y));
    tick(p, x1, y);
    tick(p, x2, y);
    label(p, QPointF((x1 + x2) / 2, y - 8), text);
}

// Arc of a circle tangent to both straights, as a cubic that follows it closely.
double arm(double radius, double angle) {
    // The usual control-arm length for a cubic in place of an arc: radius 100 and an angle of 30°
    // give 4/3 · tan 7.5° · 100, about 17.6.
    return 4.0 / 3.0 * std::tan(angle / 4) * radius;
}

void drawRig(QPainter& p, const SiteGeometry& g) {
    const QPointF F = g.F;
    // y grows downwards, so this vector points up and to the left, exactly against the direction
    // of FE. Since g.beta is the drawn angle, the mast continues the bore's first straight.
    const QPointF up(-std::cos(g.beta), -std::sin(g.beta)); // along the mast, away from F
    // Points to the upper side of the mast, so subtracting it reaches the underside, where the
    // struts end.
    const QPointF normal(-up.y(), up.x());                  // across the mast
    const double y0 = g.ground;
    p.setPen(pen(1.2));
    p.setBrush(Qt::white);

    // Crawler tracks with their wheels, the cab at the rear, the power unit under the mast.
    p.drawRoundedRect(QRectF(10, y0 - 11, 100, 11), 5.5, 5.5);
    for (double x = 16; x <= 106; x += 11.5)
        p.drawEllipse(QPointF(x, y0 - 5.5), 3.2, 3.2);
    p.drawRect(QRectF(12, y0 - 33, 22, 22));
    p.drawRect(QRectF(15, y0 - 30, 16, 9)); // window
    p.drawRect(QRectF(40, y0 - 23, 44, 12));
    // Mast: a lattice beam inclined at the entry angle, its foot at F.
    const double length = 86, half = 4;
    const QPointF foot = F + up * 2, top = F + up * length;
    QPolygonF mast(
        {foot + normal * half, top + normal * half, top - normal * half, foot - normal * half});
    p.drawPolygon(mast);
    p.setPen(pen(0.6));
    for (double s = 12; s < length - 6; s += 11) {
        const QPointF a = F + up * s + normal * half, b = F + up * (s + 11) - normal * half;
        p.drawLine(a, b);
    }
    // Struts from the carrier up to the mast.
    p.setPen(pen(1.2));
    for (double x : {64.0, 82.0}) {
        // Distance along the mast at which its axis stands above x: for x = 82 it is (126 − 82) /
        // cos 36.9°, about 55. The strut thus rises almost vertically from the top of the power
        // unit.
        const double s = (F.x() - x) / std::cos(g.beta);
        p.drawLine(QPointF(x, y0 - 23), F + up * s - normal * half);
    }
    // Drill head on the mast and the drill string from it to F.
    const QPointF head = F + up * 58;
    QPolygonF box({head + normal * 7 + up * 8, head + normal * 7 - up * 8,
                   head - normal * 9 - up * 8, head - normal * 9 + up * 8});
    // Still filled white, so it hides the lattice behind it and has to be drawn after the mast.
    p.drawPolygon(box);
    p.setPen(pen(1.6));
    p.drawLine(head - up * 8, F);
    label(p, QPointF(58, y0 + 17), QStringLiteral("wiertnica"));
}

// The product pipe laid out on rollers beyond A, ready to be pulled in.
void drawPipeString(QPainter& p, const SiteGeometry& g) {
    const double y0 = g.ground;
    const double x0 = g.A.x() + 16;
    p.setPen(pen(1.2));
    p.setBrush(Qt::white);
    for (double x = x0 + 8; x < kSiteWidth - 4; x += 18) {
        p.drawLine(QPointF(x, y0), QPointF(x, y0 - 5));
        p.drawEllipse(QPointF(x, y0 - 6.5), 2, 2);
    }
    p.setPen(pen(1.2));
    // The pipe is two open outlines, 5 px apart on the level stretch. Both curve up from the
    // ground near A and run on towards the sketch's right edge.
    QPainterPath pipe(g.A);
    pipe.cubicTo(g.A + QPointF(8, -6), QPointF(x0, y0 - 10), QPointF(x0 + 6, y0 - 10));
    pipe.lineTo(QPointF(kSiteWidth - 2, y0 - 10));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pipe);
    QPainterPath lower(g.A + QPointF(6, 0));
    lower.cubicTo(g.A + QPointF(12, -3), QPointF(x0 + 2, y0 - 5), QPointF(x0 + 8, y0 - 5));
    lower.lineTo(QPointF(kSiteWidth - 2, y0 - 5));
    p.drawPath(lower);
    label(p, QPointF((x0 + kSiteWidth) / 2, y0 - 22), QStringLiteral("rura"));
}

} // namespace

// Fixes F and A on the ground, lays off the end straights, and fits each arc into the depth that
// is left. The depth must exceed the drop of both straights (about 21.9 and 22.5 of 54), or a
// radius would be zero or negative; D must also stay left of C, which holds here at about 284 and
// 420.
SiteGeometry siteGeometry() {
    SiteGeometry g;
    const double beta = 30 * kDeg, alfa = 32 * kDeg;
    const double depth = 54, runFE = 38, runBA = 36, stretch = 1.3;
    const double y0 = g.ground, yBottom = y0 + depth;
    const QPointF F(126, y0), A(566, y0);
    const QPointF E = F + QPointF(runFE, runFE * std::tan(beta));
    const QPointF B = A + QPointF(-runBA, runBA * std::tan(alfa));
    // An arc turning from the angle β to level drops R(1 − cos β) and advances R sin β. Here 32.1
    // px are left below E, so R is about 239 and D lies about 120 px to the right of E.
    const double radiusED = (yBottom - E.y()) / (1 - std::cos(beta));
    const double radiusCB = (yBottom - B.y()) / (1 - std::cos(alfa));
    const QPointF D(E.x() + radiusED * std::sin(beta), yBottom);
    const QPointF C(B.x() - radiusCB * std::sin(alfa), yBottom);
    const double armED = arm(radiusED, beta), armCB = arm(radiusCB, alfa);
    // Unit tangents at E and B, pointing down into the bore. Control points laid along them, and
    // along the level at D and C, make the arcs join the straights without a kink.
    const QPointF dirFE(std::cos(beta), std::sin(beta)), dirAB(-std::cos(alfa), std::sin(alfa));
    // Scales depth about the ground line, so F and A stay put. Stretching the control points
    // stretches the whole cubic with them, which keeps the joins smooth.
    auto stretched = [&](QPointF q) { return QPointF(q.x(), y0 + stretch * (q.y() - y0)); };
    g.F = F;
    g.A = A;
    g.E = stretched(E);
    g.D = stretched(D);
    g.C = stretched(C);
    g.B = stretched(B);
    g.armE = stretched(E + dirFE * armED);
    g.armD = stretched(D - QPointF(armED, 0));
    g.armC = stretched(C + QPointF(armCB, 0));
    g.armB = stretched(B + dirAB * armCB);
    // Stretching multiplies the tangent, not the angle: 30° becomes atan(1.3 · tan 30°), about
    // 36.9°, and 32° about 39.1°. The rig and the angle arcs need these values to match the drawn
    // lines.
    g.beta = std::atan(stretch * std::tan(beta));
    g.alfa = std::atan(stretch * std::tan(alfa));
    return g;
}

void label(QPainter& p, QPointF centre, const QString& text, double px, bool bold) {
    const QFont font = pictureFont(px, bold);
    const QFontMetricsF fm(font, &metricsDevice());
    p.setFont(font);
    p.setPen(Qt::black);
    const double w = fm.horizontalAdvance(text);
    // drawText places the baseline, so half the capital height is added to centre the letters
    // vertically. Descenders are not counted.
    p.drawText(QPointF(centre.x() - w / 2, centre.y() + fm.capHeight() / 2), text);
}

void drawGroundLine(QPainter& p, QPointF a, QPointF b) {
    p.setPen(pen(1.4));
    p.drawLine(a, b);
    p.setPen(pen(0.6));
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Hatch strokes start 4 px in and repeat every 8 px. Two equal points give a length of 0 and
    // skip the loop, so the division by length is never reached.
    for (double s = 4; s < length - 2; s += 8) {
        const QPointF q = a + (b - a) * (s / length);
        p.drawLine(q, q + QPointF(-5, 5));
    }
}

void drawGround(QPainter& p, double x1, double x2, double y) {
    drawGroundLine(p, QPointF(x1, y), QPointF(x2, y));
}

void dimensionV(QPainter& p, double x, double y1, double y2, const QString& text, int side,
                double at) {
    p.setPen(pen(kThin));
    p.drawLine(QPointF(x, y1 - 4), QPointF(x, y2 + 4));
    tick(p, x, y1);
    tick(p, x, y2);
    const QFontMetricsF fm(pictureFont(11), &metricsDevice());
    const double w = fm.horizontalAdvance(text);
    // label() centres its text, so half its width plus 5 px keeps a constant gap from the line: a
    // 20 px text is centred 15 px away. The width is measured at 11 px, which must match the
    // default size of label().
    label(p, QPointF(x + side * (w / 2 + 5), y1 + (y2 - y1) * at), text);
}

void drawSiteCommon(QPainter& p, const SiteGeometry& g, const QString& title) {
    const QPointF &F = g.F, &E = g.E, &D = g.D, &C = g.C, &B = g.B, &A = g.A;
    {
        const QFont font = pictureFont(13, true);
        p.setFont(font);
        p.drawText(QPointF(10, 20), title);
    }

    // Extension lines from the points down to the chain of lengths.
    p.setPen(pen(0.5, Qt::DashLine));
    for (const QPointF& pt : {E, D, C, B})
        p.drawLine(QPointF(pt.x(), pt.y() + 5), QPointF(pt.x(), yChain + 5));
    p.setPen(pen(0.5));
    // F and A bound the total length as well as the chain, so their lines run on to the lower row.
    p.drawLine(QPointF(F.x(), F.y() + 5), QPointF(F.x(), yTotal + 5));
    p.drawLine(QPointF(A.x(), A.y() + 5), QPointF(A.x(), yTotal + 5));

    // The bore: FE straight, ED arc, DC straight, CB arc, BA straight.
    QPainterPath bore(F);
    bore.lineTo(E);
    bore.cubicTo(g.armE, g.armD, D);
    bore.lineTo(C);
    // The path now runs from C up to B, so the control point at C comes before the one at B, the
    // reverse of their order in the ED arc's names.
    bore.cubicTo(g.armC, g.armB, B);
    bore.lineTo(A);
    p.setPen(QPen(Qt::black, kProfile, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bore);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    for (const QPointF& pt : {E, D, C, B})
        p.drawEllipse(pt, 3, 3);
    p.setBrush(Qt::NoBrush);

    drawRig(p, g);
    drawPipeString(p, g);

    // Angles at the two ends, measured from the horizontal.
    p.setPen(pen(kThin));
    const double r = 44;
    // drawArc() counts in sixteenths of a degree, positive anticlockwise from three o'clock. At F
    // a negative sweep of about 590 turns down from the right-hand horizontal; at A the sweep
    // starts at 180° and a positive one turns down from the left.
    p.drawArc(QRectF(F.x() - r, F.y() - r, 2 * r, 2 * r), 0, int(-g.beta / kDeg * 16));
    p.drawArc(QRectF(A.x() - r, A.y() - r, 2 * r, 2 * r), 180 * 16, int(g.alfa / kDeg * 16));
    label(p, F + QPointF(r + 9, 12), QStringLiteral("β"), 12);
    label(p, A + QPointF(-r - 9, 12), QStringLiteral("α"), 12);

    // Depths: HD from the entry level to D, HC from the exit level to C.
    dimensionV(p, D.x(), g.ground, D.y(), QStringLiteral("HD"), -1);
    dimensionV(p, C.x(), g.ground, C.y(), QStringLiteral("HC"), +1);

    // Lengths L5, L4, L3, L2, L1 and L.
    p.setPen(pen(kThin));
    p.drawLine(QPointF(F.x() - 5, yChain), QPointF(A.x() + 5, yChain));
    for (const QPointF& pt : {F, E, D, C, B, A})
        tick(p, pt.x(), yChain);
    const QPointF pts[] = {F, E, D, C, B, A};
    const char* names[] = {"L5", "L4", "L3", "L2", "L1"};
    // Each name belongs to the gap between two neighbouring points, so six points need five names
    // in the same left-to-right order.
    for (int i = 0; i < 5; ++i)
        label(p, QPointF((pts[i].x() + pts[i + 1].x()) / 2, yChain - 8),
              QString::fromLatin1(names[i]));
    dimensionH(p, F.x(), A.x(), yTotal, QStringLiteral("L"));

    // Point letters.
    label(p, F + QPointF(-2, -14), QStringLiteral("F"), 13, true);
    label(p, A + QPointF(-6, -14), QStringLiteral("A"), 13, true);
    label(p, E + QPointF(-8, 10), QStringLiteral("E"), 13, true);
    label(p, D + QPointF(-9, 12), QStringLiteral("D"), 13, true);
    label(p, C + QPointF(9, 12), QStringLiteral("C"), 13, true);
    label(p, B + QPointF(9, 10), QStringLiteral("B"), 13, true);

    // Captions of the two ends and the direction of pulling.
    label(p, QPointF(F.x(), 258), QStringLiteral("F – punkt wejścia"));
    label(p, QPointF(A.x(), 258), QStringLiteral("A – punkt wyjścia"));
    const double yArrow = 290, xFrom = 410, xTo = 230;
    p.setPen(pen(1.1));
    // The shaft stops 6 px short of the tip, inside the 10 px head, so its blunt end doesn't show.
    // It runs right to left because A is on the right.
    p.drawLine(QPointF(xFrom, yArrow), QPointF(xTo + 6, yArrow));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF(
        {QPointF(xTo, yArrow), QPointF(xTo + 10, yArrow - 4), QPointF(xTo + 10, yArrow + 4)}));
    p.setBrush(Qt::NoBrush);
    label(p, QPointF((xFrom + xTo) / 2, yArrow - 12),
          QStringLiteral("kierunek przeciągania rury (od A do F)"));
}

} // namespace kretos::pictures
