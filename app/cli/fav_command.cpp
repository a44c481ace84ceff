#include <iostream>

#include "app/cli/commands.h"

namespace cli {

int RunFav(Words) {
    std::cerr << "tamsu-cli: this command is not built yet\n";
    return 2;
}

}  // namespace cli
