#include "labtest/plot_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "labtest/file_names.h"
#include "numtext/same_file.h"

namespace labtest {

namespace fs = std::filesystem;

namespace {

numtext::Failure NotWrittenFailure(const std::string& what, const std::string& path,
                                   const std::string& why) {
    return {"The " + what + " " + path + " was not written (" + why +
            "); an earlier file of that name is left as it was."};
}

// A fresh file beside `target`, created exclusively so that no other file is ever reused.
std::FILE* CreateTemporary(const fs::path& target, fs::path& temporary, int& error) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string stem = ".";
    stem += target.filename().string();
    stem += ".tmp";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temporary = folder / (stem + std::to_string(attempt));
        if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
        error = errno;
        if (error != EEXIST) return nullptr;
    }
    return nullptr;
}

// A file written through a temporary file in the same folder, which is renamed over the
// target only by Commit, once every part has been written. Without Commit, or when anything
// failed, the temporary file is removed and an earlier file of that name stays as it was.
// Messages call the file by `what` ("plot file").
class WholeFileWriter {
public:
    explicit WholeFileWriter(std::string what) : what_(std::move(what)) {}
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;
    ~WholeFileWriter();

    // Fails for an empty name, a pattern such as "*.plt", a folder, or a folder that cannot
    // be written; the message names the file and says the earlier file is kept.
    numtext::Status Open(const std::string& path);
    // Appends text; a failure is kept and reported by Commit.
    void Write(std::string_view text);
    numtext::Status Commit();

private:
    numtext::Failure NotWritten(const std::string& why) const {
        return NotWrittenFailure(what_, path_, why);
    }

    std::string what_;
    std::string path_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    numtext::Status failure_;
};

}  // namespace

numtext::Status CheckPlotFileName(const std::string& inputFile, const std::string& plotFile) {
    if (plotFile.empty() || IsFileNamePattern(plotFile)) return {};  // refused when it is written
    const bool same = numtext::NameTheSameFile(inputFile, plotFile);
    if (same) {
        return numtext::Failure{"The plot file " + plotFile +
                                " is the input file itself: choose another plot-file name. "
                                "Nothing was read or written."};
    }
    return {};
}

WholeFileWriter::~WholeFileWriter() {
    if (file_) std::fclose(file_);
    if (!temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }
}

numtext::Status WholeFileWriter::Open(const std::string& path) {
    path_ = path;
    if (path.empty()) {
        return failure_ =
                   numtext::Failure{"No " + what_ + " is named: no " + what_ + " was written."};
    }
    if (IsFileNamePattern(path)) return failure_ = NotWritten("the name is a pattern, not a file");
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) return failure_ = NotWritten("the name is a folder");
    fs::path temporary;
    int error = 0;
    file_ = CreateTemporary(fs::path(path), temporary, error);
    if (!file_) return failure_ = NotWritten(std::strerror(error));
    temporary_ = temporary.string();
    // The parts come in large blocks already: each goes straight to the file, uncopied.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    return {};
}

void WholeFileWriter::Write(std::string_view text) {
    if (!file_ || !failure_.ok()) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        failure_ = NotWritten(std::strerror(errno));
    }
}

numtext::Status WholeFileWriter::Commit() {
    if (!file_) return failure_.ok() ? numtext::Status(NotWritten("it was not opened")) : failure_;
    if (failure_.ok() && std::fflush(file_) != 0) failure_ = NotWritten(std::strerror(errno));
    const int closed = std::fclose(file_);
    const int error = errno;
    file_ = nullptr;
    if (failure_.ok() && closed != 0) failure_ = NotWritten(std::strerror(error));
    std::error_code ignored;
    if (!failure_.ok()) {
        fs::remove(temporary_, ignored);
        temporary_.clear();
        return failure_;
    }
    std::error_code renamed;
    fs::rename(temporary_, path_, renamed);
    if (renamed) {
        fs::remove(temporary_, ignored);
        temporary_.clear();
        return failure_ = NotWritten(renamed.message());
    }
    temporary_.clear();
    return {};
}

numtext::Status WriteWholeFile(const std::string& path, const std::string& what,
                               const std::function<void(const PlotSink&)>& print) {
    WholeFileWriter writer(what);
    if (const numtext::Status opened = writer.Open(path); !opened) return opened;
    print([&writer](std::string_view part) { writer.Write(part); });
    return writer.Commit();
}

numtext::Status WritePlotFile(const std::string& path,
                              const std::function<void(const PlotSink&)>& print) {
    return WriteWholeFile(path, "plot file", print);
}

numtext::Status WritePlotFile(const std::string& path, std::string_view contents) {
    return WritePlotFile(path, [contents](const PlotSink& sink) { sink(contents); });
}

}  // namespace labtest
