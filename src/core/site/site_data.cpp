#include "site/site_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/globals.h"

namespace kretos {

double entryElevationOf(const SiteProfile& site) {
    return site.entryElevation.value_or(0.0);
}

double exitElevationOf(const SiteProfile& site, const Globals& g) {
    return entryElevationOf(site) + g.Hwe - g.Hwy;
}

std::vector<SurveyPoint> groundLine(const SiteProfile& site, const Globals& g) {
    std::vector<SurveyPoint> line;
    line.reserve(site.survey.size() + 2);
    line.push_back({0.0, entryElevationOf(site)});
    for (const SurveyPoint& p : site.survey)
        if (std::isfinite(p.x) && std::isfinite(p.z) && p.x > 0.0 && p.x < g.L) line.push_back(p);
    std::stable_sort(line.begin() + 1, line.end(),
                     [](const SurveyPoint& a, const SurveyPoint& b) { return a.x < b.x; });
    // Two points at one station would make a vertical step; the first one entered holds.
    line.erase(std::unique(line.begin(), line.end(),
                           [](const SurveyPoint& a, const SurveyPoint& b) { return a.x == b.x; }),
               line.end());
    if (g.L > 0.0) line.push_back({g.L, exitElevationOf(site, g)});
    return line;
}

double groundElevationAt(const std::vector<SurveyPoint>& line, double x) {
    if (line.empty() || !std::isfinite(x) || x < line.front().x || x > line.back().x)
        return std::numeric_limits<double>::quiet_NaN();
    auto hi = std::lower_bound(line.begin(), line.end(), x,
                               [](const SurveyPoint& p, double v) { return p.x < v; });
    if (hi == line.begin()) return hi->z;
    auto lo = hi - 1;
    if (hi->x == x) return hi->z;
    return lo->z + (hi->z - lo->z) * (x - lo->x) / (hi->x - lo->x);
}

} // namespace kretos
