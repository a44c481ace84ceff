#include "labtest/plot_file.h"

#include "labtest/file_names.h"
#include "numtext/same_file.h"

namespace labtest {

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

numtext::Status WritePlotFile(const std::string& path,
                              const std::function<void(const PlotSink&)>& print) {
    return numtext::WriteWholeFile(path, "plot file", print);
}

numtext::Status WritePlotFile(const std::string& path, std::string_view contents) {
    return numtext::WriteWholeFile(path, "plot file", contents);
}

bool IsPlotFileFirstLine(std::string_view firstLine) {
    while (!firstLine.empty() && (firstLine.back() == '\r' || firstLine.back() == ' ')) {
        firstLine.remove_suffix(1);
    }
    return firstLine == "This plt file was converted from raw file." ||
           firstLine == "Triaxial plt file created by tamsu.";
}

}  // namespace labtest
