#pragma once
// The plot-file columns shown with the fixed patterns "####0.00", "####0.0000000" and
// "####0.00000000": exactly the text of numtext::FormatNumber, found with integer arithmetic
// for the values a plot file holds. A value whose rounding could depend on the decimal digits
// FormatNumber starts from (a near-tie, a magnitude the shortcut does not cover) is handed to
// FormatNumber itself, so the text never differs.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace labtest {

// Receives the text of a plot file part by part.
using PlotSink = std::function<void(std::string_view)>;

// Plot-file lines are printed in blocks of this many before they join the file's text.
inline constexpr std::size_t kPlotBlockLines = 512;

class PlotNumber {
public:
    // `decimals` is the count of 0 placeholders after the point (0 to 9). The view stays valid
    // until the next call.
    std::string_view Format(double value, int decimals);  // 15 significant digits
    std::string_view Format(float value, int decimals);   // 7 significant digits

private:
    std::string_view Fallback(double value, int decimals);
    std::string_view Fallback(float value, int decimals);
    std::string_view Digits(bool negative, unsigned long long scaled, int decimals);

    char buffer_[48];
    std::string fallback_;
};

}  // namespace labtest
