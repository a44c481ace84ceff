#pragma once
// Charts of data on a drawing, with no Qt: an axis whose ticks fall on round numbers, the
// frame of a plot area with its ticks, numbers and titles, open markers for points, lines cut
// to the plot area and a legend. A chart counts in twips of a drawing without a user scale,
// y growing downwards; the values of the data map into its plot area.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "picture/surface.h"

namespace picture {

// One axis: the values at its two ends, its ticks with their texts, and its title.
struct ChartAxis {
    double low = -1;
    double high = 1;
    std::vector<double> ticks;  // increasing, all within low to high
    std::vector<std::string> tickLabels;
    std::string title;
    double step = 1;  // between two ticks
};

// The step of about `span` ÷ `tickCount`, rounded to 1, 2 or 5 times a power of ten (below 1.5
// to 1, below 3 to 2, below 7 to 5, else to 10). A span that is not finite and above 0 gives 1.
double RoundStep(double span, int tickCount);

// An axis that shows every value from `low` to `high` with a twentieth of the span to spare at
// each end, and ticks every RoundStep(span, tickCount), labelled with just the decimals that
// the step needs ("0.25" never shows as "0.250000"; beyond a million or below 1e-4, as
// "1.5e+06"). A span of 0, or one below a million millionth of the values, is widened around
// their middle by a tenth of it; ends that are not finite, or a span too wide for a double,
// give an axis from -1 to 1.
ChartAxis RoundAxis(double low, double high, std::string title, int tickCount = 5);

// An axis from exactly `low` to `high`, with ticks and numbers as RoundAxis gives them: for a
// view of data whose ends are set, such as a zoomed picture.
ChartAxis AxisBetween(double low, double high, std::string title, int tickCount = 5);

// An axis from `low` to `high` with a tick at every multiple of `step` (1, 2 or 5 times a power
// of ten, as RoundStep gives) between them, ends included, labelled as RoundAxis labels them:
// for a chart that chooses its own step, as one whose units are as long across as up.
ChartAxis AxisWithStep(double low, double high, double step, std::string title);

// An axis whose ends are the multiples of RoundStep(high − low, tickCount) at or just beyond
// `low` and `high`, so that both ends carry a tick; a span of 0 or ends that are not finite are
// taken as RoundAxis takes them.
ChartAxis WholeStepAxis(double low, double high, std::string title, int tickCount = 6);

// The texts of values `step` apart (not necessarily round), as an axis labels its ticks: the
// decimals of the step, up to three more while a value needs them, or a power of ten beside
// the digits for values of a million and more ("0.001", "25", "500000", "5.0e+06"); a value
// within a millionth of the step of 0 is "0". A step that is not finite and above 0 counts
// as 1.
std::vector<std::string> StepLabels(std::span<const double> values, double step);

// The smallest and the largest of the finite values, or none when none is finite.
std::optional<std::pair<double, double>> FiniteRange(std::span<const double> values);

// The plot area of a chart in twips and the axes that map values into it.
struct ChartFrame {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    ChartAxis x;
    ChartAxis y;

    float X(double value) const;
    float Y(double value) const;
    // True when the point lies within the axes' ranges.
    bool Shows(double xValue, double yValue) const;
};

// The plot area of a chart that fills a drawing of `widthTwips` × `heightTwips`, with room at
// the left (as wide as the y numbers need) and at the bottom for what DrawAxes writes there.
ChartFrame ChartFrameFor(int widthTwips, int heightTwips, ChartAxis x, ChartAxis y);

// The frame around the plot area, outward ticks with their numbers, the x title centred below
// the numbers and the y title running upwards left of them, clear of the widest.
void DrawAxes(Surface& surface, const ChartFrame& frame, Rgb colour = kBlack);

// An open circle of `radius` twips around a value point; nothing for a point outside the axes.
void DrawMarker(Surface& surface, const ChartFrame& frame, double xValue, double yValue,
                float radius, Rgb colour);

// The segment between two value points, cut to the plot area; nothing when it misses it.
void DrawSegment(Surface& surface, const ChartFrame& frame, double x1, double y1, double x2,
                 double y2, Rgb colour, Stroke stroke = Stroke::Solid);

struct LegendEntry {
    std::string text;
    Rgb colour;
    Stroke stroke = Stroke::Solid;
};

// A sample of each entry's line with its text, one entry a row, in the top corner of the plot
// area on the side `corner` (Left or Right; Centre counts as Left).
void DrawLegend(Surface& surface, const ChartFrame& frame, std::span<const LegendEntry> entries,
                Across corner);

}  // namespace picture
