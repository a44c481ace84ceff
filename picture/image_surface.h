#pragma once
// A surface that paints into a Canvas, the fast kept image of windows and PNG files. Boxes
// and lines are handed over in batches, boxes written straight into the image's pixels and
// lines too where the image allows, so that a million cells need no painter each; the picture
// is the one that the Canvas's FilledBox, Line, Box, Circle and Print would draw call by call.

#include <QLineF>
#include <vector>

#include "picture/canvas.h"
#include "picture/surface.h"

namespace picture {

class ImageSurface : public Surface {
public:
    explicit ImageSurface(Canvas& canvas) : canvas_(canvas) {}
    ~ImageSurface() override { Finish(); }
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void Box(float x1, float y1, float x2, float y2, Rgb colour) override;
    void FilledBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void Circle(float centreX, float centreY, float radius, Rgb colour) override;
    void Text(float x, float y, std::string_view text, Rgb colour) override;
    void Polyline(std::span<const Point> points, Rgb colour, Stroke stroke) override;
    void FilledPolygon(std::span<const Point> points, Rgb colour) override;
    void PlacedText(float x, float y, std::string_view text, Rgb colour, Anchor anchor) override;

    // Draws what is still held back; the image is complete afterwards.
    void Finish();

private:
    void FinishBoxes();
    void FinishLines();
    QPolygonF ToPixels(std::span<const Point> points) const;

    Canvas& canvas_;
    // Drawing held back, in order: boxes, or lines all in lineColour_, never both at once.
    std::vector<Canvas::BoxFill> boxes_;
    std::vector<QLineF> lines_;
    Rgb lineColour_;
};

QColor ToQColor(Rgb colour);

// A canvas for a drawing at `pixelsPerTwip` logical pixels a twip and `devicePixelRatio`
// image pixels a logical pixel, with the drawing's scale and ground, not yet painted.
Canvas CanvasFor(const Drawing& drawing, double pixelsPerTwip, double devicePixelRatio = 1.0);

}  // namespace picture
