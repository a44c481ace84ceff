#include "labtest/triaxial_plot.h"

#include "numtext/number_format.h"
#include "numtext/print_line.h"

namespace labtest {

using numtext::FormatNumber;
using numtext::Separator;

std::string TriaxialPlotText(const TriaxialSeries& series, const std::vector<double>& axialStrain) {
    numtext::PrintLine file;
    file.Print("Triaxial plt file created by tamsu.", Separator::LineEnd);
    file.Print("Time (s), eA, eR, sA(MPa), pC(MPa)", Separator::LineEnd);
    for (std::size_t n = 1; n <= series.size(); ++n) {
        file.Print(FormatNumber(series.time[n], "####0.00"), Separator::Zone);
        file.Print(FormatNumber(axialStrain[n], "####0.0000000"), Separator::Zone);
        file.Print(FormatNumber(series.radialStrain[n], "####0.0000000"), Separator::Zone);
        file.Print(FormatNumber(series.axialStress[n] / 1000000, "####0.00"), Separator::Zone);
        file.Print(FormatNumber(series.confining[n] / 1000000, "####0.00"), Separator::LineEnd);
    }
    return file.text();
}

}  // namespace labtest
