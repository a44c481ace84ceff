#pragma once
// The subcommands of tamsu-cli. The dispatcher has parsed the words after the command's name
// by its spec (commands.json); each returns the exit status: 0 done, 1 a bad value or a failed
// computation, 2 a bad command line.

#include "app/cli/command_line.h"

namespace cli {

int RunSig2(const CommandSpec& spec, const Arguments& arguments);
int RunSig3(const CommandSpec& spec, const Arguments& arguments);
int RunQuadratic(const CommandSpec& spec, const Arguments& arguments);
int RunCfai(const CommandSpec& spec, const Arguments& arguments);
int RunPermeability(const CommandSpec& spec, const Arguments& arguments);
int RunLeast(const CommandSpec& spec, const Arguments& arguments);
int RunRma(const CommandSpec& spec, const Arguments& arguments);
int RunUniaxial(const CommandSpec& spec, const Arguments& arguments);
int RunTriaxial(const CommandSpec& spec, const Arguments& arguments);
int RunFav(const CommandSpec& spec, const Arguments& arguments);
int RunEnvelope(const CommandSpec& spec, const Arguments& arguments);
int RunSeries(const CommandSpec& spec, const Arguments& arguments);

}  // namespace cli
