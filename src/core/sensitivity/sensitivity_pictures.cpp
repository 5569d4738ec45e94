/*
 * Turns a sensitivity result into two display lists, a line chart of Tf and a table of cells,
 * along with the words and colours they use. The chart first measures its legend and chooses the
 * force range, since both fix the plot's geometry, then paints grid, DSC line and series. Next it
 * reads its own painted operations back from the canvas, so the design point's label lands where
 * it covers few of them, and adds the legend last. The table paints fills and texts, then borders,
 * then the design point's frame. Pen, brush and font are canvas state carried from one step to the
 * next, so the order of the calls decides both style and overlap.
 */
#include "sensitivity/sensitivity_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
using chart::kSeries;
using chart::kTitlePx;
// Must equal the number of shapes in marker(), the default one included. seriesPen also uses it as
// the length of a run of equal pen widths.
constexpr int kMarkers = 7;

using Plot = ChartPlot;

// Marker `kind` centred on (x, y), about 7 px across, in the current pen.
void marker(Canvas& c, int kind, int x, int y) {
    constexpr int r = 3;
    switch (kind % kMarkers) {
    case 0: // filled square
        // The right and bottom edges of a filled rectangle are exclusive, hence the + 1: centred
        // on x = 10 it covers 7 to 13. This shape takes the brush colour; the stroked ones take
        // the pen's.
        c.fillRect(x - r, y - r, x + r + 1, y + r + 1);
        break;
    case 1: // open circle
        chart::octagon(c, x, y, r, 1);
        break;
    case 2: // triangle
        c.moveTo(x, y - r - 1);
        c.lineTo(x + r + 1, y + r);
        c.lineTo(x - r - 1, y + r);
        c.lineTo(x, y - r - 1);
        break;
    case 3: // cross
        c.line(x - r, y - r, x + r + 1, y + r + 1);
        c.line(x - r, y + r, x + r + 1, y - r - 1);
        break;
    case 4: // diamond
        c.moveTo(x, y - r - 1);
        c.lineTo(x + r + 1, y);
        c.lineTo(x, y + r + 1);
        c.lineTo(x - r - 1, y);
        c.lineTo(x, y - r - 1);
        break;
    case 5: // plus
        c.line(x - r - 1, y, x + r + 2, y);
        c.line(x, y - r - 1, x, y + r + 2);
        break;
    default: // open square
        c.moveTo(x - r, y - r);
        c.lineTo(x + r, y - r);
        c.lineTo(x + r, y + r);
        c.lineTo(x - r, y + r);
        c.lineTo(x - r, y - r);
        break;
    }
}

// Sets the whole look of series `index`; the plot and the legend both call it with the column's
// position, which keeps sample and line alike. Series 0 and 7 share a marker, but 0 is solid and 2
// px wide while 7 is dashed and 1 px. Series 14 repeats 0 except for whatever the palette changes.
void seriesPen(Canvas& c, size_t index) {
    const Rgb color = kSeries[index % kSeries.size()];
    c.penColor(color);
    // The filled square marker is painted with the brush, so it has to follow the line's colour.
    c.brushColor(color);
    // Evaluated as (index / 7) % 2: series 0 to 6 get 2 px, 7 to 13 get 1 px, then it repeats.
    c.penWidth(index / kMarkers % 2 == 0 ? 2 : 1);
    // Solid and dashed lines take turns; with the seven markers, fourteen lines stay apart.
    c.penDashed(index % 2 == 1);
}

// A line painted on a chart, from (x1, y1) to (x2, y2).
struct Segment {
    int x1, y1, x2, y2;
};

// The lines and marker outlines painted from operation `begin` on, appended to `lines`.
void paintedSegments(const Canvas& c, size_t begin, std::vector<Segment>& lines) {
    // The pen position before `begin` is not looked up, so the first stroke after it must start
    // with a move; otherwise it would be recorded as coming from (0, 0).
    int x = 0, y = 0;
    for (size_t i = begin; i < c.ops.size(); ++i) {
        const CanvasOp& op = c.ops[i];
        // Recorded before x and y are updated below, because the segment needs the previous
        // position as its start.
        if (op.kind == CanvasOp::LineTo) lines.push_back({x, y, op.x, op.y});
        if (op.kind == CanvasOp::MoveTo || op.kind == CanvasOp::LineTo) {
            x = op.x;
            y = op.y;
        }
        // A filled rectangle becomes one horizontal segment per pixel row, so a filled square
        // marker weighs on the label's place as a solid area: seven rows for 7 px.
        if (op.kind == CanvasOp::FillRect)
            for (int row = op.y; row < op.y2; ++row)
                lines.push_back({op.x, row, op.x2 - 1, row});
    }
}

struct LabelBox {
    int x, y, w, h;
    bool contains(int px, int py) const {
        // The 2 px added left and right match the white rectangle painted behind the label, which
        // is wider than the text by the same amount.
        return px >= x - 2 && px <= x + w + 2 && py >= y && py <= y + h;
    }
};

// How many pixels of the lines a label over white would hide (every line sampled pixel by
// pixel, a line 3 px thick as the widest pen paints it).
int hiddenPixels(const LabelBox& box, const std::vector<Segment>& lines) {
    int hidden = 0;
    for (const Segment& s : lines) {
        // Steps along the longer axis, so no pixel column or row is skipped. The lower bound of 1
        // keeps a zero-length segment from dividing by zero below.
        const int n = std::max({std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1), 1});
        for (int i = 0; i <= n; ++i) {
            const int x = s.x1 + (s.x2 - s.x1) * i / n, y = s.y1 + (s.y2 - s.y1) * i / n;
            for (int d = -1; d <= 1; ++d)
                if (box.contains(x, y + d)) ++hidden;
        }
    }
    return hidden;
}

struct LabelPlace {
    LabelBox box;
    bool leader = false; // drawn away from the point: a thin line leads back to it
    // Where the leader starts, beside the label; read only when `leader` is set.
    int leaderX = 0, leaderY = 0;
};

// Where the design point's label hides the fewest line pixels: beside the ring (right or left,
// below, level or above), else farther up or down with a leader; the first of equals wins, so
// an empty plot keeps the label at the ring's lower right. Always inside the plot.
LabelPlace designLabelPlace(const ChartPlot& p, const std::vector<Segment>& lines, int xd, int yd,
                            int ring, int textW) {
    constexpr int h = chart::kLabelHeight;
    // Shifts a wished position into the plot. The inner std::max keeps the upper bound from
    // falling below the lower one, which std::clamp requires; a text too wide for the plot is
    // pinned to the left margin.
    const auto inside = [&](int x, int y) {
        return LabelBox{std::clamp(x, p.left + 3, std::max(p.left + 3, p.right - 3 - textW)),
                        std::clamp(y, p.top + 1, std::max(p.top + 1, p.bottom - 1 - h)), textW, h};
    };
    // Distances are measured from the ring's edge. With xd = 100, ring = 8 and a 60 px text, the
    // label starts at 112 on the right, or at 28 on the left so that it ends at 88.
    const int right = xd + ring + 4, left = xd - ring - 4 - textW;
    const int below = yd + ring + 2, above = yd - ring - 2 - h, level = yd - h / 2;
    // The order of insertion is the order of preference, as ties keep the earlier entry; places
    // without a leader therefore come first.
    std::vector<LabelPlace> candidates;
    for (int y : {below, above, level})
        for (int x : {right, left})
            candidates.push_back({inside(x, y)});
    // Farther away, up to the plot's top and bottom edges.
    for (int y : {below + 2 * h, above - 2 * h, below + 3 * h, above - 3 * h, below + 5 * h,
                  above - 5 * h, p.top + 2, p.bottom - h - 2})
        for (int x : {right, left}) {
            LabelPlace c{inside(x, y), true};
            // The side is judged by the wished x, but the leader is attached to the shifted box, 3
            // px off the edge that faces the point.
            c.leaderX = x == right ? c.box.x - 3 : c.box.x + c.box.w + 3;
            c.leaderY = c.box.y + h / 2;
            candidates.push_back(c);
        }
    LabelPlace best = candidates.front();
    int fewest = hiddenPixels(best.box, lines);
    for (const LabelPlace& c : candidates) {
        // Nothing can beat zero, so the remaining places need no scoring.
        if (fewest == 0) break;
        const int hidden = hiddenPixels(c.box, lines);
        if (hidden < fewest) {
            fewest = hidden;
            best = c;
        }
    }
    return best;
}

// The lowest force the axis shows: a little below the lowest plotted force, but never below
// zero when every plotted force is positive.
double forceAxisFloor(double lowest, double span) {
    // With a span of 100, a lowest force of 50 gives 46, a lowest of 2 gives 0 instead of -2, and
    // a lowest of -10 gives -14.
    const double floor = lowest - 0.04 * span;
    return lowest >= 0 ? std::max(floor, 0.0) : floor;
}

// The one test for whether a cell can be plotted. Axis range, lines, markers and the design point
// all use it, so a non-finite Tf never reaches the pixel conversion.
bool hasForce(const SensitivityCell& cell) {
    return cell.forceKnown() && std::isfinite(cell.Tf);
}

} // namespace

Rgb markColor(SensitivityCell::Mark mark) {
    switch (mark) {
    case SensitivityCell::Pass:
        return {206, 236, 206};
    case SensitivityCell::NearLimit:
        return {255, 234, 170};
    case SensitivityCell::Fail:
        return {245, 190, 190};
    // NoVerdict and Stopped share this grey; the word in the cell tells them apart.
    default:
        return {220, 220, 220};
    }
}

std::string markWord(SensitivityCell::Mark mark) {
    switch (mark) {
    case SensitivityCell::Pass:
        return "spełnia";
    case SensitivityCell::NearLimit:
        return "spełnia, <10 %";
    case SensitivityCell::Fail:
        return "NIE SPEŁNIA";
    case SensitivityCell::NoVerdict:
        return "brak oceny";
    default:
        return "przerwane";
    }
}

std::string cellWord(const SensitivityCell& cell) {
    // A stopped cell without a force falls through to markWord and reads "przerwane".
    if (cell.mark == SensitivityCell::Stopped && cell.forceKnown()) return "bez oceny naprężeń";
    return markWord(cell.mark);
}

// Without a known force only the verdict is filled in, and both figures stay empty, so callers
// test forceKnown before placing them.
CellTexts cellTexts(const SensitivityCell& cell, const FormatSettings& fs) {
    CellTexts t;
    t.forceKnown = cell.forceKnown();
    if (t.forceKnown) {
        t.force = formatNumber(cell.Tf, 2, fs);
        // A non-finite utilisation means there is no ratio to show, and the text then gives the
        // reason instead of a number. A finite one is already in percent.
        t.shareKnown = std::isfinite(cell.utilisation);
        t.share = t.shareKnown ? formatNumber(cell.utilisation, 1, fs) + " %" : "DSC ≤ 0";
    }
    t.verdict = cellWord(cell);
    return t;
}

std::string designPointLine(const SensitivityResult& result, const FormatSettings& fs,
                            DesignLineFor where) {
    const SensitivityCell& d = result.design;
    std::string line;
    if (!d.forceKnown()) {
        if (where == DesignLineFor::Batch) return {};
        line = "Punkt projektowy: obliczenia przerwane: " + d.stopMessage;
    } else {
        const std::string figures = "Tf = " + formatNumber(d.Tf, 2, fs) +
                                    " kN, DSC = " + formatNumber(d.DSC, 2, fs) + " kN";
        // When the stress part did not finish, its stop message takes the place of the status. The
        // batch line uses neither.
        const std::string& stress = d.stressKnown() ? d.stressStatus : d.stopMessage;
        if (where == DesignLineFor::Window)
            line =
                "Punkt projektowy (ramka): " + figures + "; " + d.trajectoryStatus + " " + stress;
        else if (where == DesignLineFor::Report)
            line = "Punkt projektowy: " + figures + "; stan naprężeń: " + stress;
        else
            line = "Punkt projektowy: " + figures;
    }
    // A negative index marks a design value that is not on the grid. The note is added after both
    // branches, so a stopped design point gets it too.
    if (where == DesignLineFor::Window &&
        (result.currentRowIndex < 0 || result.currentColumnIndex < 0))
        line += " (wartości okna poza siatką tabeli)";
    return line;
}

std::string ballastCaption(int ballast) {
    return std::string("Balastowanie: ") + (ballast == 1 ? "tak" : "nie");
}

// The terms repeat the strings of markWord and cellWord by hand, so a change to a verdict has to
// be made here as well. Five lines, with no line break after the last.
std::string markLegend() {
    return "spełnia - siła instalacyjna w granicach DSC, trajektoria i naprężenia prawidłowe;\n"
           "spełnia, <10 % - jak wyżej, lecz Tf/DSC albo kryterium naprężeń łączonych powyżej "
           "90 % granicy;\n"
           "NIE SPEŁNIA - stan trajektorii lub naprężeń niespełniony (siła, naprężenia, promień);\n"
           "brak oceny - dane niemożliwe fizycznie; przerwane - obliczenie przerwane błędem;\n"
           "bez oceny naprężeń - brak obliczeń na zakładce \"Dane wyjściowe\".";
}

Canvas sensitivityChart(const SensitivityResult& result, size_t tableIndex,
                        const FormatSettings& fs, int width, int height) {
    Canvas c;
    width = std::max(width, 0);
    height = std::max(height, 0);
    c.reset(width, height);
    c.brushColor(kPaper);
    c.fillRect(0, 0, width, height);
    c.penColor(kInk);
    c.fontSize(kTitlePx);
    c.fontBold(true);
    // Without a table or row values the canvas still has the requested size and carries the error
    // text or a general message. The return also protects the front() and back() calls further
    // down.
    if (tableIndex >= result.tables.size() || result.rowValues.empty()) {
        c.textOut(4, 4, result.error.empty() ? "Brak danych analizy." : result.error);
        return c;
    }
    const SensitivityTable& table = result.tables[tableIndex];
    const size_t rows = result.rowValues.size(), columns = result.columnValues.size();
    c.textOut(0, 0, "Siła instalacyjna Tf - " + ballastCaption(table.ballast));

    // The legend's rows under the plot: "name: value" items flowing across the width.
    const std::string colSymbol = parameterInfo(result.settings.columns.parameter).symbol;
    std::vector<std::string> items;
    for (double v : result.columnValues)
        items.push_back(formatParameterValue(v, fs));
    constexpr int kItemGap = 14, kSample = 30, kLegendLine = 16;
    // The legend is laid out before anything is plotted, because its number of lines decides where
    // the plot ends.
    const int legendLeft = 8 + textWidth(colSymbol + ":", kLabelPx) + 8;
    int legendLines = 1, x = legendLeft;
    for (const std::string& item : items) {
        const int w = kSample + 4 + textWidth(item, kLabelPx) + kItemGap;
        // An item wraps when it would cross the right edge, unless it is the first in its line,
        // where wrapping would only leave an empty line. With width 400, legendLeft 40 and items
        // of 100, three fit: the fourth would end at 440.
        if (x + w > width && x > legendLeft) {
            ++legendLines;
            x = legendLeft;
        }
        x += w;
    }
    // Counted up from the bottom edge: three lines in a height of 400 start at 350, which puts the
    // plot's bottom at 306.
    const int legendTop = height - legendLines * kLegendLine - 2;

    // The force axis spans the forces; the allowable force joins it unless it lies so far above
    // them that the lines would flatten at the bottom, and zero joins it when it is near.
    std::vector<double> forces;
    for (const SensitivityCell& cell : table.cells)
        if (hasForce(cell)) forces.push_back(cell.Tf);
    double dsc = NAN;
    // One DSC line stands for the whole table, so the last finite value among the plottable cells
    // is taken; NAN remains if there is none.
    for (const SensitivityCell& cell : table.cells)
        if (hasForce(cell) && std::isfinite(cell.DSC)) dsc = cell.DSC;
    // Keeps the list from being empty, since the iterators returned by minmax_element are
    // dereferenced right after.
    if (forces.empty()) forces.push_back(0.0);
    const auto [tMin, tMax] = std::minmax_element(forces.begin(), forces.end());
    // Copied as values because the push_back calls below may reallocate the vector and invalidate
    // tMin and tMax; the extremes are searched again once the list is complete.
    const double lowest = *tMin, highest = *tMax;
    // For forces from 200 to 300, a DSC between 100 and 600 joins the axis: at most twice the
    // highest force, and at most one range below the lowest.
    const bool dscOnAxis = std::isfinite(dsc) && dsc <= 2 * std::max(highest, 0.0) &&
                           dsc >= lowest - (highest - lowest);
    if (dscOnAxis) forces.push_back(dsc);
    // Forces of 100 to 300 bring zero onto the axis, 200 to 300 do not.
    if (lowest > 0 && lowest < 0.5 * highest) forces.push_back(0.0);
    const auto [fMin, fMax] = std::minmax_element(forces.begin(), forces.end());
    const double span = *fMax - *fMin;
    // The first and last row values are taken as the axis limits without a search, which relies on
    // the values being in ascending order.
    const double rowLo = result.rowValues.front(), rowHi = result.rowValues.back();
    // The margins hold the title and unit above, the force labels on the left, and the row labels
    // and parameter name between plot and legend. Forces from 200 to 300 ask for an axis from 196
    // to 308.
    Plot p{64,
           width - 20,
           36,
           legendTop - 44,
           axisTicks(rowLo, rowHi, 8),
           axisTicks(forceAxisFloor(*fMin, span), *fMax + 0.08 * span, 6)};
    // Too small to plot in; the picture then keeps its size and shows only the title.
    if (p.right - p.left < 30 || p.bottom - p.top < 30) return c;

    // Grid, ticks and axes.
    paintChartGrid(c, p, fs);
    c.textOut(p.left - 58, p.top - 18, "Tf [kN]");
    const std::string rowName = parameterInfo(result.settings.rows.parameter).caption;
    c.textOut((p.left + p.right - textWidth(rowName, kLabelPx)) / 2, p.bottom + 22, rowName);

    // Every line painted inside the plot, so the design point's label can keep off them.
    std::vector<Segment> lines;

    // The allowable force: a dashed line, or above the plot a note with its value.
    c.brushColor(kPaper);
    if (dscOnAxis) {
        const int y = p.Y(dsc);
        c.penColor(kInk);
        c.penWidth(1);
        c.penDashed(true);
        c.line(p.left, y, p.right + 1, y);
        // Added by hand because this line is painted before seriesBegin, where the reading back
        // starts.
        lines.push_back({p.left, y, p.right + 1, y});
        c.penDashed(false);
        const std::string t = "DSC = " + formatNumber(dsc, 2, fs) + " kN";
        const int tx = p.right - 4 - textWidth(t, kLabelPx);
        // The caption gets its white ground before the series are painted, so the curves run over
        // it and are not cut by it.
        c.fillRect(tx - 2, y - 16, tx + textWidth(t, kLabelPx) + 2, y - 2);
        c.textOut(tx, y - 16, t);
    } else if (std::isfinite(dsc)) {
        const std::string t = "DSC = " + formatNumber(dsc, 2, fs) + " kN (powyżej skali wykresu)";
        c.textOut(p.right - textWidth(t, kLabelPx), p.top - 18, t);
    }

    // One line per column value; a stopped cell breaks it.
    const size_t seriesBegin = c.ops.size();
    for (size_t col = 0; col < columns; ++col) {
        seriesPen(c, col);
        bool started = false;
        for (size_t r = 0; r < rows; ++r) {
            const SensitivityCell& cell = table.at(r, col, columns);
            if (!hasForce(cell)) {
                // The next plottable cell then starts with a move. With the third of four rows
                // stopped, rows one and two are joined and row four shows just its marker.
                started = false;
                continue;
            }
            const int xi = p.X(result.rowValues[r]), yi = p.Y(cell.Tf);
            if (started)
                c.lineTo(xi, yi);
            else
                c.moveTo(xi, yi);
            started = true;
        }
        // Markers come after the line, with a solid 1 px pen, since dashes or a wide pen would
        // blur their small outlines. The series colour stays in force.
        c.penDashed(false);
        c.penWidth(1);
        for (size_t r = 0; r < rows; ++r) {
            const SensitivityCell& cell = table.at(r, col, columns);
            if (hasForce(cell))
                marker(c, static_cast<int>(col), p.X(result.rowValues[r]), p.Y(cell.Tf));
        }
    }

    // Has to run after the last series and before the ring and its label, which must not count as
    // obstacles.
    paintedSegments(c, seriesBegin, lines);

    // The design point, ringed, on the window's own ballast.
    const SensitivityCell& design = result.design;
    if (result.isOwnBallast(tableIndex) && hasForce(design) && std::isfinite(result.currentRow)) {
        const int xd = p.X(result.currentRow), yd = p.Y(design.Tf);
        // The tolerance equals the ring's radius, so a point just past the first or last row value
        // is still ringed; farther out it is left off.
        if (xd >= p.left - 8 && xd <= p.right + 8) {
            constexpr int r = 8;
            const std::string t = "punkt projektowy: " + formatNumber(design.Tf, 2, fs) + " kN";
            const LabelPlace at = designLabelPlace(p, lines, xd, yd, r, textWidth(t, kLabelPx));
            chart::inkPen(c);
            if (at.leader) {
                // From the label to the ring, along the line to its centre.
                const double dx = at.leaderX - xd, dy = at.leaderY - yd;
                // The lower bound avoids a division by zero when the leader would start at the
                // point itself.
                const double length = std::max(std::hypot(dx, dy), 1.0);
                // Stops at the ring instead of its centre. A label end 30 px right of and 40 px
                // below the point is 50 px away, so the line ends 4.8 and 6.4 px from the centre,
                // before conversion to pixels.
                c.line(at.leaderX, at.leaderY, xd + px(dx * r / length), yd + px(dy * r / length));
            }
            c.penWidth(2);
            chart::octagon(c, xd, yd, r, 3);
            c.penWidth(1);
            c.brushColor(kPaper);
            // Covers whatever lies beneath the text, which is why the place was chosen by hidden
            // pixels.
            c.fillRect(at.box.x - 2, at.box.y, at.box.x + at.box.w + 2, at.box.y + at.box.h);
            c.textOut(at.box.x, at.box.y, t);
        }
    }

    // Legend: the column parameter's values with their lines and markers.
    c.penColor(kInk);
    c.penWidth(1);
    c.penDashed(false);
    c.fontSize(kLabelPx);
    c.fontBold(false);
    c.brushColor(kPaper);
    c.textOut(8, legendTop, colSymbol + ":");
    x = legendLeft;
    int y = legendTop;
    for (size_t i = 0; i < items.size(); ++i) {
        // Width and wrapping must match the measuring loop above; otherwise the legend would take
        // a different number of lines from those reserved for it.
        const int w = kSample + 4 + textWidth(items[i], kLabelPx) + kItemGap;
        if (x + w > width && x > legendLeft) {
            y += kLegendLine;
            x = legendLeft;
        }
        seriesPen(c, i);
        c.line(x, y + 7, x + kSample, y + 7);
        c.penDashed(false);
        c.penWidth(1);
        marker(c, static_cast<int>(i), x + kSample / 2, y + 7);
        // seriesPen and the marker left the series colour in pen and brush; the text is written in
        // ink on paper again.
        c.penColor(kInk);
        c.brushColor(kPaper);
        c.textOut(x + kSample + 4, y, items[i]);
        x += w;
    }
    return c;
}

Canvas sensitivityTablePicture(const SensitivityResult& result, size_t tableIndex,
                               const FormatSettings& fs, int width, size_t rowBegin, size_t rowEnd,
                               size_t columnBegin, size_t columnEnd) {
    Canvas c;
    width = std::max(width, 0);
    // A cell holds three text lines, force, share and verdict, plus 4 px: 40 px in all.
    constexpr int kHeading = 20, kHeader = 20, kLine = 12, kCellHeight = 3 * kLine + 4;
    constexpr int kRowHeader = 70;
    rowEnd = std::min(rowEnd, result.rowValues.size());
    columnEnd = std::min(columnEnd, result.columnValues.size());
    // The comparison comes before the subtraction because the operands are unsigned: an empty or
    // reversed range gives 0 instead of wrapping to a huge count.
    const size_t rows = rowEnd > rowBegin ? rowEnd - rowBegin : 0;
    const size_t cols = columnEnd > columnBegin ? columnEnd - columnBegin : 0;
    const int top = kHeading + kHeader;
    c.reset(width, top + static_cast<int>(rows) * kCellHeight + 2);
    c.brushColor(kPaper);
    c.fillRect(0, 0, c.width, c.height);
    // Nothing to show: a blank picture is returned, and the division by `cols` below is never
    // reached with zero.
    if (tableIndex >= result.tables.size() || rows == 0 || cols == 0) return c;
    const SensitivityTable& table = result.tables[tableIndex];
    // The full column count, needed by table.at to find a cell even when only some of the columns
    // are drawn.
    const size_t columns = result.columnValues.size();
    // A few columns keep a readable width instead of spreading over the page.
    const int cellWidth = std::min(140, (width - kRowHeader - 1) / static_cast<int>(cols));

    c.penColor(kInk);
    c.fontSize(kLabelPx);
    c.fontBold(true);
    const std::string heading =
        ballastCaption(table.ballast) +
        ";  wiersze: " + parameterInfo(result.settings.rows.parameter).symbol +
        ",  kolumny: " + parameterInfo(result.settings.columns.parameter).symbol;
    c.textOut(0, 2, heading);
    c.fontBold(false);

    // Measures with the same weight it draws in, and for kCellPx, so that font size has to be set
    // before the first call.
    const auto centred = [&](const std::string& text, int left, int w, int y, bool bold) {
        c.fontBold(bold);
        c.textOut(left + (w - textWidth(text, kCellPx, bold)) / 2, y, text);
    };
    c.fontSize(kCellPx);
    // Header: the column values over their columns.
    c.brushColor(chart::kHeaderFill);
    c.fillRect(0, kHeading, kRowHeader + static_cast<int>(cols) * cellWidth + 1, top);
    c.fillRect(0, top, kRowHeader, c.height - 1);
    c.penColor(kInk);
    centred("Tf [kN]", 0, kRowHeader, kHeading + 4, true);
    for (size_t j = 0; j < cols; ++j)
        centred(formatParameterValue(result.columnValues[columnBegin + j], fs),
                kRowHeader + static_cast<int>(j) * cellWidth, cellWidth, kHeading + 4, true);

    for (size_t i = 0; i < rows; ++i) {
        // `r` addresses the result while `i` gives the position in this picture; they differ when
        // rowBegin is not 0.
        const size_t r = rowBegin + i;
        const int y = top + static_cast<int>(i) * kCellHeight;
        c.penColor(kInk);
        c.brushColor(chart::kHeaderFill);
        centred(formatParameterValue(result.rowValues[r], fs), 0, kRowHeader,
                y + kCellHeight / 2 - 6, true);
        for (size_t j = 0; j < cols; ++j) {
            const SensitivityCell& cell = table.at(r, columnBegin + j, columns);
            const int x = kRowHeader + static_cast<int>(j) * cellWidth;
            c.brushColor(markColor(cell.mark));
            c.fillRect(x, y, x + cellWidth, y + kCellHeight);
            c.penColor(kInk);
            const CellTexts t = cellTexts(cell, fs);
            if (t.forceKnown) {
                centred(t.force, x, cellWidth, y + 2, true);
                centred(t.shareKnown ? t.share + " DSC" : t.share, x, cellWidth, y + 2 + kLine,
                        false);
            }
            // Stays on the third line even without figures above it, so verdicts line up across a
            // row. Bold picks out a failure without relying on colour.
            centred(t.verdict, x, cellWidth, y + 2 + 2 * kLine, cell.mark == SensitivityCell::Fail);
        }
    }
    // Cell borders.
    c.penColor(chart::kCellBorder);
    c.penWidth(1);
    c.penDashed(false);
    const int right = kRowHeader + static_cast<int>(cols) * cellWidth;
    // Runs to `rows` inclusive, as n rows need n + 1 lines; the columns below do the same.
    for (size_t i = 0; i <= rows; ++i) {
        const int y = top + static_cast<int>(i) * kCellHeight;
        c.line(0, y, right + 1, y);
    }
    c.line(0, kHeading, right + 1, kHeading);
    for (size_t j = 0; j <= cols; ++j) {
        const int x = kRowHeader + static_cast<int>(j) * cellWidth;
        c.line(x, kHeading, x, c.height - 1);
    }
    c.line(0, kHeading, 0, c.height - 1);
    // The design point's cell, framed, on the window's own ballast.
    const int ri = result.currentRowIndex, ci = result.currentColumnIndex;
    // The bounds are cast to int so that a negative index, meaning off the grid, compares as
    // negative and gets no frame.
    if (result.isOwnBallast(tableIndex) && ri >= static_cast<int>(rowBegin) &&
        ri < static_cast<int>(rowEnd) && ci >= static_cast<int>(columnBegin) &&
        ci < static_cast<int>(columnEnd)) {
        const int x = kRowHeader + (ci - static_cast<int>(columnBegin)) * cellWidth;
        const int y = top + (ri - static_cast<int>(rowBegin)) * kCellHeight;
        c.penColor(kInk);
        c.penWidth(3);
        // Painted last and 1 px inside the cell's edges, so the thick frame lies over the borders.
        c.moveTo(x + 1, y + 1);
        c.lineTo(x + cellWidth - 1, y + 1);
        c.lineTo(x + cellWidth - 1, y + kCellHeight - 1);
        c.lineTo(x + 1, y + kCellHeight - 1);
        c.lineTo(x + 1, y + 1);
        c.penWidth(1);
    }
    return c;
}

} // namespace kretos
