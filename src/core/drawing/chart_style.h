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

// The pictures drawn to scale (the site profile, the pilot hole over its design): what each line
// is, whichever picture shows it.
inline constexpr Rgb kGround{140, 90, 40};          // the surveyed ground
inline constexpr Rgb kWater{70, 130, 220};          // the water level
inline constexpr Rgb kWaterFill{190, 215, 245};     // the water's hatching
inline constexpr Rgb kBoreAxis{200, 0, 0};          // the bore's axis in the site profile
inline constexpr Rgb kPipeOutline{60, 60, 60};      // the pipe's crown and invert
inline constexpr Rgb kRequiredCover{0, 140, 60};    // the line the crown must stay under
inline constexpr Rgb kAboveGround{230, 0, 0};       // the crown above the ground, a failing joint
inline constexpr Rgb kProbe{0, 0, 200};             // the probe's line
inline constexpr Rgb kScaleGrid{225, 225, 225};     // the elevation grid of a to-scale picture
inline constexpr Rgb kDesignAxis{40, 90, 200};      // the design under a drilled hole
inline constexpr Rgb kToleranceBand{140, 160, 220}; // the tolerance around the design
inline constexpr Rgb kFail{210, 0, 0};              // what fails its check in the pilot's picture

// Cells of the tables of the report and of the analysis windows.
inline constexpr Rgb kFailedRow{255, 210, 210};   // a row that fails its check
inline constexpr Rgb kWarnedCell{255, 240, 180};  // a value to look at (outside the tolerance)
inline constexpr Rgb kOutsideCell{255, 225, 150}; // a point outside the bore, kept out
inline constexpr Rgb kBestCell{200, 235, 200};    // the most favourable of the variants
inline constexpr Rgb kPassCell{215, 240, 215};    // a verdict that passes
inline constexpr Rgb kFailCell{245, 205, 205};    // a verdict that fails
inline constexpr Rgb kNoVerdictCell{225, 225, 225};
inline constexpr Rgb kGroupFill{225, 230, 240}; // a group's heading across a table
inline constexpr Rgb kDiffersInk{180, 90, 0};   // a row whose values differ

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
