#pragma once
// What tamsu-cli uniaxial and triaxial share: the options of a series of test files (plot-file
// names, fit range, --more, --curves, --summary), the files reduced in parallel with their
// output in argument order, and the summary and the curves written at the end.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/picture_output.h"
#include "labtest/fit_range.h"
#include "labtest/run_reduction.h"

namespace cli {

// The options every lab-test command takes, to be put after its own.
std::vector<Option> LabSeriesOptions(const std::string& inputName);

struct LabSeriesOptionValues {
    std::vector<std::string> inputs;
    std::vector<std::string> plotFiles;  // --output, or named as "..." names them
    labtest::FitRange fitRange;
    bool more = false;
    std::optional<std::string> summary;
    std::optional<PictureRequest> curves;
};

// Reads the shared options. Returns nothing with the exit status in `exitCode`: 2 for a bad
// command line (no input, --output or --curves with several inputs, a picture name without
// .png, .svg or .pdf), 1 for a bad value (the fit range, the scale, a summary named as an
// input), each with its message.
std::optional<LabSeriesOptionValues> ReadLabSeriesOptions(const CommandSpec& spec,
                                                          const Arguments& arguments,
                                                          int& exitCode);

// How a command prints each file's results.
struct LabOutput {
    std::span<const char* const> resultNames;     // of the five results
    std::span<const char* const> summaryColumns;  // after file and message
    bool printFile = true;                        // a "file" line before each file's results
};

// Reduces one input into its plot file.
using LabRun =
    std::function<labtest::TestRunOutcome(const std::string& input, const std::string& plotFile)>;

// Runs every input on all cores, prints each file's lines in argument order (a progress line
// on a terminal's standard error for more than ten files), then writes the summary and the
// curves. Returns 1 when any file, the summary or the picture failed, else 0.
int RunLabSeries(const CommandSpec& spec, const LabSeriesOptionValues& options,
                 const LabOutput& output, const LabRun& run);

}  // namespace cli
