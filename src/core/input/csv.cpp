/*
 * Builds CSV text line by line: appendCsvLine passes each field through csvField, so numbers from
 * csvNumber need no quoting by the caller.
 */
#include "input/csv.h"

#include <cmath>

#include "input/number_format.h"

namespace kretos {

std::string csvField(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char ch : text) {
        // A quote inside a quoted field is written twice, so a"b becomes "a""b".
        if (ch == '"') quoted += '"';
        quoted += ch;
    }
    return quoted + "\"";
}

std::string csvNumber(double value, int decimals, const FormatSettings& fs) {
    if (!std::isfinite(value)) return "";
    return formatNumber(value, decimals, fs);
}

void appendCsvLine(std::string& out, const std::vector<std::string>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ';';
        out += csvField(fields[i]);
    }
    out += "\r\n";
}

} // namespace kretos
