/*
 * Writes the uniaxial plot file: a three-line header block, then one line per record from the
 * start record on, each block handed to a sink as it is made. PrintUniaxialPlot does the writing;
 * UniaxialPlotText runs it with a sink that appends to a string. The per-record line is a lambda
 * passed to PrintPlotLines along with the start record and the record count. The lambda indexes
 * `records` and `axialStrain` with the same record number, so both must cover every record from
 * the start on.
 */
#include "labtest/uniaxial_plot.h"

#include "labtest/plot_lines.h"
#include "numtext/number_format.h"
#include "numtext/print_line.h"

namespace labtest {

using numtext::FormatNumber;
using numtext::Separator;

void PrintUniaxialPlot(float diameter, float length, double area, std::size_t startRecord,
                       const RawRecords& records, const std::vector<double>& axialStrain,
                       const PlotSink& sink) {
    {
        numtext::PrintLine header;
        header.Print("This plt file was converted from raw file.", Separator::LineEnd);
        // "Diamater" is how the file has always spelled it; programs that read these files
        // may look for it.
        header.Print("Diamater and length are", Separator::Zone);
        header.Print(FormatNumber(diameter, "###0.00"), Separator::Zone);
        header.Print(FormatNumber(length, "###0.00"), Separator::LineEnd);
        header.Print("Time (s), eA, eC, sA (MPa), Stroke (mm)", Separator::LineEnd);
        // The header goes to the sink as one block before any record line is printed.
        sink(header.text());
    }
    // The columns: "####0.00", "####0.0000000", "####0.0000000", "####0.00", "####0.00000000".
    const auto printRecord = [&](PlotLines& lines, std::size_t i) {
        const RawRecord& r = records[i];
        // Strains are divided by 100 to turn the stored % into fractions. Stress is -load ÷ area,
        // so a compressive (negative) load prints as a positive MPa value: -5000 N over
        // 1963.495625 mm² gives about 2.546. The stroke is negated as well.
        lines.Print(r.time, 2, Separator::Zone)
            .Print(axialStrain[i] / 100, 7, Separator::Zone)
            .Print(static_cast<double>(r.circumferentialStrain) / 100, 7, Separator::Zone)
            .Print(-static_cast<double>(r.load) / area, 2, Separator::Zone)
            .Print(-r.stroke, 8, Separator::LineEnd);
    };
    PrintPlotLines(startRecord, records.size(), printRecord, sink);
}

std::string UniaxialPlotText(float diameter, float length, double area, std::size_t startRecord,
                             const RawRecords& records, const std::vector<double>& axialStrain) {
    std::string text;
    // Blocks are appended in the order the sink receives them, so the string holds exactly the
    // text the sink form writes.
    PrintUniaxialPlot(diameter, length, area, startRecord, records, axialStrain,
                      [&text](std::string_view block) { text += block; });
    return text;
}

}  // namespace labtest
