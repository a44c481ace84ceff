// tamsu-cli: the headless companion of tamsu, for batch work and scripts. Each tool is a
// subcommand that prints, for each result field, its name, a tab and the text the window
// would show.

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"

namespace {

struct Subcommand {
    const char* name;
    const char* summary;
    int (*run)(cli::Words);
};

const Subcommand kSubcommands[] = {
    {"sig2", "plane stress: principal stresses and rotated components", cli::RunSig2},
    {"sig3", "three-dimensional stress: principal stresses, plot, frame transformations",
     cli::RunSig3},
    {"uniaxial", "uniaxial compression test reduction of raw files", cli::RunUniaxial},
    {"triaxial", "triaxial compression test reduction of dat files", cli::RunTriaxial},
    {"least", "least squares with standard errors", cli::RunLeast},
    {"rma", "reduced-major-axis regression of two columns", cli::RunRma},
    {"fav", "finite-element result table: ranges, colour scale and picture", cli::RunFav},
    {"envelope", "Mohr–Coulomb and Hoek–Brown envelopes of a series of tests", cli::RunEnvelope},
    {"quadratic", "roots of a x^2 + b x + c = 0", cli::RunQuadratic},
    {"cfai", "cohesion and friction angle from qu and the envelope slope", cli::RunCfai},
    {"permeability", "permeability from a steady-flow test", cli::RunPermeability},
};

void PrintUsage(std::ostream& out) {
    out << "usage: tamsu-cli COMMAND [options]\n"
           "Each command prints one line per result: its name, a tab, and the text the\n"
           "tool's window would show; with --json one JSON object per result set instead.\n"
           "'tamsu-cli COMMAND --help' tells its options.\n"
           "commands:\n";
    for (const Subcommand& command : kSubcommands) {
        std::string name = command.name;
        name.resize(14, ' ');
        out << "  " << name << command.summary << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        PrintUsage(std::cout);
        return 0;
    }
    const std::vector<std::string> words(argv + 2, argv + argc);
    for (const Subcommand& subcommand : kSubcommands) {
        if (command == subcommand.name) {
            try {
                const int status = subcommand.run(words);
                cli::FinishOutput();
                return status;
            } catch (const std::exception& error) {
                cli::FinishOutput();
                std::cerr << "tamsu-cli " << command << ": " << error.what() << "\n";
                return 1;
            }
        }
    }
    std::cerr << "tamsu-cli: unknown command '" << command << "'\n";
    PrintUsage(std::cerr);
    return 2;
}
