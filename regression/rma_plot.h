#pragma once
// The scatter plot of the rma window: the pairs used, the reduced-major-axis line (solid) and
// the ordinary least-squares line of y on x (dashed), on axes labelled as logs where Log is
// ticked.

#include "picture/surface.h"
#include "regression/reduced_major_axis.h"
#include "regression/rma_report.h"

namespace regression {

// The plot of a fit's pairs and lines, in twips of kPlotWidthTwips × kPlotHeightTwips; a line
// that cannot be computed is left out.
picture::Drawing RmaPicture(const RmaStatistics& statistics, const RmaInput& input);

}  // namespace regression
