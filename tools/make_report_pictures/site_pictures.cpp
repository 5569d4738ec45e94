// The three site sketches: flat ground, an embankment and a watercourse over the bore.

#include "pictures.h"
#include "site_sketch.h"

#include <QPainter>
#include <QPainterPath>

namespace kretos::pictures {
namespace {

// The water-level mark: a small triangle standing on its tip over the level.
void waterMark(QPainter& p, double x, double y) {
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(x - 5, y - 8), QPointF(x + 5, y - 8), QPointF(x, y)}));
    p.drawLine(QPointF(x - 7, y + 3), QPointF(x + 7, y + 3));
    p.drawLine(QPointF(x - 4, y + 6), QPointF(x + 4, y + 6));
}

} // namespace

void drawFlatSite(QPainter& p) {
    const SiteGeometry g = siteGeometry();
    drawGround(p, 4, kSiteWidth - 4, g.ground);
    label(p, QPointF((g.D.x() + g.C.x()) / 2, g.ground - 12), QStringLiteral("poziom terenu"));
    drawSiteCommon(p, g, QStringLiteral("Teren płaski"));
}

void drawEmbankmentSite(QPainter& p) {
    const SiteGeometry g = siteGeometry();
    const double y0 = g.ground;
    const double mid = (g.D.x() + g.C.x()) / 2, base = 62, crown = 26, height = 34;
    drawGround(p, 4, mid - base, y0);
    drawGround(p, mid + base, kSiteWidth - 4, y0);
    // The embankment with its road or track on the crown; the ground line runs on under it.
    const QPointF l0(mid - base, y0), l1(mid - crown, y0 - height), r1(mid + crown, y0 - height),
        r0(mid + base, y0);
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({l0, l1, r1, r0}));
    p.setPen(QPen(Qt::black, 0.6, Qt::DashLine));
    p.drawLine(l0, r0);
    p.setPen(QPen(Qt::black, 0.5));
    for (double x = mid - base + 14; x < mid + base - 8; x += 14)
        for (double y = y0 - 7; y > y0 - height + 4; y -= 10) {
            const double inset = (y0 - y) / height * (base - crown);
            if (x > mid - base + inset + 3 && x < mid + base - inset - 3)
                p.drawPoint(QPointF(x + (int(y) % 2) * 5, y));
        }
    // Road surface on the crown.
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(l1 + QPointF(2, -1.5), r1 + QPointF(-2, -1.5));
    label(p, QPointF(mid, y0 - height - 12), QStringLiteral("droga lub tor kolejowy"));
    label(p, QPointF(mid, y0 - 12), QStringLiteral("nasyp"));
    drawSiteCommon(p, g, QStringLiteral("Nasyp"));
}

void drawWaterSite(QPainter& p) {
    const SiteGeometry g = siteGeometry();
    const double y0 = g.ground;
    const double xl = g.D.x() + 26, xr = g.C.x() - 20; // the banks at ground level
    const double bed = y0 + 34, surface = y0 + 8, slope = 22;
    // Ground with the channel cut into it.
    drawGround(p, 4, xl, y0);
    drawGroundLine(p, QPointF(xl, y0), QPointF(xl + slope, bed));
    drawGroundLine(p, QPointF(xl + slope, bed), QPointF(xr - slope, bed));
    drawGroundLine(p, QPointF(xr - slope, bed), QPointF(xr, y0));
    drawGround(p, xr, kSiteWidth - 4, y0);
    // Water: its surface and a few strokes below it.
    const double t = (surface - y0) / (bed - y0);
    const double sl = xl + slope * t, sr = xr - slope * t;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(sl, surface), QPointF(sr, surface));
    p.setPen(QPen(Qt::black, 0.5));
    for (double y = surface + 6; y < bed - 3; y += 6)
        for (double x = sl + 12 + (int(y) % 2) * 6; x < (sl + sr) / 2 - 12; x += 16)
            p.drawLine(QPointF(x, y), QPointF(x + 7, y));
    waterMark(p, (sl + sr) / 2 - 22, surface);
    label(p, QPointF((xl + xr) / 2, y0 - 12), QStringLiteral("ciek"));

    // Ground water: the table in the banks, dashed, with its mark.
    const double table = y0 + 22;
    const double cut = slope * (table - y0) / (bed - y0);
    p.setPen(QPen(Qt::black, 0.8, Qt::DashLine));
    p.drawLine(QPointF(g.E.x() + 4, table), QPointF(xl + cut, table));
    p.drawLine(QPointF(xr - cut, table), QPointF(g.B.x() - 4, table));
    waterMark(p, g.D.x() - 30, table);
    // Its key, between the captions of the two ends.
    const double yKey = 258, xKey = 230;
    p.setPen(QPen(Qt::black, 0.8, Qt::DashLine));
    p.drawLine(QPointF(xKey, yKey), QPointF(xKey + 34, yKey));
    label(p, QPointF(xKey + 108, yKey), QStringLiteral("zwierciadło wody gruntowej"));

    // Both water columns stand over the pipe's axis (the bottom DC): the watercourse's highest
    // water level and the ground-water table.
    dimensionV(p, (sl + sr) / 2 - 2, surface, g.D.y(), QStringLiteral("Hck"), +1, 0.72);
    dimensionV(p, g.D.x() + 12, table, g.D.y(), QStringLiteral("Hw"), +1);
    drawSiteCommon(p, g, QStringLiteral("Przeszkoda wodna"));
}

} // namespace kretos::pictures
