#pragma once
// What tamsu-cli uniaxial and triaxial share: the options of a series of test files (plot-file
// names, fit range, --more, --curves, --summary: "lab series" in commands.json), the files
// reduced in parallel with their output in argument order, and the summary and the curves
// written at the end.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/cli/command_line.h"
#include "labtest/fit_range.h"
#include "labtest/import_profile.h"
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

// The profile each input is read through, from --profile FILE.json|NAME|auto and --columns:
// none when neither is given (the legacy layout); with "auto" the one its header row
// proposes, or a failure that names the columns it could not place.
using ProfileOfInput =
    std::function<numtext::Result<std::optional<labtest::ImportProfile>>(const std::string& input)>;

// Reads --profile and --columns for a test; fails for both given, a profile that can't be
// read or is another test's, and a bad column map. NAME is a profile saved by the windows:
// NAME.json in profiles/ under the application's data folder.
numtext::Result<ProfileOfInput> ReadProfileOptions(const Arguments& arguments,
                                                   labtest::TestKind test);

// With --guess-profile FILE: prints the profile that FILE's header row proposes, as JSON, and
// returns the exit status: 0, or 1 when a column could not be placed (the message on standard
// error names them) or the file can't be read. Without it returns nothing.
std::optional<int> PrintGuessedProfile(const Arguments& arguments, labtest::TestKind test);

// Where the windows keep their saved profiles, one NAME.json each.
std::string ProfilesFolder();

// The run of a file whose profile could not be found: its message, and no results.
labtest::TestRunOutcome FailedRun(std::string message);

}  // namespace cli
