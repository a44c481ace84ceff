/*
 * Paints the smoothed chart operations through any QPainter, from points already in device
 * coordinates. Each function saves the painter's state before setting its hints, pen, brush and
 * font, and restores it at the end, so the painter is left as it was found. Placed text is
 * measured with the font on the painter's own device, then shifted so that the anchor falls on the
 * given point.
 */
#include "picture/smooth_painting.h"

#include <QFontMetricsF>

namespace picture {

void PaintPolyline(QPainter& painter, const QPolygonF& points, QColor colour, Stroke stroke,
                   double penWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour);
    pen.setWidthF(penWidth);
    // Flat caps end the line exactly at its first and last points; round joins keep the corners of
    // a dense curve smooth.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Solid keeps the pen's default solid line.
    if (stroke == Stroke::Dashed) pen.setStyle(Qt::DashLine);
    if (stroke == Stroke::Dotted) pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
    painter.restore();
}

void PaintPolygon(QPainter& painter, const QPolygonF& points, QColor colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // No pen, so the polygon has no edge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(points);
    painter.restore();
}

void PaintPlacedText(QPainter& painter, QPointF at, std::string_view text, QColor colour,
                     Anchor anchor, const QFont& font) {
    const QString item = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetricsF metrics(font, painter.device());
    double x = 0;
    switch (anchor.across) {
        case Across::Left:
            break;
        case Across::Centre:
            // Example: a text with an advance of 40 device units starts at x = −20, centred on the
            // point.
            x = -metrics.horizontalAdvance(item) / 2;
            break;
        case Across::Right:
            x = -metrics.horizontalAdvance(item);
            break;
    }
    double baseline = 0;
    switch (anchor.down) {
        case Down::Top:
            baseline = metrics.ascent();
            break;
        case Down::Middle:
            // Example: ascent 10 and descent 3 put the baseline 3.5 below the point, so the span
            // from the ascent line down to the descent line is centred on it.
            baseline = (metrics.ascent() - metrics.descent()) / 2;
            break;
        case Down::Baseline:
            break;
        case Down::Bottom:
            // The baseline is raised by the descent, so the descenders end at the point.
            baseline = -metrics.descent();
            break;
    }
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.translate(at);
    // The offsets are applied after the rotation, so upward text is anchored along its own run;
    // −90 degrees turns it to read from bottom to top.
    if (anchor.upwards) painter.rotate(-90);
    painter.drawText(QPointF(x, baseline), item);
    painter.restore();
}

}  // namespace picture
