/*
 * Guards the plot file a run writes: it refuses a plot-file name that is the input file,
 * recognizes the tool's plot files by their first line, and decides when replacing an existing
 * file needs the user's consent. Both writers go through numtext::WriteWholeFile under the name
 * "plot file".
 */
#include "labtest/plot_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "labtest/file_names.h"
#include "numtext/same_file.h"

namespace labtest {

namespace {

// The first line of a file, from at most its first 256 bytes; empty when it cannot be read.
// Opened without blocking, so that a FIFO is not waited on.
std::string FirstLine(const std::string& path) {
    // O_CLOEXEC keeps the descriptor out of any process this one starts.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return {};
    char head[256];
    const ssize_t got = ::read(descriptor, head, sizeof head);
    ::close(descriptor);
    if (got <= 0) return {};
    const std::string text(head, static_cast<std::size_t>(got));
    // Without a newline in the head, find gives npos and the whole head is returned.
    return text.substr(0, text.find('\n'));
}

}  // namespace

numtext::Status CheckPlotFileName(const std::string& inputFile, const std::string& plotFile) {
    if (plotFile.empty() || IsFileNamePattern(plotFile)) return {};  // refused when it is written
    const bool same = numtext::NameTheSameFile(inputFile, plotFile);
    if (same) {
        return numtext::Failure{"The plot file " + plotFile +
                                " is the input file itself: choose another plot-file name. "
                                "Nothing was read or written."};
    }
    return {};
}

numtext::Status WritePlotFile(const std::string& path,
                              const std::function<void(const PlotSink&)>& print) {
    return numtext::WriteWholeFile(path, "plot file", print);
}

numtext::Status WritePlotFile(const std::string& path, std::string_view contents) {
    return numtext::WriteWholeFile(path, "plot file", contents);
}

bool IsPlotFileFirstLine(std::string_view firstLine) {
    // Trailing carriage returns and spaces are dropped, so lines ending in CRLF or padded with
    // spaces still match.
    while (!firstLine.empty() && (firstLine.back() == '\r' || firstLine.back() == ' ')) {
        firstLine.remove_suffix(1);
    }
    return firstLine == "This plt file was converted from raw file." ||
           firstLine == "Triaxial plt file created by tamsu.";
}

bool ReplacingNeedsConsent(const std::string& path) {
    std::error_code ignored;
    // The error_code overload makes an unreadable path count as no regular file instead of
    // throwing, and an empty path needs no consent.
    return !path.empty() && std::filesystem::is_regular_file(path, ignored) &&
           !IsPlotFileFirstLine(FirstLine(path));
}

}  // namespace labtest
