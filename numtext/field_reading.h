#pragma once
// Reading a field's text as a number. Blanks around the number are ignored; accepted is an
// optional sign, digits with an optional point (".5" and "5." are numbers) and an optional
// exponent (E or e, optional sign, digits). The decimal separator is always a point, whatever
// the process locale. Text that overflows to infinity is out of range; "inf" and "nan" are not
// numbers; a number
// too small for the kind reads as zero. Texts of any length are handled.
// On failure the message names the field and quotes its text, for example
//   sigx: "abc" is not a number
//   sigx: "3.5e38" is out of range for single precision
//   sigx is empty
// (quoted as numtext::Quoted does: control characters as \xNN, a long text cut short).

#include <cstdint>
#include <string_view>

#include "numtext/result.h"

namespace numtext {

// The nearest double.
Result<double> TextToDouble(std::string_view text, std::string_view fieldName);

// The nearest single, rounded once from the decimal text.
Result<float> TextToSingle(std::string_view text, std::string_view fieldName);

// The number read as a double and rounded to the nearest whole number, halves to even
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Valid results are -32768 to 32767.
Result<std::int16_t> TextToInteger(std::string_view text, std::string_view fieldName);

// True when the text is a number by the rules above; the fast path that ReadItems shares.
// On success stores the nearest double in `value`.
bool ParseDouble(std::string_view text, double& value);
bool ParseSingle(std::string_view text, float& value);

}  // namespace numtext
