/*
 * Lays out a chart whose x and y share one scale. The twips-per-unit factor is the largest that
 * fits both ranges in the area, and the looser range is then grown to fill the area. At maps data
 * to twips, with y rising or falling. Contains tests against the grown ranges. PaintFrame draws
 * the grid (zero lines darker), the border, the ticks with their labels, and the titles.
 */
#include "stress/chart_frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "picture/chart.h"

namespace stress {

namespace {

constexpr double kTickSpacing = 1000;  // about, in twips, between two ticks
constexpr double kTickLength = 60;
constexpr picture::Rgb kGridLine{228, 228, 228};
constexpr picture::Rgb kZeroLine{150, 150, 150};

// A range of zero width is opened up: 5..5 becomes 4.5..5.5, and 0..0 becomes −1..1.
ChartRange Widened(ChartRange range) {
    if (range.high > range.low) return range;
    const double half = range.low == 0 ? 1 : std::fabs(range.low) * 0.1;
    return {range.low - half, range.high + half};
}

// Gives the range a new width, either kept at its low end or centred on its old middle.
ChartRange Grown(ChartRange range, double span, bool fromLow) {
    if (fromLow) return {range.low, range.low + span};
    const double middle = (range.low + range.high) / 2;
    return {middle - span / 2, middle + span / 2};
}

}  // namespace

EqualScaleChart::EqualScaleChart(const ChartArea& area, ChartRange x, ChartRange y, bool yDown,
                                 bool yFromLow)
    : area_(area), x_(Widened(x)), y_(Widened(y)), yDown_(yDown) {
    // For a 6000 × 3000 area with x and y both 0..10, the candidates are 600 and 300, so the scale
    // is 300; x then grows to 20 units, −5..15, and y stays 0..10.
    twipsPerUnit_ = std::min(area.width / (x_.high - x_.low), area.height / (y_.high - y_.low));
    x_ = Grown(x_, area.width / twipsPerUnit_, false);
    y_ = Grown(y_, area.height / twipsPerUnit_, yFromLow);
    // About one tick every 1000 twips: at 300 twips per unit that is about 3.3 units, which
    // RoundStep then rounds.
    tickStep_ = picture::RoundStep(kTickSpacing / twipsPerUnit_, 1);
}

picture::Point EqualScaleChart::At(double x, double y) const {
    const double across = area_.left + (x - x_.low) * twipsPerUnit_;
    // With yDown, y is measured from the top edge; otherwise larger y is higher on the page.
    const double down = yDown_ ? area_.top + (y - y_.low) * twipsPerUnit_
                               : area_.top + (y_.high - y) * twipsPerUnit_;
    return {static_cast<float>(across), static_cast<float>(down)};
}

bool EqualScaleChart::Contains(double x, double y) const {
    return x >= x_.low && x <= x_.high && y >= y_.low && y <= y_.high;
}

void EqualScaleChart::PaintFrame(picture::Surface& surface, std::string_view xTitle,
                                 std::string_view yTitle) const {
    using picture::Across;
    using picture::Down;
    const picture::ChartAxis xAxis = picture::AxisWithStep(x_.low, x_.high, tickStep_, "");
    const picture::ChartAxis yAxis = picture::AxisWithStep(y_.low, y_.high, tickStep_, "");
    const std::vector<double>& xTicks = xAxis.ticks;
    const std::vector<double>& yTicks = yAxis.ticks;
    for (double x : xTicks) {
        const picture::Point line[] = {At(x, y_.low), At(x, y_.high)};
        surface.Polyline(line, x == 0 ? kZeroLine : kGridLine);
    }
    for (double y : yTicks) {
        const picture::Point line[] = {At(x_.low, y), At(x_.high, y)};
        surface.Polyline(line, y == 0 ? kZeroLine : kGridLine);
    }
    const float left = static_cast<float>(area_.left);
    const float top = static_cast<float>(area_.top);
    const float right = static_cast<float>(area_.left + area_.width);
    const float bottom = static_cast<float>(area_.top + area_.height);
    const picture::Point frame[] = {
        {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    surface.Polyline(frame, picture::kBlack);

    const float tick = static_cast<float>(kTickLength);
    for (std::size_t i = 0; i < xTicks.size(); ++i) {
        // Only the x coordinate of At is used here, so the 0 passed as y has no effect.
        const float across = At(xTicks[i], 0).x;
        const picture::Point mark[] = {{across, bottom}, {across, bottom + tick}};
        surface.Polyline(mark, picture::kBlack);
        surface.PlacedText(across, bottom + 1.5f * tick, xAxis.tickLabels[i], picture::kBlack,
                           {Across::Centre, Down::Top});
    }
    float widestNumber = 0;
    for (std::size_t i = 0; i < yTicks.size(); ++i) {
        const float down = At(0, yTicks[i]).y;
        const picture::Point mark[] = {{left - tick, down}, {left, down}};
        surface.Polyline(mark, picture::kBlack);
        const std::string& text = yAxis.tickLabels[i];
        // This counts characters, not measured width; the y title's offset below multiplies it by
        // an estimated digit width.
        widestNumber = std::max(widestNumber, static_cast<float>(text.size()));
        surface.PlacedText(left - 1.5f * tick, down, text, picture::kBlack,
                           {Across::Right, Down::Middle});
    }
    // Titles clear of the numbers: a digit is at most about 110 twips wide, a line 250 high.
    surface.PlacedText((left + right) / 2, bottom + 1.5f * tick + 260, xTitle, picture::kBlack,
                       {Across::Centre, Down::Top});
    surface.PlacedText(left - 1.5f * tick - 110 * widestNumber - 120, (top + bottom) / 2, yTitle,
                       picture::kBlack, {Across::Centre, Down::Bottom, true});
}

}  // namespace stress
