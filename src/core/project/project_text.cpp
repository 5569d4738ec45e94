/*
 * Splits a project file's bytes into lines, reads whole and decimal numbers from them, and writes
 * a double as the text the file stores. The number parsers look only at a line's first word and
 * give nullopt unless all of it is a number, leaving the message to the caller. firstWord and
 * splitLines return views into the caller's bytes, which must outlive them. Conversion goes
 * through std::to_chars and std::from_chars, which ignore the locale, so the decimal sign is a
 * point on every system.
 */
#include "project/project_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "input/text_scan.h"

namespace kretos::project {
namespace {

using text::equalsNoCase;
using text::isDigit;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
// Decimal exponent of the leading significant digit of intDigits.fracDigits e exponent, for
// telling an overflow from an underflow. The exponent saturates: it only has to be compared.
long long leadingMagnitude(std::string_view intDigits, std::string_view fracDigits,
                           long long exponent) {
    // The power of ten of the first nonzero digit: 123 with exponent 5 gives 5 + 3 - 1 = 7, and
    // .004 with exponent -2 gives -2 - 2 - 1 = -5.
    const size_t lead = intDigits.find_first_not_of('0');
    if (lead != std::string_view::npos)
        return exponent + static_cast<long long>(intDigits.size() - lead) - 1;
    // Needs a nonzero digit in one of the two parts. The caller asks only after an out-of-range
    // result, and a mantissa of zeros is in range.
    const size_t fracLead = fracDigits.find_first_not_of('0');
    return exponent - static_cast<long long>(fracLead) - 1;
}

} // namespace

// The result is 24 characters wide: a minus or a space, 18 for the digits and the point, E, the
// exponent's sign and three digits. 1234.5 gives " 1.2345000000000000E+003". The words for
// infinity and NaN are padded on the left to the same width, and parseDecimalWord reads them back.
std::string formatDecimal(double value) {
    if (!std::isfinite(value)) {
        const std::string word = std::isnan(value) ? "Nan" : value < 0 ? "-Inf" : "+Inf";
        return std::string(24 - word.size(), ' ') + word;
    }
    // d.dddddddddddddddde±x: 17 significant digits, which read back to the same double.
    char buf[40];
    // Without the sign the longest output has 23 characters, as in 1.7976931348623157e+308, so the
    // buffer is large enough and res.ec is not tested.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 16);
    const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = sci.find('e');
    const char expSign = sci[e + 1];
    std::string expDigits(sci.substr(e + 2));
    // to_chars writes at least two exponent digits: "03" becomes "003", while "308" stays.
    if (expDigits.size() < 3) expDigits.insert(0, 3 - expDigits.size(), '0');

    std::string out;
    out += value < 0 ? '-' : ' ';
    out += sci.substr(0, e);
    out += 'E';
    out += expSign;
    out += expDigits;
    return out;
}

std::string_view firstWord(std::string_view line) {
    size_t b = 0;
    while (b < line.size() && isBlank(line[b]))
        ++b;
    size_t e = b;
    while (e < line.size() && !isBlank(line[e]))
        ++e;
    return line.substr(b, e - b);
}

// "+7" gives 7; "-", "12abc" and "3000000000", which does not fit an int, give nullopt. An empty
// line does too, and that early return is what makes word[0] valid further down.
std::optional<int> parseWholeWord(std::string_view line) {
    std::string_view word = firstWord(line);
    const size_t digitsStart = !word.empty() && (word[0] == '+' || word[0] == '-') ? 1 : 0;
    if (word.size() == digitsStart) return std::nullopt;
    for (size_t i = digitsStart; i < word.size(); ++i)
        if (!isDigit(word[i])) return std::nullopt;
    if (word[0] == '+') word.remove_prefix(1); // from_chars takes '-' only
    int value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || ptr != word.data() + word.size()) return std::nullopt;
    return value;
}

// Checks the word's form by hand, then leaves the value to from_chars. ".5", "5." and "1e3" are
// numbers; ".", "1e" and "1,5" are not.
std::optional<double> parseDecimalWord(std::string_view line) {
    const std::string_view word = firstWord(line);
    size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
    const std::string_view unsignedWord = word.substr(i);
    if (equalsNoCase(unsignedWord, "inf")) return negative ? -HUGE_VAL : HUGE_VAL;
    if (equalsNoCase(unsignedWord, "nan")) return std::nan("");

    const size_t intStart = i;
    while (i < word.size() && isDigit(word[i]))
        ++i;
    const std::string_view intDigits = word.substr(intStart, i - intStart);
    std::string_view fracDigits;
    if (i < word.size() && word[i] == '.') {
        const size_t fracStart = ++i;
        while (i < word.size() && isDigit(word[i]))
            ++i;
        fracDigits = word.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && fracDigits.empty()) return std::nullopt;
    long long exponent = 0;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < word.size() && (word[i] == '+' || word[i] == '-')) expNegative = word[i++] == '-';
        const size_t expStart = i;
        while (i < word.size() && isDigit(word[i])) {
            // The exponent stops growing at nine digits, so a long run cannot overflow it, but the
            // remaining digits are still consumed for the end-of-word check.
            if (exponent < 100000000) exponent = exponent * 10 + (word[i] - '0');
            ++i;
        }
        if (i == expStart) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != word.size()) return std::nullopt;

    // from_chars takes no leading sign other than '-' and no empty integer part: hand it the
    // unsigned mantissa and exponent in a form it reads.
    std::string canonical = intDigits.empty() ? std::string("0") : std::string(intDigits);
    if (!fracDigits.empty()) canonical.append(".").append(fracDigits);
    // "-.5E+3" arrives here as "0.5e3"; the minus is applied on return.
    canonical.append("e").append(std::to_string(exponent));
    double value = 0.0;
    const char* first = canonical.data();
    const char* last = first + canonical.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports both extremes with the same code. 1e400 has magnitude 400 and is
        // refused, 1e-400 has -400 and reads as zero.
        if (leadingMagnitude(intDigits, fracDigits, exponent) >= 0) return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Empty lines are kept, since records are found by position, but a final '\n' opens no further
// line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        // A '\r' is dropped only in front of a '\n'. Testing end > start keeps an empty first line
        // from reading the byte before the data.
        if (end == std::string_view::npos)
            end = bytes.size();
        else if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.push_back(bytes.substr(start, end - start));
        start = next;
    }
    return lines;
}

} // namespace kretos::project
