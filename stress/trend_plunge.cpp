/*
 * Turns an axis vector of any length into the trend and plunge of its lower end. It normalises the
 * vector, flips an upward end down, reads the plunge from the vertical part and reads the trend
 * clockwise from N.
 */
#include "stress/trend_plunge.h"

#include <cmath>
#include <numbers>

#include "stress/sig3_constants.h"

namespace stress {

TrendPlunge LowerHemisphereTrendPlunge(const std::array<double, 3>& axis) {
    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    double e = axis[0] / length;
    double n = axis[1] / length;
    double v = axis[2] / length;
    if (std::fabs(v) <= sig3::kAxisThreshold) v = 0;
    if (v > 0) {  // the lower end
        e = -e;
        n = -n;
        v = -v;
    }
    constexpr double degrees = 180 / std::numbers::pi;
    const double horizontal = std::hypot(e, n);
    TrendPlunge result;
    result.plunge = std::atan2(-v, horizontal) * degrees;
    if (horizontal <= sig3::kAxisThreshold) {
        result.plunge = 90;
        return result;
    }
    double trend = std::atan2(e, n) * degrees;
    if (trend < 0) trend += 360;
    // A horizontal axis keeps the end whose trend is below 180, so an E–W axis found at 270
    // becomes 90.
    if (v == 0 && trend >= 180) trend -= 180;
    if (trend >= 360) trend -= 360;  // a hair below 0 that rounded up
    result.trend = trend;
    return result;
}

}  // namespace stress
