#include <iostream>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "uniaxial",
    "Uniaxial compression test reduction of Instron raw files, as the Instron window's \"Go!\"\n"
    "does it. For each RAW file writes the plt file that \"...\" would name (the name without\n"
    "its last three characters, then plt), or --output for a single file, and prints file,\n"
    "ucs, young, poisson, critical-compressive, critical-tensile and message, with a blank\n"
    "line between files. A file that fails gets its message and the others go on; the exit\n"
    "status is then 1.",
    "RAW...",
    {{"diameter", "MM", "specimen diameter, mm", "30"},
     {"length", "MM", "specimen length, mm", "60"},
     {"layout", "LAYOUT", "new-merlin (15 items), old-merlin (10) or bluehill (21)", "new-merlin"},
     {"output", "PLT", "plot file, only with a single RAW file", ""}}};

const char* const kResultNames[] = {"ucs", "young", "poisson", "critical-compressive",
                                    "critical-tensile"};
}  // namespace

int RunUniaxial(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    const auto& inputs = arguments->positionals();
    if (inputs.empty() || (arguments->Has("output") && inputs.size() != 1)) {
        std::cerr << "tamsu-cli uniaxial: "
                  << (inputs.empty() ? "give at least one RAW file"
                                     : "--output is allowed only with a single RAW file")
                  << "\n"
                  << Usage(kSpec);
        return 2;
    }
    OptionValues values(*arguments);
    labtest::UniaxialRun run;
    run.diameter = values.Single("diameter");
    run.length = values.Single("length");
    if (values.failed()) return values.Report();
    const std::string layout = arguments->Value("layout");
    if (layout == "new-merlin") {
        run.layout = labtest::RawLayout::NewMerlin;
    } else if (layout == "old-merlin") {
        run.layout = labtest::RawLayout::OldMerlin;
    } else if (layout == "bluehill") {
        run.layout = labtest::RawLayout::Bluehill;
    } else {
        return Fail("--layout: \"" + layout + "\" is not new-merlin, old-merlin or bluehill");
    }

    int status = 0;
    for (std::size_t f = 0; f < inputs.size(); ++f) {
        if (f > 0) std::cout << '\n';
        run.rawFile = inputs[f];
        run.plotFile = arguments->Has("output") ? arguments->Value("output")
                                                : labtest::PlotFileNameFor(inputs[f]);
        const labtest::TestRunOutcome outcome = labtest::RunUniaxialTest(run);
        PrintField("file", run.rawFile);
        // Without results the fields of the window keep what they held; nothing is printed.
        if (outcome.resultsReady) {
            for (std::size_t i = 0; i < outcome.results.size(); ++i) {
                PrintField(kResultNames[i], outcome.results[i]);
            }
        }
        PrintField("message", outcome.message);
        if (!outcome.plotWritten) status = 1;
    }
    return status;
}

}  // namespace cli
