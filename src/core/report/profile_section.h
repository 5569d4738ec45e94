#pragma once
// The report's optional last section "Profil przewiertu i siła instalacyjna": the bore profile
// painted by the window's own profile routine, with a scale bar; the pull-back force along the
// bore; the table of the characteristic points.
#include <string>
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

// The profile of the last recomputation as the window paints it (levels, points A to F,
// dimension lines, lengths, obstacles) under a heading with the trajectory's status line, and
// below it a scale bar with the scale written out: the horizontal and vertical scale (the
// routine draws both alike, so the vertical exaggeration is 1x) and a note that the straight
// DC is drawn as a break, not to scale.
Canvas profileWithScale(const App& app, int width);

// Appends a drawing as the next report object "KretosDrawing<number>" at the band's left edge
// and height y, then moves y below it by the drawing's height and `gap` and counts number on.
void appendDrawingObject(std::vector<ReportObject>& objects, Canvas drawing, int& number, double& y,
                         double gap);

// The height below every object already placed, where a section appended after them begins.
double belowAll(const std::vector<ReportObject>& objects);

// Appends a text as the next report object "KretosText<number>" at height y, 630 wide: a
// section title (Arial 14 points, centred) or body text (line spacing 2); moves y below it.
ReportObject& appendTextObject(std::vector<ReportObject>& objects, std::string text, bool title,
                               double height, int& number, double& y);

// Appends the section's objects (numbered on from `firstNumber`) below every object already in
// `objects`; the title begins a new page.
void addProfileSection(const App& app, std::vector<ReportObject>& objects, int firstNumber);

} // namespace kretos
