#pragma once
// A line on standard error, rewritten in place, for long series on a terminal:
// "tamsu-cli uniaxial: 12 of 40 files reduced". While results are printed it is taken away,
// so that a terminal showing both never mixes them.

#include <cstddef>
#include <string>

namespace cli {

class ProgressLine {
public:
    // Shown only for more than ten runs, and only when standard error is a terminal.
    ProgressLine(const std::string& command, std::size_t total, const std::string& what);
    ~ProgressLine() { Hide(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void operator()(std::size_t finished) {
        finished_ = finished;
        Show();
    }
    void Hide();
    void Show();

private:
    std::string command_;
    std::size_t total_;
    std::string what_;
    bool shown_;
    std::size_t finished_ = 0;
    std::size_t width_ = 0;  // of the line on the terminal; 0 when none is
};

}  // namespace cli
