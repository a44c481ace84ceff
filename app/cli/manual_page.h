#pragma once
// The manual page of tamsu-cli, tamsu-cli(1) in roff, made from the command specs at the build:
// NAME, SYNOPSIS, DESCRIPTION, COMMANDS with a subsection for each command and all its
// options, COMMON OPTIONS, EXIT STATUS, FILES and EXAMPLES.

#include <string>
#include <string_view>
#include <vector>

#include "app/cli/command_line.h"
#include "numtext/result.h"

namespace cli {

// A command line of the EXAMPLES section and what it does.
struct ManualExample {
    std::string command;  // "tamsu-cli sig2 --sigx 10 --sigy 5 --tauxy 2"
    std::string does;
};

// The "examples" of a commands.json: a list of {"command", "does"}.
numtext::Result<std::vector<ManualExample>> ParseManualExamples(std::string_view json);

// `versionText` goes into the page's title line ("tamsu 0.1 (648d369)"). Every text is escaped
// for roff, so that help lines beginning with a dot or a quote, backslashes and hyphens come
// out as written.
std::string ManualPage(const std::vector<CommandSpec>& specs,
                       const std::vector<ManualExample>& examples, std::string_view versionText);

}  // namespace cli
