#pragma once
// The one style of the report's and the analysis window's pictures (charts, tables, the
// profile's frame): colours, pens and font sizes, in canvas pixels.
#include <array>

#include "drawing/canvas.h"

namespace kretos::chart {

inline constexpr Rgb kInk{0, 0, 0};
inline constexpr Rgb kPaper{255, 255, 255};
inline constexpr Rgb kGrid{200, 200, 200};       // grid lines behind a chart's lines
inline constexpr Rgb kHeaderFill{235, 235, 235}; // a table's header cells
inline constexpr Rgb kCellBorder{120, 120, 120}; // a table's cell borders

inline constexpr int kTitlePx = 13;     // a 10-point font at 96 dpi, as the report's body
inline constexpr int kLabelPx = 11;     // an 8-point font
inline constexpr int kCellPx = 10;      // the text in a table's cells
inline constexpr int kLabelHeight = 14; // a line of kLabelPx text

// Line colours of a chart's series; with their markers and dashes each line stays apart in
// black and white, colour only helps.
inline constexpr std::array<Rgb, 6> kSeries = {
    {{0, 0, 0}, {0, 70, 160}, {170, 30, 30}, {0, 120, 50}, {120, 60, 150}, {150, 100, 0}}};

// A pen in ink: `width` px, solid or dashed.
inline void inkPen(Canvas& c, int width = 1, bool dashed = false) {
    c.penColor(kInk);
    c.penWidth(width);
    c.penDashed(dashed);
}

// A chart's title font (bold) or its labels' font (regular).
inline void titleFont(Canvas& c) {
    c.fontSize(kTitlePx);
    c.fontBold(true);
}
inline void labelFont(Canvas& c) {
    c.fontSize(kLabelPx);
    c.fontBold(false);
}

// An eight-sided ring around (x, y) in the current pen: `r` px from the centre to each flat
// side, the sides `half` px either side of their middle (a small marker or the design point's
// ring).
inline void octagon(Canvas& c, int x, int y, int r, int half) {
    c.moveTo(x - half, y - r);
    c.lineTo(x + half, y - r);
    c.lineTo(x + r, y - half);
    c.lineTo(x + r, y + half);
    c.lineTo(x + half, y + r);
    c.lineTo(x - half, y + r);
    c.lineTo(x - r, y + half);
    c.lineTo(x - r, y - half);
    c.lineTo(x - half, y - r);
}

} // namespace kretos::chart
