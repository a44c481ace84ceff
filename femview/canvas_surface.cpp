#include "femview/canvas_surface.h"

#include <QImage>
#include <algorithm>

namespace femview {

namespace {
constexpr std::size_t kLineBatch = 1 << 16;

QColor ToColour(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }
}  // namespace

void CanvasSurface::FilledBox(float x1, float y1, float x2, float y2, Rgb colour) {
    Finish();
    QImage& image = canvas_.image();
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        canvas_.FilledBox(x1, y1, x2, y2, ToColour(colour));
        return;
    }
    const QRect pixels = canvas_.FilledBoxPixels(x1, y1, x2, y2);
    if (!pixels.isEmpty()) {
        // An opaque colour is stored alike in all three formats.
        const QRgb value = qRgb(colour.red, colour.green, colour.blue);
        uchar* bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(row + pixels.left(), row + pixels.right() + 1, value);
        }
    }
    canvas_.SetCurrentPosition(x2, y2);
}

void CanvasSurface::Line(float x1, float y1, float x2, float y2, Rgb colour) {
    const QColor wanted = ToColour(colour);
    if (!lines_.empty() && (wanted != lineColour_ || lines_.size() >= kLineBatch)) Finish();
    lineColour_ = wanted;
    lines_.emplace_back(x1, y1, x2, y2);
}

void CanvasSurface::PrintLine(float x, float y, std::string_view text) {
    Finish();
    canvas_.SetCurrentPosition(x, y);
    canvas_.Print(text, numtext::Separator::LineEnd);
}

void CanvasSurface::Finish() {
    if (lines_.empty()) return;
    canvas_.Lines(lines_, lineColour_);
    lines_.clear();
}

}  // namespace femview
