#pragma once
// The subcommands of tamsu-cli. Each takes the words after its name and returns the exit
// status: 0 done, 1 a bad value or a failed computation, 2 a bad command line.

#include <span>
#include <string>

namespace cli {

using Words = std::span<const std::string>;

int RunSig2(Words words);
int RunSig3(Words words);
int RunQuadratic(Words words);
int RunCfai(Words words);
int RunPermeability(Words words);
int RunLeast(Words words);
int RunRma(Words words);
int RunUniaxial(Words words);
int RunTriaxial(Words words);
int RunFav(Words words);
int RunEnvelope(Words words);

}  // namespace cli
