#pragma once

namespace stress {

// The help text that the launcher's "Sig3" writes into the help box of sig3main.
inline constexpr const char* kSig3HelpText = "";

}  // namespace stress
