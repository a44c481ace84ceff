#pragma once
// Labels beside points, placed clear of what a picture already shows: the four sides of the
// point are tried in turn and the first whose text touches nothing is kept. Plain C++, in the
// units of the drawing that places them (twips, or a user scale given by its twips a unit).

#include <span>
#include <string_view>
#include <vector>

#include "picture/surface.h"

namespace picture {

struct TextBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool Overlaps(const TextBox& other) const;
    bool Within(const TextBox& bounds) const;
};

// The box that `text` takes when placed at (x, y) by `anchor`. A drawing has no font metrics:
// the box is a guess that holds for the pictures' 8 to 9 point font, each character as wide as
// a wide digit and the line as high as a bracket, with a little to spare.
TextBox TextBoxOf(float x, float y, std::string_view text, Anchor anchor, float unitsPerTwip = 1);

enum class Side { Right, Above, Left, Below };

struct PlacedLabel {
    float x = 0;
    float y = 0;
    Anchor anchor;
    TextBox box;
};

class LabelPlacer {
public:
    // Labels stay within `bounds`, such as the plot area inside its frame. `unitsPerTwip` turns
    // the guessed text sizes into the drawing's units.
    explicit LabelPlacer(TextBox bounds, float unitsPerTwip = 1);

    // What labels must keep clear of: a box, a round marker, a line or a curve.
    void AvoidBox(const TextBox& box);
    void AvoidPoint(Point at, float radius);
    void AvoidLine(Point from, Point to);
    void AvoidCurve(std::span<const Point> points);

    // A place for `text` beside `at`, `gap` away from it: the sides are tried from `first`
    // round in the order right, above, left, below, and the first whose box lies within the
    // bounds and touches nothing to avoid, nor any label placed before, is kept. When every
    // side touches something the four corners are tried in the same order (above-right after
    // right), then sides and corners again further out, up to six gaps away; when even that
    // fails, the place within the bounds that touches least. Later labels avoid its box.
    PlacedLabel Place(Point at, std::string_view text, float gap, Side first = Side::Right);

    // Places the label and writes it.
    void Write(Surface& surface, Point at, std::string_view text, Rgb colour, float gap,
               Side first = Side::Right);

    const std::vector<TextBox>& labels() const { return labels_; }

private:
    struct Segment {
        Point from, to;
    };
    int Collisions(const TextBox& box) const;

    TextBox bounds_;
    float unitsPerTwip_;
    std::vector<TextBox> boxes_;
    std::vector<Segment> segments_;
    std::vector<TextBox> labels_;
};

}  // namespace picture
