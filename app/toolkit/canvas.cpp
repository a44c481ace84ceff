#include "app/toolkit/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace toolkit {

Canvas::Canvas(int widthTwips, int heightTwips, double pixelsPerTwip, qreal devicePixelRatio,
               QColor background)
    : background_(background), pixelsPerTwip_(pixelsPerTwip) {
    const int width = static_cast<int>(std::lround(widthTwips * pixelsPerTwip * devicePixelRatio));
    const int height =
        static_cast<int>(std::lround(heightTwips * pixelsPerTwip * devicePixelRatio));
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    Clear();
}

void Canvas::SetScale(double left, double top, double twipsPerUnitX, double twipsPerUnitY) {
    left_ = left;
    top_ = top;
    twipsPerUnitX_ = twipsPerUnitX;
    twipsPerUnitY_ = twipsPerUnitY;
}

void Canvas::Clear() {
    image_.fill(background_);
    currentX_ = static_cast<float>(left_);
    currentY_ = static_cast<float>(top_);
}

void Canvas::SetCurrentPosition(float x, float y) {
    currentX_ = x;
    currentY_ = y;
}

QPointF Canvas::ToPixels(float x, float y) const {
    return QPointF((x - left_) * twipsPerUnitX_ * pixelsPerTwip_,
                   (y - top_) * twipsPerUnitY_ * pixelsPerTwip_);
}

QPoint Canvas::ToImagePixel(float x, float y) const {
    const QPointF p = ToPixels(x, y) * image_.devicePixelRatio();
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

namespace {

// Lines are one logical pixel wide, drawn at the image's own resolution so that they stay
// crisp on a high-DPI screen.
void PreparePainter(QPainter& painter, QColor color) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(color);
    pen.setWidthF(1.0);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
}

// Pixel centres, so that a line from a to b covers the pixels of both ends.
QPointF Centre(QPointF p) { return QPointF(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5); }

// The pixels from a to b, both included, whichever way round they are given. (QRect's
// normalized() would drop the first and last row or column of a reversed pair.)
QRect Spanning(QPoint a, QPoint b) {
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

void Canvas::Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, foreground); }

void Canvas::Line(float x1, float y1, float x2, float y2, QColor color) {
    QPainter painter(&image_);
    PreparePainter(painter, color);
    painter.drawLine(Centre(ToPixels(x1, y1)), Centre(ToPixels(x2, y2)));
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::Box(float x1, float y1, float x2, float y2) { Box(x1, y1, x2, y2, foreground); }

void Canvas::Box(float x1, float y1, float x2, float y2, QColor color) {
    QPainter painter(&image_);
    PreparePainter(painter, color);
    painter.drawRect(QRectF(Centre(ToPixels(x1, y1)), Centre(ToPixels(x2, y2))).normalized());
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::FilledBox(float x1, float y1, float x2, float y2, QColor color) {
    // Whole image pixels from the one under the first corner to the one under the second,
    // both included.
    const QPoint a = ToImagePixel(x1, y1);
    const QPoint b = ToImagePixel(x2, y2);
    const QRect pixels = Spanning(a, b);
    QPainter painter(&image_);
    const qreal ratio = image_.devicePixelRatio();
    painter.scale(1.0 / ratio, 1.0 / ratio);
    painter.fillRect(pixels, color);
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::Circle(float centreX, float centreY, float radius) {
    QPainter painter(&image_);
    PreparePainter(painter, foreground);
    const QPointF centre = ToPixels(centreX, centreY);
    const double radiusPixels = radius * twipsPerUnitX_ * pixelsPerTwip_;
    painter.drawEllipse(centre, radiusPixels, radiusPixels);
    currentX_ = centreX;
    currentY_ = centreY;
}

QRect Canvas::FilledBoxPixels(float x1, float y1, float x2, float y2) const {
    // The pixels of ToImagePixel, held within one pixel beyond the image before they become
    // whole numbers, so that corners far outside the picture stay well defined.
    const auto pixel = [this](float x, float y) {
        const QPointF p = ToPixels(x, y) * image_.devicePixelRatio();
        const auto clamped = [](double v, int size) {
            v = std::floor(v);
            if (!(v >= -1.0)) return -1;
            if (v > size) return size;
            return static_cast<int>(v);
        };
        return QPoint(clamped(p.x(), image_.width()), clamped(p.y(), image_.height()));
    };
    return Spanning(pixel(x1, y1), pixel(x2, y2)).intersected(image_.rect());
}

void Canvas::Lines(std::span<const QLineF> lines, QColor color) {
    if (lines.empty()) return;
    QPainter painter(&image_);
    PreparePainter(painter, color);
    const auto end = [this](qreal x, qreal y) {
        return Centre(ToPixels(static_cast<float>(x), static_cast<float>(y)));
    };
    for (const QLineF& line : lines) {
        painter.drawLine(end(line.x1(), line.y1()), end(line.x2(), line.y2()));
    }
    currentX_ = static_cast<float>(lines.back().x2());
    currentY_ = static_cast<float>(lines.back().y2());
}

void Canvas::Print(std::string_view text, numtext::Separator separator) {
    const QString item = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics(font, &image_);
    const QPointF topLeft = ToPixels(currentX_, currentY_);
    {
        QPainter painter(&image_);
        painter.setFont(font);
        painter.setPen(foreground);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), item);
    }
    const double unitsPerPixelX = 1.0 / (twipsPerUnitX_ * pixelsPerTwip_);
    const double unitsPerPixelY = 1.0 / (twipsPerUnitY_ * pixelsPerTwip_);
    switch (separator) {
        case numtext::Separator::None:
            currentX_ += static_cast<float>(metrics.horizontalAdvance(item) * unitsPerPixelX);
            break;
        case numtext::Separator::Zone: {
            // Zones are 14 average characters wide, counted from the scale's left edge.
            const double zone = numtext::kZoneWidth * metrics.averageCharWidth() * unitsPerPixelX;
            const double end = currentX_ + metrics.horizontalAdvance(item) * unitsPerPixelX - left_;
            currentX_ = static_cast<float>(left_ + (std::floor(end / zone) + 1) * zone);
            break;
        }
        case numtext::Separator::LineEnd:
            currentX_ = static_cast<float>(left_);
            currentY_ += static_cast<float>(metrics.height() * unitsPerPixelY);
            break;
    }
}

}  // namespace toolkit
