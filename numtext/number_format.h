#pragma once
// Numbers as text: the program's eleven format patterns, and the general form.
// Nothing here depends on the process locale; the decimal separator is always a point.

#include <cstdint>
#include <string>
#include <string_view>

namespace numtext {

// The value shown with one of the eleven patterns:
//   "####0.00" "###0.00" "####0.000" "####0.00000" "#0.00000" "####0.0000000"
//   "####0.00000000" "0.000e+00" "0.000E+00" "#.###" "####.####"
// A single is taken to its 7 significant digits, a double to 15, and rounding works on those
// decimal digits, half away from zero. An unset result is passed as 0. A negative value keeps
// its minus sign when its rounded digits are all zero (-0.004 gives "-0.00"); negative zero has
// none. Infinity and NaN must be caught by the caller: they give an empty text, never "inf" or
// "nan".
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);

// The general form without a pattern: 7 significant digits for a single, 15 for a double,
// fixed notation for decimal exponents from -4 up to the digit count, else "1.5E+07" style.
// Zero, also negative zero, is "0". Infinity and NaN give an empty text.
std::string NumberToText(std::int16_t value);
std::string NumberToText(float value);
std::string NumberToText(double value);

}  // namespace numtext
