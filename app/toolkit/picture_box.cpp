/*
 * Builds the Canvas at the screen's device pixel ratio, or at 1 when no application exists yet,
 * and repaints by copying the Canvas's kept image.
 */
#include "app/toolkit/picture_box.h"

#include <QGuiApplication>
#include <QPainter>

#include "app/toolkit/twips.h"

namespace toolkit {

PictureBox::PictureBox(int widthTwips, int heightTwips, QWidget* parent, QColor background)
    : QWidget(parent),
      canvas_(widthTwips, heightTwips, PixelsPerTwip(),
              qGuiApp ? qGuiApp->devicePixelRatio() : 1.0, background) {
    // Qt then skips filling the background before each paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_.image());
}

}  // namespace toolkit
