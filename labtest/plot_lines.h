#pragma once
// The number lines of the plot files: numbers in 14-column print zones, each shown with a
// fixed pattern "####0." and up to 9 zeros. The text is exactly what numtext::PrintLine prints
// for the texts of numtext::FormatNumber, found with integer arithmetic and written straight
// into one buffer, since a plot file holds hundreds of thousands of numbers. A value whose
// rounding could depend on the decimal digits FormatNumber starts from (a near-tie, a
// magnitude the shortcut does not cover) is handed to FormatNumber itself, so the text never
// differs.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "labtest/plot_file.h"
#include "numtext/print_line.h"

namespace labtest {

class PlotLines {
public:
    // Prints `value` with `decimals` 0 placeholders after the point (0 to 9), then the
    // separator. A double is shown from its 15 significant digits, a single from its 7.
    PlotLines& Print(double value, int decimals, numtext::Separator separator);
    PlotLines& Print(float value, int decimals, numtext::Separator separator);

    // Everything printed since the last Clear.
    std::string_view text() const { return std::string_view(buffer_.data(), size_); }
    // Forgets the text; the next number starts a line.
    void Clear() { size_ = lineStart_ = 0; }

private:
    // A place for at least `bytes` more characters at the end of the text.
    char* Room(std::size_t bytes) {
        if (buffer_.size() - size_ < bytes) Grow(bytes);
        return buffer_.data() + size_;
    }
    void Grow(std::size_t bytes);
    // Appends the text of FormatNumber; returns its end.
    char* PutFormatted(const std::string& text);
    void Separate(char* end, numtext::Separator separator);

    std::string buffer_;
    std::size_t size_ = 0;
    std::size_t lineStart_ = 0;
};

// Prints lines `first` to `end` - 1, each by `printLine(lines, index)`, and hands them to
// `sink` in blocks that stay in the cache. The second half of a long file is printed on a
// second thread meanwhile, so that it is ready when the first has been handed on.
void PrintPlotLines(std::size_t first, std::size_t end,
                    const std::function<void(PlotLines&, std::size_t)>& printLine,
                    const PlotSink& sink);

}  // namespace labtest
