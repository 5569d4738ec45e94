/*
 * Converts between field texts and doubles without the C locale; the separators come from
 * FormatSettings. Reading goes from parseNumber through one or two calls of attempt, which turns
 * the decimal separator into a point and trims, to parseGrammar, which checks the form and
 * computes the value. Failure travels up as nullopt and becomes a ConvertError only in
 * parseNumber. Writing works on a string of decimal digits, rounded by hand, and shownValue runs
 * that same path and reads the result back, so a computed value can match the displayed one
 * exactly.
 */
#include "input/number_format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "input/text_scan.h"
#include "math/errors.h"

namespace kretos {
namespace {

using text::equalsNoCase;
using text::isDigit;

// The grammar on a text whose decimal point is already a '.', trimmed.
std::optional<double> parseGrammar(std::string_view s) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::string_view rest = s.substr(i);
    // These words must be the whole rest of the text. They match what formatNumber writes for such
    // values, so a field showing "-INF" reads back as minus infinity.
    if (equalsNoCase(rest, "inf")) return negative ? -HUGE_VAL : HUGE_VAL;
    if (equalsNoCase(rest, "nan")) return std::nan("");

    std::string intDigits, fracDigits, expDigits;
    bool expNegative = false, hasPoint = false;
    while (i < s.size() && isDigit(s[i]))
        intDigits += s[i++];
    if (i < s.size() && s[i] == '.') {
        hasPoint = true;
        ++i;
        while (i < s.size() && isDigit(s[i]))
            fracDigits += s[i++];
    }
    // Either run of digits may be empty, but a lone sign or an empty text is no number.
    if (intDigits.empty() && !hasPoint) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        while (i < s.size() && isDigit(s[i]))
            expDigits += s[i++];
        if (expDigits.empty()) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    // Rebuilt in a form from_chars accepts: ".5" becomes "0.5", "5." becomes "5" and "2E+3"
    // becomes "2e3". The sign stays out and is applied at the end.
    std::string canonical = intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) canonical += "." + fracDigits;
    if (!expDigits.empty()) canonical += std::string(expNegative ? "e-" : "e") + expDigits;

    double value = 0.0;
    const char* first = canonical.data();
    const char* last = first + canonical.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars reports overflow and underflow with the same code, so the decimal magnitude has
    // to tell them apart.
    if (ec == std::errc::result_out_of_range) {
        // Too large does not fit a 64-bit float; too small is read as zero.
        long exponent = 0;
        // Long exponents are clamped, since std::stol would throw on one that does not fit a long.
        if (expDigits.size() > 6)
            exponent = expNegative ? -1000000 : 1000000;
        else if (!expDigits.empty())
            exponent = std::stol(expDigits) * (expNegative ? -1 : 1);
        // Magnitude is the exponent shifted by the place of the first nonzero digit: 1e400 gives
        // 400 + 1 = 401 and is refused, 1e-400 gives -399 and becomes zero.
        const size_t lead = intDigits.find_first_not_of('0');
        const long magnitude = lead == std::string::npos
                                   ? exponent - static_cast<long>(fracDigits.find_first_not_of('0'))
                                   : exponent + static_cast<long>(intDigits.size() - lead);
        if (magnitude > 0) return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// One attempt under the given separators; nullopt when it fails.
std::optional<double> attempt(std::string_view text, const FormatSettings& fs) {
    const std::string& dec = fs.decimalSeparator;
    const std::string& thou = fs.thousandsSeparator;
    if (!thou.empty() && thou != dec && text.find(thou) != std::string_view::npos)
        return std::nullopt;
    // A point is refused here when it is not the decimal separator; parseNumber's second attempt
    // then reads it as one.
    if (dec != "." && text.find('.') != std::string_view::npos) return std::nullopt;

    // The first decimal separator becomes the point; a second one fails the grammar.
    std::string s;
    const size_t pos = dec.empty() ? std::string_view::npos : text.find(dec);
    if (pos == std::string_view::npos) {
        s = text;
    } else {
        s.reserve(text.size());
        s.append(text.substr(0, pos)).append(".").append(text.substr(pos + dec.size()));
    }
    // The cast matters: bytes of UTF-8 letters are above 127 and, as negative chars, would be
    // trimmed as blanks.
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32)
        --e;
    return parseGrammar(std::string_view(s).substr(b, e - b));
}

std::string replaceAll(std::string_view text, char from, char to) {
    std::string s(text);
    for (char& c : s)
        if (c == from) c = to;
    return s;
}

} // namespace

// With a decimal comma, "12.5" fails first and is read as "12,5" on the second attempt. "1.234,5"
// becomes "1,234,5" and fails for its second separator. The exception then carries the replaced
// text, not the typed one.
double parseNumber(std::string_view text, const FormatSettings& fs) {
    if (auto v = attempt(text, fs)) return *v;
    std::string second;
    if (fs.decimalSeparator == ",")
        second = replaceAll(text, '.', ',');
    else if (fs.decimalSeparator == ".")
        second = replaceAll(text, ',', '.');
    else
        throw ConvertError(std::string(text));
    if (auto v = attempt(second, fs)) return *v;
    throw ConvertError(second);
}

// `decimals` must not be negative, because the cuts below count back from the end of the digits.
std::string formatNumber(double value, int decimals, const FormatSettings& fs) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    // 17 significant digits, correctly rounded: d.dddddddddddddddde±x
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 16);
    const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const size_t ePos = sci.find('e');
    std::string digits;
    for (size_t k = 0; k < ePos; ++k)
        if (sci[k] != '.') digits += sci[k];
    int exponent = 0;
    // from_chars takes a minus but no plus, so the plus is skipped.
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);

    // Place the decimal point: digits[0..point) are the integer part.
    int point = exponent + 1;
    // Zeros are put in front until one integer digit exists: 0.004 has exponent -3 and point -2,
    // so three zeros give 0004...
    if (point <= 0) {
        digits.insert(0, static_cast<size_t>(1 - point), '0');
        point = 1;
    }
    const size_t keepLen = static_cast<size_t>(point + decimals);
    if (digits.size() < keepLen + 1) digits.append(keepLen + 1 - digits.size(), '0');
    std::string kept = digits.substr(0, keepLen);
    // The first dropped digit alone decides. For 9.96 with one decimal, "99" is followed by 6;
    // both nines turn to 0 and a 1 goes in front, giving "100", thus 10.0.
    if (digits[keepLen] >= '5') {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9')
            kept[k--] = '0';
        if (k >= 0)
            ++kept[k];
        else
            kept.insert(0, 1, '1');
    }
    // Cut from the end, not at `point`, since a carry may have added a digit.
    std::string intPart = kept.substr(0, kept.size() - decimals);
    const std::string fracPart = kept.substr(kept.size() - decimals);
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);

    // A negative value that rounds to zero loses its sign: -0.04 with one decimal is written as
    // 0,0.
    const bool allZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !allZero) ? "-" : "";
    out += intPart;
    if (decimals > 0) out += fs.decimalSeparator + fracPart;
    return out;
}

// Formats with a point whatever the user's settings, as from_chars reads nothing else; 0.125 with
// two decimals gives 0.13.
double shownValue(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const std::string text = formatNumber(value, decimals, FormatSettings{".", ""});
    double shown = value;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown;
}

} // namespace kretos
