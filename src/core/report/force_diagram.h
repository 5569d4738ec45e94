#pragma once
// The diagram of the pull-back force along the bore, for the report's profile section.
#include "drawing/canvas.h"

namespace kretos {
struct Globals;
struct FormatSettings;

// The force at the characteristic points (see borePoints), joined by straight lines, over the
// horizontal distance from the entry point F in m, with the force in kN upwards; the allowable
// pull force DSC as a dashed line; the values at F, E, D, C and B written beside their points
// and the points named under the axis. Black and grey only, so it prints in black and white.
// `width` x `height` canvas pixels; values that are no finite number are left out, so any
// geometry gives a picture inside its frame.
Canvas forceDiagram(const Globals& g, const FormatSettings& fs, int width, int height);

} // namespace kretos
