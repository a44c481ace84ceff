#pragma once
// What a picture is made of, with no Qt: a drawing paints onto a Surface, and the surface
// decides where the paint goes (a window's kept image, an SVG or PDF page, a recorder in a
// test). Tool cores describe their pictures as Drawings; windows show them and tamsu-cli
// writes them to files, each through this one interface.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace picture {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// Where a drawing's units lie in its picture: the top-left corner is (left, top), one unit is
// `twipsPerUnitX` twips across and `twipsPerUnitY` twips down. Without a user scale a picture
// counts in twips from its top-left corner, y growing downwards.
struct UserScale {
    double left = 0;
    double top = 0;
    double twipsPerUnitX = 1;
    double twipsPerUnitY = 1;
};

struct Point {
    float x = 0;
    float y = 0;
};

enum class Stroke { Solid, Dashed, Dotted };

// Where text stands against its point: which side or the middle, across and down, and whether
// it runs upwards (turned a quarter to the left, for a vertical axis).
enum class Across { Left, Centre, Right };
enum class Down { Top, Middle, Baseline, Bottom };
struct Anchor {
    Across across = Across::Left;
    Down down = Down::Top;
    bool upwards = false;
};

// Every operation is in the drawing's user units. Lines are one pixel wide on an image and
// the same width (1/96 inch) on a page. Line, Box, FilledBox, Circle and Text draw crisp,
// unsmoothed pixels on an image (the pictures of the original tools); Polyline, FilledPolygon
// and PlacedText are smoothed, for charts.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // The outline of a box.
    virtual void Box(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // A box whose edge and inside take one colour.
    virtual void FilledBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // A circle's outline; the radius counts in units across.
    virtual void Circle(float centreX, float centreY, float radius, Rgb colour) = 0;
    // Text with its top-left corner at (x, y), in the picture's font.
    virtual void Text(float x, float y, std::string_view text, Rgb colour) = 0;

    // Joined lines through the points, in order.
    virtual void Polyline(std::span<const Point> points, Rgb colour,
                          Stroke stroke = Stroke::Solid) = 0;
    // The inside of the closed outline through the points, without an edge.
    virtual void FilledPolygon(std::span<const Point> points, Rgb colour) = 0;
    // Text placed against (x, y) as the anchor says, in the picture's font.
    virtual void PlacedText(float x, float y, std::string_view text, Rgb colour, Anchor anchor) = 0;
};

// One coat of paint: a function that paints onto any surface, any number of times.
using Layer = std::function<void(Surface&)>;

// A picture as code: its size, its user scale, its ground, and the layers painted over the
// ground in order. Painting it twice gives the same picture.
struct Drawing {
    int widthTwips = 0;
    int heightTwips = 0;
    UserScale scale;
    Rgb background = kWhite;
    std::vector<Layer> layers;

    void Paint(Surface& surface) const {
        for (const Layer& layer : layers) layer(surface);
    }
};

}  // namespace picture
