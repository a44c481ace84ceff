#pragma once
// Shared pieces of the fuzz targets: a scratch folder of the process for the input file and
// the plot file, and the checks that every target makes of what a user would see.
//
// A check that fails aborts, so that libFuzzer keeps the input as a crash like any sanitizer
// report.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

// Stops the run with a line on stderr; libFuzzer then saves the input.
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail = {}) {
    std::fprintf(stderr, "fuzz check failed: %.*s", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) {
        std::fprintf(stderr, " [%.*s]", static_cast<int>(detail.size()), detail.data());
    }
    std::fputc('\n', stderr);
    std::abort();
}

inline void Check(bool condition, std::string_view what, std::string_view detail = {}) {
    if (!condition) Fail(what, detail);
}

// A text that a field or a plot file shows: never "inf" or "nan" in any spelling.
inline void CheckShownText(std::string_view text, std::string_view what) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    Check(lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos, what,
          text.substr(0, 200));
}

// A number shown in a field: not empty, and no "inf" or "nan".
inline void CheckShownNumber(std::string_view text, std::string_view what) {
    Check(!text.empty(), what, "empty text");
    CheckShownText(text, what);
}

inline void CheckFinite(double value, std::string_view what) {
    Check(std::isfinite(value), what, std::to_string(value));
}

// The scratch folder of this process, made under TMPDIR (or /tmp) on first use and removed
// when the process ends normally.
class ScratchFolder {
public:
    static ScratchFolder& instance() {
        static ScratchFolder folder;
        return folder;
    }

    const std::filesystem::path& path() const { return path_; }

    std::string File(std::string_view name) const { return (path_ / name).string(); }

    // Writes the bytes as the file `name` of the folder and returns its path.
    std::string Write(std::string_view name, const std::uint8_t* data, std::size_t size) const {
        const std::string file = File(name);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) Fail("cannot create the input file", file);
        const bool whole = size == 0 || std::fwrite(data, 1, size, out) == size;
        if (std::fclose(out) != 0 || !whole) Fail("cannot write the input file", file);
        return file;
    }

    // The whole file, or an empty text when it does not exist.
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void Remove(std::string_view name) const {
        std::error_code ignored;
        std::filesystem::remove(File(name), ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    ScratchFolder() {
        const char* root = std::getenv("TMPDIR");
        std::string pattern = (root != nullptr && *root != '\0') ? root : "/tmp";
        pattern += "/tamsu-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make the scratch folder", pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;
};

}  // namespace fuzz
