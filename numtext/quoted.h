#pragma once
// How a message quotes a text it could not read: in double quotes, with control characters
// (the NULs and other bytes of a binary file, a tab inside a field) written as \xNN, and a
// text longer than 60 characters cut short, ending in "...". For example
//   "abc"   "\x01\x00A"   "1234...789..."

#include <string>
#include <string_view>

namespace numtext {

std::string Quoted(std::string_view text);

}  // namespace numtext
