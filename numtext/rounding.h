#pragma once
// Rounding to a whole number, done by hand so that the floating-point rounding mode plays no
// part (std::lrint and std::nearbyint follow it).

#include <cmath>

namespace numtext {

// The nearest whole number, a value exactly halfway going to the even neighbour: 2.5 gives 2,
// 3.5 gives 4, -2.5 gives -2. Infinity and NaN come back as they are.
inline double RoundHalfToEven(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole;
}

}  // namespace numtext
