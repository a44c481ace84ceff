/*
 * Builds the residual plot as a drawing. The axes are fixed once, when the plot is made: across
 * from the finite fitted values, and up from the largest finite residual magnitude. A single layer
 * then draws the markers, the zero line and the axes each time the drawing is painted; it holds
 * the frame and the moved vectors through shared pointers.
 */
#include "regression/residual_plot.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "picture/chart.h"
#include "regression/regression_plot.h"

namespace regression {

namespace {
constexpr picture::Rgb kZeroLineColour{128, 128, 128};
}  // namespace

picture::Drawing ResidualPicture(std::vector<double> fitted, std::vector<double> residuals) {
    // Pairs beyond the shorter vector are never drawn: 5 fitted values and 4 residuals give 4
    // markers.
    const std::size_t count = std::min(fitted.size(), residuals.size());
    const auto across = picture::FiniteRange(fitted);
    // The residual axis lies evenly about zero, so that the zero line runs through its middle.
    double largest = 0;
    // When no residual is finite, largest stays 0 and the residual axis is asked for the range 0
    // to 0.
    for (const double residual : residuals) {
        if (std::isfinite(residual)) largest = std::max(largest, std::fabs(residual));
    }
    picture::Drawing drawing = EmptyPlot();
    const auto frame = std::make_shared<const picture::ChartFrame>(picture::ChartFrameFor(
        kPlotWidthTwips, kPlotHeightTwips,
        across ? picture::RoundAxis(across->first, across->second, "Fitted value")
               : picture::RoundAxis(0, 0, "Fitted value"),
        picture::RoundAxis(-largest, largest, "Residual")));
    // Both vectors are moved into one shared pair, so every copy of the layer uses the same
    // values.
    const auto points = std::make_shared<const std::pair<std::vector<double>, std::vector<double>>>(
        std::move(fitted), std::move(residuals));
    drawing.layers.push_back([frame, points, count](picture::Surface& surface) {
        for (std::size_t k = 0; k < count; ++k) {
            picture::DrawMarker(surface, *frame, points->first[k], points->second[k], kPointRadius,
                                kPointColour);
        }
        // Over the points, so that a dense cloud does not hide it.
        picture::DrawSegment(surface, *frame, frame->x.low, 0, frame->x.high, 0, kZeroLineColour);
        picture::DrawAxes(surface, *frame);
    });
    return drawing;
}

}  // namespace regression
