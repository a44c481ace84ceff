#include "labtest/plot_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace labtest {

namespace fs = std::filesystem;

namespace {

bool IsPattern(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

numtext::Failure NotWritten(const std::string& path, const std::string& why) {
    return {"The plot file " + path + " was not written (" + why +
            "); an earlier file of that name is left as it was."};
}

// A fresh file beside `target`, created exclusively so that no other file is ever reused.
std::FILE* CreateTemporary(const fs::path& target, fs::path& temporary, int& error) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = "." + target.filename().string() + ".tmp";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temporary = folder / (stem + std::to_string(attempt));
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
        error = errno;
        if (error != EEXIST) return nullptr;
    }
    return nullptr;
}

}  // namespace

numtext::Status CheckPlotFileName(const std::string& inputFile, const std::string& plotFile) {
    if (plotFile.empty() || IsPattern(plotFile)) return {};  // refused when it is written
    std::error_code ignored;
    bool same = false;
    if (fs::exists(inputFile, ignored) && fs::exists(plotFile, ignored)) {
        same = fs::equivalent(inputFile, plotFile, ignored);
    } else {
        const fs::path in = fs::weakly_canonical(fs::absolute(inputFile, ignored), ignored);
        const fs::path out = fs::weakly_canonical(fs::absolute(plotFile, ignored), ignored);
        same = in == out;
    }
    if (same) {
        return numtext::Failure{"The plot file " + plotFile +
                                " is the input file itself: choose another plot-file name. "
                                "Nothing was read or written."};
    }
    return {};
}

numtext::Status WritePlotFile(const std::string& path, std::string_view contents) {
    if (path.empty()) return numtext::Failure{"No plot file is named: no plot file was written."};
    if (IsPattern(path)) return NotWritten(path, "the name is a pattern, not a file");
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) return NotWritten(path, "the name is a folder");

    const fs::path target(path);
    fs::path temporary;
    int error = 0;
    std::FILE* file = CreateTemporary(target, temporary, error);
    if (!file) return NotWritten(path, std::strerror(error));

    bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    if (!written) error = errno;
    if (written && std::fflush(file) != 0) {
        written = false;
        error = errno;
    }
#if defined(__unix__) || defined(__APPLE__)
    if (written && ::fsync(fileno(file)) != 0) {
        written = false;
        error = errno;
    }
#endif
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        fs::remove(temporary, ignored);
        return NotWritten(path, std::strerror(error));
    }
    std::error_code renamed;
    fs::rename(temporary, target, renamed);
    if (renamed) {
        fs::remove(temporary, ignored);
        return NotWritten(path, renamed.message());
    }
    return {};
}

}  // namespace labtest
