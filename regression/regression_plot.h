#pragma once
// What the residual plot of least and the scatter plot of rma share: their size, and the mark
// of a data point.

#include "picture/surface.h"

namespace regression {

inline constexpr int kPlotWidthTwips = 6600;
inline constexpr int kPlotHeightTwips = 4800;
inline constexpr picture::Rgb kPointColour{0, 82, 164};
inline constexpr float kPointRadius = 45;  // twips

// A plot with nothing on it yet, on a white ground.
inline picture::Drawing EmptyPlot() {
    picture::Drawing drawing;
    drawing.widthTwips = kPlotWidthTwips;
    drawing.heightTwips = kPlotHeightTwips;
    return drawing;
}

}  // namespace regression
