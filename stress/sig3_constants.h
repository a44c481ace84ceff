#pragma once
// The constants of the three-dimensional stress tool. They are the program's own short
// decimal values, not full-precision ones: the displayed digits depend on them.

#include "numtext/constants.h"

namespace stress::sig3 {

inline constexpr double kPi = numtext::kPi;
inline constexpr double kRightAngle = 1.5708;  // radians
inline constexpr double kDegreesPerRadian = 57.2958;
inline constexpr double kFixedRotationAngle = 0.785398;  // radians, for equal diagonal elements

inline constexpr int kOrder = 3;
inline constexpr int kRotationLimit = 100;
inline constexpr double kConvergenceTolerance = 1e-05;  // on the largest off-diagonal magnitude
inline constexpr double kEqualDiagonal = 1e-10;
inline constexpr double kAxisThreshold = 1e-06;  // a direction component at or below is zero
inline constexpr double kMinimumSearchStart = 1e30;

}  // namespace stress::sig3
