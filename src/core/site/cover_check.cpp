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

// The axis's slope (tan) on an arc at station x: positive rising towards A.
double arcSlope(const AxisSegment& s, double x) {
    const double u = x - s.centre.x;
    const double root = std::sqrt(std::max(0.0, s.radius * s.radius - u * u));
    return (s.radius >= 0 ? u : -u) / root;
}

// The crown's elevation on one segment at station x, m: the axis plus crownAbove at the axis's
// slope there.
double crownOn(const AxisSegment& s, double x, double halfD) {
    if (!s.arc) {
        const double run = s.end.x - s.start.x;
        if (run == 0) return std::min(s.start.y, s.end.y) + halfD;
        const double t = (s.end.y - s.start.y) / run;
        return s.start.y + t * (x - s.start.x) + halfD * std::sqrt(1.0 + t * t);
    }
    const double u = x - s.centre.x;
    const double root = std::sqrt(std::max(0.0, s.radius * s.radius - u * u));
    const double axis = s.radius >= 0 ? s.centre.y - root : s.centre.y + root;
    // D / (2 cos theta), with cos theta = root / |radius| on the circle.
    return axis + (root > 0 ? halfD * std::abs(s.radius) / root : halfD);
}

// The crown's slope on an arc at station x: with t the axis's slope, a = halfD / radius
// (signed), d/dx (axis + halfD sqrt(1 + t^2)) = t (1 + a (1 + t^2)).
double crownSlopeOnArc(const AxisSegment& s, double x, double halfD) {
    const double t = arcSlope(s, x);
    return t * (1.0 + halfD / s.radius * (1.0 + t * t));
}

// The root of f in [lo, hi] where f(lo) and f(hi) differ in sign, f monotone between: by
// bisection to the resolution of doubles (a bounded number of halvings).
template <typename F> double bisect(F f, double lo, double hi) {
    const bool lowNegative = f(lo) < 0;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) break;
        if ((f(mid) < 0) == lowNegative)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

// Where f, monotone between neighbouring `cuts`, changes sign strictly inside each of them.
template <typename F> std::vector<double> signChanges(F f, const std::vector<double>& cuts) {
    std::vector<double> out;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = f(cuts[i]), b = f(cuts[i + 1]);
        if (std::isfinite(a) && std::isfinite(b) && ((a < 0 && b > 0) || (a > 0 && b < 0)))
            out.push_back(bisect(f, cuts[i], cuts[i + 1]));
    }
    return out;
}

// One stretch between two neighbouring breakpoints: a single axis segment under a single
// ground piece, so the cover there is linear (straight) or smooth with at most a few extremes
// (arc).
struct Piece {
    double x0 = 0, x1 = 0;
    const AxisSegment* seg = nullptr;
    GroundPiece ground;
    double halfD = 0;
    double cover(double x) const { return ground.at(x) - crownOn(*seg, x, halfD); }

    // Stations inside (x0, x1) where the cover can be extreme (arcs only): where the crown's
    // slope equals the ground's. The crown's slope is monotone in the axis's slope t except,
    // on an arc bending down, past |t| = sqrt((1 + a) / (-3 a)) (near vertical): it is split there.
    std::vector<double> extremes() const {
        if (!seg->arc) return {};
        std::vector<double> cuts{x0};
        const double a = halfD / seg->radius;
        if (a < 0 && 1.0 + a > 0) {
            const double tc = std::sqrt((1.0 + a) / (-3.0 * a));
            const double side = seg->radius >= 0 ? 1.0 : -1.0;
            for (double t : {-tc, tc}) {
                const double x =
                    seg->centre.x + side * t * std::abs(seg->radius) / std::sqrt(1.0 + t * t);
                if (x > x0 && x < x1) cuts.push_back(x);
            }
            std::sort(cuts.begin() + 1, cuts.end());
        }
        cuts.push_back(x1);
        return signChanges([&](double x) { return ground.m - crownSlopeOnArc(*seg, x, halfD); },
                           cuts);
    }

    // Stations inside (x0, x1) where the cover is zero: the cover is monotone between the
    // piece's ends and its extremes.
    std::vector<double> zeros() const {
        std::vector<double> cuts{x0};
        for (double x : extremes())
            cuts.push_back(x);
        cuts.push_back(x1);
        return signChanges([&](double x) { return cover(x); }, cuts);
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

// The pipe's emergence at F (fromF) or A: from that point along the bore as long as the axis
// itself stays at or below the ground, so that only the crown stands out. Returns the station
// where the axis first rises above the ground (L, or 0 from A, when it never does).
double emergenceEnd(const DesignAxis& axis, const std::vector<SurveyPoint>& ground, double L,
                    bool fromF) {
    std::vector<Piece> pieces = piecesOver(axis, ground, 0.0, 0.0, L);
    if (!fromF) std::reverse(pieces.begin(), pieces.end());
    for (const Piece& p : pieces) {
        std::vector<double> cuts{p.x0};
        for (double x : p.zeros())
            cuts.push_back(x);
        cuts.push_back(p.x1);
        if (!fromF) std::reverse(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
            if (std::abs(cuts[i + 1] - cuts[i]) > kTiny &&
                p.cover(0.5 * (cuts[i] + cuts[i + 1])) < -kTiny)
                return cuts[i];
    }
    return fromF ? L : 0.0;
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

double crownAbove(double outerDiameter, double slope) {
    return outerDiameter / (2.0 * std::cos(slope));
}

double coverAt(const DesignAxis& axis, const std::vector<SurveyPoint>& ground, double outerDiameter,
               double x) {
    return groundElevationAt(ground, x) - axisElevationAt(axis, x) -
           crownAbove(outerDiameter, axisSlopeAt(axis, x));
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
        // At a joint of two segments whose slopes differ a little (E and B: the straights take
        // up what the arcs' small-angle radii leave), both crowns count.
        consider(p.cover(p.x0), p.x0);
        consider(coverAt(axis, ground, outerDiameter, p.x0), p.x0);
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
        // To the millimetre, rounded as doubles: an integer conversion of a cover beyond
        // 9.2e12 m would overflow and could turn a failing check into a met one.
        check.met = check.smallest && std::isfinite(req.cover) &&
                    std::isfinite(check.smallest->cover) &&
                    std::round(check.smallest->cover * 1000.0) >= std::round(req.cover * 1000.0);
        r.requirements.push_back(std::move(check));
    }

    if (r.ground.size() > 2)
        r.surveyMinimum = smallestCover(axis, r.ground, outerDiameter, r.ground[1].x,
                                        r.ground[r.ground.size() - 2].x);

    // Stretches with the crown above the ground, merged where they meet.
    std::vector<std::pair<double, double>> above;
    const double halfD = outerDiameter / 2.0;
    for (const Piece& p : piecesOver(axis, r.ground, halfD, 0.0, L)) {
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
    // The pipe emerges at F and A: next to them its crown stands out while the axis is still
    // under the ground. Only that part is left out; where the axis itself runs above the ground
    // (a ditch right after F), the stretch is reported from there, also when it reaches F or A.
    const double emergesF = emergenceEnd(axis, r.ground, L, true);
    const double emergesA = emergenceEnd(axis, r.ground, L, false);
    for (auto s : above) {
        if (s.first <= kTiny) s.first = std::max(s.first, std::min(emergesF, s.second));
        if (s.second >= L - kTiny) s.second = std::min(s.second, std::max(emergesA, s.first));
        if (s.second - s.first > kTiny) r.aboveGround.push_back(s);
    }
    return r;
}

} // namespace kretos
