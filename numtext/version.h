#pragma once
// Which build this is: "tamsu 0.1", and for a build from a git checkout also the commit as git
// described it when the build was configured, "tamsu 0.1 (648d369)". Both programs print it
// for --version, the About window shows it and reports name it.

#include <string_view>

namespace numtext {

std::string_view VersionText();

}  // namespace numtext
