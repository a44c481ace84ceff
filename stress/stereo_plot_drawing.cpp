/*
 * Draws the stereographic plot onto a toolkit canvas. DrawStereoPlot builds the steps with
 * StereoPlotSteps and hands each to a visitor that turns text, line, circle and box steps into the
 * matching canvas calls, in drawing order. The steps are in user units, so SetStereoPlotScale must
 * be applied to the canvas first.
 */
#include "stress/stereo_plot_drawing.h"

#include "app/toolkit/canvas.h"

namespace stress {

namespace {

struct StepDrawer {
    toolkit::Canvas& canvas;

    void operator()(const PlotText& text) const {
        // Print writes at the current position, so the position is set before the text.
        canvas.SetCurrentPosition(text.x, text.y);
        canvas.Print(text.text, text.separator);
    }
    void operator()(const PlotLine& line) const {
        canvas.Line(line.x1, line.y1, line.x2, line.y2);
    }
    void operator()(const PlotCircle& circle) const {
        canvas.Circle(circle.x, circle.y, circle.radius);
    }
    void operator()(const PlotBox& box) const { canvas.Box(box.x1, box.y1, box.x2, box.y2); }
};

}  // namespace

void SetStereoPlotScale(toolkit::Canvas& canvas) {
    canvas.SetScale(kStereoScaleLeft, kStereoScaleTop, kStereoTwipsPerUnit, kStereoTwipsPerUnit);
}

void DrawStereoPlot(toolkit::Canvas& canvas, const PrincipalStresses& stresses,
                    const PlotOptions& options) {
    const StepDrawer drawer{canvas};
    for (const PlotStep& step : StereoPlotSteps(stresses, options)) std::visit(drawer, step);
}

}  // namespace stress
