#pragma once
// Whether two names reach one file, so that an output never overwrites an input.

#include <string>

namespace numtext {

// True when `a` and `b` name the same file: the same path in another spelling, or a second
// name (a hard link) of an existing file. Names that lead nowhere compare by their absolute,
// normalised paths.
bool NameTheSameFile(const std::string& a, const std::string& b);

}  // namespace numtext
