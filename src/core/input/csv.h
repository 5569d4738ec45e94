#pragma once
// The program's CSV files, as a spreadsheet with Polish settings reads them: UTF-8 with a
// byte-order mark, ';' between fields (so a decimal comma needs no quoting), CR LF line ends.
#include <string>
#include <vector>

namespace kretos {
struct FormatSettings;

inline constexpr const char* kCsvByteOrderMark = "\xEF\xBB\xBF";

// A field, quoted when it holds the separator, a quote or a line end.
std::string csvField(const std::string& text);
// A number with `decimals` decimals and the separators of `fs`; empty for NaN or an infinity.
std::string csvNumber(double value, int decimals, const FormatSettings& fs);
// The fields joined by ';', each through csvField, and CR LF, appended to `out`.
void appendCsvLine(std::string& out, const std::vector<std::string>& fields);

} // namespace kretos
