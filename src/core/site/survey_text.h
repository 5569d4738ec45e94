#pragma once
// Reading surveys from a spreadsheet: rows pasted from the clipboard or a CSV file, numbers
// separated by a tab or a semicolon (blanks in a row that has neither), with a comma or a point
// as the decimal separator. A header row at the top is skipped. Files come in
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

// The one reader of both surveys (the ground's points, the pilot hole's joints): what a row
// holds. A row holds `least` to `most` numbers (the ones after `least` optional); more or fewer,
// a field that is no finite number (a blank inside one included) or more than `maxRows` rows is
// an error naming the row. Empty cells at the end of a row are no fields. Only a first row that
// holds no digit is a header, and skipped.
struct SurveyLayout {
    std::size_t least = 2, most = 2;
    std::size_t maxRows = 0;
    std::string columns; // the numbers of a row, for the messages
    std::string what;    // "punktów pomiaru terenu", for the limit's message
};
// The ground's: station from F and elevation.
extern const SurveyLayout kGroundSurvey;

struct SurveyTable {
    std::vector<std::vector<double>> rows; // `most` values each; NaN for an optional one left out
    std::string error;                     // Polish; then `rows` is empty
    bool ok() const { return error.empty(); }
};
SurveyTable readSurveyTable(std::string_view utf8, const SurveyLayout& layout);
// A CSV file's bytes (UTF-8 with or without BOM, or Windows-1250), decoded, then read.
SurveyTable readSurveyTableFile(std::string_view bytes, const SurveyLayout& layout);

// A survey's CSV file read whole, as every input file is: regular files only, at most
// kMaxSurveyFileBytes. `what` names the file in the messages ("terenu", "pomiaru pilota"; empty
// in a window, where the user has just chosen it).
// Empty when `bytes` holds the file, else a Polish message naming the file.
std::string readSurveyFileAt(const std::string& path, const std::string& what, std::string& bytes);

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
