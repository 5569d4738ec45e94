/*
 * Prepares text and real numbers for the values of a DXF file. encodeText walks through UTF-8
 * input with nextCodePoint and writes each character as a Windows-1250 byte, an escape or a
 * substitute, so bad input never stops the export. formatReal is independent of it and gives the
 * shortest form of a number rounded to six decimals.
 */
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "dxf_writer.h"

namespace kretos::dxf {
namespace {

// Unicode code points of the bytes 0x80..0xFF in Windows-1250; 0 where the code page has none.
constexpr std::array<std::uint16_t, 128> kCp1250{
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, //
};

// The next code point of `s` from `i` (moved past it); -1 for a byte that starts no valid
// sequence.
long nextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    // 0x80 to 0xC1 cannot start a sequence and give 0. Bytes above 0xF4 fall into the three-byte
    // case here, which is why the next line rejects them separately.
    int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4) return -1;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. C5
    // 81 gives 5, then 5 * 64 + 1 = 0x141.
    long cp = lead & (0x3F >> (length - 1));
    for (int n = 1; n < length; ++n) {
        if (i >= s.size()) return -1;
        const auto c = static_cast<unsigned char>(s[i]);
        // The offending byte is not consumed, so it is read afresh: C5 followed by "A" becomes
        // "?A".
        if ((c & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (c & 0x3F);
        ++i;
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return cp;
}

} // namespace

std::string encodeText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const long cp = nextCodePoint(utf8, i);
        if (cp < 0) {
            out += '?';
        } else if (cp < 0x20) {
            out += ' '; // a line break or a control character would end the group's value
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            int byte = -1;
            // The table's zeros cannot match, since cp is at least 0x80 here. 0x141 is found at
            // index 35, giving byte 0xA3.
            for (int b = 0; b < 128 && byte < 0; ++b)
                if (kCp1250[static_cast<std::size_t>(b)] == cp) byte = 0x80 + b;
            if (byte >= 0) {
                out += static_cast<char>(byte);
            } else if (cp <= 0xFFFF) {
                // Exactly fits the seven characters and the terminator, as cp has at most four hex
                // digits here.
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\U+%04lX", cp);
                out += escape;
            } else {
                out += '?';
            }
        }
    }
    return out;
}

std::string formatReal(double value) {
    if (!std::isfinite(value)) value = 0.0;
    value = std::round(value * 1e6) / 1e6;
    if (value == 0.0) value = 0.0; // no "-0"
    char buf[400];                 // room for any finite double in fixed notation
    // to_chars ignores the locale, so the decimal separator is a point on every system.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    std::string s(buf, r.ptr);
    // Keeps one digit after the point: 12.500000 becomes 12.5 and 3.000000 becomes 3.0.
    while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    return s;
}

} // namespace kretos::dxf
