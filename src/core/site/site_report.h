#pragma once
// The site on the report's page "Profil przewiertu i siła instalacyjna": the profile to scale
// with the ground, the water and absolute elevations, and the block "Przykrycie rurociągu"
// (the axis and ground elevations and the cover at F to A, each required stretch with its
// smallest cover, where it is and the verdict).
#include <vector>

#include "drawing/canvas.h"
#include "site/cover_check.h"

namespace kretos {
struct App;
struct FormatSettings;

// The table and the requirement lines, `width` canvas px wide.
Canvas coverBlock(const CoverReport& r, const DesignAxis& axis, const SiteProfile& site,
                  double outerDiameter, const FormatSettings& fs, int width);

// Both drawings of the program's design (currentDesign) for a project with site data (none
// without), `width` px wide; the picture's vertical exaggeration is the largest of 10x, 5x, 2x
// and 1x that keeps it `maxHeight` high.
std::vector<Canvas> siteReportDrawings(const App& app, int width, int maxHeight);

} // namespace kretos
