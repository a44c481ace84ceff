#pragma once
// The plot file of the triaxial tool: two header lines, then one line of five numbers in
// 14-column print zones for every record from record 1.

#include <string>
#include <vector>

#include "labtest/dat_file.h"
#include "labtest/plot_lines.h"

namespace labtest {

// Prints the file block by block into `sink`; the same text as TriaxialPlotText.
void PrintTriaxialPlot(const TriaxialSeries& series, const std::vector<double>& axialStrain,
                       const PlotSink& sink);

// The whole file's text, lines ended by "\r\n"; `axialStrain` is εa as the reduction left it.
std::string TriaxialPlotText(const TriaxialSeries& series, const std::vector<double>& axialStrain);

}  // namespace labtest
