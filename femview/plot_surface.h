#pragma once
// What the result plot needs of a picture, in the picture's twips (origin at the top-left
// corner, y growing downwards), so that the plot can be drawn into a window's picture, into
// an image file, or into a recorder in a test.

#include <cstdint>
#include <string_view>

namespace femview {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class PlotSurface {
public:
    virtual ~PlotSurface() = default;

    // A box whose edge and inside take one colour.
    virtual void FilledBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // A plain line.
    virtual void Line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // Sets the current position, then prints the text as one item that ends its line, in the
    // picture's foreground colour.
    virtual void PrintLine(float x, float y, std::string_view text) = 0;
};

}  // namespace femview
