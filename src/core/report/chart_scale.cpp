/*
 * Rounds raw steps to 1, 2 or 5 times a power of ten; axisTicks gets its step this way and moves
 * both ends outwards to multiples of it.
 */
#include "report/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace kretos {
namespace {

bool usable(double v) {
    return std::isfinite(v) && v > 0.0;
}

} // namespace

double niceStepUp(double raw) {
    if (!usable(raw)) return 1.0;
    // For 37 the power is 10 and m is 3.7, so the step becomes 50; niceStepDown makes 20 of it.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / power;
    const double step = (m <= 1.0 ? 1.0 : m <= 2.0 ? 2.0 : m <= 5.0 ? 5.0 : 10.0) * power;
    return usable(step) ? step : 1.0;
}

double niceStepDown(double raw) {
    if (!usable(raw)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / power;
    const double step = (m >= 5.0 ? 5.0 : m >= 2.0 ? 2.0 : 1.0) * power;
    return usable(step) ? step : 1.0;
}

AxisTicks axisTicks(double lo, double hi, int ticks) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {};
    if (lo > hi) std::swap(lo, hi);
    // Two values of 50 give step 5 and an axis from 50 to 55. The minimum of 1.0 keeps the step
    // above zero when the value is 0.
    if (hi - lo <= 0.0) {
        // One value: an axis of one step around it.
        const double step = niceStepUp(std::max(std::fabs(lo), 1.0) / 10.0);
        return {std::floor(lo / step) * step, std::floor(lo / step) * step + step, step};
    }
    const double step = niceStepUp((hi - lo) / std::max(ticks, 1));
    AxisTicks a{std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
    if (!(a.last > a.first) || !std::isfinite(a.first) || !std::isfinite(a.last)) return {};
    return a;
}

} // namespace kretos
