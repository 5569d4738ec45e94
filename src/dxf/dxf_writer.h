#pragma once
// The profile drawing as a DXF file (AutoCAD 2000, ASCII), written with dxflib. Texts are stored
// in the Central European code page (ANSI_1250, named in the header), so Polish letters read
// back as themselves in every CAD program; a character outside it is written as \U+XXXX.
// Numbers are written to 1e-6 of a drawing unit in the C locale's form, so the same drawing
// gives the same bytes on every system.
#include <string>
#include <string_view>

#include "cad/profile_sheet.h"

namespace kretos::dxf {

// The whole file; empty when the drawing holds a number that is not finite (such a number has
// no place in a drawing, and no CAD program reads "inf" or "nan").
std::string dxfBytes(const CadDrawing& drawing);

// UTF-8 text as the drawing stores it (ANSI_1250, else \U+XXXX; a broken UTF-8 byte is "?").
std::string encodeText(std::string_view utf8);

// A real as the file writes it: fixed notation rounded to 6 decimals, trailing zeros dropped
// but one decimal kept ("12.5", "0.0", never "-0.0").
std::string formatReal(double value);

} // namespace kretos::dxf
