#pragma once
// A chart with one scale on both axes, as Mohr's circles need to stay round: the data ranges
// fitted into a plot area of the picture, and the frame with ticks, numbers and axis titles.
// Pictures that use it count in twips from their top-left corner.

#include <string>
#include <string_view>

#include "picture/surface.h"

namespace stress {

struct ChartRange {
    double low = 0;
    double high = 0;
};

struct ChartArea {  // twips of the picture
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

class EqualScaleChart {
public:
    // Fits `x` and `y` into `area` at one scale; the range that is then too short grows, x about
    // its middle, y about its middle or, with `yFromLow`, upwards from its low end. y grows
    // downwards with `yDown`, else upwards. Empty ranges are widened first.
    EqualScaleChart(const ChartArea& area, ChartRange x, ChartRange y, bool yDown, bool yFromLow);

    picture::Point At(double x, double y) const;
    double TwipsPerUnit() const { return twipsPerUnit_; }
    const ChartRange& x() const { return x_; }
    const ChartRange& y() const { return y_; }
    const ChartArea& area() const { return area_; }
    bool Contains(double x, double y) const;

    // Light grid lines at the ticks, the zero lines, the frame, ticks with their numbers on the
    // bottom and left edges, and the axis titles. The ticks are round steps of picture/chart.h,
    // the same on both axes, some 1000 twips apart.
    void PaintFrame(picture::Surface& surface, std::string_view xTitle,
                    std::string_view yTitle) const;

private:
    ChartArea area_;
    ChartRange x_;
    ChartRange y_;
    bool yDown_;
    double twipsPerUnit_ = 1;
    double tickStep_ = 1;
};

}  // namespace stress
