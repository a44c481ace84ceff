#pragma once

namespace regression {

// The help text that the launcher's "Least" writes into the help box of least1.
inline constexpr const char* kLeastHelpText = "";

}  // namespace regression
