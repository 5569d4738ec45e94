#pragma once
// Widths of texts in the canvas's face (Arial, or its metric twin Liberation Sans), for
// pictures built in the core that place texts by their width: numbers right-aligned in a table
// or beside an axis, labels centred on a point. The core has no fonts to measure with; these
// are the face's advance widths, exact for digits, separators and ASCII letters of the regular
// face, close for the bold face and for other letters.
#include <string_view>

namespace kretos {

// Width of a one-line text in canvas pixels at a font of `pixelSize` pixels, rounded up.
int textWidth(std::string_view utf8, int pixelSize, bool bold = false);

} // namespace kretos
