#pragma once
// The line forms of a project file: the 24-character decimal number, whole numbers and
// decimal numbers read from the first word of a line, and the file's lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kretos::project {

// Line end of every line the program writes.
inline constexpr std::string_view kLineEnd = "\r\n";

// Scientific notation independent of the locale, 24 characters: the sign (a blank for zero
// and positive values), one digit, a point, 16 digits, "E", the exponent's sign and three
// digits. 12 is " 1.2000000000000000E+001". Infinities and NaN, which have no such form, are
// written as "+Inf", "-Inf" and "Nan", right-aligned in the same 24 characters.
std::string formatDecimal(double value);

// The first word of a line: leading blanks (spaces, tabs) skipped, ended by the next blank.
std::string_view firstWord(std::string_view line);

// The first word as a whole number: an optional sign and decimal digits that fit an int.
std::optional<int> parseWholeWord(std::string_view line);

// The first word as a decimal number with a point as separator, with or without exponent
// (and the three non-finite words formatDecimal writes). A number too large for a double is
// no number; one too small to tell from zero reads as zero.
std::optional<double> parseDecimalWord(std::string_view line);

// The lines of a file. A line ends with LF or CR LF; the last line may lack its end. A lone CR
// inside a line is part of the line's text.
std::vector<std::string_view> splitLines(std::string_view bytes);

} // namespace kretos::project
