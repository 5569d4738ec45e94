#include "pilot/survey_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace kretos {
namespace {

bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        if (c < 0x80)
            more = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            more = 1;
        else if ((c & 0xF0) == 0xE0)
            more = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        if (i + static_cast<size_t>(more) >= s.size()) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80)
                return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1250, bytes 0x80 to 0xFF (0 where the code page defines nothing).
constexpr std::array<char16_t, 128> kCp1250 = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '"'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A number with a comma or a point as the decimal separator; nullopt when the cell is no
// number (a value that overflows is read as infinite, which the survey check refuses).
std::optional<double> number(std::string_view cellText) {
    std::string s(trim(cellText));
    if (s.empty()) return std::nullopt;
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.front() == '+') s.erase(0, 1);
    double v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return s.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    if (ec != std::errc()) return std::nullopt;
    return v;
}

std::vector<std::string_view> cells(std::string_view line) {
    const char sep = line.find('\t') != std::string_view::npos ? '\t' : ';';
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t end = line.find(sep, start);
        out.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    while (!out.empty() && trim(out.back()).empty())
        out.pop_back();
    return out;
}

} // namespace

std::string decodeSurveyBytes(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (validUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            const char16_t cp = kCp1250[c - 0x80];
            appendUtf8(out, cp ? cp : 0xFFFD);
        }
    }
    return out;
}

SurveyText parseSurveyText(std::string_view text) {
    SurveyText result;
    size_t lineNo = 0;
    bool seenContent = false;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        const std::vector<std::string_view> row = cells(line);
        if (row.empty()) continue;
        const std::string where = "Wiersz " + std::to_string(lineNo) + ": ";
        const std::optional<double> md = number(row[0]);
        if (!md && !seenContent) { // a header
            seenContent = true;
            continue;
        }
        seenContent = true;
        if (result.joints.size() >= static_cast<size_t>(kMaxSurveyJoints)) {
            result.error =
                "Pomiar może mieć najwyżej " + std::to_string(kMaxSurveyJoints) + " punktów.";
            result.joints.clear();
            return result;
        }
        if (row.size() < 2) {
            result.error = where + "potrzebne są co najmniej dwie liczby: długość pomiarowa [m] "
                                   "i nachylenie [%].";
            result.joints.clear();
            return result;
        }
        if (row.size() > 3) {
            result.error = where + "za dużo kolumn (długość pomiarowa, nachylenie, głębokość).";
            result.joints.clear();
            return result;
        }
        SurveyJoint j;
        for (size_t k = 0; k < row.size(); ++k) {
            if (k == 2 && trim(row[k]).empty()) break;
            const std::optional<double> v = number(row[k]);
            if (!v) {
                result.error = where + "\"" + std::string(trim(row[k])) + "\" nie jest liczbą.";
                result.joints.clear();
                return result;
            }
            (k == 0 ? j.md : k == 1 ? j.pitch : j.depth) = *v;
        }
        result.joints.push_back(j);
    }
    if (result.joints.empty()) {
        result.error = "Brak punktów pomiaru.";
        return result;
    }
    result.error = surveyError(result.joints);
    if (!result.error.empty()) result.joints.clear();
    return result;
}

} // namespace kretos
