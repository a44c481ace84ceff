// A build tool: makes the manual page and the bash completion of tamsu-cli from commands.json.
// Usage: make_cli_docs COMMANDS.json VERSION-TEXT OUT.1 OUT-COMPLETION

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/cli/bash_completion.h"
#include "app/cli/manual_page.h"

namespace {

// Returns whether the whole text reached the file; on failure it names the path on standard error.
bool Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the stream first, so an error in the last write shows in its state before
    // that state is tested.
    out.close();
    if (out) return true;
    std::cerr << "make_cli_docs: cannot write " << path << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_cli_docs COMMANDS.json VERSION-TEXT OUT.1 OUT-COMPLETION\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto specs = cli::ParseCommandSpecs(json);
    const auto examples = cli::ParseManualExamples(json);
    // An unopened file or a failed parse of either part gives the same message and exit status 1.
    if (!in || !specs || !examples) {
        std::cerr << "make_cli_docs: cannot read " << argv[1] << "\n";
        return 1;
    }
    // The completion is written only when the manual page was, since && stops at the first
    // failure.
    const bool written = Write(argv[3], cli::ManualPage(*specs, *examples, argv[2])) &&
                         Write(argv[4], cli::BashCompletion(*specs));
    return written ? 0 : 1;
}
