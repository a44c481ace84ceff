#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "app/cli/lab_series.h"
#include "labtest/run_reduction.h"
#include "labtest/series_summary.h"

namespace cli {

namespace {
CommandSpec MakeSpec() {
    CommandSpec spec{
        "triaxial",
        "Triaxial compression test reduction of dat files of four channels, as the Triaxial\n"
        "window's \"Go!\" does it. For each DAT file writes the plt file named as the uniaxial\n"
        "command names its own (the name without its last three characters, then plt), or\n"
        "--output for a single file, and prints peak-strength, young, poisson,\n"
        "critical-compressive, critical-extensile and message; --more adds e-tangent-50,\n"
        "poisson-tangent-50, e-secant-50, crack-damage-stress, crack-damage-ratio and\n"
        "more-message. With several files each starts with a file line, a blank line between\n"
        "them; they are reduced on all cores and printed in their order, and a file that fails\n"
        "makes the exit status 1. Every other option defaults to the window's initial text.",
        "DAT...",
        {{"diameter", "MM", "specimen diameter, mm", "30"},
         {"length", "MM", "specimen length, mm", "60"},
         {"piston", "MM", "piston diameter, mm", "50"},
         {"a", "A", "coefficient A, 10^-12 1/Pa", "66.5"},
         {"b", "B", "coefficient B", "0.856"},
         {"c", "C", "coefficient C, 10^-12 1/Pa", "-1.712"},
         {"epsl", "MPA", "threshold EPSL, MPa", "1"},
         {"freq", "HZ", "sampling frequency, Hz", "1"},
         {"load-column", "N", "item of the load channel (0 reads 0)", "1"},
         {"load-cal", "CAL", "load calibration, kN per reading", "-30"},
         {"stroke-column", "N", "item of the stroke channel", "2"},
         {"stroke-cal", "CAL", "stroke calibration, mm per reading", "-1"},
         {"radial-column", "N", "item of the radial displacement channel", "3"},
         {"radial-cal", "CAL", "radial calibration, mm per reading", "0.04"},
         {"pc-column", "N", "item of the confining-pressure channel", "4"},
         {"pc-cal", "CAL", "confining-pressure calibration, MPa per reading", "10"}}};
    for (Option& option : LabSeriesOptions("DAT")) spec.options.push_back(std::move(option));
    return spec;
}

const CommandSpec kSpec = MakeSpec();

const char* const kResultNames[] = {"peak-strength", "young", "poisson", "critical-compressive",
                                    "critical-extensile"};
}  // namespace

int RunTriaxial(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    const auto options = ReadLabSeriesOptions(kSpec, *arguments, exitCode);
    if (!options) return exitCode;
    OptionValues values(*arguments);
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
    if (values.failed()) return values.Report();
    run.fitRange = options->fitRange;
    // One file prints as it always has; in a series each block says whose it is.
    const bool several = options->inputs.size() > 1;
    return RunLabSeries(kSpec, *options, {kResultNames, labtest::TriaxialSummaryColumns(), several},
                        [&run](const std::string& input, const std::string& plotFile) {
                            labtest::TriaxialRun file = run;
                            file.datFile = input;
                            file.plotFile = plotFile;
                            return labtest::RunTriaxialTest(file);
                        });
}

}  // namespace cli
