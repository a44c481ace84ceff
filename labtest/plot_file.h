#pragma once
// Writing plot files without ever destroying data: the input is never overwritten, and a plot
// file replaces an earlier one only once it has been written whole (numtext/whole_file.h).

#include <functional>
#include <string>
#include <string_view>

#include "numtext/result.h"
#include "numtext/whole_file.h"

namespace labtest {

// Receives the text of a plot file part by part.
using PlotSink = numtext::TextSink;

// Fails when `plotFile` names the same file as `inputFile` (an input whose extension is plt,
// a second name of the same file); nothing is to be read or written then. Names that are no
// file at all (empty, a pattern such as "*.plt", a folder) are refused by WritePlotFile.
numtext::Status CheckPlotFileName(const std::string& inputFile, const std::string& plotFile);

// Writes `contents` whole to `path` as numtext::WriteWholeFile does, calling it "plot file".
numtext::Status WritePlotFile(const std::string& path, std::string_view contents);
// The same for a file whose text `print` hands, part by part, to the sink it is given.
numtext::Status WritePlotFile(const std::string& path,
                              const std::function<void(const PlotSink&)>& print);

// Whether `firstLine` is the first line of a plot file that tamsu writes, so that a run may
// replace that file without being asked.
bool IsPlotFileFirstLine(std::string_view firstLine);

// True when `path` names a regular file that is not a plot file that tamsu wrote (by its first
// line): a run replaces it only with the user's consent (tamsu-cli's --force, a window's
// question). False for a missing file, for tamsu's own plot files, and for what is no regular
// file (a folder, a device), which the writer refuses anyway (numtext::NotAFileToReplace).
bool ReplacingNeedsConsent(const std::string& path);

}  // namespace labtest
