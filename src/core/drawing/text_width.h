#pragma once
// Widths of texts in the canvas's face (Arial, or its metric twin Liberation Sans), for
// pictures built in the core that place texts by their width: numbers right-aligned in a table
// or beside an axis, labels centred on a point. The core has no fonts to measure with; these
// are the face's advance widths, exact for digits, separators and ASCII letters of the regular
// face, close for the bold face and for other letters.
#include <string>
#include <string_view>
#include <vector>

namespace kretos {

// Width of a one-line text in canvas pixels at a font of `pixelSize` pixels, rounded up.
int textWidth(std::string_view utf8, int pixelSize, bool bold = false);

// The words of `text` in lines no wider than `width` px (a word wider than that stands alone);
// a line feed starts a new line, blanks between words become one.
std::vector<std::string> wrapText(const std::string& text, int width, int pixelSize, bool bold);

} // namespace kretos
