#include "labtest/triaxial_plot.h"

#include <algorithm>

#include "labtest/plot_number.h"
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
    PlotNumber number;
    for (std::size_t block = 1; block <= series.size(); block += kPlotBlockLines) {
        numtext::PrintLine lines;
        const std::size_t end = std::min(series.size() + 1, block + kPlotBlockLines);
        for (std::size_t n = block; n < end; ++n) {
            lines.Print(number.Format(series.time[n], 2), Separator::Zone);
            lines.Print(number.Format(axialStrain[n], 7), Separator::Zone);
            lines.Print(number.Format(series.radialStrain[n], 7), Separator::Zone);
            lines.Print(number.Format(series.axialStress[n] / 1000000, 2), Separator::Zone);
            lines.Print(number.Format(series.confining[n] / 1000000, 2), Separator::LineEnd);
        }
        sink(lines.text());
    }
}

std::string TriaxialPlotText(const TriaxialSeries& series, const std::vector<double>& axialStrain) {
    std::string text;
    PrintTriaxialPlot(series, axialStrain, [&text](std::string_view block) { text += block; });
    return text;
}

}  // namespace labtest
