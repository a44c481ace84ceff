#pragma once
// What tamsu-cli uniaxial and triaxial share: the options of a series of test files (plot-file
// names, fit range, --more, --curves, --summary: "lab series" in commands.json), the files
// reduced in parallel with their output in argument order, and the summary and the curves
// written at the end.

#include <functional>
#include <span>
#include <string>

#include "app/cli/command_line.h"
#include "labtest/fit_range.h"
#include "labtest/run_reduction.h"
#include "numtext/result.h"

namespace cli {

// How a command prints each file's results.
struct LabOutput {
    std::span<const char* const> resultNames;     // of the five results
    std::span<const char* const> summaryColumns;  // after file and message
    bool fileLineForOne = true;  // a "file" line before the results of a single file too
};

// Reduces one input into its plot file.
using LabRun =
    std::function<labtest::TestRunOutcome(const std::string& input, const std::string& plotFile)>;

// Reads the command's own options into the run of a file, with the series' fit range. A bad
// number is kept in `values`; another bad value is the failure, its message naming the option.
using LabRunReader =
    std::function<numtext::Result<LabRun>(OptionValues& values, const labtest::FitRange&)>;

// Reads the shared options, then the command's own through `readRun`; runs every input on all
// cores, prints each file's lines in argument order (a progress line on a terminal's standard
// error for more than ten files), then writes the summary and the curves. A bad command line
// (no input, --output or --curves with several inputs, a picture name without .png, .svg or
// .pdf) gives its message and exit status 2, a bad value (the fit range, the scale, a summary
// named as an input, the command's own) its message and 1. Otherwise returns 1 when any file,
// the summary or the picture failed, else 0.
int RunLabSeries(const CommandSpec& spec, const Arguments& arguments, const LabOutput& output,
                 const LabRunReader& readRun);

}  // namespace cli
