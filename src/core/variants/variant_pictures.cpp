/*
 * Turns a comparison of variants into two display lists, the bore axes drawn over each other and
 * the table of values. Each picture is laid out first and only then sizes its canvas, because the
 * height depends on the fitted scale or on how the texts wrap. Outcomes, row texts and the best
 * value are looked up by the variant's position in the comparison. The same position picks the
 * colour of its curve and of its name in the table header, which ties the two pictures together.
 */
#include "variants/variant_pictures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/chart_scale.h"
#include "drawing/chart_style.h"
#include "drawing/text_width.h"
#include "input/number_format.h"
#include "trajectory/drawing_geometry.h"

namespace kretos {
namespace {

using drawing::px;

using chart::kCellPx;
using chart::kInk;
using chart::kLabelPx;
using chart::kPaper;
constexpr Rgb kHeading{225, 230, 240};
// comparisonLegend names these hues in words (green, orange, red, grey), so a change of hue here
// needs a change of that text.
constexpr Rgb kBest{200, 235, 200};
constexpr Rgb kDiffers{230, 140, 30};
constexpr Rgb kPass{215, 240, 215};
constexpr Rgb kFail{245, 205, 205};
constexpr Rgb kNoVerdict{225, 225, 225};

// A polyline in the current pen, drawn as dashes of `pattern` (dash, gap, dash, gap ... px)
// that run on across its corners; solid when the pattern is empty.
void dashedPolyline(Canvas& c, const std::vector<std::pair<int, int>>& pts,
                    const std::vector<int>& pattern) {
    if (pts.size() < 2) return;
    if (pattern.empty()) {
        c.moveTo(pts[0].first, pts[0].second);
        for (size_t i = 1; i < pts.size(); ++i)
            c.lineTo(pts[i].first, pts[i].second);
        return;
    }
    // Even parts are dashes and odd parts gaps, so a pattern needs an even number of lengths, or
    // its last dash would run into its first. Both variables live outside the segment loop, which
    // carries an unfinished dash round a corner.
    size_t part = 0;
    double left = pattern[0]; // px left of the current dash or gap
    for (size_t i = 1; i < pts.size(); ++i) {
        const double x0 = pts[i - 1].first, y0 = pts[i - 1].second;
        const double dx = pts[i].first - x0, dy = pts[i].second - y0;
        const double length = std::hypot(dx, dy);
        double done = 0;
        // A segment whose ends fall on the same pixel has length 0 and skips the loop, so nothing
        // is divided by zero.
        while (done < length) {
            // A step ends where the part or the segment ends, whichever comes first. With {12, 5}
            // a 20 px segment gives a dash of 12, a gap of 5 and a dash of 3, and the next segment
            // starts with the remaining 9 px of that dash.
            const double step = std::min(left, length - done);
            if (part % 2 == 0) {
                c.moveTo(px(x0 + dx * done / length), px(y0 + dy * done / length));
                c.lineTo(px(x0 + dx * (done + step) / length),
                         px(y0 + dy * (done + step) / length));
            }
            done += step;
            left -= step;
            // At least one length of a pattern must be positive: with zeros alone done would never
            // grow and the loop would not end.
            if (left <= 0) {
                part = (part + 1) % pattern.size();
                left = pattern[part];
            }
        }
    }
}

} // namespace

Rgb variantColor(size_t index) {
    return chart::kSeries[index % chart::kSeries.size()];
}

// The table is static so that the returned reference stays valid after the call. The seven
// patterns repeat independently of the colours: index 0 is solid and so is index 7.
const std::vector<int>& variantDashes(size_t index) {
    static const std::vector<std::vector<int>> patterns = {
        {}, {12, 5}, {4, 4}, {12, 4, 3, 4}, {20, 6}, {3, 3, 3, 3, 12, 3}, {8, 3, 8, 9}};
    return patterns[index % patterns.size()];
}

Canvas variantAxesPicture(const Comparison& comparison, const FormatSettings& fs, int width,
                          int plotHeight) {
    Canvas c;
    const size_t n = comparison.variants.size();
    // Extent of every axis: distance from F, level relative to F (up is positive).
    double xMax = 1, yMin = -1, yMax = 0;
    // The starting values keep both ranges from being empty when no outcome has an axis. Depths
    // count downwards, so a depth of 8 m lowers yMin to -8, while a point 2 m above F has depth -2
    // and raises yMax to 2.
    for (const VariantOutcome& o : comparison.outcomes)
        for (const auto& [x, depth] : o.axis) {
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, -depth);
            yMax = std::max(yMax, -depth);
        }
    constexpr int kLeft = 52, kRight = 16, kTop = 26, kAxisLabels = 34, kLegendRow = 17;
    ChartPlot p{kLeft,
                width - kRight,
                kTop,
                kTop + std::max(plotHeight, 40),
                axisTicks(0, xMax, 10),
                axisTicks(yMin, yMax, 4)};
    // To scale: one scale along the bore and, for a long flat crossing, the depths exaggerated
    // by a round factor (stated above the plot) so that they can be read; the plot shrinks to fit.
    const double spanX = p.x.last - p.x.first, spanY = p.y.last - p.y.first;
    double scaleX = (p.right - p.left) / spanX;
    int exaggeration = 1;
    // The factors rise, so the last one that fits wins. A picture 900 px wide leaves 832 px for
    // the plot, or 2.08 px/m over a 400 m span; a level span of 10 m then takes 42, 104 and 208 px
    // at factors 2, 5 and 10, and in a plot 150 px high factor 5 stays.
    for (int f : {2, 5, 10})
        if (spanY * scaleX * f <= p.bottom - p.top) exaggeration = f;
    // Takes effect only when the profile is too tall even without exaggeration: 100 m at 2.08 px/m
    // would need 208 px, so in 150 px the scale falls to 1.5 px/m and a 400 m plot becomes 600 px
    // wide.
    scaleX = std::min(scaleX, (p.bottom - p.top) / (spanY * exaggeration));
    p.right = p.left + px(spanX * scaleX);
    p.bottom = p.top + px(spanY * scaleX * exaggeration);
    const int legendTop = p.bottom + kAxisLabels;
    c.reset(width, legendTop + static_cast<int>(n) * kLegendRow + 6);
    c.brushColor(kPaper);
    c.fillRect(0, 0, c.width, c.height);
    paintChartGrid(c, p, fs);
    c.penColor(kInk);
    c.fontSize(kLabelPx);
    c.fontBold(false);
    c.textOut(p.left, 6,
              "Rzędna względem punktu wejścia F [m]; " +
                  (exaggeration == 1 ? std::string("ta sama skala w poziomie i w pionie")
                                     : "skala pionowa " + std::to_string(exaggeration) +
                                           " razy większa od poziomej"));
    const std::string xLabel = "Odległość od punktu wejścia F [m]";
    c.textOut(p.right - textWidth(xLabel, kLabelPx), p.bottom + 19, xLabel);

    for (size_t i = 0; i < n; ++i) {
        const VariantOutcome& o = comparison.outcomes[i];
        std::vector<std::pair<int, int>> pts;
        for (const auto& [x, depth] : o.axis)
            pts.emplace_back(p.X(x), p.Y(-depth));
        c.penColor(variantColor(i));
        c.penWidth(2);
        c.penDashed(false);
        dashedPolyline(c, pts, variantDashes(i));
        // Legend: a sample of the line and the name.
        const int y = legendTop + static_cast<int>(i) * kLegendRow;
        dashedPolyline(c, {{p.left, y + 7}, {p.left + 48, y + 7}}, variantDashes(i));
        c.penWidth(1);
        c.penColor(kInk);
        c.brushColor(kPaper);
        std::string name = comparison.variants[i].name;
        if (o.stopped) name += " (obliczenia przerwane, brak osi)";
        c.textOut(p.left + 56, y, name);
    }
    c.penWidth(1);
    return c;
}

Canvas comparisonTablePicture(const Comparison& comparison, size_t first, size_t last, int width) {
    Canvas c;
    // An end past the last variant is cut back, so asking for [5, 10) of 7 variants gives two
    // columns. An empty range leaves the caption column alone and must not reach the division by
    // columns.
    last = std::min(last, comparison.variants.size());
    const size_t columns = last > first ? last - first : 0;
    constexpr int kCaptionWidth = 210, kPad = 3, kLine = 13, kMark = 4;
    // The pixel taken off leaves room for the right border. Whole-pixel columns can leave a strip
    // unused: at 800 px, two columns of 294 end at 798.
    const int cellWidth = columns ? (width - kCaptionWidth - 1) / static_cast<int>(columns) : 0;
    // Takes a column number counted from first, not a variant index; cellX(columns) is the table's
    // right edge.
    const auto cellX = [&](size_t i) { return kCaptionWidth + static_cast<int>(i) * cellWidth; };

    // row points into comparison.rows and is null for the other kinds. Header and Row lines keep
    // height 0 until the measuring loop, while headings are created with theirs.
    struct Line {
        enum Kind { Header, Heading, Row } kind;
        const ComparisonRow* row;
        std::string heading;
        std::vector<std::vector<std::string>> texts; // caption first, then the cells
        int height;
    };
    std::vector<Line> lines;
    {
        Line h{Line::Header, nullptr, {}, {{"Wielkość"}}, 0};
        for (size_t i = first; i < last; ++i)
            h.texts.push_back(
                wrapText(comparison.variants[i].name, cellWidth - 2 * kPad, kCellPx, true));
        lines.push_back(std::move(h));
    }
    std::string group;
    // A heading is added whenever the group changes, so rows of one group must stand together or
    // the heading repeats.
    for (const ComparisonRow& row : comparison.rows) {
        if (row.group != group) {
            group = row.group;
            lines.push_back({Line::Heading, nullptr, group, {}, kLine + 2 * kPad});
        }
        Line l{Line::Row, &row, {}, {}, 0};
        const std::string caption =
            row.unit.empty() || row.unit == "-" ? row.name : row.name + " [" + row.unit + "]";
        l.texts.push_back(wrapText(caption, kCaptionWidth - 2 * kPad - kMark, kCellPx, false));
        // The best value is measured in bold because it is drawn in bold; otherwise its text could
        // outgrow the cell it was wrapped for.
        for (size_t i = first; i < last; ++i)
            l.texts.push_back(
                wrapText(row.texts[i], cellWidth - 2 * kPad, kCellPx, row.best == int(i)));
        lines.push_back(std::move(l));
    }
    int height = 0;
    for (Line& l : lines) {
        if (l.kind != Line::Heading) {
            // The tallest cell sets the height of the line: three wrapped lines need 3 * 13 + 2 *
            // 3 = 45 px.
            size_t most = 1;
            for (const auto& t : l.texts)
                most = std::max(most, t.size());
            l.height = static_cast<int>(most) * kLine + 2 * kPad;
        }
        height += l.height;
    }
    c.reset(width, height + 1);
    c.brushColor(kPaper);
    c.fillRect(0, 0, c.width, c.height);
    c.fontSize(kCellPx);
    int y = 0;
    const int right = cellX(columns);
    for (const Line& l : lines) {
        if (l.kind == Line::Heading) {
            c.brushColor(kHeading);
            c.fillRect(0, y, right, y + l.height);
            c.fontBold(true);
            c.penColor(kInk);
            c.textOut(kPad, y + kPad, l.heading);
            c.brushColor(kPaper);
        } else {
            for (size_t k = 0; k < l.texts.size(); ++k) {
                const bool header = l.kind == Line::Header;
                // Meaningless for the caption column, where it is first - 1 and wraps round when
                // first is 0; use it only behind k > 0.
                const size_t variant = first + k - 1;
                const int x = k == 0 ? 0 : cellX(k - 1);
                const int x2 = k == 0 ? kCaptionWidth : cellX(k);
                bool bold = header;
                Rgb background = kPaper; // texts are drawn on their cell's colour
                if (!header && k > 0) {
                    const ComparisonRow& row = *l.row;
                    const VariantOutcome& o = comparison.outcomes[variant];
                    std::optional<Rgb> fill;
                    if (row.best == static_cast<int>(variant)) {
                        fill = kBest;
                        bold = true;
                    } else if (row.key == "stan_trajektorii" || row.key == "stan_naprezen") {
                        const bool passes = row.key == "stan_trajektorii"
                                                ? o.verdicts.trajectoryPasses
                                                : o.verdicts.stressesPass;
                        fill = o.stopped || o.verdicts.impossible ? kNoVerdict
                               : passes                           ? kPass
                                                                  : kFail;
                    }
                    if (fill) {
                        background = *fill;
                        c.brushColor(*fill);
                        c.fillRect(x + 1, y + 1, x2, y + l.height);
                    }
                }
                if (!header && k == 0 && l.row->differs) {
                    c.brushColor(kDiffers);
                    c.fillRect(1, y + 2, 1 + kMark - 1, y + l.height - 1);
                }
                // The fill or the marker may have left another brush colour, which would show
                // behind the text.
                c.brushColor(background);
                c.fontBold(bold);
                c.penColor(header && k > 0 ? variantColor(variant) : kInk);
                const auto& texts = l.texts[k];
                for (size_t t = 0; t < texts.size(); ++t) {
                    int tx = x + kPad + (k == 0 ? kMark : 0);
                    // Numbers to the right edge of their cell.
                    if (k > 0 && !header && l.row->numeric)
                        tx = x2 - kPad - textWidth(texts[t], kCellPx, bold);
                    c.textOut(tx, y + kPad + static_cast<int>(t) * kLine, texts[t]);
                }
            }
        }
        // The grid: a line above each line of the table.
        c.penColor(chart::kCellBorder);
        c.penWidth(1);
        c.line(0, y, right, y);
        y += l.height;
    }
    c.penColor(chart::kCellBorder);
    c.line(0, y, right, y);
    // Drawn after all cells so that no fill covers the grid; the lines also cross the group
    // headings.
    for (size_t k = 0; k <= columns; ++k) {
        const int x = k == 0 ? 0 : cellX(k - 1);
        c.line(x, 0, x, y);
    }
    c.line(right, 0, right, y);
    c.fontBold(false);
    return c;
}

std::string comparisonLegend() {
    return "Pogrubienie na zielonym tle: wartość najkorzystniejsza w wierszu (najmniejsze Tf, "
           "Tf/DSC, kryteria i wytężenia, najkrótsza rura; największe DSC, promienie, "
           "przykrycie). Pomarańczowy znacznik: wartości różnią się. Stan: zielony - spełnia, "
           "czerwony - nie spełnia, szary - brak oceny.";
}

} // namespace kretos
