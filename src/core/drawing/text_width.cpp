#include "drawing/text_width.h"

#include <cmath>
#include <cstdint>

namespace kretos {
namespace {

// Advance widths of Arial's regular face in thousandths of the font size, for ' ' to '~'.
constexpr std::uint16_t kAscii[95] = {
    278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '../
    556, 556, 556, 556, 556, 556, 556,  556, 556, 556,                               // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                              // :..@
    667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833,                // A..M
    722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611,                // N..Z
    278, 278, 278, 469, 556, 333,                                                    // [..`
    556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833,                // a..m
    556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500,                // n..z
    334, 260, 334, 584,                                                              // {..~
};

// Other letters and signs the program writes: Polish letters as wide as their base letters.
struct Wide {
    char32_t c;
    std::uint16_t width;
};
// No-break space (the thousands separator), degree, multiplication sign, en dash, minus sign,
// capital delta.
constexpr Wide kOther[] = {
    {U'ą', 556},      {U'ę', 556},      {U'ó', 556},      {U'ń', 556},      {U'ć', 500},
    {U'ś', 500},      {U'ź', 500},      {U'ż', 500},      {U'ł', 222},      {U'Ą', 667},
    {U'Ę', 667},      {U'Ś', 667},      {U'Ć', 722},      {U'Ń', 722},      {U'Ó', 778},
    {U'Ł', 556},      {U'Ź', 611},      {U'Ż', 611},      {U'\u00A0', 278}, {U'\u00B0', 400},
    {U'\u00D7', 584}, {U'\u2013', 556}, {U'\u2212', 584}, {U'\u0394', 668},
};

// The width of one code point; anything unknown as wide as a digit.
int advance(char32_t c) {
    if (c >= 0x20 && c <= 0x7E) return kAscii[c - 0x20];
    for (const Wide& w : kOther)
        if (w.c == c) return w.width;
    return 556;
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

std::vector<std::string> wrapText(const std::string& text, int width, int pixelSize, bool bold) {
    std::vector<std::string> lines;
    std::string line, word;
    const auto flushWord = [&] {
        if (word.empty()) return;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && textWidth(joined, pixelSize, bold) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ' || ch == '\n') {
            flushWord();
            if (ch == '\n' && !line.empty()) {
                lines.push_back(line);
                line.clear();
            }
        } else {
            word += ch;
        }
    }
    flushWord();
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

} // namespace kretos
