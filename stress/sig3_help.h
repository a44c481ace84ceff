#pragma once

namespace stress {

// The help text that the launcher's "Sig3" writes into the help box of sig3main.
inline constexpr const char* kSig3HelpText =
    "phai is measured from E (x) to N (y).\r\n"
    "\r\n"
    "theta is measured from V (upward or z) to horizontal (xy) plane.\r\n"
    "\r\n"
    "Stereo projection on lower hemisphere is shown left.\r\n"
    "\r\n"
    "Alpha is measured from E to N.";

}  // namespace stress
