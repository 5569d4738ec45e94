#include "drawing/text_width.h"

#include <cmath>
#include <cstdint>

namespace kretos {
namespace {

// Advance widths of Arial's regular face in thousandths of the font size, for ' ' to '~'.
constexpr std::uint16_t kAscii[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                               // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                             // :..@
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                // A..M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                // N..Z
    278, 278, 278, 469, 556, 333,                                                   // [..`
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                // a..m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                // n..z
    334, 260, 334, 584,                                                             // {..~
};

// The width of one code point: Polish letters as their base letters, a few signs by their own
// width, anything else as a digit.
int advance(char32_t c) {
    if (c >= 0x20 && c <= 0x7E) return kAscii[c - 0x20];
    switch (c) {
    case U'ą': case U'ę': case U'ó': case U'ń': return 556;
    case U'ć': case U'ś': case U'ź': case U'ż': return 500;
    case U'ł': return 222;
    case U'Ą': return 667;
    case U'Ę': case U'Ś': return 667;
    case U'Ć': case U'Ń': return 722;
    case U'Ó': return 778;
    case U'Ł': return 556;
    case U'Ź': case U'Ż': return 611;
    case U'\u00A0': return 278; // no-break space, the thousands separator
    case U'\u00B0': return 400; // degree
    case U'\u00D7': return 584; // multiplication sign
    case U'\u2013': return 556; // en dash
    case U'\u2212': return 584; // minus sign
    case U'\u0394': return 668; // capital delta
    default: return 556;
    }
}

// The next code point of a UTF-8 text; a broken sequence counts as one unknown character.
char32_t next(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    for (; extra > 0 && i < s.size(); --extra) {
        const auto t = static_cast<unsigned char>(s[i]);
        if ((t & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (t & 0x3F);
        ++i;
    }
    return extra > 0 ? 0xFFFD : c;
}

} // namespace

int textWidth(std::string_view utf8, int pixelSize, bool bold) {
    long units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = next(utf8, i);
        // The bold face keeps the digits' width and widens letters by about a tenth.
        const bool digit = c >= U'0' && c <= U'9';
        units += bold && !digit ? advance(c) * 11 / 10 : advance(c);
    }
    return static_cast<int>(std::ceil(units * static_cast<double>(pixelSize) / 1000.0));
}

} // namespace kretos
