#include <iostream>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "labtest/run_reduction.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "triaxial",
    "Triaxial compression test reduction of a dat file of four channels, as the Triaxial\n"
    "window's \"Go!\" does it. Writes the plot file --output (required) and prints\n"
    "peak-strength, young, poisson, critical-compressive, critical-extensile and message.\n"
    "Every other option defaults to the window's initial text.",
    "DAT",
    {{"output", "PLT", "plot file to write", ""},
     {"diameter", "MM", "specimen diameter, mm", "30"},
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

const char* const kResultNames[] = {"peak-strength", "young", "poisson", "critical-compressive",
                                    "critical-extensile"};
}  // namespace

int RunTriaxial(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    if (arguments->positionals().size() != 1 || !arguments->Has("output")) {
        std::cerr << "tamsu-cli triaxial: give one DAT file and --output PLT\n" << Usage(kSpec);
        return 2;
    }
    OptionValues values(*arguments);
    labtest::TriaxialRun run;
    run.datFile = arguments->positionals().front();
    run.plotFile = arguments->Value("output");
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

    const labtest::TestRunOutcome outcome = labtest::RunTriaxialTest(run);
    if (outcome.resultsReady) {
        for (std::size_t i = 0; i < outcome.results.size(); ++i) {
            PrintField(kResultNames[i], outcome.results[i]);
        }
    }
    PrintField("message", outcome.message);
    return outcome.plotWritten ? 0 : 1;
}

}  // namespace cli
