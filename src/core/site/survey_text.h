#pragma once
// Reading survey points from a spreadsheet: rows pasted from the clipboard or a CSV file, two
// numbers a row (station from F, ground elevation) separated by a tab or a semicolon, with a
// comma or a point as the decimal separator. A header row at the top is skipped. Files come in
// UTF-8 (with or without a byte-order mark) or in Windows-1250, which a spreadsheet saves in
// Polish settings. Every failure is a Polish message naming the row.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "site/site_data.h"

namespace kretos {

// A survey's CSV file (the ground's or the pilot hole's) is read whole up to this size, bytes.
inline constexpr std::size_t kMaxSurveyFileBytes = 4 * 1024 * 1024;

struct SurveyRead {
    std::vector<SurveyPoint> points;
    std::string error; // empty when the rows were read; then `points` holds them in file order
    bool ok() const { return error.empty(); }
};

// A file's bytes as UTF-8 text: UTF-8 without its byte-order mark, or Windows-1250 decoded.
// nullopt for text in neither (UTF-16, binary data, bytes Windows-1250 does not define).
std::optional<std::string> decodeSpreadsheetText(std::string_view bytes);

// The rows of UTF-8 text (pasted, or a decoded file).
SurveyRead readSurveyRows(std::string_view text);

// One row of a spreadsheet's text: its number (from 1) and its fields, trimmed, split at tabs
// or semicolons (at blanks when the row has neither).
struct SpreadsheetRow {
    std::size_t number = 0;
    std::vector<std::string_view> fields;
};
// The rows of UTF-8 text that hold anything, in order; the views point into `text`.
std::vector<SpreadsheetRow> spreadsheetRows(std::string_view text);

// A CSV file's bytes: decoded, then read as rows.
SurveyRead readSurveyFile(std::string_view bytes);

// One number of a row: a comma or a point as the decimal separator, surrounding blanks allowed;
// nullopt for anything else, and for NaN and infinities (also from an overflowing exponent).
std::optional<double> readDecimal(std::string_view text);

// Checks a survey as the user would keep it, for a bore of horizontal length L (m): nothing
// that is not finite, no two points at one station (naming both rows), at most
// kMaxSurveyPoints. `note` says which rows lie outside 0..L: they are kept but left out of the
// ground line. Rows are counted from 1.
struct SurveyCheck {
    std::string error;
    std::string note;
    std::vector<int> outside;            // rows (from 1) outside 0..L
    std::pair<int, int> duplicate{0, 0}; // the rows (from 1) of two points at one station
};
SurveyCheck checkSurvey(const std::vector<SurveyPoint>& points, double L);

} // namespace kretos
