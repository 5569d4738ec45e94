/*
 * Checks a site's numbers against their ranges and builds the ground line that elevations are read
 * from. The checks return a Polish message, with an empty string meaning accepted, and the larger
 * ones pass on the first message they get from the smaller ones. The ground line runs from F
 * through the usable survey points to A, and the lookup interpolates on it, relying on the
 * strictly rising stations that the construction guarantees.
 */
#include "site/site_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/globals.h"

namespace kretos {

namespace {

// The value as the messages show it: a comma, as many digits as it needs.
std::string shown(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    std::string t(buf);
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

std::string rangeError(double v, double lo, double hi, const std::string& what,
                       const std::string& range) {
    // Both bounds are accepted; NaN and infinities are refused.
    if (std::isfinite(v) && v >= lo && v <= hi) return {};
    return what + ": " + shown(v) + " m leży poza zakresem " + range + ".";
}

} // namespace

std::string elevationRangeError(double value, const std::string& what) {
    return rangeError(value, kMinSiteElevation, kMaxSiteElevation, what, "od −1000 do 10 000 m");
}

std::string stationRangeError(double value, const std::string& what) {
    return rangeError(value, -kMaxSiteStation, kMaxSiteStation, what,
                      "od −100 000 do 100 000 m od F");
}

std::string coverRangeError(double value, const std::string& what) {
    // Zero passes the inclusive range below, so it is refused here; non-finite values fall through
    // to the range message.
    if (std::isfinite(value) && value <= 0) return what + ": przykrycie musi być dodatnie.";
    return rangeError(value, 0.0, kMaxRequiredCover, what, "od 0 do 1000 m");
}

std::string requirementError(const CoverRequirement& r, const std::string& what) {
    // All three messages are built before the loop, and their order decides which one is reported.
    for (const std::string& e :
         {stationRangeError(r.from, what + ", początek odcinka"),
          stationRangeError(r.to, what + ", koniec odcinka"), coverRangeError(r.cover, what)})
        if (!e.empty()) return e;
    // Equal ends are refused too: a stretch from 20 to 20 has no length.
    if (!(r.from < r.to)) return what + ": początek odcinka musi leżeć przed jego końcem.";
    return {};
}

std::string requirementsError(const std::vector<CoverRequirement>& required) {
    if (required.size() > kMaxCoverRequirements)
        return "Za dużo odcinków wymaganego przykrycia: najwyżej " +
               std::to_string(kMaxCoverRequirements) + ".";
    for (std::size_t i = 0; i < required.size(); ++i)
        if (std::string e = requirementError(required[i], "Wymagane przykrycie, odcinek " +
                                                              std::to_string(i + 1));
            !e.empty())
            return e;
    return {};
}

double entryElevationOf(const SiteProfile& site) {
    return site.entryElevation.value_or(0.0);
}

double exitElevationOf(const SiteProfile& site, const Globals& g) {
    return entryElevationOf(site) + g.Hwe - g.Hwy;
}

std::vector<SurveyPoint> groundLine(const SiteProfile& site, const Globals& g) {
    return groundLine(site, g.L, exitElevationOf(site, g));
}

std::vector<SurveyPoint> groundLine(const SiteProfile& site, double L, double exitElevation) {
    std::vector<SurveyPoint> line;
    line.reserve(site.survey.size() + 2);
    line.push_back({0.0, entryElevationOf(site)});
    // Dropping non-finite stations also keeps the sort's ordering valid.
    for (const SurveyPoint& p : site.survey)
        if (std::isfinite(p.x) && std::isfinite(p.z) && p.x > 0.0 && p.x < L) line.push_back(p);
    // F stays first, and stability keeps points of equal station in entry order, which the removal
    // of duplicates below depends on.
    std::stable_sort(line.begin() + 1, line.end(),
                     [](const SurveyPoint& a, const SurveyPoint& b) { return a.x < b.x; });
    // Two points at one station would make a vertical step; the first one entered holds.
    line.erase(std::unique(line.begin(), line.end(),
                           [](const SurveyPoint& a, const SurveyPoint& b) { return a.x == b.x; }),
               line.end());
    // Without a positive L the line is F alone.
    if (L > 0.0) line.push_back({L, exitElevation});
    return line;
}

double groundElevationAt(const std::vector<SurveyPoint>& line, double x) {
    if (line.empty() || !std::isfinite(x) || x < line.front().x || x > line.back().x)
        return std::numeric_limits<double>::quiet_NaN();
    // The range check above ensures a point at or beyond x exists, so `hi` is never the end.
    auto hi = std::lower_bound(line.begin(), line.end(), x,
                               [](const SurveyPoint& p, double v) { return p.x < v; });
    if (hi == line.begin()) return hi->z;
    auto lo = hi - 1;
    if (hi->x == x) return hi->z;
    // Here lo->x < x < hi->x, so the divisor is positive. Between (0, 100) and (50, 98), x = 20
    // gives 100 - 2 * 20 / 50 = 99.2.
    return lo->z + (hi->z - lo->z) * (x - lo->x) / (hi->x - lo->x);
}

} // namespace kretos
