#pragma once
// Text to number and number to text, the program's only two conversions.
#include <string>
#include <string_view>

namespace kretos {

// The separators of the user's regional settings, read once at start-up.
struct FormatSettings {
    std::string decimalSeparator = ",";
    std::string thousandsSeparator = "\xC2\xA0"; // no-break space, as in Polish settings
};

// Number patterns "0", "0.0", "0.00", "0.000", "0.0000": the count of decimals.
enum Pattern : int { P0 = 0, P1 = 1, P2 = 2, P3 = 3, P4 = 4 };

// parse number: accepts the system decimal separator, and a comma or a point in its place.
// Throws ConvertError ("<text>" is an invalid float) when the text is no number.
double parseNumber(std::string_view text, const FormatSettings& fs);

// Pattern formatting: fixed decimals, no grouping, halves away from zero after the value has
// been written to 17 significant digits.
std::string formatNumber(double value, int decimals, const FormatSettings& fs);

// The value a field written with `decimals` decimals holds: `value` rounded exactly as
// formatNumber rounds it. NaN and the infinities stay as they are.
double shownValue(double value, int decimals);

} // namespace kretos
