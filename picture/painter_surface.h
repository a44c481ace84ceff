#pragma once
// A surface that paints through a QPainter, for vector pages: an SVG through QSvgGenerator or
// a PDF through QPdfWriter. Lines stay lines and text stays text.

#include <QFont>
#include <QPainter>

#include "picture/surface.h"

namespace picture {

class PainterSurface : public Surface {
public:
    // Paints with `painter`, whose device counts `devicePerTwip` units a twip, in the
    // drawing's user scale. Text is set in `font`.
    PainterSurface(QPainter& painter, const UserScale& scale, double devicePerTwip,
                   const QFont& font);

    void Line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void Box(float x1, float y1, float x2, float y2, Rgb colour) override;
    void FilledBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void Circle(float centreX, float centreY, float radius, Rgb colour) override;
    void Text(float x, float y, std::string_view text, Rgb colour) override;
    void Polyline(std::span<const Point> points, Rgb colour, Stroke stroke) override;
    void FilledPolygon(std::span<const Point> points, Rgb colour) override;
    void PlacedText(float x, float y, std::string_view text, Rgb colour, Anchor anchor) override;

private:
    QPointF ToDevice(float x, float y) const;
    QPolygonF ToDevice(std::span<const Point> points) const;
    void SetPen(Rgb colour);

    QPainter& painter_;
    UserScale scale_;
    double devicePerTwip_;
    QFont font_;
};

}  // namespace picture
