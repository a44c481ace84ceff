#pragma once
// The residual plot of a least-squares fit: each observation's residual against its fitted
// value, around the zero line, so that an observation that drives the fit stands out.

#include <vector>

#include "picture/surface.h"

namespace regression {

// The plot as a drawing in twips of kPlotWidthTwips × kPlotHeightTwips; residuals and fitted
// values pair by position. Values that are not finite are left out.
picture::Drawing ResidualPicture(std::vector<double> fitted, std::vector<double> residuals);

}  // namespace regression
