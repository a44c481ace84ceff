/*
 * Picks round tick steps and positions for a chart axis, and formats tick values to the decimals
 * their step shows, measuring each step with DecadeBelow.
 */
#include "femview/axis_ticks.h"

#include <algorithm>
#include <cmath>

#include "numtext/number_format.h"

namespace femview {

AxisTicks RoundTicks(double low, double high, int most) {
    AxisTicks ticks;
    if (low > high) std::swap(low, high);
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span) || most < 2) return ticks;
    // The smallest round step that gives at most `most` intervals.
    const double rough = span / most;
    const double decade = DecadeBelow(rough);
    // Span 37 with most 5 gives rough 7.4 and decade 1; 1, 2 and 5 fall short, so the step is 10
    // and the ticks are 0, 10, 20, 30.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        ticks.step = factor * decade;
        if (ticks.step >= rough) break;
    }
    // The 1e-9 slack keeps ends that are multiples up to rounding: 0.3 ÷ 0.1 is
    // 2.9999999999999996, which floors to 2 without it.
    const double first = std::ceil(low / ticks.step - 1e-9);
    const double last = std::floor(high / ticks.step + 1e-9);
    for (double k = first; k <= last; ++k) ticks.values.push_back(k * ticks.step);
    return ticks;
}

double DecadeBelow(double size) {
    if (!(size > 0) || !std::isfinite(size)) return 1.0;
    return std::pow(10.0, std::floor(std::log10(size)));
}

std::string RoundedText(double value, double step) {
    const double decade = DecadeBelow(step);
    const int decimals = std::max(0, -static_cast<int>(std::lround(std::log10(decade))));
    const double scale = std::pow(10.0, decimals);
    double rounded = decimals > 0 ? std::round(value * scale) / scale : value;
    if (decimals == 0 && std::abs(value) < 1e15) rounded = std::round(value / decade) * decade;
    // -0.0 compares equal to 0.0, so a negative zero prints as 0.
    return numtext::NumberToText(rounded == 0.0 ? 0.0 : rounded);
}

}  // namespace femview
