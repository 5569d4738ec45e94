/*
 * Builds the bore's design axis from the computed geometry and answers questions about it:
 * elevation and slope at a horizontal station, and the point at a length along the axis. The axis
 * is five segments in order from F to A, straights alternating with arcs, with x measured from F
 * and y as elevation. Stations are looked up by testing each segment's span, lengths by walking
 * the segments and subtracting, so both depend on that order. An arc's signed radius tells which
 * way it bends, and the helpers below turn that sign into one set of formulas.
 */
#include "trajectory/design_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/globals.h"
#include "math/angles.h"

namespace kretos {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Also used to start an arc, whose centre and radius the caller then fills in.
AxisSegment straight(std::string_view name, AxisPoint a, AxisPoint b) {
    AxisSegment s;
    s.name = name;
    s.start = a;
    s.end = b;
    return s;
}

// Both ends are included and may come in either order. A station shared by two segments matches
// both, and the lookups take the first.
bool spans(const AxisSegment& s, double x) {
    const double lo = std::min(s.start.x, s.end.x), hi = std::max(s.start.x, s.end.x);
    return x >= lo && x <= hi;
}

// Elevation of an arc at station x: the lower half of the circle for an upward-bending arc,
// the upper half for a downward-bending one.
double arcElevation(const AxisSegment& s, double x) {
    const double dx = x - s.centre.x;
    const double r = s.radius;
    // The clamp keeps a station just beyond the radius, as rounding can produce, from giving the
    // root of a negative number.
    const double root = std::sqrt(std::max(0.0, r * r - dx * dx));
    // With r = 100, the centre 100 above the bottom and dx = 60, the root is 80 and the point lies
    // 20 above the bottom.
    return r >= 0 ? s.centre.y - root : s.centre.y + root;
}

double sideOf(const AxisSegment& s) {
    return s.radius >= 0 ? 1.0 : -1.0;
}

// Angle of the radius to a point of the arc, from straight down for an upward-bending arc and
// from straight up for a downward-bending one, signed so that it is also the slope of the
// tangent there, rising towards A.
double arcAngle(const AxisSegment& s, AxisPoint p) {
    const double side = sideOf(s);
    // For a downward-bending arc both arguments change sign, which turns the reference from
    // straight down to straight up. A centre at (0, 100) and a point at (60, 20) give atan2(60,
    // 80), about 36.9 degrees.
    return std::atan2(side * (p.x - s.centre.x), side * (s.centre.y - p.y));
}

double arcSlope(const AxisSegment& s, double x) {
    return arcAngle(s, {x, arcElevation(s, x)});
}

} // namespace

DesignAxis designAxis(const Globals& g, double entryElevation) {
    const double beta = g.beta * kDegToRadGeometry;
    const double alfa = g.alfa * kDegToRadGeometry;
    // Every elevation is built up from this level of DC, so A ends up Hwe above it and F Hwy above
    // it.
    const double bottom = entryElevation - g.Hwy;

    DesignAxis a;
    a.F = {0.0, entryElevation};
    a.A = {g.L, entryElevation + g.Hwe - g.Hwy};
    // D is measured from the F end and C back from the A end, so DC takes whatever length remains
    // between them.
    a.D = {g.L5 + g.L4, bottom};
    a.C = {g.L - g.L1 - g.L2, bottom};
    // The arcs' far ends: D turned through beta towards F, C through alfa towards A.
    a.E = {a.D.x - g.pgwy * std::sin(beta), bottom + g.pgwy * (1.0 - std::cos(beta))};
    a.B = {a.C.x + g.pgwe * std::sin(alfa), bottom + g.pgwe * (1.0 - std::cos(alfa))};

    // The centre sits straight above D, which makes the arc level where it meets DC; a negative
    // radius puts it below instead.
    AxisSegment ed = straight("ED", a.E, a.D);
    ed.arc = true;
    ed.centre = {a.D.x, bottom + g.pgwy};
    ed.radius = g.pgwy;
    AxisSegment cb = straight("CB", a.C, a.B);
    cb.arc = true;
    cb.centre = {a.C.x, bottom + g.pgwe};
    cb.radius = g.pgwe;

    // Neighbours share their end points exactly, so the axis has no gaps. The straights merely
    // join the points, and their slopes follow from the ends, not from beta and alfa.
    a.segments = {straight("FE", a.F, a.E), ed, straight("DC", a.D, a.C), cb,
                  straight("BA", a.B, a.A)};
    return a;
}

double axisElevationAt(const DesignAxis& axis, double x) {
    if (!std::isfinite(x)) return kNaN;
    for (const AxisSegment& s : axis.segments) {
        if (!spans(s, x)) continue;
        if (s.arc) return arcElevation(s, x);
        const double run = s.end.x - s.start.x;
        // A vertical straight has no single elevation; the lower end is returned, which also
        // avoids dividing by zero.
        if (run == 0) return std::min(s.start.y, s.end.y);
        return s.start.y + (s.end.y - s.start.y) * (x - s.start.x) / run;
    }
    return kNaN;
}

double axisSlopeAt(const DesignAxis& axis, double x) {
    if (!std::isfinite(x)) return kNaN;
    for (const AxisSegment& s : axis.segments) {
        if (!spans(s, x)) continue;
        if (s.arc) return arcSlope(s, x);
        // In radians, positive when rising towards A. atan2 copes with a vertical straight, so no
        // separate case is needed.
        return std::atan2(s.end.y - s.start.y, s.end.x - s.start.x);
    }
    return kNaN;
}

double segmentLength(const AxisSegment& s) {
    if (!s.arc) return std::hypot(s.end.x - s.start.x, s.end.y - s.start.y);
    // Radius times the angle turned: 100 m through 30 degrees is 100 * 0.5236 = 52.36 m.
    return std::abs(s.radius) * std::abs(arcAngle(s, s.end) - arcAngle(s, s.start));
}

double axisLength(const DesignAxis& axis) {
    double total = 0;
    for (const AxisSegment& s : axis.segments)
        total += segmentLength(s);
    return total;
}

AxisStation axisAtLength(const DesignAxis& axis, double s) {
    AxisStation at;
    // A negative length, and a NaN given this argument order, becomes 0, the start of the axis.
    s = std::max(0.0, s);
    for (int i = 0; i < static_cast<int>(axis.segments.size()); ++i) {
        const AxisSegment& seg = axis.segments[static_cast<std::size_t>(i)];
        const double len = segmentLength(seg);
        const bool last = i + 1 == static_cast<int>(axis.segments.size());
        // A length that falls exactly on a joint stays with the earlier segment. The last segment
        // takes whatever is left, however long.
        if (s > len && !last) {
            s -= len;
            continue;
        }
        // With segments of 50 and 40 m and s = 70, the second gets 20 / 40 = 0.5. Lengths past the
        // end stop at A, and a segment of no length gives 0 instead of a division by zero.
        const double t = len > 0 ? std::min(s, len) / len : 0.0;
        at.segment = i;
        if (!seg.arc) {
            at.point = {seg.start.x + (seg.end.x - seg.start.x) * t,
                        seg.start.y + (seg.end.y - seg.start.y) * t};
            at.slope = std::atan2(seg.end.y - seg.start.y, seg.end.x - seg.start.x);
            return at;
        }
        const double side = sideOf(seg);
        const double a0 = arcAngle(seg, seg.start), a1 = arcAngle(seg, seg.end);
        // Equal steps of angle are equal steps of length on a circle, so the share t applies to
        // the angle directly.
        const double ang = a0 + (a1 - a0) * t;
        const double r = std::abs(seg.radius);
        // The inverse of arcAngle: the side factor places the point below the centre of an
        // upward-bending arc and above that of a downward-bending one.
        at.point = {seg.centre.x + side * r * std::sin(ang),
                    seg.centre.y - side * r * std::cos(ang)};
        at.slope = ang;
        return at;
    }
    // Reached only for an axis without segments; the station then keeps its default values.
    return at;
}

} // namespace kretos
