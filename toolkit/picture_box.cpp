/*
 * Keeps a drawing and a canvas image painted from it. The constructor and AddLayer paint each
 * layer into the canvas once, resizeEvent rebuilds the canvas when the box outgrows the design,
 * and paintEvent only copies the canvas and draws the guide line. fit_ ties these together: it
 * enlarges the user scale on resize, the guide line on paint, and it turns each pointer position
 * back into twips. Saving goes through the save dialog and the picture writer, with any failure
 * shown as the window's notice.
 */
#include "toolkit/picture_box.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "picture/image_surface.h"
#include "picture/picture_file.h"
#include "toolkit/desktop.h"
#include "toolkit/notice.h"
#include "toolkit/save_dialog.h"
#include "toolkit/twips.h"

namespace toolkit {

PictureBox::PictureBox(picture::Drawing frame, QWidget* parent)
    : QWidget(parent),
      drawing_(std::move(frame)),
      canvas_(picture::CanvasFor(drawing_, PixelsPerTwip(),
                                 qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)) {
    // paintEvent draws the kept image from the top-left corner, so Qt is told not to clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking lets pointerMoved fire while no button is held.
    setMouseTracking(true);
    // The frame's layers are moved out and replayed through AddLayer, so each is painted once onto
    // the fresh canvas and ends up back in drawing_.layers in the same order.
    std::vector<picture::Layer> layers = std::move(drawing_.layers);
    drawing_.layers.clear();
    for (picture::Layer& layer : layers) AddLayer(std::move(layer));
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSizeF shown = canvas_.image().deviceIndependentSize();
    // Nothing to do when the image already matches the box: an image 800×400 device pixels at
    // ratio 2 is 400×200 logical, so a 400×200 box returns here.
    if (std::lround(shown.width()) == width() && std::lround(shown.height()) == height()) return;
    const double pixelsPerTwip = PixelsPerTwip();
    const double designWidth = drawing_.widthTwips * pixelsPerTwip;
    const double designHeight = drawing_.heightTwips * pixelsPerTwip;
    // At its design size (give or take the pixel that rounding the design's places may add)
    // the picture is the design's own.
    picture::Drawing ground;
    ground.background = drawing_.background;
    ground.scale = drawing_.scale;
    // At 96 dpi a 6000×3000 twip design is 400×200 pixels, so any box up to 401×201 keeps fit 1
    // and the design's own ground.
    if (width() <= std::lround(designWidth) + 1 && height() <= std::lround(designHeight) + 1) {
        fit_ = 1;
        ground.widthTwips = drawing_.widthTwips;
        ground.heightTwips = drawing_.heightTwips;
    } else {
        // The smaller ratio keeps proportions: an 800×300 box over a 400×200 design gives min(2,
        // 1.5) = 1.5. An 800×100 box would give 0.5, which the max raises to 1. The ground covers
        // the whole box while each user unit grows by fit_.
        fit_ = std::max(1.0, std::min(width() / designWidth, height() / designHeight));
        ground.widthTwips = static_cast<int>(std::lround(width() / pixelsPerTwip));
        ground.heightTwips = static_cast<int>(std::lround(height() / pixelsPerTwip));
        ground.scale.twipsPerUnitX *= fit_;
        ground.scale.twipsPerUnitY *= fit_;
    }
    // The new canvas keeps the old image's device pixel ratio.
    canvas_ = picture::CanvasFor(ground, pixelsPerTwip, canvas_.image().devicePixelRatio());
    {
        // The surface lives only within this block, which ends before update() schedules the copy;
        // drawing_ repaints every kept layer onto the new ground.
        picture::ImageSurface surface(canvas_);
        drawing_.Paint(surface);
    }
    update();
}

void PictureBox::AddLayer(picture::Layer layer) {
    {
        // The layer paints onto the canvas as it stands now; keeping it in drawing_ lets
        // resizeEvent and Save paint it again.
        picture::ImageSurface surface(canvas_);
        layer(surface);
    }
    drawing_.layers.push_back(std::move(layer));
    update();
}

void PictureBox::Clear() {
    // Both the kept layers and the canvas are cleared, so neither a later resize nor a save brings
    // the old layers back.
    drawing_.layers.clear();
    canvas_.Clear();
    update();
}

void PictureBox::OfferSaving(const QString& suggestedName, std::function<QString()> inputFile) {
    suggestedName_ = suggestedName;
    inputFile_ = std::move(inputFile);
    auto* save = new QAction(QStringLiteral("Save picture…"), this);
    save->setObjectName(QStringLiteral("savePicture"));
    save->setShortcut(QKeySequence::Save);
    // WindowShortcut makes Ctrl+S and Ctrl+C act anywhere in the window, not only while the box
    // has focus; ActionsContextMenu lists these actions on a right click.
    save->setShortcutContext(Qt::WindowShortcut);
    connect(save, &QAction::triggered, this, &PictureBox::Save);
    auto* copy = new QAction(QStringLiteral("Copy picture"), this);
    copy->setObjectName(QStringLiteral("copyPicture"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &PictureBox::CopyToClipboard);
    addAction(save);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void PictureBox::Save() {
    const QString input = inputFile_ ? inputFile_() : QString();
    const QString folder = input.isEmpty() ? QString() : QFileInfo(input).absolutePath();
    QString name = suggestedName_.isEmpty() ? QStringLiteral("picture") : suggestedName_;
    // With the name "plot" and the input /data/run.raw this proposes /data/run-plot, to which the
    // dialog adds the extension; with no input it is just "plot", and with no name given it is
    // "picture".
    if (!input.isEmpty()) name = QFileInfo(input).completeBaseName() + u'-' + name;
    const std::optional<SaveAnswer> answer =
        AskPictureFile(window(), folder.isEmpty() ? name : folder + u'/' + name);
    if (!answer) return;

    picture::SaveOptions options;
    options.pixelsPerTwip = PixelsPerTwip();
    options.scale = answer->scale;
    if (!input.isEmpty()) options.inputs.push_back(input.toStdString());
    // The report drawing is asked for at each save; when it is absent or gives nothing, drawing_
    // is saved together with its kept layers.
    const std::optional<picture::Drawing> report = report_ ? report_() : std::nullopt;
    const numtext::Status saved =
        picture::SavePicture(report ? *report : drawing_, answer->path.toStdString(), options);
    if (!saved) ShowNotice(window(), QString::fromStdString(saved.error()));
}

void PictureBox::SetReportDrawing(std::function<std::optional<picture::Drawing>()> report) {
    report_ = std::move(report);
}

void PictureBox::CopyToClipboard() { PutImageOnClipboard(image()); }

void PictureBox::SetGuideLine(std::optional<QLineF> twips) {
    guide_ = twips;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_.image());
    if (guide_) {
        // The guide is scaled by fit_ too, so it lines up with a drawing that resizeEvent has
        // enlarged; a wide white stroke under a thin dashed black one keeps it visible on any
        // ground.
        const double scale = PixelsPerTwip() * fit_;
        const QLineF line(guide_->p1() * scale, guide_->p2() * scale);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawLine(line);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawLine(line);
    }
}

// The inverse of paintEvent's scaling: at 96 dpi and fit 1.5 a pixel is 10 twips, so the point
// (30, 60) becomes (300, 600).
QPointF PictureBox::Twips(QPointF pixels) const { return pixels / (PixelsPerTwip() * fit_); }

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(Twips(event->position()), event->buttons(), event->modifiers());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit pointerPressed(Twips(event->position()), event->button(), event->modifiers());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit pointerReleased(Twips(event->position()), event->button(), event->modifiers());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked(Twips(event->position()));
}

void PictureBox::wheelEvent(QWheelEvent* event) {
    // 120 eighths of a degree make one notch of a common wheel.
    const double notches = event->angleDelta().y() / 120.0;
    // An ignored event passes on to the parent widget, both when nothing listens and when there is
    // no vertical turn. Half a notch of a finer wheel gives 60 / 120 = 0.5.
    if (notches == 0 || !isSignalConnected(QMetaMethod::fromSignal(&PictureBox::wheelTurned))) {
        return event->ignore();
    }
    emit wheelTurned(Twips(event->position()), notches);
    event->accept();
}

void PictureBox::leaveEvent(QEvent*) { emit pointerLeft(); }

}  // namespace toolkit
