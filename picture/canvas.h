#pragma once
// A persistent drawing: a kept image with a user scale, as a picture area draws into it.
// Drawing operations paint into the image; showing, copying and PNG export all use that one
// image. Coordinates are in the user scale (origin at the top-left corner of the picture,
// y growing downwards); a picture without a user scale counts in twips.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <span>
#include <string_view>

#include "numtext/print_line.h"

namespace picture {

class Canvas {
public:
    // A picture of `widthTwips` × `heightTwips`, at `pixelsPerTwip` logical pixels a twip and
    // `devicePixelRatio` image pixels a logical pixel.
    Canvas(int widthTwips, int heightTwips, double pixelsPerTwip, qreal devicePixelRatio = 1.0,
           QColor background = Qt::white);

    // The user scale: the top-left corner is (left, top); one unit is `twipsPerUnitX` twips
    // across and `twipsPerUnitY` twips down.
    void SetScale(double left, double top, double twipsPerUnitX, double twipsPerUnitY);

    void Clear();
    void SetCurrentPosition(float x, float y);
    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }

    // Text with its top-left corner at the current position, then the separator's move: a
    // line end goes to the scale's left edge one text line down; a zone separator goes to the
    // next 14-character zone of the same line.
    void Print(std::string_view text, numtext::Separator separator);

    void Line(float x1, float y1, float x2, float y2);
    void Line(float x1, float y1, float x2, float y2, QColor color);
    void Box(float x1, float y1, float x2, float y2);
    void Box(float x1, float y1, float x2, float y2, QColor color);
    // A box whose edge and inside take one colour.
    void FilledBox(float x1, float y1, float x2, float y2, QColor color);
    void Circle(float centreX, float centreY, float radius);

    // For pictures of very many boxes and lines: each box covers exactly the pixels FilledBox
    // covers and each line those Line covers, in one colour, but written straight into the
    // image's pixels where the image allows (lines leaving the image, lines of no length and
    // high-DPI images go through one painter).
    struct BoxFill {
        float x1, y1, x2, y2;
        QRgb color;  // opaque
    };
    void FilledBoxes(std::span<const BoxFill> boxes);
    void Lines(std::span<const QLineF> lines, QColor color);

    // The point in logical pixels, and the image pixel that covers it.
    QPointF ToPixels(float x, float y) const;
    QPoint ToImagePixel(float x, float y) const;

    const QImage& image() const { return image_; }
    QImage& image() { return image_; }
    QColor foreground = Qt::black;
    QFont font;

private:
    QImage image_;
    QColor background_;
    double pixelsPerTwip_;
    double left_ = 0, top_ = 0, twipsPerUnitX_ = 1, twipsPerUnitY_ = 1;
    float currentX_ = 0, currentY_ = 0;
};

}  // namespace picture
