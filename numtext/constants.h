#pragma once
// Constants that every tool shares.

namespace numtext {

// π as every tool of the toolbox has always turned degrees into radians and areas into
// numbers: six decimals. Results depend on these digits, so they stay.
inline constexpr double kPi = 3.141593;

}  // namespace numtext
