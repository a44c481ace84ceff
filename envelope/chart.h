#pragma once
// A chart for a report, painted onto a picture surface in twips (no user scale): a frame with
// a light grid, the round ticks of picture/chart.h with their numbers, axis titles, curves and
// points clipped to the frame, and a legend under the title of the horizontal axis, where it never
// hides a curve.

#include <span>
#include <string>
#include <vector>

#include "picture/chart.h"
#include "picture/surface.h"

namespace envelope {

struct ChartPoint {
    double x = 0;
    double y = 0;
};

// Where the frame of the plot lies in the picture, in twips.
struct FrameBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

enum class LegendMark { Dot, Line, Arc };
struct LegendEntry {
    std::string text;
    picture::Rgb colour;
    LegendMark mark = LegendMark::Line;
    picture::Stroke stroke = picture::Stroke::Solid;
};

class Chart {
public:
    // The axes as picture::AxisWithStep or picture::WholeStepAxis give them: ticks on whole steps.
    Chart(FrameBox frame, picture::ChartAxis x, picture::ChartAxis y);

    // A chart whose units are as long across as up, so that circles stay round: the ranges
    // are widened to whole steps, the same step on both axes, and then to fill `space` as far
    // as whole steps go; the frame is the part of `space` that they cover, from its
    // bottom-left corner.
    static Chart EqualScales(FrameBox space, ChartPoint low, ChartPoint high, std::string xTitle,
                             std::string yTitle, int steps = 7);

    const picture::ChartAxis& x() const { return x_; }
    const picture::ChartAxis& y() const { return y_; }
    const FrameBox& frame() const { return frame_; }

    // The point of the picture, in twips, where the data point lies.
    picture::Point At(double x, double y) const;
    bool Inside(double x, double y) const;

    // Grid, zero lines, frame, ticks, their numbers and the axis titles.
    void PaintAxes(picture::Surface& surface) const;
    // Joined lines through the points, leaving out what lies beyond the frame.
    void PaintCurve(picture::Surface& surface, std::span<const ChartPoint> points,
                    picture::Rgb colour, picture::Stroke stroke = picture::Stroke::Solid) const;
    // A round dot at the point, when the point lies in the frame.
    void PaintDot(picture::Surface& surface, double x, double y, picture::Rgb colour) const;
    // The upper half of a circle, τ ≥ 0 in a chart of τ against σ.
    void PaintUpperHalfCircle(picture::Surface& surface, double centreX, double radius,
                              picture::Rgb colour) const;
    // The legend under the horizontal axis's title: entries side by side as far as the
    // frame's width goes, then on the next line.
    void PaintLegend(picture::Surface& surface, std::span<const LegendEntry> entries) const;

    // The height below the frame that its numbers, its title and such a legend take, in twips.
    static float HeightBelowFrame(std::span<const LegendEntry> entries, float frameWidth);

private:
    FrameBox frame_;
    picture::ChartAxis x_;
    picture::ChartAxis y_;
};

}  // namespace envelope
