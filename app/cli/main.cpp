// tamsu-cli: the headless companion of tamsu, for batch work and scripts. Each tool is a
// subcommand that prints, for each result field, its name, a tab and the text the window
// would show. The subcommands' names, help and options are data: commands.json.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "numtext/version.h"
#include "numtext/whole_file.h"

namespace {

struct Subcommand {
    const char* name;
    int (*run)(const cli::CommandSpec&, const cli::Arguments&);
};

const Subcommand kSubcommands[] = {
    {"sig2", cli::RunSig2},         {"sig3", cli::RunSig3},
    {"uniaxial", cli::RunUniaxial}, {"triaxial", cli::RunTriaxial},
    {"least", cli::RunLeast},       {"rma", cli::RunRma},
    {"fav", cli::RunFav},           {"envelope", cli::RunEnvelope},
    {"series", cli::RunSeries},     {"quadratic", cli::RunQuadratic},
    {"cfai", cli::RunCfai},         {"permeability", cli::RunPermeability},
};

void PrintUsage(std::ostream& out, const std::vector<cli::CommandSpec>& specs) {
    out << "usage: tamsu-cli COMMAND [options]\n"
           "Each command prints one line per result: its name, a tab, and the text the\n"
           "tool's window would show; with --json one JSON object per result set instead.\n"
           "'tamsu-cli COMMAND --help' tells its options; 'tamsu-cli --version' which build\n"
           "this is.\n"
           "commands:\n";
    for (const cli::CommandSpec& spec : specs) {
        std::string name = spec.name;
        name.resize(14, ' ');
        out << "  " << name << spec.summary << "\n";
    }
}

// Parses the words by the command's spec and runs it; --help and a bad command line end here.
int Run(const cli::CommandSpec& spec, const Subcommand& subcommand,
        const std::vector<std::string>& words) {
    int exitCode = 0;
    const auto arguments = cli::ParseArguments(spec, words, exitCode);
    if (!arguments) return exitCode;
    return subcommand.run(spec, *arguments);
}

}  // namespace

int main(int argc, char** argv) {
    // An interrupted batch leaves no half-written file behind.
    numtext::RemoveTemporaryFilesOnSignals();
    const auto specs = cli::LoadCommandSpecs();
    if (!specs) return cli::Fail("tamsu-cli: " + specs.error());
    if (argc < 2) {
        PrintUsage(std::cerr, *specs);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        PrintUsage(std::cout, *specs);
        return 0;
    }
    if (command == "--version") {
        std::cout << numtext::VersionText() << "\n";
        return 0;
    }
    const std::vector<std::string> words(argv + 2, argv + argc);
    const auto spec = std::find_if(specs->begin(), specs->end(),
                                   [&](const cli::CommandSpec& s) { return s.name == command; });
    const auto subcommand = std::find_if(std::begin(kSubcommands), std::end(kSubcommands),
                                         [&](const Subcommand& s) { return s.name == command; });
    if (spec == specs->end() || subcommand == std::end(kSubcommands)) {
        std::cerr << "tamsu-cli: unknown command '" << command << "'\n";
        PrintUsage(std::cerr, *specs);
        return 2;
    }
    try {
        const int status = Run(*spec, *subcommand, words);
        cli::FinishOutput();
        return status;
    } catch (const std::exception& error) {
        cli::Fail("tamsu-cli " + command + ": " + error.what());
        cli::FinishOutput();
        return 1;
    }
}
