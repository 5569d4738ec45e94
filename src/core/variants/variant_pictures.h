#pragma once
// The comparison of variants as pictures (display lists): the variants' bore axes drawn to scale
// over each other, and the table, for the window's PNG and the report.
#include <cstddef>
#include <string>

#include "drawing/canvas.h"
#include "variants/variants.h"

namespace kretos {
struct FormatSettings;

// The colour and dash of variant `index`'s line (dash and gap lengths in px, empty for solid).
Rgb variantColor(size_t index);
const std::vector<int>& variantDashes(size_t index);

// The axes from F (distance from F to the right, level relative to F upwards) to scale, each
// variant in its own colour and dash, and a legend below. The depths are drawn at the scale of
// the distances, or at 2, 5 or 10 times it where the plot has the room (the factor is written
// above the plot), so a long flat crossing can be read.
// `width` px wide; the plot is at most `plotHeight` px high (a flat crossing is drawn lower);
// the canvas is as high as plot and legend need. A stopped variant is named in the legend
// without a line.
Canvas variantAxesPicture(const Comparison& comparison, const FormatSettings& fs, int width,
                          int plotHeight);

// Variants [first, last) of the table: the captions with their units, one column per variant,
// group headings, the most favourable value in bold on green, differing rows marked at the
// left edge, status cells coloured by the verdict. `width` px wide, as high as it needs.
Canvas comparisonTablePicture(const Comparison& comparison, size_t first, size_t last, int width);

// What the table's marks mean, one line.
std::string comparisonLegend();

} // namespace kretos
