#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/lab_series.h"
#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"
#include "labtest/series_summary.h"

namespace cli {

namespace {
CommandSpec MakeSpec() {
    CommandSpec spec{
        "uniaxial",
        "Uniaxial compression test reduction of Instron raw files, as the Instron window's "
        "\"Go!\"\n"
        "does it. For each RAW file writes the plt file that \"...\" would name (the name without\n"
        "its last three characters, then plt), or --output for a single file, and prints file,\n"
        "ucs, young, poisson, critical-compressive, critical-tensile and message, with a blank\n"
        "line between files; --more adds e-tangent-50, poisson-tangent-50, e-secant-50,\n"
        "crack-damage-stress, crack-damage-ratio and more-message. The files are reduced on all\n"
        "cores and printed in their order. A file that fails gets its message and the others go\n"
        "on; the exit status is then 1.",
        "RAW...",
        {{"diameter", "MM", "specimen diameter, mm", "30"},
         {"length", "MM", "specimen length, mm", "60"},
         {"layout", "LAYOUT", "new-merlin (15 items), old-merlin (10) or bluehill (21)",
          "new-merlin"}}};
    for (Option& option : LabSeriesOptions("RAW")) spec.options.push_back(std::move(option));
    return spec;
}

const CommandSpec kSpec = MakeSpec();

const char* const kResultNames[] = {"ucs", "young", "poisson", "critical-compressive",
                                    "critical-tensile"};
}  // namespace

int RunUniaxial(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    const auto options = ReadLabSeriesOptions(kSpec, *arguments, exitCode);
    if (!options) return exitCode;
    OptionValues values(*arguments);
    labtest::UniaxialRun run;
    run.diameter = values.Single("diameter");
    run.length = values.Single("length");
    if (values.failed()) return values.Report();
    const std::string layout = arguments->Value("layout");
    const auto known = labtest::LayoutNamed(layout);
    if (!known)
        return Fail("--layout: \"" + layout + "\" is not new-merlin, old-merlin or bluehill");
    run.layout = *known;
    run.fitRange = options->fitRange;
    return RunLabSeries(kSpec, *options, {kResultNames, labtest::UniaxialSummaryColumns()},
                        [&run](const std::string& input, const std::string& plotFile) {
                            labtest::UniaxialRun file = run;
                            file.rawFile = input;
                            file.plotFile = plotFile;
                            return labtest::RunUniaxialTest(file);
                        });
}

}  // namespace cli
