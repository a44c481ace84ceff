#include "labtest/uniaxial_plot.h"

#include "numtext/number_format.h"
#include "numtext/print_line.h"

namespace labtest {

using numtext::FormatNumber;
using numtext::Separator;

std::string UniaxialPlotText(float diameter, float length, double area, std::size_t startRecord,
                             const RawRecords& records, const std::vector<double>& axialStrain) {
    numtext::PrintLine file;
    file.Print("This plt file was converted from raw file.", Separator::LineEnd);
    // "Diamater" is how the file has always spelled it; programs that read these files
    // may look for it.
    file.Print("Diamater and length are", Separator::Zone);
    file.Print(FormatNumber(diameter, "###0.00"), Separator::Zone);
    file.Print(FormatNumber(length, "###0.00"), Separator::LineEnd);
    file.Print("Time (s), eA, eC, sA (MPa), Stroke (mm)", Separator::LineEnd);
    for (std::size_t i = startRecord; i < records.size(); ++i) {
        const RawRecord& r = records[i];
        file.Print(FormatNumber(r.time, "####0.00"), Separator::Zone);
        file.Print(FormatNumber(axialStrain[i] / 100, "####0.0000000"), Separator::Zone);
        file.Print(FormatNumber(static_cast<double>(r.circumferentialStrain) / 100, "####0.0000000"),
                   Separator::Zone);
        file.Print(FormatNumber(-static_cast<double>(r.load) / area, "####0.00"), Separator::Zone);
        file.Print(FormatNumber(-r.stroke, "####0.00000000"), Separator::LineEnd);
    }
    return file.text();
}

}  // namespace labtest
