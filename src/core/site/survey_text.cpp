/*
 * Turns pasted text or a file's bytes into rows of numbers and checks them as ground points. Bytes
 * are first decoded to UTF-8, then the text is cut into lines, the lines into fields and the
 * fields into numbers, with a SurveyLayout saying how many numbers a row may hold. Lines and
 * fields are views into the text they were cut from, which has to outlive them; a finished table
 * holds numbers of its own. Reading stops at the first error and returns its message in place of
 * rows. checkSurvey is a separate step that takes points already read.
 */
#include "site/survey_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "platform/platform.h"

namespace kretos {
namespace {

// Windows-1250 bytes 0x80..0xFF as Unicode; 0 where the code page defines no character.
constexpr char16_t kCp1250High[128] = {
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
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// One to three bytes are enough because a char16_t from the table above is below 0x10000 and no
// surrogate. U+0141 gives 0xC5 0x81: 0x141 >> 6 is 5 and the low six bits are 1.
void appendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The lead byte tells how many continuation bytes follow, and each of those adds six bits to the
// code point.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int more = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            more = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            more = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            more = 3;
            cp = b & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read:
        // a lone 0xC5 at the end has more = 1, and i + 1 equals the size.
        if (i + static_cast<std::size_t>(more) >= s.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are no UTF-8.
        static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // kLeast is indexed by the number of continuation bytes. 0xC0 0x80 decodes to 0, below the
        // 0x80 that a two-byte form must reach, and is refused.
        if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    // A no-break space, as a spreadsheet may put around a number.
    while (s.starts_with("\xC2\xA0"))
        s.remove_prefix(2);
    // The no-break space is two bytes in UTF-8, so both are matched and removed together; the text
    // has to be decoded before it comes here.
    while (s.ends_with("\xC2\xA0"))
        s.remove_suffix(2);
    return s;
}

// Empty lines are kept, because the position in the result becomes the row number in messages. A
// line ends at LF, at CR or at the pair CR LF, and what follows the last line end is a line as
// well, even when empty.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            // Steps over the LF of a CR LF pair, which would otherwise count as an empty line and
            // shift the later row numbers.
            if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    return lines;
}

// The fields of one row: split at tabs or semicolons; a row with neither is split at blanks.
std::vector<std::string_view> splitFields(std::string_view row) {
    std::vector<std::string_view> fields;
    const bool marked = row.find_first_of("\t;") != std::string_view::npos;
    const char* seps = marked ? "\t;" : " ";
    std::size_t start = 0;
    // The bound includes row.size() so that a separator at the end still yields its empty last
    // field: "1;2;" gives "1", "2" and "".
    while (start <= row.size()) {
        const std::size_t end = std::min(row.find_first_of(seps, start), row.size());
        const std::string_view f = trim(row.substr(start, end - start));
        // Between tabs or semicolons an empty field is an empty cell and keeps its place; between
        // blanks it only comes from a run of several blanks and is dropped.
        if (marked || !f.empty()) fields.push_back(f);
        start = end + 1;
    }
    return fields;
}

std::string rowText(std::size_t row) {
    return "Wiersz " + std::to_string(row) + ": ";
}

// Quoted for a message, shortened so that a stray binary line cannot flood it.
std::string quoted(std::string_view s) {
    std::string t(s.substr(0, 40));
    if (s.size() > 40) t += "…";
    return "„" + t + "”";
}

// Two decimals with a comma whatever the C or C++ locale says: 12.5 becomes "12,50".
std::string decimalText(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace

// UTF-8 is tried before Windows-1250 because nearly any bytes would pass as the latter, and Polish
// letters in UTF-8 would come out as pairs of wrong characters. The result carries no byte order
// mark; nullopt means that neither encoding fits.
std::optional<std::string> decodeSpreadsheetText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
        // The mark declares UTF-8, so bytes that break it are refused here and not tried as
        // Windows-1250.
        if (!validUtf8(bytes)) return std::nullopt;
    }
    // NUL bytes mean UTF-16 or binary data, which no spreadsheet's CSV holds.
    if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
    if (validUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
            continue;
        }
        const char16_t c = kCp1250High[b - 0x80];
        if (c == 0) return std::nullopt;
        appendUtf8(out, c);
    }
    return out;
}

// Comma and point both serve as the decimal separator, and neither groups thousands: "1,234" reads
// as 1.234, and "1.234,5" is refused for having two separators.
std::optional<double> readDecimal(std::string_view text) {
    text = trim(text);
    if (text.empty() || text.size() > 64) return std::nullopt;
    std::string s(text);
    // std::from_chars takes no leading plus sign.
    if (s.front() == '+') s.erase(0, 1);
    if (std::count(s.begin(), s.end(), ',') + std::count(s.begin(), s.end(), '.') > 1)
        return std::nullopt;
    std::replace(s.begin(), s.end(), ',', '.');
    // Digits, one sign, a decimal separator and an exponent only: no "nan", "inf" or hex.
    if (!std::all_of(s.begin(), s.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' ||
                   c == '+';
        }))
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number has to use up the whole text: "12-3" passes the character test, but the
    // conversion stops at the minus and the field is refused. A value too large for a double, such
    // as "1e999", fails through r.ec.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::vector<SpreadsheetRow> spreadsheetRows(std::string_view text) {
    std::vector<SpreadsheetRow> rows;
    const std::vector<std::string_view> lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        // Blank lines are dropped but still counted, so the number is the line's own place in the
        // text, starting at 1.
        if (!line.empty()) rows.push_back({i + 1, splitFields(line)});
    }
    return rows;
}

namespace {

// A header holds no digit: a row of data that does not read is an error, never a header.
bool holdsNoNumber(const SpreadsheetRow& r) {
    for (std::string_view f : r.fields)
        if (std::any_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
    return true;
}

// Empty text does not count as digits, so a lone minus sign or a field such as ",5" cannot pass
// for a group in thousandsSplit.
bool digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A row split at blanks that holds a number written with a blank between its thousands
// ("1 000,5", "2 050"): a field of one to three digits followed, after blanks only, by one that
// starts with a group of three digits with a leading zero, which no number is written with.
// (A group without one, "10 100,5", is two numbers as well as one.)
std::optional<std::string_view> thousandsSplit(const std::vector<std::string_view>& f) {
    // For "1 050,5 12" the fields are "1", "050,5" and "12". At k = 1 the lead is "1" and the
    // group "050", so the result is "1 050,5", a view from the start of one field to the end of
    // the next. The pointer arithmetic needs fields that are views into the same row, in order.
    for (std::size_t k = 1; k < f.size(); ++k) {
        if (f[k - 1].empty() || f[k].empty()) continue;
        const char* gapFrom = f[k - 1].data() + f[k - 1].size();
        const std::string_view gap(gapFrom, static_cast<std::size_t>(f[k].data() - gapFrom));
        // Anything but spaces in the gap, such as a tab or a semicolon, means that the two were
        // separated on purpose.
        if (gap.find_first_not_of(' ') != std::string_view::npos) continue;
        const std::string_view group = f[k].substr(0, f[k].find_first_of(",."));
        const std::string_view lead = f[k - 1].front() == '-' ? f[k - 1].substr(1) : f[k - 1];
        if (digits(lead) && lead.size() <= 3 && digits(group) && group.size() == 3 &&
            group.front() == '0')
            return std::string_view(f[k - 1].data(),
                                    static_cast<std::size_t>(f[k].data() + f[k].size() -
                                                             f[k - 1].data()));
    }
    return std::nullopt;
}

// The words are in the case that the error message needs after "oczekiwano"; from five on the
// number is written in digits.
std::string countText(std::size_t n) {
    static const char* const kWords[] = {"zero", "jednej", "dwóch", "trzech", "czterech"};
    return n < 5 ? kWords[n] : std::to_string(n);
}

} // namespace

// Exactly two numbers a row, which groundPoints relies on when it takes row[0] and row[1].
const SurveyLayout kGroundSurvey{2, 2, kMaxSurveyPoints, "odległość od F [m], rzędna terenu [m]",
                                 "punktów pomiaru terenu"};

SurveyTable readSurveyTable(std::string_view text, const SurveyLayout& layout) {
    SurveyTable out;
    bool first = true;
    for (const SpreadsheetRow& r : spreadsheetRows(text)) {
        std::vector<std::string_view> f = r.fields;
        // A spreadsheet's empty cells at the end of a row.
        while (!f.empty() && f.back().empty())
            f.pop_back();
        if (f.empty()) continue;
        // Only the first row with content may be a header. A later row without digits goes on to
        // the checks below and is refused. If first is still true after the loop, there was no
        // content at all, which picks the message there.
        if (first) {
            first = false;
            if (holdsNoNumber(r)) continue;
        }
        // Has to come before the count of fields: "1 050" splits into two fields and would
        // otherwise pass as station 1 and elevation 50.
        if (const auto split = thousandsSplit(f)) {
            out.error = rowText(r.number) + quoted(*split) +
                        " to liczba z odstępem w środku; rozdziel liczby tabulatorem lub "
                        "średnikiem, a części tysięcy zapisz bez odstępu.";
            break;
        }
        if (f.size() < layout.least || f.size() > layout.most) {
            const std::string expected =
                layout.least == layout.most
                    ? countText(layout.least)
                    : countText(layout.least) + " lub " + countText(layout.most);
            out.error = rowText(r.number) + "oczekiwano " + expected + " liczb (" + layout.columns +
                        ") rozdzielonych tabulatorem lub średnikiem, a jest " +
                        std::to_string(f.size()) + ".";
            break;
        }
        std::vector<double> values;
        for (std::string_view field : f) {
            const std::optional<double> v = readDecimal(field);
            if (!v) {
                out.error = rowText(r.number) + quoted(field) + " nie jest liczbą skończoną.";
                break;
            }
            values.push_back(*v);
        }
        // The break above leaves only the loop over the fields; this one ends the reading, so the
        // first error is the one reported.
        if (!out.ok()) break;
        // Checked before the row is added, so exactly maxRows rows pass and the next one is an
        // error. The header does not count.
        if (out.rows.size() == layout.maxRows) {
            out.error = "Za dużo punktów: najwyżej " + std::to_string(layout.maxRows) + " " +
                        layout.what + ".";
            break;
        }
        // Columns that the row left out become NaN, so each row has layout.most values: with least
        // 2 and most 3, a row of two numbers gets NaN as its third.
        values.resize(layout.most, std::numeric_limits<double>::quiet_NaN());
        out.rows.push_back(std::move(values));
    }
    if (out.ok() && out.rows.empty())
        out.error = first ? "Brak danych: plik lub schowek jest pusty."
                          : "Brak punktów: żaden wiersz nie zawiera liczb.";
    // A refused text gives no rows at all, never a part of them.
    if (!out.ok()) out.rows.clear();
    return out;
}

// An empty file has a message of its own, since the one in readSurveyTable speaks of a file or the
// clipboard.
SurveyTable readSurveyTableFile(std::string_view bytes, const SurveyLayout& layout) {
    if (bytes.empty()) return {{}, "Plik jest pusty."};
    const std::optional<std::string> text = decodeSpreadsheetText(bytes);
    if (!text)
        return {{},
                "Nie można odczytać pliku: nie jest to tekst w kodowaniu UTF-8 ani Windows-1250."};
    return readSurveyTable(*text, layout);
}

// Returns the error message, or empty text on success. bytes is assigned only on success and keeps
// its old content after a failure. what, when given, is put after the word for the file in the
// messages.
std::string readSurveyFileAt(const std::string& path, const std::string& what, std::string& bytes) {
    platform::FileRead file = platform::readRegularFile(path, kMaxSurveyFileBytes);
    const std::string named = what.empty() ? std::string() : " " + what;
    if (!file.opened) return "Błąd otwarcia pliku" + named + "! " + platform::nativePath(path);
    if (!file.complete)
        return "Nie można odczytać całego pliku" + named + " " + platform::nativePath(path) +
               " (błąd odczytu albo plik większy niż " +
               std::to_string(kMaxSurveyFileBytes / (1024 * 1024)) + " MB).";
    bytes = std::move(file.bytes);
    return {};
}

namespace {

// A failed table has no rows, so its error arrives here with an empty list of points.
SurveyRead groundPoints(SurveyTable table) {
    SurveyRead out;
    out.error = std::move(table.error);
    for (const std::vector<double>& row : table.rows)
        out.points.push_back({row[0], row[1]});
    return out;
}

} // namespace

// For text that is UTF-8 already; readSurveyFile takes raw bytes and decodes them first.
SurveyRead readSurveyRows(std::string_view text) {
    return groundPoints(readSurveyTable(text, kGroundSurvey));
}
SurveyRead readSurveyFile(std::string_view bytes) {
    return groundPoints(readSurveyTableFile(bytes, kGroundSurvey));
}

// An error ends the check at once, while points beyond the bore only give a note and the numbers
// of their rows. An empty list passes without either.
SurveyCheck checkSurvey(const std::vector<SurveyPoint>& points, double L) {
    SurveyCheck c;
    if (points.size() > kMaxSurveyPoints) {
        c.error = "Za dużo punktów: najwyżej " + std::to_string(kMaxSurveyPoints) +
                  " punktów pomiaru terenu.";
        return c;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Must come before the sort: a NaN station would break the ordering that std::stable_sort
        // requires.
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].z)) {
            c.error = rowText(i + 1) + "wartość nieskończona lub nieokreślona.";
            return c;
        }
        const std::string row = "Wiersz " + std::to_string(i + 1);
        c.error = stationRangeError(points[i].x, row + ", odległość od F");
        if (c.error.empty()) c.error = elevationRangeError(points[i].z, row + ", rzędna terenu");
        if (!c.error.empty()) return c;
    }
    // Row indices are sorted in place of the points, so the messages can name rows as the table
    // shows them, and equal stations become neighbours.
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return points[a].x < points[b].x; });
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::size_t a = std::min(order[k - 1], order[k]),
                          b = std::max(order[k - 1], order[k]);
        // Stations count as the same only when exactly equal. For 10, 0, 10 the order is 1, 0, 2;
        // the last two match and are reported as rows 1 and 3.
        if (points[a].x == points[b].x) {
            c.duplicate = {static_cast<int>(a) + 1, static_cast<int>(b) + 1};
            c.error = "Wiersze " + std::to_string(a + 1) + " i " + std::to_string(b + 1) +
                      " mają tę samą odległość od F (" + decimalText(points[a].x) +
                      " m): usuń jeden z nich.";
            return c;
        }
    }
    // Stations 0 and L themselves lie inside.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].x < 0 || points[i].x > L) c.outside.push_back(static_cast<int>(i) + 1);
    if (!c.outside.empty()) {
        std::string rows;
        for (std::size_t k = 0; k < c.outside.size() && k < 10; ++k)
            rows += (k ? ", " : "") + std::to_string(c.outside[k]);
        // Ten row numbers are listed at most: with 13 points outside, the text ends in "i 3
        // innych".
        if (c.outside.size() > 10)
            rows += " i " + std::to_string(c.outside.size() - 10) + " innych";
        c.note = "Punkty poza odcinkiem 0…" + decimalText(L) + " m (wiersze " + rows +
                 ") pozostają w tabeli, ale nie wchodzą do linii terenu.";
    }
    return c;
}

} // namespace kretos
