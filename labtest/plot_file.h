#pragma once
// Writing plot files without ever destroying data: the input is never overwritten, and a plot
// file replaces an earlier one only once it has been written whole.

#include <functional>
#include <string>
#include <string_view>

#include "numtext/result.h"

namespace labtest {

// Receives the text of a plot file part by part.
using PlotSink = std::function<void(std::string_view)>;

// Fails when `plotFile` names the same file as `inputFile` (an input whose extension is plt,
// a second name of the same file); nothing is to be read or written then. Names that are no
// file at all (empty, a pattern such as "*.plt", a folder) are refused by WritePlotFile.
numtext::Status CheckPlotFileName(const std::string& inputFile, const std::string& plotFile);

// Writes `contents` to a temporary file in the folder of `path` and renames it over `path`
// only when it is complete. On failure (a folder that cannot be written, a name that is a
// folder or a pattern, a full disk) the temporary file is removed, an earlier file named
// `path` is left untouched, and the message says so.
numtext::Status WritePlotFile(const std::string& path, std::string_view contents);
// The same for a file whose text `print` hands, part by part, to the sink it is given.
numtext::Status WritePlotFile(const std::string& path,
                              const std::function<void(const PlotSink&)>& print);

// The same for any text file, which messages call `what` ("summary file").
numtext::Status WriteWholeFile(const std::string& path, const std::string& what,
                               const std::function<void(const PlotSink&)>& print);

}  // namespace labtest
