#include "picture/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace picture {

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

namespace {

// The image pixel under a point given in image pixels, held within one pixel beyond the image
// before it becomes a whole number, so that points far outside the picture stay well defined.
int PixelIndex(double position, int size) {
    const double whole = std::floor(position);
    if (!(whole >= -1.0)) return -1;
    if (whole > size) return size;
    return static_cast<int>(whole);
}

}  // namespace

void Canvas::FilledBoxes(std::span<const BoxFill> boxes) {
    if (boxes.empty()) return;
    const bool direct = image_.format() == QImage::Format_RGB32 ||
                        image_.format() == QImage::Format_ARGB32 ||
                        image_.format() == QImage::Format_ARGB32_Premultiplied;
    if (!direct) {
        for (const BoxFill& box : boxes) {
            FilledBox(box.x1, box.y1, box.x2, box.y2, QColor::fromRgb(box.color));
        }
        return;
    }
    // The pixels of ToImagePixel for both corners, as FilledBox takes them; an opaque colour
    // is stored alike in all three formats.
    const double ratio = image_.devicePixelRatio();
    const int width = image_.width();
    const int height = image_.height();
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const auto column = [&](float x) {
        return PixelIndex((x - left_) * twipsPerUnitX_ * pixelsPerTwip_ * ratio, width);
    };
    const auto row = [&](float y) {
        return PixelIndex((y - top_) * twipsPerUnitY_ * pixelsPerTwip_ * ratio, height);
    };
    for (const BoxFill& box : boxes) {
        const int ax = column(box.x1);
        const int bx = column(box.x2);
        const int ay = row(box.y1);
        const int by = row(box.y2);
        const int left = std::max(std::min(ax, bx), 0);
        const int right = std::min(std::max(ax, bx), width - 1);
        const int top = std::max(std::min(ay, by), 0);
        const int bottom = std::min(std::max(ay, by), height - 1);
        const QRgb value = box.color | 0xff000000u;
        for (int y = top; y <= bottom; ++y) {
            QRgb* pixels = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = left; x <= right; ++x) pixels[x] = value;
        }
    }
    currentX_ = boxes.back().x2;
    currentY_ = boxes.back().y2;
}

namespace {

// 16.16 fixed-point quotient of two 26.6 numbers.
int FixedDivide(int numerator, int denominator) {
    return static_cast<int>(static_cast<qint64>(numerator) * (1 << 16) / denominator);
}

// A line one pixel wide with square caps between two pixel centres that lie inside the
// image, rasterised as the painter's cosmetic pen rasterises it without antialiasing (26.6
// fixed-point ends, 16.16 steps, half a pixel more at each end), but written straight into
// the pixels. The pixels are those that QPainter::drawLine gives.
void StraightLine(QPointF from, QPointF to, QRgb value, uchar* bits, qsizetype stride, int width,
                  int height) {
    int x1 = static_cast<int>(from.x() * 64.0);
    int y1 = static_cast<int>(from.y() * 64.0);
    int x2 = static_cast<int>(to.x() * 64.0);
    int y2 = static_cast<int>(to.y() * 64.0);
    const auto put = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height) {
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = value;
        }
    };
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        if (y1 > y2) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const int step = FixedDivide(x2 - x1, y2 - y1);
        int x = x1 * (1 << 10) - (step >> 1);
        y1 -= 32;
        y2 += 32;
        int y = (y1 + 32) >> 6;
        const int end = (y2 + 32) >> 6;
        if (y == end) return;
        x += ((y * (1 << 6)) + (step > 0 ? 32 : 0) - y1) * step >> 6;
        do {
            put(x >> 16, y);
            x += step;
        } while (++y < end);
    } else {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int step = FixedDivide(y2 - y1, x2 - x1);
        int y = y1 * (1 << 10) - (step >> 1);
        x1 -= 32;
        x2 += 32;
        int x = (x1 + 32) >> 6;
        const int end = (x2 + 32) >> 6;
        if (x == end) return;
        y += ((x * (1 << 6)) + (step > 0 ? 32 : 0) - x1) * step >> 6;
        do {
            put(x, y >> 16);
            y += step;
        } while (++x < end);
    }
}

}  // namespace

void Canvas::Lines(std::span<const QLineF> lines, QColor color) {
    if (lines.empty()) return;
    // Written directly where the painter would draw with its plain one-pixel pen: an image
    // at one image pixel a logical pixel, in a format that holds an opaque colour as is.
    const bool direct =
        image_.devicePixelRatio() == 1.0 && color.alpha() == 255 &&
        (image_.format() == QImage::Format_RGB32 || image_.format() == QImage::Format_ARGB32 ||
         image_.format() == QImage::Format_ARGB32_Premultiplied);
    const int width = image_.width();
    const int height = image_.height();
    const auto inside = [&](QPointF p) {
        return p.x() > 0 && p.y() > 0 && p.x() < width && p.y() < height;
    };
    uchar* const bits = direct ? image_.bits() : nullptr;
    const qsizetype stride = image_.bytesPerLine();
    const QRgb value = color.rgb();
    std::vector<QLineF> painted;  // the others, through the painter
    for (const QLineF& line : lines) {
        const QPointF from =
            Centre(ToPixels(static_cast<float>(line.x1()), static_cast<float>(line.y1())));
        const QPointF to =
            Centre(ToPixels(static_cast<float>(line.x2()), static_cast<float>(line.y2())));
        if (direct && from != to && inside(from) && inside(to)) {
            StraightLine(from, to, value, bits, stride, width, height);
        } else {
            painted.emplace_back(from, to);
        }
    }
    if (!painted.empty()) {
        QPainter painter(&image_);
        PreparePainter(painter, color);
        painter.drawLines(painted.data(), static_cast<int>(painted.size()));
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

}  // namespace picture
