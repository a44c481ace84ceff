#pragma once
// The smoothed chart operations, painted the same way onto an image and onto a page; only the
// pen width and the mapping to device units differ between the two.

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <string_view>

#include "picture/surface.h"

namespace picture {

void PaintPolyline(QPainter& painter, const QPolygonF& points, QColor colour, Stroke stroke,
                   double penWidth);
void PaintPolygon(QPainter& painter, const QPolygonF& points, QColor colour);
void PaintPlacedText(QPainter& painter, QPointF at, std::string_view text, QColor colour,
                     Anchor anchor, const QFont& font);

}  // namespace picture
