#pragma once
// The table of the bore's characteristic points for the report's profile section.
#include "drawing/canvas.h"

namespace kretos {
struct Globals;
struct FormatSettings;

// A heading, then one row per point F, E, D, C, B, A (see borePoints): its name, distance from
// F [m], depth below the entry level [m], radius of the arc it bounds [m] and pull-back force
// [kN], numbers right-aligned with the program's patterns ("0.0" for lengths and radii, "0.00"
// for depths and forces), and two lines of notes. `width` canvas pixels wide, as high as it
// needs.
Canvas pointsTable(const Globals& g, const FormatSettings& fs, int width);

} // namespace kretos
