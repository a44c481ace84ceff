/*
 * Paints report charts, in twips, onto a picture surface. A Chart holds a frame box and two axes,
 * and At maps data to picture points, y growing upward in the data and downward in the picture.
 * EqualScales picks one step, and one twip length per step, for both axes. PaintAxes draws the
 * grid, zero lines, frame, ticks and titles. Curves, dots and half circles are clipped to the
 * frame with a Liang–Barsky test, and the legend is laid out in rows by the same routine that
 * HeightBelowFrame uses to reserve room for it.
 */
#include "envelope/chart.h"

#include <algorithm>
#include <cmath>

#include "numtext/constants.h"

namespace envelope {

namespace {

using picture::Across;
using picture::Anchor;
using picture::Down;
using picture::Point;
using picture::Rgb;

constexpr Rgb kGrid{226, 226, 226};
constexpr Rgb kZeroLine{150, 150, 150};

// Sizes in twips. Text is the picture's font, about 9 points: a line is some 240 twips high,
// a digit some 100 wide and a character of a legend's text on average some 105.
constexpr float kTickLength = 70;
constexpr float kLabelGap = 110;
constexpr float kLineHeight = 250;
constexpr float kDigitWidth = 100;
constexpr float kCharacterWidth = 105;
constexpr float kDotRadius = 45;
// The legend begins under the numbers and the title of the horizontal axis.
constexpr float kLegendTop = kLabelGap + 2 * kLineHeight + 60;
// A legend entry is a 400-twip sample mark, a 100-twip gap, then its text; entries on one line are
// 300 twips apart.
constexpr float kLegendSample = 400;
constexpr float kLegendTextGap = 100;
constexpr float kLegendEntryGap = 300;

// Characters, not bytes, of UTF-8 text: σ and φ are one each.
std::size_t CharacterCount(const std::string& text) {
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so σ, two bytes 0xCF
    // 0x83, counts once. This only estimates width, since no font is measured.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Where each legend entry goes: across from the frame's left edge, and on which line.
struct PlacedEntry {
    float x = 0;
    int row = 0;
};
std::vector<PlacedEntry> LayOutLegend(std::span<const LegendEntry> entries, float width) {
    std::vector<PlacedEntry> placed;
    float x = 0;
    int row = 0;
    for (const LegendEntry& entry : entries) {
        // Example with a 3000-twip frame and 5-character texts. Each entry is 400 + 100 + 525 =
        // 1025 wide. The first goes at 0 and the second at 1325 (ending at 2350, which fits). The
        // third would end at 3675, so it starts row 1 at 0.
        const float entryWidth =
            kLegendSample + kLegendTextGap + CharacterCount(entry.text) * kCharacterWidth;
        // The x > 0 test keeps an entry wider than the frame on the current row when it is the
        // row's first, rather than leaving an empty row before it.
        if (x > 0 && x + entryWidth > width) {
            ++row;
            x = 0;
        }
        placed.push_back({x, row});
        x += entryWidth + kLegendEntryGap;
    }
    return placed;
}

// Whether a tick lies inside the frame rather than on its edge.
bool Inner(const picture::ChartAxis& axis, double tick) {
    // The slack, a billionth of a step, counts ticks that differ from the ends only by rounding as
    // lying on the edge, where the frame itself is drawn.
    const double slack = 1e-9 * axis.step;
    return tick > axis.low + slack && tick < axis.high - slack;
}

// The part of the segment from a to b inside the box (Liang–Barsky), as fractions t0 ≤ t1
// of the way from a to b; false when nothing of it is inside.
bool ClipSegment(Point a, Point b, const FrameBox& box, double& t0, double& t1) {
    // Each edge k gives p[k], how the segment moves against it, and q[k], how far a lies inside
    // it. Entering edges raise t0, leaving edges lower t1, and once t0 passes t1 nothing is
    // inside.
    t0 = 0;
    t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int k = 0; k < 4; ++k) {
        // The segment is parallel to this edge: it is wholly outside when a lies beyond the edge,
        // otherwise the edge sets no limit.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

Point Between(Point a, Point b, double t) {
    return {static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)};
}

std::vector<Point> DotOutline(Point centre, float radius) {
    std::vector<Point> outline;
    // The dot is a filled polygon with 16 corners around the centre.
    constexpr int kCorners = 16;
    for (int k = 0; k < kCorners; ++k) {
        const double angle = 2 * numtext::kPi * k / kCorners;
        outline.push_back({static_cast<float>(centre.x + radius * std::cos(angle)),
                           static_cast<float>(centre.y + radius * std::sin(angle))});
    }
    return outline;
}

}  // namespace

Chart::Chart(FrameBox frame, picture::ChartAxis x, picture::ChartAxis y)
    : frame_(frame), x_(std::move(x)), y_(std::move(y)) {}

Chart Chart::EqualScales(FrameBox space, ChartPoint low, ChartPoint high, std::string xTitle,
                         std::string yTitle, int steps) {
    // unitsPerTwip takes the larger ratio so that the data fit both ways. E.g. with a 6000 ×
    // 4000-twip space and data 0..100 by 0..50, it is max(0.0167, 0.0125), and the longer side
    // spans 100 units.
    const double width = space.right - space.left;
    const double height = space.bottom - space.top;
    const double spanX = high.x > low.x ? high.x - low.x : 1;
    const double spanY = high.y > low.y ? high.y - low.y : 1;
    const double unitsPerTwip = std::max(spanX / width, spanY / height);
    const double step = picture::RoundStep(std::max(width, height) * unitsPerTwip, steps);
    // Lows are floored to whole steps. The 1e-9 keeps a value like 2.9999999 steps from losing a
    // whole step.
    const double xLow = std::floor(low.x / step + 1e-9) * step;
    const double yLow = std::floor(low.y / step + 1e-9) * step;
    // With a step of 20, the data need 5 steps across and 3 up (2.5 rounded up). At least one step
    // is taken, so a flat range still gets an axis.
    const double neededX = std::max(1.0, std::ceil((high.x - xLow) / step - 1e-9));
    const double neededY = std::max(1.0, std::ceil((high.y - yLow) / step - 1e-9));
    // twipsPerStep = min(6000/5, 4000/3) = 1200, the same on both axes. Then as many whole steps
    // as fit are taken: 5 across and floor(3.33) = 3 up, so the y axis runs 0..60.
    const double twipsPerStep = std::min(width / neededX, height / neededY);
    const double stepsX = std::floor(width / twipsPerStep + 1e-9);
    const double stepsY = std::floor(height / twipsPerStep + 1e-9);

    // The frame keeps the space's left and bottom edges and pulls its right and top in to whole
    // steps: here 6000 by 3600 twips.
    FrameBox frame = space;
    frame.right = static_cast<float>(space.left + stepsX * twipsPerStep);
    frame.top = static_cast<float>(space.bottom - stepsY * twipsPerStep);
    return Chart(frame, picture::AxisWithStep(xLow, xLow + stepsX * step, step, std::move(xTitle)),
                 picture::AxisWithStep(yLow, yLow + stepsY * step, step, std::move(yTitle)));
}

Point Chart::At(double x, double y) const {
    // Linear on each axis. `up` is taken from the bottom because picture y grows downward.
    const double across = (x - x_.low) / (x_.high - x_.low);
    const double up = (y - y_.low) / (y_.high - y_.low);
    return {static_cast<float>(frame_.left + across * (frame_.right - frame_.left)),
            static_cast<float>(frame_.bottom - up * (frame_.bottom - frame_.top))};
}

bool Chart::Inside(double x, double y) const {
    return x >= x_.low && x <= x_.high && y >= y_.low && y <= y_.high;
}

void Chart::PaintAxes(picture::Surface& surface) const {
    // Grid lines are drawn only at inner ticks, since lines at the ends would lie under the frame.
    for (const double tick : x_.ticks) {
        if (!Inner(x_, tick)) continue;
        const Point p = At(tick, 0);
        surface.Line(p.x, frame_.top, p.x, frame_.bottom, kGrid);
    }
    for (const double tick : y_.ticks) {
        if (!Inner(y_, tick)) continue;
        const Point p = At(0, tick);
        surface.Line(frame_.left, p.y, frame_.right, p.y, kGrid);
    }
    // A darker line marks zero only when zero lies strictly inside the range.
    if (x_.low < 0 && x_.high > 0) {
        const Point p = At(0, 0);
        surface.Line(p.x, frame_.top, p.x, frame_.bottom, kZeroLine);
    }
    if (y_.low < 0 && y_.high > 0) {
        const Point p = At(0, 0);
        surface.Line(frame_.left, p.y, frame_.right, p.y, kZeroLine);
    }
    // The frame is drawn after the grid and zero lines, so it lies over their ends.
    surface.Box(frame_.left, frame_.top, frame_.right, frame_.bottom, picture::kBlack);

    // tickLabels is read at each tick's index, so each axis needs one label per tick.
    for (std::size_t i = 0; i < x_.ticks.size(); ++i) {
        const float x = At(x_.ticks[i], 0).x;
        surface.Line(x, frame_.bottom, x, frame_.bottom + kTickLength, picture::kBlack);
        surface.PlacedText(x, frame_.bottom + kLabelGap, x_.tickLabels[i], picture::kBlack,
                           Anchor{Across::Centre, Down::Top});
    }
    // The widest y label, in characters, sets how far left the y title must stand to clear the
    // numbers.
    std::size_t widestLabel = 0;
    for (std::size_t i = 0; i < y_.ticks.size(); ++i) {
        const float y = At(0, y_.ticks[i]).y;
        const std::string& label = y_.tickLabels[i];
        widestLabel = std::max(widestLabel, CharacterCount(label));
        surface.Line(frame_.left - kTickLength, y, frame_.left, y, picture::kBlack);
        surface.PlacedText(frame_.left - kLabelGap, y, label, picture::kBlack,
                           Anchor{Across::Right, Down::Middle});
    }
    const float middleX = (frame_.left + frame_.right) / 2;
    const float middleY = (frame_.top + frame_.bottom) / 2;
    // The x title sits one line below the tick numbers; kLegendTop leaves room for both above the
    // legend.
    surface.PlacedText(middleX, frame_.bottom + kLabelGap + kLineHeight, x_.title, picture::kBlack,
                       Anchor{Across::Centre, Down::Top});
    // The offset is estimated as characters times a digit width, plus 60 twips, since text is not
    // measured.
    surface.PlacedText(frame_.left - kLabelGap - widestLabel * kDigitWidth - 60, middleY, y_.title,
                       picture::kBlack, Anchor{Across::Centre, Down::Bottom, true});
}

void Chart::PaintCurve(picture::Surface& surface, std::span<const ChartPoint> points, Rgb colour,
                       picture::Stroke stroke) const {
    // `run` is the polyline being built. flush paints it when it has at least two points and then
    // empties it, so a curve that leaves and re-enters the frame becomes separate lines.
    std::vector<Point> run;
    const auto flush = [&] {
        if (run.size() >= 2) surface.Polyline(run, colour, stroke);
        run.clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = At(points[i - 1].x, points[i - 1].y);
        const Point b = At(points[i].x, points[i].y);
        double t0 = 0, t1 = 1;
        if (!ClipSegment(a, b, frame_, t0, t1)) {
            flush();
            continue;
        }
        // A new line starts where the segment enters the frame, or at its first point when nothing
        // is pending; otherwise the previous segment's end is already the last point of `run`.
        if (t0 > 0 || run.empty()) {
            flush();
            run.push_back(Between(a, b, t0));
        }
        run.push_back(Between(a, b, t1));
        // The segment leaves the frame, so the line ends at the exit point.
        if (t1 < 1) flush();
    }
    // With fewer than two points nothing is painted.
    flush();
}

void Chart::PaintDot(picture::Surface& surface, double x, double y, Rgb colour) const {
    // Only the centre is tested, so a dot near the edge may reach past the frame.
    if (!Inside(x, y)) return;
    surface.FilledPolygon(DotOutline(At(x, y), kDotRadius), colour);
}

void Chart::PaintUpperHalfCircle(picture::Surface& surface, double centreX, double radius,
                                 Rgb colour) const {
    constexpr int kSegments = 120;
    std::vector<ChartPoint> arc;
    // Makes 121 points from angle 0 to π about (centreX, 0), painted as a curve so that the part
    // beyond the frame is clipped.
    for (int k = 0; k <= kSegments; ++k) {
        const double angle = numtext::kPi * k / kSegments;
        arc.push_back({centreX + radius * std::cos(angle), radius * std::sin(angle)});
    }
    PaintCurve(surface, arc, colour);
}

void Chart::PaintLegend(picture::Surface& surface, std::span<const LegendEntry> entries) const {
    const auto placed = LayOutLegend(entries, frame_.right - frame_.left);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& entry = entries[i];
        const float sampleLeft = frame_.left + placed[i].x;
        const float sampleRight = sampleLeft + kLegendSample;
        // The middle of the entry's line lies kLegendTop below the frame, plus row lines of 250
        // twips: row 1 is at bottom + 670 + 375.
        const float middle =
            frame_.bottom + kLegendTop + (static_cast<float>(placed[i].row) + 0.5f) * kLineHeight;
        switch (entry.mark) {
            case LegendMark::Dot:
                surface.FilledPolygon(
                    DotOutline({(sampleLeft + sampleRight) / 2, middle}, kDotRadius), entry.colour);
                break;
            case LegendMark::Line: {
                const Point line[] = {{sampleLeft, middle}, {sampleRight, middle}};
                surface.Polyline(line, entry.colour, entry.stroke);
                break;
            }
            case LegendMark::Arc: {
                // The upper half of a small circle standing on the line's base.
                const float radius = kLineHeight * 0.7f;
                const float centreX = (sampleLeft + sampleRight) / 2;
                const float base = middle + radius / 2;
                std::vector<Point> arc;
                for (int k = 0; k <= 24; ++k) {
                    const double angle = numtext::kPi * k / 24;
                    arc.push_back({static_cast<float>(centreX + radius * std::cos(angle)),
                                   static_cast<float>(base - radius * std::sin(angle))});
                }
                surface.Polyline(arc, entry.colour, entry.stroke);
                break;
            }
        }
        surface.PlacedText(sampleRight + kLegendTextGap, middle, entry.text, picture::kBlack,
                           Anchor{Across::Left, Down::Middle});
    }
}

// Uses the same layout as PaintLegend, so with the same frame width it reserves exactly the rows
// that will be painted: 670 + rows × 250 + 100 twips, or 770 with no entries.
float Chart::HeightBelowFrame(std::span<const LegendEntry> entries, float frameWidth) {
    const auto placed = LayOutLegend(entries, frameWidth);
    const int rows = placed.empty() ? 0 : placed.back().row + 1;
    return kLegendTop + static_cast<float>(rows) * kLineHeight + 100;
}

}  // namespace envelope
