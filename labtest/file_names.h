#pragma once
// The file names that a window's fields hold before a run: a field left empty, or still holding
// a pattern such as "*.raw", names no file to read or write.

#include <string>

#include "numtext/result.h"

namespace labtest {

// True for a name with a wildcard, such as the "*.raw" that a name field shows at first.
bool IsFileNamePattern(const std::string& name);

// Fails when `name`, typed into the field that the window labels `label`, names no file; the
// message ends with `hint`, what the user should do:
//   input is empty: choose the raw file with "...".
//   input: "*.raw" is a pattern, not a file: choose the raw file with "...".
numtext::Status CheckFileNameField(const std::string& name, const std::string& label,
                                   const std::string& hint);

}  // namespace labtest
