/*
 * Places text labels beside points so that they meet as little as possible of what is already
 * drawn, with text sizes estimated from a count of characters rather than from a font. A
 * LabelPlacer collects obstacles: boxes, points as squares, and line segments. Place then tries
 * spots around a point at growing distances, keeps the one inside the bounds with the fewest
 * collisions, and records its box so that each later label avoids it too.
 */
#include "picture/label_placement.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

#include "picture/segment_clip.h"

namespace picture {

namespace {

// In twips, for the 8 to 9 point font: a digit or a letter is at most some 115 twips wide,
// a space or a stop at most 60, a line some 210 high.
constexpr float kCharacterWidth = 115;
constexpr float kNarrowWidth = 60;
constexpr float kLineHeight = 240;
constexpr float kBaselineDrop = 0.8f * kLineHeight;
constexpr float kClearance = 30;
constexpr int kFurthestReach = 6;  // gaps away from the point

float TextWidth(std::string_view utf8) {
    float width = 0;
    for (const char c : utf8) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so each character is counted
        // once, by its first byte; "1.5" counts 115 + 60 + 115 = 290 twips.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // continues a character
        width += std::string_view(" .,:;'()[]!|").find(c) != std::string_view::npos
                     ? kNarrowWidth
                     : kCharacterWidth;
    }
    return width;
}

// Whether the segment meets the box.
bool SegmentMeets(Point from, Point to, const TextBox& box) {
    return PartWithin(from.x, from.y, to.x, to.y, box.left, box.right, box.top, box.bottom)
        .has_value();
}

}  // namespace

bool TextBox::Overlaps(const TextBox& other) const {
    // Strict comparisons, so boxes that only touch along an edge do not overlap.
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

bool TextBox::Within(const TextBox& bounds) const {
    return left >= bounds.left && right <= bounds.right && top >= bounds.top &&
           bottom <= bounds.bottom;
}

TextBox TextBoxOf(float x, float y, std::string_view text, Anchor anchor, float unitsPerTwip) {
    float across = TextWidth(text) * unitsPerTwip;
    float down = kLineHeight * unitsPerTwip;
    float drop = kBaselineDrop * unitsPerTwip;
    // Text that runs upwards is the same box turned: its length runs up the page.
    if (anchor.upwards) std::swap(across, down);
    if (anchor.upwards) drop = down;
    TextBox box;
    switch (anchor.across) {
        case Across::Left:
            box.left = x;
            break;
        case Across::Centre:
            box.left = x - across / 2;
            break;
        case Across::Right:
            box.left = x - across;
            break;
    }
    switch (anchor.down) {
        case Down::Top:
            box.top = y;
            break;
        case Down::Middle:
            box.top = y - down / 2;
            break;
        case Down::Baseline:
            box.top = y - drop;
            break;
        case Down::Bottom:
            box.top = y - down;
            break;
    }
    // For example, "1.5" at unitsPerTwip 1, anchored Centre and Bottom at (1000, 500), gives left
    // 855, top 260, right 1145, bottom 500.
    box.right = box.left + across;
    box.bottom = box.top + down;
    return box;
}

LabelPlacer::LabelPlacer(TextBox bounds, float unitsPerTwip)
    : bounds_(bounds), unitsPerTwip_(unitsPerTwip) {}

void LabelPlacer::AvoidBox(const TextBox& box) { boxes_.push_back(box); }

void LabelPlacer::AvoidPoint(Point at, float radius) {
    // A point is avoided as a square of side 2 × radius centred on it.
    boxes_.push_back({at.x - radius, at.y - radius, at.x + radius, at.y + radius});
}

void LabelPlacer::AvoidLine(Point from, Point to) { segments_.push_back({from, to}); }

void LabelPlacer::AvoidCurve(std::span<const Point> points) {
    // Each pair of neighbouring points adds one segment; fewer than two points add none.
    for (std::size_t k = 1; k < points.size(); ++k) AvoidLine(points[k - 1], points[k]);
}

int LabelPlacer::Collisions(const TextBox& placed) const {
    // A label that only grazes a line still reads as touching it.
    const float clearance = kClearance * unitsPerTwip_;
    const TextBox box{placed.left - clearance, placed.top - clearance, placed.right + clearance,
                      placed.bottom + clearance};
    int count = 0;
    // Each obstacle met adds one, so spots are ranked by how many things a label would touch, not
    // by how much of them.
    for (const TextBox& other : boxes_) count += box.Overlaps(other);
    for (const TextBox& other : labels_) count += box.Overlaps(other);
    for (const Segment& segment : segments_) count += SegmentMeets(segment.from, segment.to, box);
    return count;
}

PlacedLabel LabelPlacer::Place(Point at, std::string_view text, float gap, Side first) {
    auto beside = [&](Side side, float distance) {
        PlacedLabel label{at.x, at.y, {}, {}};
        switch (side) {
            case Side::Right:
                label.x += distance;
                label.anchor = {Across::Left, Down::Middle};
                break;
            case Side::Above:
                label.y -= distance;
                label.anchor = {Across::Centre, Down::Bottom};
                break;
            case Side::Left:
                label.x -= distance;
                label.anchor = {Across::Right, Down::Middle};
                break;
            case Side::Below:
                label.y += distance;
                label.anchor = {Across::Centre, Down::Top};
                break;
        }
        label.box = TextBoxOf(label.x, label.y, text, label.anchor, unitsPerTwip_);
        return label;
    };
    // The corner that follows a side going round: above-right after right, and so on.
    auto corner = [&](Side side, float distance) {
        // 0.7071 is about the cosine of 45 degrees, so a corner spot lies `distance` from the
        // point along a diagonal: Right gives above-right, Above above-left, Left below-left,
        // Below below-right.
        const float slant = distance * 0.7071f;
        PlacedLabel label{at.x, at.y, {}, {}};
        const bool right = side == Side::Right || side == Side::Below;
        const bool above = side == Side::Right || side == Side::Above;
        label.x += right ? slant : -slant;
        label.y += above ? -slant : slant;
        label.anchor = {right ? Across::Left : Across::Right, above ? Down::Bottom : Down::Top};
        label.box = TextBoxOf(label.x, label.y, text, label.anchor, unitsPerTwip_);
        return label;
    };
    std::array<Side, 4> sides;
    // The four sides in their enum order, rotated to begin at `first`.
    for (int k = 0; k < 4; ++k) sides[k] = static_cast<Side>((static_cast<int>(first) + k) % 4);

    std::optional<PlacedLabel> chosen;
    int fewest = INT_MAX;
    auto consider = [&](const PlacedLabel& label) {
        if (!label.box.Within(bounds_)) return;
        const int collisions = Collisions(label.box);
        // Strictly fewer, so on a tie the spot tried first is kept.
        if (collisions < fewest) {
            fewest = collisions;
            chosen = label;
        }
    };
    // With gap 100 the spots lie 100, 200 and on up to 600 away; at each distance the sides are
    // tried before the corners, and the search stops once a spot meets nothing.
    for (int reach = 1; reach <= kFurthestReach && fewest > 0; ++reach) {
        const float distance = gap * static_cast<float>(reach);
        for (std::size_t k = 0; k < sides.size() && fewest > 0; ++k)
            consider(beside(sides[k], distance));
        for (std::size_t k = 0; k < sides.size() && fewest > 0; ++k)
            consider(corner(sides[k], distance));
    }
    // Nowhere within the bounds: the first side, as it falls.
    if (!chosen) chosen = beside(first, gap);
    // Every placed label, the fallback too, is recorded so that later labels avoid it.
    labels_.push_back(chosen->box);
    return *chosen;
}

void LabelPlacer::Write(Surface& surface, Point at, std::string_view text, Rgb colour, float gap,
                        Side first) {
    const PlacedLabel label = Place(at, text, gap, first);
    // The surface gets the same point and anchor that the box was estimated for.
    surface.PlacedText(label.x, label.y, text, colour, label.anchor);
}

}  // namespace picture
