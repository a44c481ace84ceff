#pragma once
// A picture area: a widget that shows a drawing. Each layer is painted once into a kept image,
// which survives being covered, hidden and shown again; paintEvent only copies it. The
// drawing itself is kept as well, so that "Save picture…" can paint it afresh at any size and
// onto any page.

#include <QString>
#include <QWidget>
#include <functional>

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

    // Offers "Save picture…" (Ctrl+S in the picture's window) and "Copy picture" (Ctrl+C) in
    // the picture's context menu. The name of the picture's file is `suggestedName` with
    // the chosen extension, in the folder of `inputFile()` when it names a file; that file is
    // never overwritten.
    void OfferSaving(const QString& suggestedName, std::function<QString()> inputFile = {});

public slots:
    // Asks for a file name, format and size, then writes the drawing; a failure shows a notice
    // and the picture stays as it is.
    void Save();
    void CopyToClipboard();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    picture::Drawing drawing_;
    picture::Canvas canvas_;
    QString suggestedName_;
    std::function<QString()> inputFile_;
};

}  // namespace toolkit
