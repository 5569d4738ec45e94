#pragma once
// Round steps for the axes and scale bars of the pictures, and the plot frame, grid and axes the
// charts share.
#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace kretos {

struct FormatSettings;

// The step of 1, 2 or 5 times a power of ten nearest above `raw` (at least raw); 1 for a
// value that is not a positive finite number.
double niceStepUp(double raw);
// The step of 1, 2 or 5 times a power of ten at most `raw`; 1 as above.
double niceStepDown(double raw);

// An axis from `lo` to `hi` (either order, either may be equal) split into about `ticks`
// round steps: first and last tick enclose both values.
struct AxisTicks {
    double first = 0, last = 1, step = 1;
};
AxisTicks axisTicks(double lo, double hi, int ticks);

// The ticks first, first + step, ... up to `last` (and a millionth of a step beyond, so the end
// of a round range is kept), each computed from its index: at most `maxCount` of them, and none
// when the step is no positive finite number or too small to move values that large (then
// adding it again and again would never reach `last`).
std::vector<double> tickValues(double first, double last, double step, int maxCount = 1000);

// A chart's plot: its frame in canvas pixels and the values its edges stand for.
struct ChartPlot {
    int left, right, top, bottom;
    AxisTicks x, y;

    int X(double v) const;
    int Y(double v) const;
};

// The number of a tick with as many decimals as its step needs (never "-0").
std::string tickText(double v, double step, const FormatSettings& fs);

// The grid lines in the chart style's grey, the ticks with their numbers (label font; one wider
// than 200 px, only an absurd value, is left out) and the two axes in ink.
void paintChartGrid(Canvas& c, const ChartPlot& p, const FormatSettings& fs);

} // namespace kretos
