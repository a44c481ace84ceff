#include <iostream>

#include "app/cli/command_line.h"
#include "app/cli/commands.h"
#include "regression/least_tool.h"

namespace cli {

namespace {
const CommandSpec kSpec{
    "least",
    "Unweighted least squares B = AX with standard errors on a data file (NLINE and NCOL,\n"
    "then NLINE rows of NCOL values of A and one of B). Prints x1 ... x6, err1 ... err6 and\n"
    "message as the window least1 shows them; --fixed for the \"Fixed\" notation.",
    "FILE",
    {{"fixed", "", "fixed notation ####0.00000 instead of 0.000e+00", ""}}};
}  // namespace

int RunLeast(Words words) {
    int exitCode = 0;
    const auto arguments = ParseArguments(kSpec, words, exitCode);
    if (!arguments) return exitCode;
    if (arguments->positionals().size() != 1) {
        std::cerr << "tamsu-cli least: give exactly one data FILE\n" << Usage(kSpec);
        return 2;
    }
    const regression::Notation notation =
        arguments->Has("fixed") ? regression::Notation::Fixed : regression::Notation::Exponential;
    const auto output = regression::RunLeastSquaresTool(arguments->positionals().front(), notation);
    if (output.fileProblem) return Fail(output.message);
    // A solver message without results: the fields of a fresh window stay empty.
    for (std::size_t j = 0; j < output.x.size(); ++j) {
        PrintField("x" + std::to_string(j + 1), output.x[j]);
    }
    for (std::size_t j = 0; j < output.err.size(); ++j) {
        PrintField("err" + std::to_string(j + 1), output.err[j]);
    }
    PrintField("message", output.message);
    return output.hasResults ? 0 : 1;
}

}  // namespace cli
