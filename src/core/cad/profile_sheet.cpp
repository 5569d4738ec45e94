#include "cad/profile_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/globals.h"
#include "design/design.h"
#include "drawing/chart_scale.h"
#include "input/number_format.h"
#include "trajectory/design_axis.h"
#include "trajectory/obstacles.h"

namespace kretos {
namespace {

constexpr double kPi = 3.14159265358979323846;
const FormatSettings kPolish{",", ""}; // the drawing's numbers: decimal comma, no grouping

std::string num(double v, int decimals) {
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0.0; // never "-0,00"
    return formatNumber(v, decimals, kPolish);
}

// Builds the entities in drawing units: y multiplied by the exaggeration.
class Sheet {
public:
    Sheet(int k, CadDrawing& out) : k_(k), out_(out) {}

    CadPoint at(AxisPoint p) const { return {p.x, p.y * k_}; }
    CadPoint at(double x, double y) const { return {x, y * k_}; }

    void line(CadLayer layer, CadPoint a, CadPoint b) {
        CadEntity e;
        e.layer = layer;
        e.points = {a, b};
        add(std::move(e));
    }
    void polyline(CadLayer layer, std::vector<CadPoint> points) {
        if (points.size() < 2) return;
        CadEntity e;
        e.kind = CadEntity::Polyline;
        e.layer = layer;
        e.points = std::move(points);
        add(std::move(e));
    }
    void arc(CadLayer layer, CadPoint centre, double radius, double startDeg, double endDeg) {
        CadEntity e;
        e.kind = CadEntity::Arc;
        e.layer = layer;
        e.points = {centre};
        e.radius = radius;
        e.startDeg = startDeg;
        e.endDeg = endDeg;
        add(std::move(e));
    }
    void text(CadLayer layer, CadPoint at, double height, std::string s,
              CadAlign align = CadAlign::Left, CadBaseline baseline = CadBaseline::Bottom) {
        CadEntity e;
        e.kind = CadEntity::Text;
        e.layer = layer;
        e.points = {at};
        e.height = height;
        e.text = std::move(s);
        e.align = align;
        e.baseline = baseline;
        add(std::move(e));
    }

private:
    void add(CadEntity e) { out_.entities.push_back(std::move(e)); }
    int k_;
    CadDrawing& out_;
};

// An arc of the design axis offset by `offset` (m, positive away from the centre), as the
// points or the angles of its ends. Angles in radians from the x axis, counter-clockwise.
struct ArcPath {
    AxisPoint centre;
    double radius = 0;     // > 0
    double a0 = 0, a1 = 0; // from the end nearer F to the end nearer A
};

ArcPath arcPath(const AxisSegment& s, double offset) {
    ArcPath p;
    p.centre = s.centre;
    const double r = std::fabs(s.radius);
    p.radius = r + offset;
    p.a0 = std::atan2(s.start.y - s.centre.y, s.start.x - s.centre.x);
    p.a1 = std::atan2(s.end.y - s.centre.y, s.end.x - s.centre.x);
    // The shorter way round: an arc of a profile never turns through half a circle.
    while (p.a1 - p.a0 > kPi)
        p.a1 -= 2 * kPi;
    while (p.a0 - p.a1 > kPi)
        p.a1 += 2 * kPi;
    return p;
}

AxisPoint arcPoint(const ArcPath& p, double a) {
    return {p.centre.x + p.radius * std::cos(a), p.centre.y + p.radius * std::sin(a)};
}

// The offset (m) that puts the pipe's outline on side `side` (+1 above the axis, -1 below) of an
// arc: towards the centre when the centre lies on that side.
double arcOffset(const AxisSegment& s, double side, double halfD) {
    const bool centreAbove = s.radius > 0;
    return (centreAbove == (side > 0)) ? -halfD : halfD;
}

// The axis's arc, or an outline of it: a true arc at exaggeration 1, else a polyline of chords.
void drawArc(Sheet& sheet, int k, CadLayer layer, const ArcPath& p) {
    if (k == 1) {
        // Counter-clockwise from the smaller angle, both within 0..360 degrees at the start.
        double lo = std::min(p.a0, p.a1) * 180 / kPi, hi = std::max(p.a0, p.a1) * 180 / kPi;
        while (lo < 0) {
            lo += 360;
            hi += 360;
        }
        sheet.arc(layer, sheet.at(p.centre), p.radius, lo, hi);
        return;
    }
    const int n = chordCount(p.radius, std::fabs(p.a1 - p.a0));
    std::vector<CadPoint> points;
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        points.push_back(sheet.at(arcPoint(p, p.a0 + (p.a1 - p.a0) * i / n)));
    sheet.polyline(layer, std::move(points));
}

// Unit normal of a straight, on the upper side.
AxisPoint upperNormal(AxisPoint a, AxisPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (!(len > 0)) return {0, 1};
    AxisPoint n{-dy / len, dx / len};
    if (n.y < 0) n = {-n.x, -n.y};
    return n;
}

void drawAxis(Sheet& sheet, int k, const DesignAxis& axis) {
    for (const AxisSegment& s : axis.segments) {
        if (s.arc)
            drawArc(sheet, k, CadLayer::Axis, arcPath(s, 0));
        else
            sheet.line(CadLayer::Axis, sheet.at(s.start), sheet.at(s.end));
    }
}

// The pipe's two outlines, each joined end to end: the straights run to the arcs' outlines.
void drawPipe(Sheet& sheet, int k, const DesignAxis& axis, double halfD) {
    if (!(halfD > 0)) return;
    const auto& seg = axis.segments;
    for (double side : {1.0, -1.0}) {
        ArcPath ed = arcPath(seg[1], arcOffset(seg[1], side, halfD));
        ArcPath cb = arcPath(seg[3], arcOffset(seg[3], side, halfD));
        const AxisPoint nFE = upperNormal(axis.F, axis.E), nBA = upperNormal(axis.B, axis.A);
        const AxisPoint f{axis.F.x + side * halfD * nFE.x, axis.F.y + side * halfD * nFE.y};
        const AxisPoint a{axis.A.x + side * halfD * nBA.x, axis.A.y + side * halfD * nBA.y};
        sheet.line(CadLayer::Pipe, sheet.at(f), sheet.at(arcPoint(ed, ed.a0)));
        drawArc(sheet, k, CadLayer::Pipe, ed);
        sheet.line(CadLayer::Pipe, sheet.at(arcPoint(ed, ed.a1)), sheet.at(arcPoint(cb, cb.a0)));
        drawArc(sheet, k, CadLayer::Pipe, cb);
        sheet.line(CadLayer::Pipe, sheet.at(arcPoint(cb, cb.a1)), sheet.at(a));
    }
}

// The ground as polylines of (x, elevation): the survey through F and A, or the two levels.
std::vector<std::vector<AxisPoint>> groundLines(const DesignAxis& axis, const SheetSite& site) {
    constexpr double kBeyond = 10.0; // m the flat levels reach past F and A
    if (site.ground.empty()) {
        const double middle = (axis.D.x + axis.C.x) / 2;
        return {{{-kBeyond, axis.F.y}, {middle, axis.F.y}},
                {{middle, axis.A.y}, {axis.A.x + kBeyond, axis.A.y}}};
    }
    std::vector<AxisPoint> line{axis.F};
    for (const CadPoint& p : site.ground)
        line.push_back({p.x, p.y});
    line.push_back(axis.A);
    return {line};
}

// The stretches of each ground line that lie below the water level, as (x from, x to).
std::vector<std::pair<double, double>> underWater(const std::vector<std::vector<AxisPoint>>& lines,
                                                  double water) {
    std::vector<std::pair<double, double>> out;
    for (const auto& line : lines) {
        bool wet = false; // the ground before the current point lies below the water
        double from = 0;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const AxisPoint p = line[i], q = line[i + 1];
            const bool pBelow = p.y < water, qBelow = q.y < water;
            if (pBelow && !wet) {
                wet = true;
                from = p.x;
            }
            if (pBelow != qBelow) {
                const double x = p.x + (q.x - p.x) * (water - p.y) / (q.y - p.y);
                if (pBelow) {
                    out.emplace_back(from, x);
                    wet = false;
                } else {
                    wet = true;
                    from = x;
                }
            }
        }
        if (wet) out.emplace_back(from, line.back().x);
    }
    return out;
}

struct Extent {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    void add(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

void extend(CadDrawing& d, CadPoint p) {
    d.min = {std::min(d.min.x, p.x), std::min(d.min.y, p.y)};
    d.max = {std::max(d.max.x, p.x), std::max(d.max.y, p.y)};
}

// Extents of every entity; a text's width is estimated from its length.
void measure(CadDrawing& d) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    d.min = {inf, inf};
    d.max = {-inf, -inf};
    for (const CadEntity& e : d.entities) {
        switch (e.kind) {
        case CadEntity::Line:
        case CadEntity::Polyline:
            for (const CadPoint& q : e.points)
                extend(d, q);
            break;
        case CadEntity::Arc:
            for (double deg : {e.startDeg, (e.startDeg + e.endDeg) / 2, e.endDeg})
                extend(d, {e.points[0].x + e.radius * std::cos(deg * kPi / 180),
                           e.points[0].y + e.radius * std::sin(deg * kPi / 180)});
            break;
        case CadEntity::Text: {
            const double w = 0.8 * e.height * static_cast<double>(e.text.size());
            const CadPoint at = e.points[0];
            const double x0 = e.align == CadAlign::Left     ? at.x
                              : e.align == CadAlign::Centre ? at.x - w / 2
                                                            : at.x - w;
            extend(d, {x0, at.y - e.height});
            extend(d, {x0 + w, at.y + e.height});
            break;
        }
        }
    }
}

bool finite(AxisPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

const std::array<CadLayerStyle, 7>& cadLayerStyles() {
    // Colours: red axis, orange pipe, green ground, blue water, magenta obstacles, white/black
    // (colour 7) labels, grey grid; the axis as a centre line, the water dashed, the grid dotted.
    static const std::array<CadLayerStyle, 7> styles{{
        {"OS_PRZEWIERTU", 1, "CENTER", 35},
        {"RURA", 30, "CONTINUOUS", 25},
        {"TEREN", 3, "CONTINUOUS", 50},
        {"WODA", 5, "DASHED", 25},
        {"PRZESZKODY", 6, "CONTINUOUS", 35},
        {"OPISY", 7, "CONTINUOUS", 18},
        {"SIATKA", 8, "DOT", 13},
    }};
    return styles;
}

const CadLayerStyle& cadLayerStyle(CadLayer layer) {
    return cadLayerStyles()[static_cast<std::size_t>(layer)];
}

bool validExaggeration(int k) {
    return std::find(kSheetExaggerations.begin(), kSheetExaggerations.end(), k) !=
           kSheetExaggerations.end();
}

int chordCount(double radius, double sweep) {
    radius = std::fabs(radius);
    sweep = std::fabs(sweep);
    if (!(radius > kChordTolerance) || !(sweep > 0) || !std::isfinite(radius * sweep)) return 1;
    // A chord subtending angle t strays radius * (1 - cos(t / 2)) from its arc.
    const double t = 2 * std::acos(1 - kChordTolerance / radius);
    return std::max(1, static_cast<int>(std::ceil(sweep / t)));
}

std::optional<std::string> profileSheet(const Design& design, const ObstacleList& obstacles,
                                        const SheetSite& site, int k, CadDrawing& out) {
    out = {};
    if (!validExaggeration(k)) return "Przewyższenie pionowe rysunku to 1, 2, 5 albo 10.";
    // Never a bore half updated: only a design whose trajectory was computed is drawn.
    if (!design.hasTrajectory()) return noDesignMessage(&design);
    const Globals& g = design.values;
    const double zF = site.entryElevation.value_or(0.0);
    const DesignAxis axis = design.axisAt(zF);
    const bool drawable = std::isfinite(zF) && std::isfinite(g.D) && finite(axis.F) &&
                          finite(axis.E) && finite(axis.D) && finite(axis.C) && finite(axis.B) &&
                          finite(axis.A) && std::isfinite(g.pgwe) && std::isfinite(g.pgwy) &&
                          g.pgwe != 0 && g.pgwy != 0 && std::isfinite(g.alfa) &&
                          std::isfinite(g.beta);
    if (!drawable)
        return "Nie można narysować profilu: geometria trajektorii nie jest określona (wykonaj "
               "obliczenia trajektorii z poprawnymi danymi).";
    for (const CadPoint& p : site.ground)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return "Nie można narysować profilu: rzędne terenu nie są liczbami.";

    Sheet sheet(k, out);
    const double halfD = g.D / 2000.0; // mm -> m, half the diameter
    drawAxis(sheet, k, axis);
    drawPipe(sheet, k, axis, halfD);

    // Ground and water.
    const auto ground = groundLines(axis, site);
    Extent elevations, stations;
    for (const auto& line : ground) {
        std::vector<CadPoint> points;
        for (const AxisPoint& p : line) {
            points.push_back(sheet.at(p));
            elevations.add(p.y);
        }
        sheet.polyline(CadLayer::Ground, std::move(points));
    }
    for (const AxisSegment& s : axis.segments) {
        elevations.add(s.start.y - halfD);
        elevations.add(s.end.y - halfD);
    }
    stations.add(0.0);
    stations.add(axis.A.x);
    if (site.waterLevel && std::isfinite(*site.waterLevel)) {
        const double w = *site.waterLevel;
        double widest = 0, widestMid = 0;
        for (const auto& [x0, x1] : underWater(ground, w)) {
            sheet.line(CadLayer::Water, sheet.at(x0, w), sheet.at(x1, w));
            if (x1 - x0 > widest) {
                widest = x1 - x0;
                widestMid = (x0 + x1) / 2;
            }
        }
        if (widest > 0) {
            // The water-level mark: a small triangle standing on its tip, and the elevation.
            const CadPoint tip = sheet.at(widestMid, w);
            sheet.polyline(CadLayer::Water,
                           {tip, {tip.x - 0.8, tip.y + 1.2}, {tip.x + 0.8, tip.y + 1.2}, tip});
            sheet.text(CadLayer::Labels, {tip.x + 1.2, tip.y + 0.3}, kTextHeight,
                       "zw. " + num(w, 2));
            elevations.add(w);
        }
    }

    // Obstacles, as the program's profile marks them: a cross at the obstacle. The start entry
    // (untouched, or saved with a project and read back) is no obstacle the user entered.
    const std::vector<Obstacle>& entries = obstacles.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!obstacles.drawn(i)) continue;
        const Obstacle& o = entries[i];
        const CadPoint c = sheet.at(o.odleg, zF - o.zagl);
        constexpr double h = 0.75; // m, half the cross
        sheet.line(CadLayer::Obstacles, {c.x - h, c.y - h}, {c.x + h, c.y + h});
        sheet.line(CadLayer::Obstacles, {c.x - h, c.y + h}, {c.x + h, c.y - h});
        elevations.add(zF - o.zagl);
    }

    // Labels of the points, radii and angles.
    const double lowest = elevations.lo * k;
    const double gap = 1.0; // m between a line and its label
    sheet.text(CadLayer::Labels, {axis.F.x - gap, sheet.at(axis.F).y + gap}, kLetterHeight, "F",
               CadAlign::Right);
    sheet.text(CadLayer::Labels, {axis.A.x + gap, sheet.at(axis.A).y + gap}, kLetterHeight, "A");
    // D and C under the bottom; E and B beside the bore on its lower side (left of E, right of
    // B), where no line runs whatever the exaggeration.
    for (const auto& [p, name] : {std::pair{axis.D, "D"}, std::pair{axis.C, "C"}}) {
        const CadPoint q = sheet.at(p);
        sheet.line(CadLayer::Labels, {q.x, q.y - halfD * k - 0.3}, {q.x, q.y - halfD * k - 1.3});
        sheet.text(CadLayer::Labels, {q.x, q.y - halfD * k - 1.6}, kLetterHeight, name,
                   CadAlign::Centre, CadBaseline::Top);
    }
    const CadPoint e = sheet.at(axis.E), b = sheet.at(axis.B);
    sheet.text(CadLayer::Labels, {e.x - 1.5, e.y - halfD * k - 1.0}, kLetterHeight, "E",
               CadAlign::Right, CadBaseline::Top);
    sheet.text(CadLayer::Labels, {b.x + 1.5, b.y - halfD * k - 1.0}, kLetterHeight, "B",
               CadAlign::Left, CadBaseline::Top);
    for (const AxisSegment* s : {&axis.segments[1], &axis.segments[3]}) {
        const ArcPath p = arcPath(*s, 0);
        const CadPoint mid = sheet.at(arcPoint(p, (p.a0 + p.a1) / 2));
        sheet.text(CadLayer::Labels, {mid.x, mid.y - halfD * k - 4.5}, kTextHeight,
                   "R = " + num(std::fabs(s->radius), 2) + " m", CadAlign::Centre,
                   CadBaseline::Top);
    }
    sheet.text(CadLayer::Labels, {axis.F.x + 3, sheet.at(axis.F).y + gap}, kTextHeight,
               "\xCE\xB2 = " + num(g.beta, 1) + "\xC2\xB0");
    sheet.text(CadLayer::Labels, {axis.A.x - 3, sheet.at(axis.A).y + gap}, kTextHeight,
               "\xCE\xB1 = " + num(g.alfa, 1) + "\xC2\xB0", CadAlign::Right);

    // The segment dimension line L5 ... L1 and the overall length below the profile.
    const double dimY = lowest - 6.0;
    const double xs[6] = {axis.F.x, axis.E.x, axis.D.x, axis.C.x, axis.B.x, axis.A.x};
    const char* names[5] = {"L5", "L4", "L3", "L2", "L1"};
    const double lengths[5] = {g.L5, g.L4, g.L3, g.L2, g.L1};
    sheet.line(CadLayer::Labels, {xs[0], dimY}, {xs[5], dimY});
    for (double x : xs)
        sheet.line(CadLayer::Labels, {x - 0.5, dimY - 0.5}, {x + 0.5, dimY + 0.5});
    for (int i = 0; i < 5; ++i)
        sheet.text(CadLayer::Labels, {(xs[i] + xs[i + 1]) / 2, dimY + 0.5}, kTextHeight,
                   std::string(names[i]) + " = " + num(lengths[i], 2) + " m", CadAlign::Centre);
    const double totalY = dimY - 4.0;
    sheet.line(CadLayer::Labels, {xs[0], totalY}, {xs[5], totalY});
    for (double x : {xs[0], xs[5]})
        sheet.line(CadLayer::Labels, {x - 0.5, totalY - 0.5}, {x + 0.5, totalY + 0.5});
    sheet.text(CadLayer::Labels, {(xs[0] + xs[5]) / 2, totalY + 0.5}, kTextHeight,
               "L = " + num(g.L, 2) + " m", CadAlign::Centre);

    // The distance scale under the dimensions and the elevation scale left of F.
    const double scaleY = totalY - 5.0;
    const AxisTicks xt = axisTicks(0.0, std::max(axis.A.x, 1.0), 10);
    sheet.line(CadLayer::Grid, {0.0, scaleY}, {axis.A.x, scaleY});
    for (double v : tickValues(std::max(0.0, xt.first), axis.A.x + 1e-9, xt.step)) {
        sheet.line(CadLayer::Grid, {v, scaleY}, {v, scaleY - 1.0});
        sheet.text(CadLayer::Labels, {v, scaleY - 1.5}, kTextHeight, tickText(v, xt.step, kPolish),
                   CadAlign::Centre, CadBaseline::Top);
    }
    sheet.text(CadLayer::Labels, {axis.A.x / 2, scaleY - 4.0}, kTextHeight,
               "Odległość od punktu F [m]", CadAlign::Centre, CadBaseline::Top);

    const double scaleX = -16.0;
    const AxisTicks yt = axisTicks(elevations.lo, elevations.hi, 8);
    sheet.line(CadLayer::Grid, sheet.at(scaleX, yt.first), sheet.at(scaleX, yt.last));
    for (double v : tickValues(yt.first, yt.last, yt.step)) {
        const CadPoint p = sheet.at(scaleX, v);
        sheet.line(CadLayer::Grid, p, {p.x - 1.0, p.y});
        sheet.text(CadLayer::Labels, {p.x - 1.5, p.y}, kTextHeight, num(v, 2), CadAlign::Right,
                   CadBaseline::Middle);
    }
    const double topY = std::max(yt.last * k, elevations.hi * k);
    sheet.text(CadLayer::Labels, {scaleX, topY + 2.0}, kTextHeight,
               site.entryElevation ? "Rzędne [m n.p.m.]" : "Rzędne względne [m]", CadAlign::Centre);

    // The title block above the profile.
    double titleY = topY + 12.0;
    sheet.text(CadLayer::Labels, {scaleX - 8.0, titleY}, kTitleHeight,
               "PROFIL PODŁUŻNY PRZEWIERTU HDD");
    auto note = [&](std::string s) {
        titleY -= 2.0;
        sheet.text(CadLayer::Labels, {scaleX - 8.0, titleY}, kTextHeight, std::move(s));
    };
    note(k == 1 ? "Skala pionowa równa poziomej (bez przewyższenia)"
                : "Przewyższenie pionowe " + std::to_string(k) +
                      "\xC3\x97 (rzędne pomnożone przez " + std::to_string(k) + ")");
    note(site.entryElevation ? "Rzędne w m n.p.m.; jednostka rysunku: 1 m"
                             : "Rzędne względne, punkt F = 0,00; jednostka rysunku: 1 m");
    if (site.smallestCover)
        note("Najmniejsze przykrycie rury: " + num(site.smallestCover->value, 2) +
             " m w odległości " + num(site.smallestCover->station, 2) + " m od punktu F");

    measure(out);
    return std::nullopt;
}

bool finiteDrawing(const CadDrawing& drawing) {
    const auto finite = [](CadPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    if (!finite(drawing.min) || !finite(drawing.max)) return false;
    for (const CadEntity& e : drawing.entities) {
        if (!std::isfinite(e.radius) || !std::isfinite(e.startDeg) || !std::isfinite(e.endDeg) ||
            !std::isfinite(e.height))
            return false;
        if (!std::all_of(e.points.begin(), e.points.end(), finite)) return false;
    }
    return true;
}

} // namespace kretos
