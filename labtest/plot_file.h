#pragma once
// Writing plot files without ever destroying data: the input is never overwritten, and a plot
// file replaces an earlier one only once it has been written whole.

#include <cstdio>
#include <string>
#include <string_view>

#include "numtext/result.h"

namespace labtest {

// Fails when `plotFile` names the same file as `inputFile` (an input whose extension is plt,
// a second name of the same file); nothing is to be read or written then. Names that are no
// file at all (empty, a pattern such as "*.plt", a folder) are refused by WritePlotFile.
numtext::Status CheckPlotFileName(const std::string& inputFile, const std::string& plotFile);

// A plot file written through a temporary file in the same folder, which is renamed over the
// target only by Commit, once every part has been written. Without Commit, or when anything
// failed, the temporary file is removed and an earlier file of that name stays as it was.
class PlotFileWriter {
public:
    PlotFileWriter() = default;
    PlotFileWriter(const PlotFileWriter&) = delete;
    PlotFileWriter& operator=(const PlotFileWriter&) = delete;
    ~PlotFileWriter();

    // Fails for an empty name, a pattern such as "*.plt", a folder, or a folder that cannot
    // be written; the message names the file and says the earlier file is kept.
    numtext::Status Open(const std::string& path);
    // Appends text; a failure is kept and reported by Commit.
    void Write(std::string_view text);
    numtext::Status Commit();

private:
    std::string path_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
    numtext::Status failure_;
};

// Writes `contents` to a temporary file in the folder of `path` and renames it over `path`
// only when it is complete. On failure (a folder that cannot be written, a name that is a
// folder or a pattern, a full disk) the temporary file is removed, an earlier file named
// `path` is left untouched, and the message says so.
numtext::Status WritePlotFile(const std::string& path, std::string_view contents);

}  // namespace labtest
