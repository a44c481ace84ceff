/*
 * Runs the uniaxial command in the same shape as the triaxial one. A guessed profile may answer
 * first; otherwise one run is built from the specimen size, fit range, layout and profile options.
 * RunLabSeries reduces that run once per input file, with the five results named below.
 */
#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/lab_series.h"
#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"
#include "labtest/series_summary.h"

namespace cli {

namespace {
const char* const kResultNames[] = {"ucs", "young", "poisson", "critical-compressive",
                                    "critical-tensile"};
}  // namespace

int RunUniaxial(const CommandSpec& spec, const Arguments& arguments) {
    if (const auto guessed = PrintGuessedProfile(arguments, labtest::TestKind::Uniaxial)) {
        return *guessed;
    }
    const auto readRun = [&arguments](
                             OptionValues& values,
                             const labtest::FitRange& fitRange) -> numtext::Result<LabRun> {
        labtest::UniaxialRun run;
        run.diameter = values.Single("diameter");
        run.length = values.Single("length");
        run.fitRange = fitRange;
        const std::string layout = arguments.Value("layout");
        const auto known = labtest::LayoutNamed(layout);
        // An unknown layout word fails before any file is read, and the message lists the three
        // accepted names.
        if (!known) {
            return numtext::Failure{"--layout: \"" + layout +
                                    "\" is not new-merlin, old-merlin or bluehill"};
        }
        run.layout = *known;
        const auto profileOf = ReadProfileOptions(arguments, labtest::TestKind::Uniaxial);
        if (!profileOf) return numtext::Failure{profileOf.error()};
        return LabRun(
            [run, profileOf = *profileOf](const std::string& input, const std::string& plotFile) {
                // Each file works on its own copy of the captured run, with its own raw file, plot
                // file and profile.
                labtest::UniaxialRun file = run;
                file.rawFile = input;
                file.plotFile = plotFile;
                const auto profile = profileOf(input);
                if (!profile) return FailedRun(profile.error());
                file.profile = *profile;
                return labtest::RunUniaxialTest(file);
            });
    };
    return RunLabSeries(spec, arguments, {kResultNames, labtest::UniaxialSummaryColumns()},
                        readRun);
}

}  // namespace cli
