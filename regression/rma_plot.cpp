/*
 * Draws the rma scatter plot. Its axes come from the finite ranges of the plotted x and y values,
 * and their titles name the column, with log10 where Log applies. One layer draws, in order, the
 * dashed OLS line and the solid RMA line across the x range, then the markers, the axes and a
 * legend that lists RMA before OLS.
 */
#include "regression/rma_plot.h"

#include <cmath>
#include <memory>
#include <string>

#include "picture/chart.h"
#include "regression/regression_plot.h"

namespace regression {

namespace {

constexpr picture::Rgb kRmaColour{192, 0, 0};
constexpr picture::Rgb kOlsColour{64, 64, 64};

// AxisTitle("x", 3, true) gives "log10 x (column 3)"; with log false it gives "x (column 3)".
std::string AxisTitle(const char* axis, int column, bool log) {
    const std::string name = std::string(axis) + " (column " + std::to_string(column) + ")";
    return log ? "log10 " + name : name;
}

std::string LineEquation(const char* name, double slope, double intercept) {
    // The sign is chosen here and the magnitude printed, so an intercept of −1.5 reads as " - "
    // then ReportNumber(1.5), not " + " followed by a negative number.
    const std::string sign = intercept < 0 ? " - " : " + ";
    return std::string(name) + ": y = " + ReportNumber(slope) + " x" + sign +
           ReportNumber(std::fabs(intercept));
}

}  // namespace

picture::Drawing RmaPicture(const RmaStatistics& statistics, const RmaInput& input) {
    picture::Drawing drawing = EmptyPlot();
    const auto across = picture::FiniteRange(statistics.x);
    const auto up = picture::FiniteRange(statistics.y);
    // These bounds are captured by the layer, so that both lines start and end at the extreme x
    // values; with no finite x both are 0 and each line shrinks to one point.
    const double xLow = across ? across->first : 0;
    const double xHigh = across ? across->second : 0;
    auto frame = std::make_shared<const picture::ChartFrame>(picture::ChartFrameFor(
        kPlotWidthTwips, kPlotHeightTwips,
        picture::RoundAxis(xLow, xHigh, AxisTitle("x", input.xColumn, input.logX)),
        picture::RoundAxis(up ? up->first : 0, up ? up->second : 0,
                           AxisTitle("y", input.yColumn, input.logY))));
    // The statistics are copied into a shared const object, so that the layer does not depend on
    // the caller's object living on.
    auto data = std::make_shared<const RmaStatistics>(statistics);
    drawing.layers.push_back([frame, data, xLow, xHigh](picture::Surface& surface) {
        std::vector<picture::LegendEntry> legend;
        // Each line runs across the x values of the pairs, never beyond them.
        if (data->olsSlope && data->olsIntercept) {
            const double a = *data->olsIntercept;
            const double b = *data->olsSlope;
            picture::DrawSegment(surface, *frame, xLow, a + b * xLow, xHigh, a + b * xHigh,
                                 kOlsColour, picture::Stroke::Dashed);
            // Each entry goes to the front: OLS goes in first, then RMA is put before it, so the
            // legend reads RMA, OLS.
            legend.insert(legend.begin(),
                          {LineEquation("OLS", b, a), kOlsColour, picture::Stroke::Dashed});
        }
        if (data->slope && data->intercept) {
            const double a = *data->intercept;
            const double b = *data->slope;
            picture::DrawSegment(surface, *frame, xLow, a + b * xLow, xHigh, a + b * xHigh,
                                 kRmaColour);
            legend.insert(legend.begin(), {LineEquation("RMA", b, a), kRmaColour});
        }
        for (std::size_t k = 0; k < data->x.size(); ++k) {
            picture::DrawMarker(surface, *frame, data->x[k], data->y[k], kPointRadius,
                                kPointColour);
        }
        picture::DrawAxes(surface, *frame);
        // The legend goes to the upper corner that a rising or a falling cloud leaves free.
        const bool falling = data->slope && *data->slope < 0;
        picture::DrawLegend(surface, *frame, legend,
                            falling ? picture::Across::Right : picture::Across::Left);
    });
    return drawing;
}

}  // namespace regression
