#include "picture/chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <tuple>

#include "picture/segment_clip.h"

namespace picture {

namespace {

// Distances in twips around the plot area, for an 8 to 9 point font.
constexpr float kTickLength = 60;
constexpr float kNumberGap = 100;   // from the area's edge to a tick number
constexpr float kXTitleDrop = 400;  // from the bottom edge to the top of the x title
// The y title stands clear of the widest y number; a chart has no font metrics, so the
// width of a number is guessed from its characters, a digit's width each.
constexpr float kCharacterWidth = 115;
constexpr float kTitleGap = 100;
constexpr float kTitleHeight = 220;
constexpr float kLegendInset = 150;
constexpr float kLegendRow = 250;
constexpr float kLegendSample = 360;
constexpr float kLegendGap = 90;
constexpr float kLeftMargin = 80;  // left of the y title
constexpr float kBottomRoom = 750;
constexpr float kEdgeRoom = 250;  // above and right of the plot area

struct Step {
    double size = 1;
    int exponent = 0;  // size is 1, 2 or 5 times ten to this
};

Step RoundStepOf(double span, int tickCount) {
    const double rough = span / std::max(tickCount, 1);
    if (!(std::isfinite(rough) && rough > 0)) return {};
    int exponent = static_cast<int>(std::floor(std::log10(rough)));
    const double power = std::pow(10.0, exponent);
    // The nearest of 1, 2, 5 and 10 on a logarithmic scale, as near as the tick count allows.
    const double mantissa = rough / power;
    double multiple = 10;
    if (mantissa < 1.5) {
        multiple = 1;
    } else if (mantissa < 3) {
        multiple = 2;
    } else if (mantissa < 7) {
        multiple = 5;
    } else {
        ++exponent;
    }
    return {multiple * power, exponent};
}

std::string Written(double value, std::chars_format format, int precision) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, format, precision);
    return std::string(text, written.ptr);
}

// The numbers of the ticks: as many decimals as the step has, or a power of ten beside the
// digits when the numbers would be long.
std::vector<std::string> TickLabels(const std::vector<double>& ticks, const Step& step,
                                    double largest) {
    const bool powerOfTen = largest >= 1e6 || step.exponent < -4;
    const int largestExponent = largest > 0 ? static_cast<int>(std::floor(std::log10(largest))) : 0;
    std::vector<std::string> labels;
    for (const double tick : ticks) {
        if (std::fabs(tick) < step.size * 1e-6) {
            labels.push_back("0");
        } else if (powerOfTen) {
            labels.push_back(Written(tick, std::chars_format::scientific,
                                     std::max(0, largestExponent - step.exponent)));
        } else {
            labels.push_back(Written(tick, std::chars_format::fixed, std::max(0, -step.exponent)));
        }
    }
    return labels;
}

// The exponent of a step of 1, 2 or 5 times a power of ten.
int ExponentOf(double step) { return static_cast<int>(std::floor(std::log10(step) + 1e-9)); }

// Ticks at the multiples of the step from `low` to `high`; an end that is a multiple but for
// rounding keeps its tick.
ChartAxis AxisOnSteps(double low, double high, const Step& step, std::string title) {
    ChartAxis axis;
    axis.title = std::move(title);
    axis.low = low;
    axis.high = high;
    axis.step = step.size;
    const double first = std::ceil(low / step.size - 1e-9);
    const double last = std::floor(high / step.size + 1e-9);
    // Steps far smaller than the numbers (a span lost in rounding) would need more digits than
    // a double holds: no ticks then.
    if (last - first <= 100 && std::fabs(first) < 1e12 && std::fabs(last) < 1e12) {
        for (double index = first; index <= last; ++index) axis.ticks.push_back(index * step.size);
    }
    axis.tickLabels = TickLabels(axis.ticks, step, std::max(std::fabs(low), std::fabs(high)));
    return axis;
}

// Ends that are finite and in order.
bool UsableEnds(double low, double high) {
    return std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low) && low < high;
}

// Unusable ends give an axis from -1 to 1.
ChartAxis AxisWithTicks(double low, double high, std::string title, int tickCount) {
    if (!UsableEnds(low, high)) {
        low = -1;
        high = 1;
    }
    return AxisOnSteps(low, high, RoundStepOf(high - low, tickCount), std::move(title));
}

// A span lost in rounding, as that of values computed equal, counts as none.
bool SpanIsNone(double low, double high) {
    return !(high - low > 1e-12 * std::max(std::fabs(low), std::fabs(high)));
}

// Ends in order (low <= high) widened around their middle by a tenth of it (by 1 about 0).
std::pair<double, double> WidenedAroundMiddle(double low, double high) {
    const double middle = low / 2 + high / 2;
    const double room = middle == 0 ? 1.0 : std::fabs(middle) / 10;
    return {middle - room, middle + room};
}

// From the left edge of the plot area to the top of the upright y title.
float YTitleReach(const ChartAxis& y) {
    std::size_t longest = 0;
    for (const std::string& label : y.tickLabels) longest = std::max(longest, label.size());
    return kNumberGap + kCharacterWidth * static_cast<float>(longest) + kTitleGap + kTitleHeight;
}

}  // namespace

double RoundStep(double span, int tickCount) { return RoundStepOf(span, tickCount).size; }

ChartAxis RoundAxis(double low, double high, std::string title, int tickCount) {
    if (high < low) std::swap(low, high);
    if (SpanIsNone(low, high)) {
        std::tie(low, high) = WidenedAroundMiddle(low, high);
    } else {
        const double span = high - low;
        low -= span / 20;
        high += span / 20;
    }
    return AxisWithTicks(low, high, std::move(title), tickCount);
}

ChartAxis AxisBetween(double low, double high, std::string title, int tickCount) {
    if (high < low) std::swap(low, high);
    return AxisWithTicks(low, high, std::move(title), tickCount);
}

ChartAxis AxisWithStep(double low, double high, double step, std::string title) {
    if (!UsableEnds(low, high) || !(step > 0)) return AxisWithTicks(low, high, std::move(title), 5);
    return AxisOnSteps(low, high, Step{step, ExponentOf(step)}, std::move(title));
}

ChartAxis WholeStepAxis(double low, double high, std::string title, int tickCount) {
    if (high < low) std::swap(low, high);
    if (SpanIsNone(low, high)) std::tie(low, high) = WidenedAroundMiddle(low, high);
    if (!UsableEnds(low, high)) return AxisWithTicks(low, high, std::move(title), tickCount);
    const Step step = RoundStepOf(high - low, tickCount);
    return AxisOnSteps(std::floor(low / step.size + 1e-9) * step.size,
                       std::ceil(high / step.size - 1e-9) * step.size, step, std::move(title));
}

std::vector<std::string> StepLabels(std::span<const double> values, double step) {
    if (!(std::isfinite(step) && step > 0)) step = 1;
    // The decimals of the step, or up to three more while they leave some value short.
    Step rule{step, ExponentOf(step)};
    for (int more = 0; more < 3; ++more, --rule.exponent) {
        const double unit = std::pow(10.0, rule.exponent);
        if (std::all_of(values.begin(), values.end(), [&](double value) {
                return !std::isfinite(value) ||
                       std::fabs(value - std::round(value / unit) * unit) < step * 1e-6;
            })) {
            break;
        }
    }
    double largest = 0;
    for (const double value : values) {
        if (std::isfinite(value)) largest = std::max(largest, std::fabs(value));
    }
    return TickLabels(std::vector<double>(values.begin(), values.end()), rule, largest);
}

std::optional<std::pair<double, double>> FiniteRange(std::span<const double> values) {
    std::optional<std::pair<double, double>> range;
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        if (!range) {
            range.emplace(value, value);
        } else {
            range->first = std::min(range->first, value);
            range->second = std::max(range->second, value);
        }
    }
    return range;
}

float ChartFrame::X(double value) const {
    return static_cast<float>(left + (right - left) * ((value - x.low) / (x.high - x.low)));
}

float ChartFrame::Y(double value) const {
    return static_cast<float>(bottom - (bottom - top) * ((value - y.low) / (y.high - y.low)));
}

bool ChartFrame::Shows(double xValue, double yValue) const {
    return xValue >= x.low && xValue <= x.high && yValue >= y.low && yValue <= y.high;
}

ChartFrame ChartFrameFor(int widthTwips, int heightTwips, ChartAxis x, ChartAxis y) {
    ChartFrame frame;
    frame.left = YTitleReach(y) + kLeftMargin;
    frame.top = kEdgeRoom;
    frame.right = static_cast<float>(widthTwips) - kEdgeRoom;
    frame.bottom = static_cast<float>(heightTwips) - kBottomRoom;
    frame.x = std::move(x);
    frame.y = std::move(y);
    return frame;
}

void DrawAxes(Surface& surface, const ChartFrame& frame, Rgb colour) {
    surface.Box(frame.left, frame.top, frame.right, frame.bottom, colour);
    for (std::size_t i = 0; i < frame.x.ticks.size(); ++i) {
        const float at = frame.X(frame.x.ticks[i]);
        surface.Line(at, frame.bottom, at, frame.bottom + kTickLength, colour);
        surface.PlacedText(at, frame.bottom + kNumberGap, frame.x.tickLabels[i], colour,
                           {Across::Centre, Down::Top});
    }
    for (std::size_t i = 0; i < frame.y.ticks.size(); ++i) {
        const float at = frame.Y(frame.y.ticks[i]);
        surface.Line(frame.left - kTickLength, at, frame.left, at, colour);
        surface.PlacedText(frame.left - kNumberGap, at, frame.y.tickLabels[i], colour,
                           {Across::Right, Down::Middle});
    }
    surface.PlacedText((frame.left + frame.right) / 2, frame.bottom + kXTitleDrop, frame.x.title,
                       colour, {Across::Centre, Down::Top});
    surface.PlacedText(frame.left - YTitleReach(frame.y), (frame.top + frame.bottom) / 2,
                       frame.y.title, colour, {Across::Centre, Down::Top, true});
}

void DrawMarker(Surface& surface, const ChartFrame& frame, double xValue, double yValue,
                float radius, Rgb colour) {
    if (!frame.Shows(xValue, yValue)) return;
    const float x = frame.X(xValue);
    const float y = frame.Y(yValue);
    constexpr int kCorners = 16;
    Point ring[kCorners + 1];
    for (int corner = 0; corner <= kCorners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / kCorners;
        ring[corner] = {x + radius * static_cast<float>(std::cos(angle)),
                        y + radius * static_cast<float>(std::sin(angle))};
    }
    surface.Polyline(ring, colour);
}

void DrawSegment(Surface& surface, const ChartFrame& frame, double x1, double y1, double x2,
                 double y2, Rgb colour, Stroke stroke) {
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) {
        return;
    }
    const auto part =
        PartWithin(x1, y1, x2, y2, frame.x.low, frame.x.high, frame.y.low, frame.y.high);
    if (!part) return;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const Point ends[] = {{frame.X(x1 + part->from * dx), frame.Y(y1 + part->from * dy)},
                          {frame.X(x1 + part->to * dx), frame.Y(y1 + part->to * dy)}};
    surface.Polyline(ends, colour, stroke);
}

void DrawLegend(Surface& surface, const ChartFrame& frame, std::span<const LegendEntry> entries,
                Across corner) {
    float y = frame.top + kLegendInset + kLegendRow / 2;
    for (const LegendEntry& entry : entries) {
        if (corner == Across::Right) {
            const float sampleRight = frame.right - kLegendInset;
            const Point sample[] = {{sampleRight - kLegendSample, y}, {sampleRight, y}};
            surface.Polyline(sample, entry.colour, entry.stroke);
            surface.PlacedText(sampleRight - kLegendSample - kLegendGap, y, entry.text, kBlack,
                               {Across::Right, Down::Middle});
        } else {
            const float sampleLeft = frame.left + kLegendInset;
            const Point sample[] = {{sampleLeft, y}, {sampleLeft + kLegendSample, y}};
            surface.Polyline(sample, entry.colour, entry.stroke);
            surface.PlacedText(sampleLeft + kLegendSample + kLegendGap, y, entry.text, kBlack,
                               {Across::Left, Down::Middle});
        }
        y += kLegendRow;
    }
}

}  // namespace picture
