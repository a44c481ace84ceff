/*
 * Runs the triaxial command. A guessed-profile answer may end it first; otherwise the option
 * values and profile reader are read once into a template run. RunLabSeries then reduces one input
 * file at a time, and each file gets a copy of that run with its own data file, plot file and
 * profile filled in.
 */
#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/lab_series.h"
#include "labtest/run_reduction.h"
#include "labtest/series_summary.h"

namespace cli {

namespace {
const char* const kResultNames[] = {"peak-strength", "young", "poisson", "critical-compressive",
                                    "critical-extensile"};
}  // namespace

int RunTriaxial(const CommandSpec& spec, const Arguments& arguments) {
    // When PrintGuessedProfile gives a status, the command ends with it and reduces nothing.
    if (const auto guessed = PrintGuessedProfile(arguments, labtest::TestKind::Triaxial)) {
        return *guessed;
    }
    const auto readRun = [&arguments](
                             OptionValues& values,
                             const labtest::FitRange& fitRange) -> numtext::Result<LabRun> {
        labtest::TriaxialRun run;
        labtest::TriaxialSettings& s = run.settings;
        s.diameter = values.Double("diameter");
        s.length = values.Double("length");
        s.pistonDiameter = values.Double("piston");
        s.a = values.Double("a");
        s.b = values.Single("b");
        s.c = values.Double("c");
        s.epsl = values.Double("epsl");
        s.frequency = values.Single("freq");
        s.load = {values.Single("load-column"), values.Single("load-cal")};
        s.stroke = {values.Single("stroke-column"), values.Single("stroke-cal")};
        s.radial = {values.Single("radial-column"), values.Single("radial-cal")};
        s.confining = {values.Single("pc-column"), values.Single("pc-cal")};
        run.fitRange = fitRange;
        const auto profileOf = ReadProfileOptions(arguments, labtest::TestKind::Triaxial);
        // A bad profile option fails the whole command before any file is read.
        if (!profileOf) return numtext::Failure{profileOf.error()};
        return LabRun(
            [run, profileOf = *profileOf](const std::string& input, const std::string& plotFile) {
                // The captured run is copied for each file, so one file's names and profile never
                // carry into the next.
                labtest::TriaxialRun file = run;
                file.datFile = input;
                file.plotFile = plotFile;
                const auto profile = profileOf(input);
                // When no profile can be had for this input, only this file's run fails.
                if (!profile) return FailedRun(profile.error());
                file.profile = *profile;
                return labtest::RunTriaxialTest(file);
            });
    };
    // One file prints as it always has; in a series each block says whose it is.
    return RunLabSeries(spec, arguments,
                        {kResultNames, labtest::TriaxialSummaryColumns(), /*fileLineForOne=*/false},
                        readRun);
}

}  // namespace cli
