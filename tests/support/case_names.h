#pragma once
// Names of the cases of parametrised tests, as test lists show them ("Cases/ExitStep.X/LE_Dz_
// empty_1" rather than a dump of the case's bytes): a case's own words, every character other
// than an ASCII letter or digit made '_' (Polish letters lose their marks), shortened, and the
// case's number after them so that names stay unique.
#include <cstddef>
#include <string>
#include <string_view>

namespace kretos::testing {

inline std::string caseName(std::string_view words, std::size_t index) {
    static constexpr std::string_view kPolish[][2] = {
        {"ą", "a"}, {"ć", "c"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ó", "o"},
        {"ś", "s"}, {"ź", "z"}, {"ż", "z"}, {"Ą", "A"}, {"Ć", "C"}, {"Ę", "E"},
        {"Ł", "L"}, {"Ń", "N"}, {"Ó", "O"}, {"Ś", "S"}, {"Ź", "Z"}, {"Ż", "Z"}};
    constexpr std::size_t kMaxLength = 40;
    std::string name;
    for (std::size_t i = 0; i < words.size() && name.size() < kMaxLength;) {
        const unsigned char c = static_cast<unsigned char>(words[i]);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += static_cast<char>(c);
            ++i;
            continue;
        }
        std::string_view plain = "_";
        std::size_t length = 1;
        for (const auto& [letter, ascii] : kPolish)
            if (words.substr(i, letter.size()) == letter) {
                plain = ascii;
                length = letter.size();
            }
        // A character of several bytes is one '_'.
        if (length == 1 && c >= 0x80)
            while (i + length < words.size() && (words[i + length] & 0xC0) == 0x80)
                ++length;
        if (plain != "_" || (!name.empty() && name.back() != '_')) name += plain;
        i += length;
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return (name.empty() ? "case" : name) + "_" + std::to_string(index);
}

// A name generator for INSTANTIATE_TEST_SUITE_P from a function of the case giving its words.
template <class Words> auto namedBy(Words words) {
    return [words](const auto& info) { return caseName(words(info.param), info.index); };
}

} // namespace kretos::testing
