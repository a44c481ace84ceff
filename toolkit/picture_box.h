#pragma once
// A picture area: a widget that shows a drawing. Each layer is painted once into a kept image,
// which survives being covered, hidden and shown again; paintEvent only copies it. The
// drawing itself is kept as well, so that "Save picture…" can paint it afresh at any size and
// onto any page. A box made larger than its drawing paints it afresh, as large as the box
// holds it with its proportions kept, from the top-left corner.

#include <QLineF>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "picture/canvas.h"
#include "picture/surface.h"

namespace toolkit {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // Shows the ground of `frame` (its size, user scale and colour); its layers, if any, are
    // painted over it. The image is made at the screen's device pixel ratio.
    explicit PictureBox(picture::Drawing frame, QWidget* parent = nullptr);

    // Paints a layer over what the picture shows, and keeps it.
    void AddLayer(picture::Layer layer);
    // Back to the bare ground: every layer is forgotten.
    void Clear();

    const picture::Drawing& drawing() const { return drawing_; }
    const QImage& image() const { return canvas_.image(); }
    const picture::Canvas& canvas() const { return canvas_; }
    // How many times its design size the drawing is shown: 1 at the design size.
    double fit() const { return fit_; }

    // Offers "Save picture…" (Ctrl+S in the picture's window) and "Copy picture" (Ctrl+C) in
    // the picture's context menu. The name of the picture's file is `suggestedName` with
    // the chosen extension, in the folder of `inputFile()` when it names a file; that file is
    // never overwritten.
    void OfferSaving(const QString& suggestedName, std::function<QString()> inputFile = {});

    // What "Save picture…" writes when the window has a picture for reports, such as one with
    // axes and a titled legend; without it, or when it gives none, the drawing shown. Copying
    // always takes the image shown.
    void SetReportDrawing(std::function<std::optional<picture::Drawing>()> report);

    // A dashed line over the picture, in twips, while the user draws one; none when not set.
    // It is no part of the drawing: never saved nor copied.
    void SetGuideLine(std::optional<QLineF> twips);

signals:
    // The pointer over the picture, in twips of the drawing from its top-left corner: moving (with
    // or without a button held), a button pressed or released, the wheel turned (in notches,
    // positive away from the user), a double click with the left button, and leaving the picture.
    void pointerMoved(QPointF twips, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void pointerPressed(QPointF twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pointerReleased(QPointF twips, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void wheelTurned(QPointF twips, double notches);
    void doubleClicked(QPointF twips);
    void pointerLeft();

public slots:
    // Asks for a file name, format and size, then writes the drawing; a failure shows a notice
    // and the picture stays as it is.
    void Save();
    void CopyToClipboard();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Twips of the drawing at a point of the box, in logical pixels.
    QPointF Twips(QPointF pixels) const;
    picture::Drawing drawing_;
    picture::Canvas canvas_;
    QString suggestedName_;
    std::function<QString()> inputFile_;
    std::function<std::optional<picture::Drawing>()> report_;
    std::optional<QLineF> guide_;
    double fit_ = 1;
};

}  // namespace toolkit
