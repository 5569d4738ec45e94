#pragma once
// Character tests shared by the readers of numbers: the fields' parse number and the project
// file. Plain ASCII on purpose: numbers never contain anything else.
#include <cstddef>
#include <string_view>

namespace kretos::text {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline char toLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal but for the case of ASCII letters ("Inf", "NAN").
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (toLowerAscii(a[i]) != toLowerAscii(b[i])) return false;
    return true;
}

} // namespace kretos::text
