#pragma once
// Drawing the stereographic plot into a picture. The window draws into its picture area;
// tamsu-cli draws into a canvas of its own and writes it as a PNG.

#include "stress/stereo_plot.h"

namespace toolkit {
class Canvas;
}

namespace stress {

// Sets the picture's user scale: top-left (-300, -300), 4.940004 twips a unit.
void SetStereoPlotScale(toolkit::Canvas& canvas);

// Draws one complete plot over what the canvas already holds, in its foreground colour and
// font. The canvas must have the stereographic plot's user scale.
void DrawStereoPlot(toolkit::Canvas& canvas, const PrincipalStresses& stresses,
                    const PlotOptions& options);

}  // namespace stress
