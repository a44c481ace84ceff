/*
 * Draws and erases a one-line progress count on standard error.
 */
#include "app/cli/progress_line.h"

#include <unistd.h>

#include <iostream>

namespace cli {

ProgressLine::ProgressLine(const std::string& command, std::size_t total, const std::string& what)
    : command_(command),
      total_(total),
      what_(what),
      shown_(total > 10 && ::isatty(STDERR_FILENO)) {}

void ProgressLine::Hide() {
    // Spaces as wide as the last line wipe it, and the second carriage return puts the cursor back
    // at its start.
    if (shown_ && width_ > 0) std::cerr << '\r' << std::string(width_, ' ') << '\r' << std::flush;
    width_ = 0;
}

void ProgressLine::Show() {
    if (!shown_) return;
    // Results already printed go out before the line is drawn after them.
    std::cout << std::flush;
    const std::string line = "tamsu-cli " + command_ + ": " + std::to_string(finished_) + " of " +
                             std::to_string(total_) + " " + what_;
    width_ = line.size();
    std::cerr << '\r' << line << std::flush;
}

}  // namespace cli
