#pragma once
// Round steps for the axes and scale bars of the report's pictures.
namespace kretos {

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

} // namespace kretos
