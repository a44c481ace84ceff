/*
 * Writes the triaxial plot file through a sink. The two header lines go out as one block, then the
 * record lines are handed to PrintPlotLines with stresses converted from Pa to MPa.
 * TriaxialPlotText collects the blocks into a single string.
 */
#include "labtest/triaxial_plot.h"

#include "labtest/plot_lines.h"
#include "numtext/print_line.h"

namespace labtest {

using numtext::Separator;

void PrintTriaxialPlot(const TriaxialSeries& series, const std::vector<double>& axialStrain,
                       const PlotSink& sink) {
    {
        numtext::PrintLine header;
        header.Print("Triaxial plt file created by tamsu.", Separator::LineEnd);
        header.Print("Time (s), eA, eR, sA(MPa), pC(MPa)", Separator::LineEnd);
        sink(header.text());
    }
    // The columns: "####0.00", "####0.0000000", "####0.0000000", "####0.00", "####0.00".
    const auto printRecord = [&](PlotLines& lines, std::size_t n) {
        // Precision 2 or 7 gives the patterns listed above, and each line ends after pC.
        lines.Print(series.time[n], 2, Separator::Zone)
            .Print(axialStrain[n], 7, Separator::Zone)
            .Print(series.radialStrain[n], 7, Separator::Zone)
            .Print(series.axialStress[n] / 1000000, 2, Separator::Zone)
            .Print(series.confining[n] / 1000000, 2, Separator::LineEnd);
    };
    // Starts at record 1, so the all-zero slot 0 is never printed.
    PrintPlotLines(1, series.size() + 1, printRecord, sink);
}

std::string TriaxialPlotText(const TriaxialSeries& series, const std::vector<double>& axialStrain) {
    std::string text;
    // Appends each block in the order it arrives, which gives the same text as the sink sees.
    PrintTriaxialPlot(series, axialStrain, [&text](std::string_view block) { text += block; });
    return text;
}

}  // namespace labtest
