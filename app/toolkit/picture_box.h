#pragma once
// A picture area: a widget that shows a persistent Canvas. Drawing goes into the kept image,
// which survives being covered, hidden and shown again; paintEvent only copies it.

#include <QWidget>
#include <memory>

#include "app/toolkit/canvas.h"

namespace toolkit {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // A picture of the design size in twips, white unless told otherwise. Its image is made at
    // the screen's device pixel ratio.
    PictureBox(int widthTwips, int heightTwips, QWidget* parent = nullptr,
               QColor background = Qt::white);

    Canvas& canvas() { return canvas_; }
    const QImage& image() const { return canvas_.image(); }

    // Shows what has been drawn into the kept image since the last repaint.
    void Refresh() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas canvas_;
};

}  // namespace toolkit
