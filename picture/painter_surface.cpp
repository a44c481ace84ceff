/*
 * Paints each Surface operation through a borrowed QPainter, mapping the drawing's user units to
 * device units: the scale's top-left corner is subtracted, the result is multiplied by twips a
 * unit and then by device units a twip. Line, Box and Circle set a square-capped, mitred pen one
 * 96-dpi pixel wide, and Text sets its font and colour; these stay on the painter for later calls.
 * Polyline first drops points that lie within a twip of the line drawn. Polyline, FilledPolygon
 * and PlacedText then hand device coordinates to the shared smooth painting. The painter is held
 * by reference and must outlive the surface.
 */
#include "picture/painter_surface.h"

#include <QFontMetricsF>

#include "picture/image_surface.h"
#include "picture/smooth_painting.h"
#include "picture/thinned_polyline.h"

namespace picture {

namespace {
// One pixel of a 96-dpi screen, the width of every line of an image.
constexpr double kLineTwips = 15.0;
// How far a polyline's dropped points may lie from the line drawn: a twip, a fifteenth of the
// line's width, which no print and no zoom of a viewer shows.
constexpr double kThinningTwips = 1.0;
}  // namespace

PainterSurface::PainterSurface(QPainter& painter, const UserScale& scale, double devicePerTwip,
                               const QFont& font)
    : painter_(painter), scale_(scale), devicePerTwip_(devicePerTwip), font_(font) {
    // Turned on once for the whole painter, so on a page even Line, Box and Circle are smoothed.
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

QPointF PainterSurface::ToDevice(float x, float y) const {
    // Example: with left 10, top 0, 15 twips a unit and one device unit a twip, the point (12, 4)
    // lands at (30, 60).
    return QPointF((x - scale_.left) * scale_.twipsPerUnitX * devicePerTwip_,
                   (y - scale_.top) * scale_.twipsPerUnitY * devicePerTwip_);
}

void PainterSurface::SetPen(Rgb colour) {
    QPen pen(ToQColor(colour));
    // At the 1.0 device unit a twip that pages use, the pen is 15 units wide, which is 1/96 inch.
    pen.setWidthF(kLineTwips * devicePerTwip_);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    SetPen(colour);
    painter_.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PainterSurface::Box(float x1, float y1, float x2, float y2, Rgb colour) {
    SetPen(colour);
    // Normalised, so corners given in either order, as a scale with y growing upwards gives, still
    // make a rectangle of positive size.
    painter_.drawRect(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized());
}

void PainterSurface::FilledBox(float x1, float y1, float x2, float y2, Rgb colour) {
    // fillRect paints edge and inside in one colour without touching the pen, so no SetPen is
    // needed here.
    painter_.fillRect(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized(), ToQColor(colour));
}

void PainterSurface::Circle(float centreX, float centreY, float radius, Rgb colour) {
    SetPen(colour);
    // The radius is scaled by the across factor only, so the circle stays round even when the two
    // axes have different scales.
    const double r = radius * scale_.twipsPerUnitX * devicePerTwip_;
    painter_.drawEllipse(ToDevice(centreX, centreY), r, r);
}

void PainterSurface::Text(float x, float y, std::string_view text, Rgb colour) {
    painter_.setFont(font_);
    painter_.setPen(ToQColor(colour));
    // Metrics are taken for the painter's device so that the ascent is in device units. drawText
    // places the baseline, so moving it down by the ascent puts the text's top at y.
    const QFontMetricsF metrics(font_, painter_.device());
    const QPointF topLeft = ToDevice(x, y);
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()),
                      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QPolygonF PainterSurface::ToDevice(std::span<const Point> points) const {
    QPolygonF device;
    device.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) device.append(ToDevice(p.x, p.y));
    return device;
}

void PainterSurface::Polyline(std::span<const Point> points, Rgb colour, Stroke stroke) {
    QPolygonF device;
    // The indices are measured in twips because the factors are twips a unit, so the one-twip
    // tolerance holds at any user scale.
    for (const std::size_t i :
         PointsToKeep(points, scale_.twipsPerUnitX, scale_.twipsPerUnitY, kThinningTwips)) {
        device.append(ToDevice(points[i].x, points[i].y));
    }
    PaintPolyline(painter_, device, ToQColor(colour), stroke, kLineTwips * devicePerTwip_);
}

void PainterSurface::FilledPolygon(std::span<const Point> points, Rgb colour) {
    // Polygons are not thinned: every outline point is kept.
    PaintPolygon(painter_, ToDevice(points), ToQColor(colour));
}

void PainterSurface::PlacedText(float x, float y, std::string_view text, Rgb colour,
                                Anchor anchor) {
    PaintPlacedText(painter_, ToDevice(x, y), text, ToQColor(colour), anchor, font_);
}

}  // namespace picture
