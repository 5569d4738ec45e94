#pragma once
// The pipe's cover on its site: the ground elevation less the crown's, measured vertically. The
// crown stands D / (2 cos theta) above the axis at a station, theta the axis's slope there (the
// top of a pipe of outer diameter D whose axis is inclined by theta). It is exact: the ground is
// linear between its points and the axis is straights and circular arcs, so the cover is
// evaluated at every survey station, at every end of an axis segment, at the ends of each
// required stretch, and on each arc where the crown's slope equals the slope of the ground piece
// above it (the cover's extreme there, solved to the resolution of doubles). Where the crown
// crosses the ground the crossing is solved the same way.
#include <optional>
#include <utility>
#include <vector>

#include "site/site_data.h"
#include "trajectory/design_axis.h"

namespace kretos {
struct Design;

struct CoverAt {
    double cover = 0; // m, negative where the crown is above the ground
    double x = 0;     // station, m from F
};

struct RequirementCheck {
    CoverRequirement requirement;
    // The smallest cover in the stretch (clipped to 0..L) and where it is; nullopt when the
    // stretch lies wholly outside the bore.
    std::optional<CoverAt> smallest;
    bool met = false; // smallest cover, to the millimetre, not below the required one
};

struct CoverReport {
    // False when the axis has no finite shape (an impossible geometry): then nothing below is
    // filled and no verdict is given.
    bool valid = false;
    double elevationF = 0, elevationA = 0; // m
    std::vector<SurveyPoint> ground;       // the ground line as used (F, survey points, A)
    std::vector<RequirementCheck> requirements;
    // The smallest cover between the first and last survey point inside the bore; nullopt
    // without such points.
    std::optional<CoverAt> surveyMinimum;
    // Every stretch where the crown runs above the ground, [from, to] in m from F, except the
    // pipe's emergence at F and A: from F (A) while the axis itself stays under the ground and
    // only the crown stands out. Where the axis rises above the ground in a stretch that reaches
    // F or A (a ditch right after F), the stretch is kept from that station on.
    std::vector<std::pair<double, double>> aboveGround;

    bool allRequirementsMet() const;
};

// `axis` is the design axis built with the site's entry elevation; `outerDiameter` in m.
CoverReport coverCheck(const DesignAxis& axis, const SiteProfile& site, double outerDiameter);

// The check of the program's design (design/design.h) on the site: its axis at the site's entry
// elevation and its pipe's outer diameter. Not valid (no verdict) without a trajectory.
CoverReport projectCover(const Design& design, const SiteProfile& site);

// How far the crown of a pipe of outer diameter D (m) stands above its axis, measured
// vertically where the axis has the slope `slope` (radians): D / (2 cos slope), m. The one rule
// of every cover: the site's, the pilot hole's, the variants' and the report's.
double crownAbove(double outerDiameter, double slope);

// The cover at one station, m (NaN outside 0..L).
double coverAt(const DesignAxis& axis, const std::vector<SurveyPoint>& ground, double outerDiameter,
               double x);

// The smallest cover over [from, to] (clipped to the ground line); nullopt for an empty range.
std::optional<CoverAt> smallestCover(const DesignAxis& axis, const std::vector<SurveyPoint>& ground,
                                     double outerDiameter, double from, double to);

} // namespace kretos
