#pragma once
// Round numbers for the ticks of a chart's axis, and their texts.

#include <string>
#include <vector>

namespace femview {

struct AxisTicks {
    double step = 0;             // 1, 2 or 5 times a power of ten
    std::vector<double> values;  // the multiples of step from low to high, ends included
};

// Ticks between `low` and `high` (in either order) at a round step, at least two and about
// `most` of them where the range allows. An empty or infinite range has no ticks.
AxisTicks RoundTicks(double low, double high, int most);

// The value rounded to the decimals that `step` shows (step 0.05 shows two, step 20 none), in
// the general number form: 0.1 + 0.2 shows as 0.3, never as 0.30000000000000004.
std::string RoundedText(double value, double step);

// The power of ten at or below `size`: the step of RoundedText that shows a length of `size`
// (a pixel of a picture, say) to about one digit.
double DecadeBelow(double size);

}  // namespace femview
