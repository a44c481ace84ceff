#pragma once
// The part of the loading that the straight-line fits use: from the first record past `from`
// % of the peak to the first record past `to` %, the peak being the peak load (uniaxial) or
// the peak deviator (triaxial). 40 to 60 % is the tools' own range.

#include <string>

#include "numtext/result.h"

namespace labtest {

struct FitRange {
    double from = 40;  // % of the peak
    double to = 60;    // % of the peak
};

// Fails unless 0 < from < to < 100, with a message that names the fields "Fit from" and "to".
numtext::Status CheckFitRange(const FitRange& range);

// "40 % and 60 %", as messages about the range say it.
std::string FitRangeText(const FitRange& range);

// "LO,HI" as typed on a command line or in a table cell, two numbers in % of the peak with
// 0 < LO < HI < 100. Messages name the value `name` ("--fit-range"):
//   --fit-range: "40" is not LO,HI
//   --fit-range LO: "x" is not a number
//   --fit-range: "60,40" must be LO,HI with 0 < LO < HI < 100
numtext::Result<FitRange> ReadFitRange(const std::string& text, const std::string& name);

}  // namespace labtest
