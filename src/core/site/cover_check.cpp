#include "site/cover_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/design.h"

namespace kretos {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Below this (m) a cover counts as zero, and a stretch this short as a point: the rounding of
// the arithmetic, far under the millimetre the results are given to.
constexpr double kTiny = 1e-9;

const AxisSegment* segmentAt(const DesignAxis& axis, double x) {
    for (const AxisSegment& s : axis.segments)
        if (x >= std::min(s.start.x, s.end.x) && x <= std::max(s.start.x, s.end.x)) return &s;
    return nullptr;
}

// The linear ground piece over station x: its elevation z0 at x0 and its slope m.
struct GroundPiece {
    double x0 = 0, z0 = 0, m = 0;
    double at(double x) const { return z0 + m * (x - x0); }
};

GroundPiece groundPieceAt(const std::vector<SurveyPoint>& ground, double x) {
    auto hi = std::upper_bound(ground.begin(), ground.end(), x,
                               [](double v, const SurveyPoint& p) { return v < p.x; });
    if (hi == ground.begin()) ++hi;
    if (hi == ground.end()) --hi;
    const SurveyPoint& a = *(hi - 1);
    const SurveyPoint& b = *hi;
    return {a.x, a.z, (b.z - a.z) / (b.x - a.x)};
}

// The crown's elevation on one segment at station x, m.
double crownOn(const AxisSegment& s, double x, double halfD) {
    if (!s.arc) {
        const double run = s.end.x - s.start.x;
        if (run == 0) return std::min(s.start.y, s.end.y) + halfD;
        return s.start.y + (s.end.y - s.start.y) * (x - s.start.x) / run + halfD;
    }
    const double u = x - s.centre.x;
    const double root = std::sqrt(std::max(0.0, s.radius * s.radius - u * u));
    return (s.radius >= 0 ? s.centre.y - root : s.centre.y + root) + halfD;
}

// One stretch between two neighbouring breakpoints: a single axis segment under a single
// ground piece, so the cover there is linear (straight) or the line less a circle (arc).
struct Piece {
    double x0 = 0, x1 = 0;
    const AxisSegment* seg = nullptr;
    GroundPiece ground;
    double halfD = 0;
    double cover(double x) const { return ground.at(x) - crownOn(*seg, x, halfD); }

    // Stations inside (x0, x1) where the cover can be extreme (arcs only): where the arc's
    // slope equals the ground's.
    std::vector<double> extremes() const {
        if (!seg->arc) return {};
        const double side = seg->radius >= 0 ? 1.0 : -1.0;
        const double r = std::abs(seg->radius);
        const double x = seg->centre.x + side * ground.m * r / std::sqrt(1.0 + ground.m * ground.m);
        if (x > x0 && x < x1) return {x};
        return {};
    }

    // Stations inside (x0, x1) where the cover is zero (a superset for the arc: both roots of
    // the squared equation, which only adds splitting points).
    std::vector<double> zeros() const {
        std::vector<double> out;
        if (!seg->arc) {
            const double c0 = cover(x0), c1 = cover(x1);
            if ((c0 < 0) != (c1 < 0) && c0 != c1) out.push_back(x0 + c0 * (x1 - x0) / (c0 - c1));
        } else {
            // ground - centre.y - halfD = p + m u, with u = x - centre.x, against +-sqrt(r^2 - u^2)
            const double m = ground.m;
            const double p = ground.at(seg->centre.x) - seg->centre.y - halfD;
            const double a = 1.0 + m * m, b = 2.0 * p * m, c = p * p - seg->radius * seg->radius;
            const double disc = b * b - 4.0 * a * c;
            if (disc >= 0) {
                const double sq = std::sqrt(disc);
                for (double u : {(-b - sq) / (2.0 * a), (-b + sq) / (2.0 * a)})
                    out.push_back(seg->centre.x + u);
            }
        }
        std::erase_if(out, [&](double x) { return !(x > x0 && x < x1); });
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The pieces covering [from, to].
std::vector<Piece> piecesOver(const DesignAxis& axis, const std::vector<SurveyPoint>& ground,
                              double halfD, double from, double to) {
    std::vector<double> cuts{from, to};
    for (const SurveyPoint& p : ground)
        cuts.push_back(p.x);
    for (const AxisSegment& s : axis.segments) {
        cuts.push_back(s.start.x);
        cuts.push_back(s.end.x);
    }
    std::erase_if(cuts, [&](double x) { return !(x >= from && x <= to); });
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<Piece> pieces;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        Piece p;
        p.x0 = cuts[i];
        p.x1 = cuts[i + 1];
        const double mid = 0.5 * (p.x0 + p.x1);
        p.seg = segmentAt(axis, mid);
        if (!p.seg) continue;
        p.ground = groundPieceAt(ground, mid);
        p.halfD = halfD;
        pieces.push_back(p);
    }
    return pieces;
}

bool finitePoint(AxisPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool finiteAxis(const DesignAxis& axis) {
    for (const AxisSegment& s : axis.segments)
        if (!finitePoint(s.start) || !finitePoint(s.end) ||
            (s.arc && (!finitePoint(s.centre) || !std::isfinite(s.radius))))
            return false;
    return axis.A.x > 0;
}

} // namespace

bool CoverReport::allRequirementsMet() const {
    return valid && std::all_of(requirements.begin(), requirements.end(),
                                [](const RequirementCheck& r) { return r.met; });
}

double coverAt(const DesignAxis& axis, const std::vector<SurveyPoint>& ground, double outerDiameter,
               double x) {
    return groundElevationAt(ground, x) - axisElevationAt(axis, x) - outerDiameter / 2.0;
}

std::optional<CoverAt> smallestCover(const DesignAxis& axis, const std::vector<SurveyPoint>& ground,
                                     double outerDiameter, double from, double to) {
    if (ground.size() < 2 || !(from <= to)) return std::nullopt;
    from = std::max(from, ground.front().x);
    to = std::min(to, ground.back().x);
    if (from > to) return std::nullopt;
    std::optional<CoverAt> best;
    auto consider = [&](double c, double x) {
        if (std::isfinite(c) && (!best || c < best->cover)) best = CoverAt{c, x};
    };
    const std::vector<Piece> pieces = piecesOver(axis, ground, outerDiameter / 2.0, from, to);
    if (pieces.empty()) consider(coverAt(axis, ground, outerDiameter, from), from);
    for (const Piece& p : pieces) {
        consider(p.cover(p.x0), p.x0);
        for (double x : p.extremes())
            consider(p.cover(x), x);
        consider(p.cover(p.x1), p.x1);
    }
    return best;
}

CoverReport projectCover(const Design& design, const SiteProfile& site) {
    if (!design.hasTrajectory()) return CoverReport{};
    return coverCheck(design.axisAt(entryElevationOf(site)), site, design.outerDiameter());
}

CoverReport coverCheck(const DesignAxis& axis, const SiteProfile& site, double outerDiameter) {
    CoverReport r;
    r.elevationF = axis.F.y;
    r.elevationA = axis.A.y;
    if (!finiteAxis(axis) || !std::isfinite(outerDiameter) || outerDiameter < 0) return r;
    r.valid = true;
    const double L = axis.A.x;
    r.ground = groundLine(site, L, axis.A.y);
    // The line starts at the entry level the axis was built with.
    r.ground.front().z = axis.F.y;

    for (const CoverRequirement& req : site.required) {
        RequirementCheck check;
        check.requirement = req;
        const double lo = std::max(0.0, std::min(req.from, req.to));
        const double hi = std::min(L, std::max(req.from, req.to));
        if (lo <= hi) check.smallest = smallestCover(axis, r.ground, outerDiameter, lo, hi);
        check.met =
            check.smallest && std::isfinite(req.cover) &&
            std::llround(check.smallest->cover * 1000.0) >= std::llround(req.cover * 1000.0);
        r.requirements.push_back(std::move(check));
    }

    if (r.ground.size() > 2)
        r.surveyMinimum = smallestCover(axis, r.ground, outerDiameter, r.ground[1].x,
                                        r.ground[r.ground.size() - 2].x);

    // Stretches with the crown above the ground, merged where they meet.
    std::vector<std::pair<double, double>> above;
    for (const Piece& p : piecesOver(axis, r.ground, outerDiameter / 2.0, 0.0, L)) {
        std::vector<double> cuts{p.x0};
        for (double x : p.zeros())
            cuts.push_back(x);
        cuts.push_back(p.x1);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double a = cuts[i], b = cuts[i + 1];
            if (b - a <= kTiny || !(p.cover(0.5 * (a + b)) < -kTiny)) continue;
            if (!above.empty() && a - above.back().second <= kTiny)
                above.back().second = b;
            else
                above.emplace_back(a, b);
        }
    }
    for (const auto& s : above)
        if (s.first > kTiny && s.second < L - kTiny) r.aboveGround.push_back(s);
    return r;
}

} // namespace kretos
