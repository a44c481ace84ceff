#pragma once
// A fresh folder under the system's temporary folder for the files a test writes, removed with
// everything in it at the end of the test, and the reading and writing of whole files.

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

namespace fs = std::filesystem;

// A fixture of the test's data folder: TAMSU_TEST_DATA, else data/ under the folder the test
// runs in (tamsu_add_test sets both).
inline fs::path Fixture(const std::string& name) {
    const char* folder = std::getenv("TAMSU_TEST_DATA");
    return fs::path(folder && *folder ? folder : "data") / name;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ScratchDir {
public:
    ScratchDir() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("tamsu_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        // A test may have taken the write permission from the folder or a folder inside it.
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(path_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
            }
        }
        fs::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

    // Copies a fixture into the folder, as `as` when given, and returns its new path.
    fs::path Copy(const std::string& fixture, const std::string& as = {}) const {
        const fs::path target = path_ / (as.empty() ? fixture : as);
        fs::copy_file(Fixture(fixture), target, fs::copy_options::overwrite_existing);
        return target;
    }

private:
    fs::path path_;
};

}  // namespace testing_support
