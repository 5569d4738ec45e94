#pragma once
// The report's optional last section "Profil przewiertu i siła instalacyjna": the bore profile
// painted by the window's own profile routine, with a scale bar; the pull-back force along the
// bore; the table of the characteristic points.
#include <vector>

#include "drawing/canvas.h"
#include "report/report_objects.h"

namespace kretos {
struct App;

// Design pixels the section's pictures take across the page (the band is 633.7 wide).
inline constexpr int kSectionWidth = 633;
// Height of the force diagram, px.
inline constexpr int kDiagramHeight = 300;
// The profile's own height is kept within this, so the profile, the diagram and the table
// share one page; a deep, short crossing is drawn narrower instead.
inline constexpr int kMaxProfileHeight = 280;

// The profile of the program's design (currentDesign) as the window paints it (levels, points A to F,
// dimension lines, lengths, obstacles) under a heading with the trajectory's status line, and
// below it a scale bar with the scale written out: the horizontal and vertical scale (the
// routine draws both alike, so the vertical exaggeration is 1x) and a note that the straight
// DC is drawn as a break, not to scale.
Canvas profileWithScale(const App& app, int width);

// Appends the section's objects (numbered on from `firstNumber`) below every object already in
// `objects`; the title begins a new page.
void addProfileSection(const App& app, std::vector<ReportObject>& objects, int firstNumber);

} // namespace kretos
