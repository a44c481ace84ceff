#pragma once
// The scatter plot of the rma window: the pairs used, the reduced-major-axis line (solid) and
// the ordinary least-squares line of y on x (dashed), on axes labelled as logs where Log is
// ticked.

#include "picture/surface.h"
#include "regression/reduced_major_axis.h"
#include "regression/rma_report.h"

namespace regression {

inline constexpr int kRmaPictureWidth = 6600;  // twips
inline constexpr int kRmaPictureHeight = 4800;

// The empty picture, before the first fit.
picture::Drawing RmaPictureFrame();

// The plot of a fit's pairs and lines; a line that cannot be computed is left out.
picture::Drawing RmaPicture(const RmaStatistics& statistics, const RmaInput& input);

}  // namespace regression
