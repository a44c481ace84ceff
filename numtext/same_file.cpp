#include "numtext/same_file.h"

#include <filesystem>
#include <system_error>

namespace numtext {

bool NameTheSameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    if (a.empty() || b.empty()) return false;
    std::error_code ignored;
    if (fs::exists(a, ignored) && fs::exists(b, ignored)) return fs::equivalent(a, b, ignored);
    const fs::path first = fs::weakly_canonical(fs::absolute(a, ignored), ignored);
    const fs::path second = fs::weakly_canonical(fs::absolute(b, ignored), ignored);
    return first == second;
}

}  // namespace numtext
