/*
 * Paints a Drawing's calls into a Canvas, holding back runs of filled boxes, or of lines in one
 * colour, and handing each run to the Canvas in one call. Every other call first finishes what is
 * held, and FilledBox and Line each finish the other kind, so calls reach the image in the order
 * they were made. Circles and plain text borrow the Canvas's foreground for one call and then
 * restore it. Polylines, polygons and placed text are painted through a QPainter opened on the
 * Canvas's image.
 */
#include "picture/image_surface.h"

#include <QPainter>

#include "picture/smooth_painting.h"

namespace picture {

namespace {
// At most 16384 boxes or lines are held; one more hands the full batch over first, so what is held
// back stays bounded.
constexpr std::size_t kBatch = 1 << 14;
}  // namespace

QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

Canvas CanvasFor(const Drawing& drawing, double pixelsPerTwip, double devicePixelRatio) {
    Canvas canvas(drawing.widthTwips, drawing.heightTwips, pixelsPerTwip, devicePixelRatio,
                  ToQColor(drawing.background));
    // The Canvas takes the drawing's user scale, its left and top and twips per unit on each axis,
    // before anything is painted.
    const UserScale& s = drawing.scale;
    canvas.SetScale(s.left, s.top, s.twipsPerUnitX, s.twipsPerUnitY);
    return canvas;
}

void ImageSurface::FilledBox(float x1, float y1, float x2, float y2, Rgb colour) {
    FinishLines();
    if (boxes_.size() >= kBatch) FinishBoxes();
    boxes_.push_back({x1, y1, x2, y2, qRgb(colour.red, colour.green, colour.blue)});
}

void ImageSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    FinishBoxes();
    // The held lines all share one colour, so a line of another colour hands the run over first;
    // when nothing is held, lineColour_ is simply set.
    if (!lines_.empty() && (colour != lineColour_ || lines_.size() >= kBatch)) FinishLines();
    lineColour_ = colour;
    lines_.emplace_back(x1, y1, x2, y2);
}

void ImageSurface::Box(float x1, float y1, float x2, float y2, Rgb colour) {
    Finish();
    canvas_.Box(x1, y1, x2, y2, ToQColor(colour));
}

void ImageSurface::Circle(float centreX, float centreY, float radius, Rgb colour) {
    Finish();
    const QColor foreground = canvas_.foreground;
    canvas_.foreground = ToQColor(colour);
    canvas_.Circle(centreX, centreY, radius);
    canvas_.foreground = foreground;
}

void ImageSurface::Text(float x, float y, std::string_view text, Rgb colour) {
    Finish();
    const QColor foreground = canvas_.foreground;
    canvas_.foreground = ToQColor(colour);
    canvas_.SetCurrentPosition(x, y);
    canvas_.Print(text, numtext::Separator::LineEnd);
    canvas_.foreground = foreground;
}

QPolygonF ImageSurface::ToPixels(std::span<const Point> points) const {
    QPolygonF pixels;
    pixels.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) pixels.append(canvas_.ToPixels(p.x, p.y));
    return pixels;
}

void ImageSurface::Polyline(std::span<const Point> points, Rgb colour, Stroke stroke) {
    Finish();
    QPainter painter(&canvas_.image());
    PaintPolyline(painter, ToPixels(points), ToQColor(colour), stroke, 1.0);
}

void ImageSurface::FilledPolygon(std::span<const Point> points, Rgb colour) {
    Finish();
    QPainter painter(&canvas_.image());
    PaintPolygon(painter, ToPixels(points), ToQColor(colour));
}

void ImageSurface::PlacedText(float x, float y, std::string_view text, Rgb colour, Anchor anchor) {
    Finish();
    QPainter painter(&canvas_.image());
    PaintPlacedText(painter, canvas_.ToPixels(x, y), text, ToQColor(colour), anchor, canvas_.font);
}

void ImageSurface::Finish() {
    FinishBoxes();
    FinishLines();
}

void ImageSurface::FinishBoxes() {
    if (boxes_.empty()) return;
    canvas_.FilledBoxes(boxes_);
    boxes_.clear();
}

void ImageSurface::FinishLines() {
    if (lines_.empty()) return;
    canvas_.Lines(lines_, ToQColor(lineColour_));
    lines_.clear();
}

}  // namespace picture
