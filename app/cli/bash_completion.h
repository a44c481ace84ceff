#pragma once
// The bash completion of tamsu-cli, made from the command specs at the build. It completes the
// commands, each command's options, the values of options with fixed choices, and file names
// for an option that takes a file and for a command's input files.

#include <string>
#include <vector>

#include "app/cli/command_line.h"

namespace cli {

// Whether an option's value is a file name, by its value name (or one of its alternatives):
// "FILE", "PLT", or a name in capitals with an extension ("FILE.csv", "OUT.png").
bool TakesFile(const std::string& valueName);

// The script, to be sourced by bash; it defines the function _tamsu_cli and registers it with
// `complete -F` for tamsu-cli.
std::string BashCompletion(const std::vector<CommandSpec>& specs);

}  // namespace cli
