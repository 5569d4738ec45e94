/*
 * Turns a plan or a check of the pilot hole into canvases: two tables and one picture. Both table
 * functions format their rows as strings and hand them, with a flag per row, to one shared layout.
 * The picture first rules out a design it cannot draw, then takes the site profile's drawing when
 * there is valid site data, and otherwise builds its own chart: ranges, grid, legend, curves and
 * failure marks, in that order. Pen, brush and font are state of the canvas, so each step sets
 * what it needs and the next one inherits what was left.
 */
#include "pilot/pilot_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/chart_scale.h"
#include "drawing/chart_style.h"
#include "drawing/text_width.h"
#include "input/number_format.h"
#include "site/site_picture.h"

namespace kretos {
namespace {

// Every colour and font is the charts' one style.
using chart::kFail;
using chart::kGround;
using chart::kInk;
using chart::kLabelPx;
using chart::kPaper;
using chart::kTitlePx;
constexpr Rgb kDesign = chart::kDesignAxis;
constexpr Rgb kBand = chart::kToleranceBand;
constexpr Rgb kDrilled = chart::kInk;
constexpr Rgb kMarkedRow = chart::kFailedRow;

// Draws a 28 pixel line sample with its text and moves `x` on to where the next item starts: a
// text 40 pixels wide takes `x` from 150 to 242 (34 + 40 + 18). Dashes and width go back to plain
// and 1, but the pen keeps the item's colour, so the caller sets its own before drawing on.
void legendItem(Canvas& c, int& x, int y, Rgb color, int width, bool dashed, const char* text) {
    c.penColor(color);
    c.penWidth(width);
    c.penDashed(dashed);
    c.line(x, y + 7, x + 28, y + 7);
    c.penDashed(false);
    c.penWidth(1);
    c.textOut(x + 34, y, text);
    x += 34 + textWidth(text, kLabelPx) + 18;
}

// Room for the two name lines at y 2 and 17 and the rule at 32; the row texts start 2 pixels below
// it.
constexpr int kHeaderHeight = 34;
constexpr int kRowHeight = 18;

// An empty `bottom` leaves the second header line blank. Weights count only against their sum, so
// changing one shifts the other columns too.
struct Column {
    const char* top;
    const char* bottom;
    int weight; // share of the width
};

// A table: two-line column names, then the rows' cells right-aligned (the last column left
// aligned), a row shaded red where `marked`. A last cell wider than its column goes on in more
// lines, its row as much taller.
Canvas table(const std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows,
             const std::vector<bool>& marked, int width) {
    int total = 0;
    for (const Column& col : columns)
        total += col.weight;
    // Column i lies between edge[i] and edge[i + 1]. With width 1001 and weights 6, 9, 10 of a sum
    // of 100 the edges are 0, 60, 150, 250. Each share is rounded down, so the last edge may stop
    // a few pixels short of the width. There must be at least one column, as the last one is
    // looked up by its index.
    std::vector<int> edge{0};
    for (const Column& col : columns)
        edge.push_back(edge.back() + (width - 1) * col.weight / std::max(total, 1));
    // The last column's lines in each row.
    const int lastWidth = edge[columns.size()] - edge[columns.size() - 1] - 12;
    // The wrapping is done before anything is drawn, because the canvas height depends on it; the
    // drawing loop below uses the same lines, so the height and the rows agree. A row with fewer
    // cells than columns has no lines here and still takes one row's height.
    std::vector<std::vector<std::string>> lastLines;
    int bodyHeight = 0;
    for (const std::vector<std::string>& row : rows) {
        std::vector<std::string> lines;
        if (row.size() >= columns.size()) {
            const std::string& t = row[columns.size() - 1];
            lines = textWidth(t, kLabelPx) <= lastWidth
                        ? std::vector<std::string>{t}
                        : wrapText(t, lastWidth, kLabelPx, false);
        }
        bodyHeight += kRowHeight * std::max<int>(1, static_cast<int>(lines.size()));
        lastLines.push_back(std::move(lines));
    }
    Canvas c;
    // Two rows of one line give 34 + 36 + 4 = 74 pixels: texts at y 36 and 54, the closing rule at
    // 72.
    c.reset(std::max(width, 0), kHeaderHeight + bodyHeight + 4);
    c.brushColor(kPaper);
    c.penColor(kInk);
    c.penWidth(1);
    c.fontSize(kLabelPx);
    c.fontBold(true);
    for (size_t i = 0; i < columns.size(); ++i) {
        for (int line = 0; line < 2; ++line) {
            const std::string t = line == 0 ? columns[i].top : columns[i].bottom;
            c.textOut((edge[i] + edge[i + 1] - textWidth(t, kLabelPx, true)) / 2, 2 + 15 * line, t);
        }
    }
    c.line(0, kHeaderHeight - 2, width, kHeaderHeight - 2);
    c.fontBold(false);
    int y = kHeaderHeight + 2;
    // `marked` is read by the row's index, so it needs an entry for every row.
    for (size_t r = 0; r < rows.size(); ++r) {
        const int height = kRowHeight * std::max<int>(1, static_cast<int>(lastLines[r].size()));
        // Texts are black on the brush: a marked row is shaded whole.
        c.brushColor(marked[r] ? kMarkedRow : kPaper);
        // The shade starts 2 pixels above the text and is as high as the row, so the shades of
        // neighbouring marked rows meet without a gap.
        if (marked[r]) c.fillRect(0, y - 2, width, y - 2 + height);
        for (size_t i = 0; i < rows[r].size() && i < columns.size(); ++i) {
            const std::string& t = rows[r][i];
            if (i + 1 == columns.size()) {
                for (size_t k = 0; k < lastLines[r].size(); ++k)
                    c.textOut(edge[i] + 6, y + kRowHeight * static_cast<int>(k), lastLines[r][k]);
                continue;
            }
            // The right edge of the text stays 6 pixels inside the column, so numbers with the
            // same count of decimals line up at the decimal mark.
            c.textOut(edge[i + 1] - 6 - textWidth(t, kLabelPx), y, t);
        }
        y += height;
    }
    c.brushColor(kPaper);
    c.line(0, c.height - 2, width, c.height - 2);
    return c;
}

// With site data: the site profile's to-scale picture, the hole drawn over its design, the
// vertical exaggeration the largest of 10, 5, 2 and 1 that fits `height`.
Canvas pilotOnSite(const PilotResult& r, const FormatSettings& fs, int width, int height) {
    // Each joint carries its index in the check, the same number that stands in the first column
    // of the check table.
    std::vector<DrilledJoint> drilled;
    for (size_t i = 0; i < r.check.rows.size(); ++i) {
        const CheckRow& row = r.check.rows[i];
        drilled.push_back({row.x, row.elevation, static_cast<int>(i), row.fails()});
    }
    // A width of 900 and a bore of 80 m give (900 - 100) / 80 = 10 pixels a metre. The division
    // relies on pilotPicture having refused a length that is not finite and above zero.
    SitePictureScale scale;
    scale.decimalSeparator = fs.decimalSeparator;
    // The bore across the width, the picture's margins left out.
    scale.pixelsPerMetre = std::max(1.0, width - 100.0) / r.L;
    SitePicture pic;
    // Tried from the largest down, drawing the whole picture each time since its height is known
    // only afterwards. When none fits, the one drawn at 1 is kept, though taller than `height`.
    for (int ex : {10, 5, 2, 1}) {
        scale.exaggeration = ex;
        pic = siteProfilePicture(r.axis, r.cover, r.site, r.obstacles, r.outerDiameter, scale,
                                 std::nullopt, drilled);
        if (pic.canvas.height <= height) break;
    }
    return pic.canvas;
}

// An infinite value shows as the infinity sign, whichever its sign, and a value that is not a
// number as a dash, so neither reaches formatNumber.
std::string cellText(double v, int decimals, const FormatSettings& fs) {
    if (std::isinf(v)) return "\u221E";
    return std::isfinite(v) ? formatNumber(v, decimals, fs) : "\u2013";
}

} // namespace

Canvas pilotPlanTable(const PilotPlan& plan, const FormatSettings& fs, int width, size_t begin,
                      size_t end) {
    const std::vector<Column> columns{{"Żerdź", "", 6},
                                      {"MD", "[m]", 9},
                                      {"Odległość", "od F [m]", 10},
                                      {"Zagłębienie", "[m]", 12},
                                      {"Rzędna", plan.absoluteElevations ? "[m n.p.m.]" : "", 10},
                                      {"Nachylenie", "[%]", 10},
                                      {"Nachylenie", "[°]", 10},
                                      {"Zmiana", "[°]", 9},
                                      {"Odcinek", "", 24}};
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> marked;
    // `end` may lie beyond the last row, as on a last page that is not full; a `begin` beyond it
    // gives a table with the header alone.
    for (size_t i = begin; i < std::min(end, plan.rows.size()); ++i) {
        const PlanRow& r = plan.rows[i];
        std::string last = r.segment;
        if (r.tooSharp) last += "  za ostra zmiana";
        // Compared with the size of the whole plan and not with `end`, so only the page holding
        // the plan's last row shows the (A).
        if (i + 1 == plan.rows.size()) last += "  (A)";
        rows.push_back({std::to_string(r.rod), cellText(r.md, 2, fs), cellText(r.x, 2, fs),
                        cellText(r.depth, 2, fs),
                        plan.absoluteElevations ? cellText(r.elevation, 2, fs) : "\u2013",
                        cellText(r.pitchPercent, 2, fs), cellText(r.pitchDegrees, 2, fs),
                        cellText(r.changeDegrees, 2, fs), last});
        marked.push_back(r.tooSharp);
    }
    return table(columns, rows, marked, width);
}

Canvas pilotCheckTable(const PilotCheck& check, const FormatSettings& fs, int width, size_t begin,
                       size_t end) {
    const std::vector<Column> columns{{"Punkt", "", 6},
                                      {"MD", "[m]", 9},
                                      {"Nachylenie", "[%]", 9},
                                      {"Odległość", "od F [m]", 10},
                                      {"Zagłębienie", "[m]", 12},
                                      {"Zagł. podane", "[m]", 12},
                                      {"Odchyłka", "[m]", 9},
                                      {"Promień", "1 żerdź [m]", 10},
                                      {"Promień", "3 żerdzie [m]", 11},
                                      {"Uwagi", "", 12}};
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> marked;
    for (size_t i = begin; i < std::min(end, check.rows.size()); ++i) {
        const CheckRow& r = check.rows[i];
        // Several reasons can stand together in one note; the blanks after the words keep them
        // apart and let the table wrap a long note.
        std::string note;
        if (r.radiusFails) note += "promień ";
        if (r.deviationFails) note += "odchyłka ";
        if (r.coverFails) note += "przykrycie ";
        if (r.depthFlagged) note += "głęb. > 0,20";
        std::string given = cellText(r.givenDepth, 2, fs);
        if (r.depthFlagged) given += " !";
        // The number is the index in the whole check, counted from 0, so it runs on from page to
        // page and matches the numbers beside the red squares in the picture.
        rows.push_back({std::to_string(i), cellText(r.md, 2, fs), cellText(r.pitch, 2, fs),
                        cellText(r.x, 2, fs), cellText(r.depth, 2, fs), given,
                        cellText(r.deviation, 2, fs), cellText(r.radius1, 1, fs),
                        cellText(r.radius3, 1, fs), note});
        // The shade follows fails() alone; a flagged depth has its own signs, the exclamation mark
        // and the note.
        marked.push_back(r.fails());
    }
    return table(columns, rows, marked, width);
}

Canvas pilotPicture(const PilotResult& result, const FormatSettings& fs, int width, int height) {
    Canvas c;
    c.reset(std::max(width, 0), std::max(height, 0));
    c.brushColor(kPaper);
    c.fillRect(0, 0, c.width, c.height);
    c.penColor(kInk);
    c.fontSize(kTitlePx);
    c.fontBold(true);
    c.textOut(0, 0, "Pilot wykonany na tle trajektorii projektowej");
    c.fontBold(false);
    c.fontSize(kLabelPx);
    const DesignAxis& a = result.axis;
    // Must come before anything that uses the length: the scales and the curve below divide or
    // step by it. The negated comparison also turns away a length of zero.
    if (!result.geometryError.empty() || !std::isfinite(result.L) || !(result.L > 0)) {
        c.textOut(0, 24, "Brak rysunku: trajektoria nie ma skończonego kształtu.");
        return c;
    }
    if (!result.site.empty() && result.cover.valid) return pilotOnSite(result, fs, width, height);
    const PilotCheck& check = result.check;
    // Zero without a check, which both keeps the ranges to the design itself and leaves the band
    // undrawn.
    const double tol = check.rows.empty() ? 0.0 : check.tolerance;

    // The ranges start from the design, widened by the tolerance so that the band fits at its
    // points, and then grow to take in the drilled joints. The ground only raises the top: it
    // never stretches the axis downwards.
    double xMin = 0, xMax = result.L, zMin = a.F.y, zMax = a.F.y;
    for (const AxisPoint& p : {a.F, a.E, a.D, a.C, a.B, a.A}) {
        zMin = std::min(zMin, p.y - tol);
        zMax = std::max(zMax, p.y + tol);
    }
    for (const SurveyPoint& g : result.ground)
        if (std::isfinite(g.z)) zMax = std::max(zMax, g.z);
    for (const CheckRow& r : check.rows) {
        // An infinite coordinate would stretch an axis without end, so such a joint has no say in
        // the ranges.
        if (!std::isfinite(r.x) || !std::isfinite(r.elevation)) continue;
        xMin = std::min(xMin, r.x);
        xMax = std::max(xMax, r.x);
        zMin = std::min(zMin, r.elevation);
        zMax = std::max(zMax, r.elevation);
    }
    // The margins leave room for the axis numbers, the title and the captions, and the extra 0.5 m
    // keeps the highest point off the top edge. A canvas narrower than 106 pixels (52 + 14 + 40)
    // or lower than 124 (44 + 40 + 40) is returned with the title alone.
    ChartPlot p{
        52, width - 14, 44, height - 40, axisTicks(xMin, xMax, 10), axisTicks(zMin, zMax + 0.5, 6)};
    if (p.right - p.left < 40 || p.bottom - p.top < 40) return c;
    paintChartGrid(c, p, fs);
    c.penColor(kInk);
    c.textOut(p.right - textWidth("odległość od F [m]", kLabelPx), height - 16,
              "odległość od F [m]");
    c.textOut(0, 26,
              result.plan.absoluteElevations ? "rzędna [m n.p.m.]" : "rzędna względem F [m]");

    // Starts to the right of the axis caption on the same line; every item moves `lx` on, so an
    // item left out leaves no gap.
    int lx = 150;
    legendItem(c, lx, 26, kDesign, 2, false, "projekt");
    if (!check.rows.empty()) {
        legendItem(c, lx, 26, kBand, 1, true, "dopuszczalna odchyłka");
        legendItem(c, lx, 26, kDrilled, 2, false, "pilot wykonany");
    }

    if (!result.ground.empty()) {
        legendItem(c, lx, 26, kGround, 2, false, "teren");
        c.penColor(kGround);
        c.penWidth(2);
        c.moveTo(p.X(result.ground.front().x), p.Y(result.ground.front().z));
        for (const SurveyPoint& g : result.ground)
            c.lineTo(p.X(g.x), p.Y(g.z));
        c.penWidth(1);
    }

    // The design and its band, one point per two pixels.
    const int steps = std::max(2, (p.right - p.left) / 2);
    // Draws the design shifted up by `offset` metres (down when negative). `down` tells whether
    // the last point was drawn: where the elevation is not finite the line breaks and starts
    // afresh with a moveTo, so it does not bridge the gap.
    const auto curve = [&](double offset) {
        bool down = false;
        for (int i = 0; i <= steps; ++i) {
            const double x = result.L * i / steps;
            const double z = axisElevationAt(a, x);
            if (!std::isfinite(z)) {
                down = false;
                continue;
            }
            if (down)
                c.lineTo(p.X(x), p.Y(z + offset));
            else
                c.moveTo(p.X(x), p.Y(z + offset));
            down = true;
        }
    };
    // Drawn first, so that the design, the drilled path and the failure marks lie over the band
    // where they meet.
    if (tol > 0) {
        c.penColor(kBand);
        c.penDashed(true);
        curve(tol);
        curve(-tol);
        c.penDashed(false);
    }
    c.penColor(kDesign);
    c.penWidth(2);
    curve(0);

    if (check.rows.empty()) {
        c.penWidth(1);
        return c;
    }
    // The width of 2 set for the design still holds here. A joint without a finite place is passed
    // over, and the line goes straight on to the next one that has it.
    c.penColor(kDrilled);
    c.moveTo(p.X(check.rows.front().x), p.Y(check.rows.front().elevation));
    for (const CheckRow& r : check.rows)
        if (std::isfinite(r.x) && std::isfinite(r.elevation)) c.lineTo(p.X(r.x), p.Y(r.elevation));
    c.penWidth(1);

    // Failing joints: a red square and the joint's number.
    c.penColor(kFail);
    c.penWidth(2);
    // Far enough left that the first failing joint gets its number. After that a number needs more
    // than 24 pixels from the last one written: failures at x 100, 110 and 130 all get a square,
    // but only those at 100 and 130 a number.
    int lastLabel = -1000;
    for (size_t i = 0; i < check.rows.size(); ++i) {
        const CheckRow& r = check.rows[i];
        if (!r.fails() || !std::isfinite(r.x) || !std::isfinite(r.elevation)) continue;
        const int x = p.X(r.x), y = p.Y(r.elevation);
        c.moveTo(x - 5, y - 5);
        c.lineTo(x + 5, y - 5);
        c.lineTo(x + 5, y + 5);
        c.lineTo(x - 5, y + 5);
        c.lineTo(x - 5, y - 5);
        if (x - lastLabel > 24) {
            c.textOut(x - 4, y + 8, std::to_string(i));
            lastLabel = x;
        }
    }
    c.penWidth(1);
    c.penColor(kInk);
    return c;
}

} // namespace kretos
