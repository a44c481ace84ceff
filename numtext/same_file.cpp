#include "numtext/same_file.h"

#include <filesystem>
#include <system_error>

namespace numtext {

bool NameTheSameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    if (a.empty() || b.empty()) return false;
    std::error_code ignored;
    if (fs::exists(a, ignored) && fs::exists(b, ignored)) return fs::equivalent(a, b, ignored);
    // A name the system cannot resolve (longer than it allows) compares as it is spelled.
    const auto resolved = [](const std::string& name) {
        std::error_code error;
        fs::path path = fs::weakly_canonical(fs::absolute(name, error), error);
        return error ? fs::absolute(name, error).lexically_normal() : path;
    };
    const fs::path first = resolved(a);
    const fs::path second = resolved(b);
    return first == second;
}

}  // namespace numtext
