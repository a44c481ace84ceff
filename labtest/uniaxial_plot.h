#pragma once
// The plot file of the uniaxial tool: three header lines, then one line of five numbers in
// 14-column print zones for each record from the start record to the last.

#include <cstddef>
#include <string>
#include <vector>

#include "labtest/plot_lines.h"
#include "labtest/raw_file.h"

namespace labtest {

// Prints the file block by block into `sink`; the same text as UniaxialPlotText.
void PrintUniaxialPlot(float diameter, float length, double area, std::size_t startRecord,
                       const RawRecords& records, const std::vector<double>& axialStrain,
                       const PlotSink& sink);

// The whole file's text, lines ended by "\r\n". `axialStrain` is the composite axial strain
// in %, records 0..N; `area` the cross-section in mm². Slot 0, when it is the start record,
// gives a line of zeros.
std::string UniaxialPlotText(float diameter, float length, double area, std::size_t startRecord,
                             const RawRecords& records, const std::vector<double>& axialStrain);

}  // namespace labtest
