/*
 * Draws the characteristic points as a ruled table, one row for each entry of borePoints and in
 * its order. Vertical positions follow from the height constants and the number of rows, column
 * edges from the width. The texts are drawn first, then the rules, and last the two notes below
 * the frame.
 */
#include "report/points_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "drawing/chart_style.h"
#include "drawing/text_width.h"
#include "input/number_format.h"
#include "report/bore_points.h"

namespace kretos {
namespace {

using chart::kInk;
using chart::kPaper;
constexpr int kFontPx = chart::kTitlePx; // as the report's body
constexpr int kNotePx = chart::kLabelPx;
constexpr int kHeadingHeight = 24;
constexpr int kHeaderHeight = 36; // two lines of column names
constexpr int kRowHeight = 21;
constexpr int kPad = 8;

// A number with its pattern, or a dash where there is none.
std::string number(double v, int decimals, const FormatSettings& fs) {
    // Covers infinities as well as NaN, so no cell shows a non-finite value.
    return std::isfinite(v) ? formatNumber(v, decimals, fs) : "\u2013";
}

std::string pointName(const BorePoint& p) {
    if (p.name == "F") return "F (punkt wejścia)";
    if (p.name == "A") return "A (punkt wyjścia)";
    return p.name;
}

} // namespace

// The caller chooses only the width. Six rows put the table's bottom at 24 + 36 + 6 * 21 = 186,
// and the notes bring the canvas to 186 + 8 + 30 = 224 pixels.
Canvas pointsTable(const Globals& g, const FormatSettings& fs, int width) {
    // Right edges of the five columns, as fractions of the width.
    const std::array<int, 6> edge{
        0, width * 21 / 100, width * 39 / 100, width * 62 / 100, width * 80 / 100, width - 1};
    const auto points = borePoints(g);
    const int tableTop = kHeadingHeight;
    const int bodyTop = tableTop + kHeaderHeight;
    const int tableBottom = bodyTop + kRowHeight * static_cast<int>(points.size());

    Canvas c;
    c.reset(std::max(width, 0), tableBottom + 8 + 2 * 15);
    c.brushColor(kPaper);
    c.penColor(kInk);
    c.penWidth(1);
    c.penDashed(false);
    c.fontSize(kFontPx);
    c.fontBold(true);
    c.textOut(0, 0, "Punkty charakterystyczne trajektorii");

    // Column names, two lines each, centred.
    const std::array<std::array<const char*, 2>, 5> header{
        {{"Punkt", ""},
         {"Odległość od F", "[m]"},
         {"Zagłębienie poniżej", "poziomu wejścia [m]"},
         {"Promień łuku", "[m]"},
         {"Siła instalacyjna", "[kN]"}}};
    // Column col lies between edge[col] and edge[col + 1], which is why five columns need six
    // edges.
    for (size_t col = 0; col < header.size(); ++col)
        for (int line = 0; line < 2; ++line) {
            const std::string t = header[col][static_cast<size_t>(line)];
            // Measured as bold because the bold font is still set; a plain width would put the
            // names off centre.
            const int w = textWidth(t, kFontPx, true);
            c.textOut((edge[col] + edge[col + 1] - w) / 2, tableTop + 3 + 16 * line, t);
        }

    // Must come before the rows: their right alignment measures the text as not bold.
    c.fontBold(false);
    for (size_t row = 0; row < points.size(); ++row) {
        const BorePoint& p = points[row];
        const int y = bodyTop + kRowHeight * static_cast<int>(row) + 3;
        c.textOut(edge[0] + kPad, y, pointName(p));
        // F and A have a NaN radius and get the dash alone, without the brackets for the arc's
        // name.
        const std::array<std::string, 4> cells{
            number(p.distance, 1, fs), number(p.depth, 2, fs),
            std::isfinite(p.radius) ? number(p.radius, 1, fs) + " (" + p.arc + ")" : "\u2013",
            number(p.force, 2, fs)};
        // The cells begin at the second column, hence col + 2 for the right edge: at width 600 the
        // distance ends at 234 - 8 = 226.
        for (size_t col = 0; col < cells.size(); ++col)
            c.textOut(edge[col + 2] - kPad - textWidth(cells[col], kFontPx), y, cells[col]);
    }

    // Rules: the frame, the line under the column names, the columns.
    for (int y : {tableTop, bodyTop, tableBottom})
        c.line(0, y, width, y);
    for (int x : edge)
        c.line(x, tableTop, x, tableBottom + 1);
    // Starts at 1 because the rule above row 0 is already drawn at bodyTop; six rows need five
    // rules here.
    for (size_t row = 1; row < points.size(); ++row) {
        const int y = bodyTop + kRowHeight * static_cast<int>(row);
        c.line(0, y, width, y);
    }

    // The two notes start 15 pixels apart, matching the 2 * 15 reserved when the canvas was sized.
    // A third note would need more height there.
    c.fontSize(kNotePx);
    c.textOut(0, tableBottom + 8,
              "Zagłębienie ujemne: punkt leży powyżej poziomu wejścia. Promień: łuk, który "
              "punkt ogranicza.");
    c.textOut(0, tableBottom + 8 + 15,
              "Siła w punkcie D: Td = Tc + \u0394Tdc; w punkcie A rura wchodzi do otworu bez "
              "siły (0 kN).");
    return c;
}

} // namespace kretos
