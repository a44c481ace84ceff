/*
 * Runs the `fav` window: it loads a result table, draws it, and turns pointer and wheel input into
 * panning, zooming, pointer status and profiles. loadClicked first reads the inputs, then asks for
 * a file, reads it with a progress callback and plans the plot. The window's state changes only
 * once all of these succeed; any failure goes through Refuse, which clears the previous load.
 * table_, plan_ and view_ are the state that Redraw turns into picture layers. field_ is built
 * lazily from table_ and plan_, and is dropped whenever either changes. drag_ runs from a left
 * press to its release and decides whether moves pan the view or trace a profile line.
 */
#include "femview/fav_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <utility>

#include "femview/profile_window.h"
#include "femview/result_file.h"
#include "femview/result_plot.h"
#include "toolkit/desktop.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "toolkit/utf8.h"
#include "toolkit/window_registry.h"

using toolkit::FromUtf8;
using toolkit::Utf8;

namespace {

const QColor kGrey(224, 224, 224);

// The wait cursor for the length of a load.
class WaitCursor {
public:
    // Setting the override cursor here and restoring it in the destructor means each return from
    // loadClicked, including every Refuse, restores the cursor. Copying is deleted so that each
    // set is matched by exactly one restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A progress bar that appears once a load has run for the delay. While it shows, paint
// events get through but clicks and keys wait until the load is over, so no handler runs
// inside another.
class LoadProgress {
public:
    // The clock starts when the object is built, so the delay counts from the start of the load.
    LoadProgress(QWidget* window, int delay) : window_(window), delay_(delay) { clock_.start(); }
    ~LoadProgress() { delete bar_; }
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

    // Until the delay has passed, a call returns at once, shows nothing and lets no events
    // through.
    void operator()(double fraction) {
        if (!bar_) {
            if (clock_.elapsed() < delay_) return;
            // The range 0 to 1000 matches the scaling in setValue below. Passing QString() as the
            // cancel text leaves the dialog without a cancel button.
            bar_ = new QProgressDialog(QStringLiteral("Loading the result file..."), QString(), 0,
                                       1000, window_);
            bar_->setObjectName(QStringLiteral("progress"));
            bar_->setWindowTitle(window_->windowTitle());
            // The delay is already applied above, so Qt's own minimum duration must not add a
            // second one.
            bar_->setMinimumDuration(0);
            // With auto-close and auto-reset off, reaching 1000 neither hides nor resets the bar;
            // the destructor removes it.
            bar_->setAutoClose(false);
            bar_->setAutoReset(false);
            bar_->show();
        }
        // For example, a fraction of 0.4 sets 400 of 1000.
        bar_->setValue(static_cast<int>(fraction * 1000));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QWidget* window_;
    int delay_;
    QElapsedTimer clock_;
    // A QPointer becomes null if the dialog is destroyed elsewhere, so the destructor's delete and
    // the `!bar_` check stay valid.
    QPointer<QProgressDialog> bar_;
};

// Shown while the pointer is off the loaded field.
const QString kHowTo = QStringLiteral(
    "Wheel: zoom.  Drag: pan.  Shift-drag: profile along a line.  Home or double click: "
    "whole field.");

}  // namespace

// The design's height, grown by the status line and the colour map below the picture.
FavWindow::FavWindow() : DesignForm(QStringLiteral(":/femview/fav_design.json")) {
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kGrey);
    setPalette(grey);

    picture::Drawing ground;
    ground.widthTwips = femview::kPictureWidthTwips;
    ground.heightTwips = femview::kPictureHeightTwips;
    ground.background = femview::kPictureGround;
    picture_ = AddPicture("Picture1", std::move(ground), 4440, 1440);
    picture_->OfferSaving(QStringLiteral("field"), [this] { return dataFile_->text(); });
    // This callback reads table_, plan_ and view_ at the moment it is called. plan_ is
    // dereferenced only after table_ is checked, which relies on the two being set and reset
    // together.
    picture_->SetReportDrawing([this]() -> std::optional<picture::Drawing> {
        if (!table_) return std::nullopt;
        return femview::FieldReportPicture(table_, *plan_, view_);
    });
    picture_->setFocusPolicy(Qt::ClickFocus);  // so that Home reaches it
    picture_->installEventFilter(this);
    // Each item shows a caption and carries the map's name as its data. loadClicked and
    // colourMapChosen turn that data back into a map through ColourMapNamed, so the data must
    // remain the name.
    for (const femview::ColourMap map : femview::AllColourMaps()) {
        colourMap_->addItem(FromUtf8(std::string(femview::CaptionOf(map))),
                            FromUtf8(std::string(femview::NameOf(map))));
    }
    // Index 0 is the first row of kNames, the seed map.
    colourMap_->setCurrentIndex(0);
    Explain({
        {"Picture1",
         "The field: wheel zooms, drag pans, Shift-drag draws a profile, Home or a "
         "double click shows the whole field"},
    });

    auto* load = OnClick("Command3", &FavWindow::loadClicked);
    PressOnEnter(load, {inputs_.x, inputs_.y, inputs_.z, inputs_.max, inputs_.min, inputs_.meshSize,
                        inputs_.vector, inputs_.arrowLength});
    OpenWithCtrlO(load);
    OnClick("Command2", &FavWindow::copyClicked);
    OnClick("Command4", &FavWindow::clearClicked);
    connect(Named<QPushButton>("savePictureButton"), &QPushButton::clicked, picture_,
            &toolkit::PictureBox::Save);
    connect(colourMap_, &QComboBox::currentIndexChanged, this, &FavWindow::colourMapChosen);
    connect(picture_, &toolkit::PictureBox::pointerMoved, this, &FavWindow::pointerMoved);
    connect(picture_, &toolkit::PictureBox::pointerPressed, this, &FavWindow::pointerPressed);
    connect(picture_, &toolkit::PictureBox::pointerReleased, this, &FavWindow::pointerReleased);
    connect(picture_, &toolkit::PictureBox::wheelTurned, this, &FavWindow::wheelTurned);
    connect(picture_, &toolkit::PictureBox::doubleClicked, this, &FavWindow::showWholeField);
    // The how-to text shows only while a field is loaded; otherwise the status line is emptied.
    connect(picture_, &toolkit::PictureBox::pointerLeft, this,
            [this] { status_->setText(table_ ? kHowTo : QString()); });
    FinishDesign();
}

// clearClicked runs first, so after a refusal table_ is null and every pointer handler returns
// early.
void FavWindow::Refuse(const std::string& message) {
    // A load that cannot draw leaves nothing of the previous one beside its message: a picture
    // and ranges that the fields no longer describe would be taken for this load's.
    clearClicked();
    // These are the data file's path and the fields that a successful load fills in from the plan.
    for (const char* field : {"Text1", "Text7", "Text11", "Text14", "Text15", "Text16", "Text17"}) {
        Named<QLineEdit>(field)->clear();
    }
    // Under manual scaling, max and min are the user's own input and are kept.
    if (!manual_->isChecked()) {
        inputs_.max->clear();  // found by the load under "Autoscale"
        inputs_.min->clear();
    }
    // The reading's messages begin with the field's name, as femview::PlotFieldNames gives it.
    const femview::PlotFieldNames names;
    // FieldNamedIn matches the beginning of the message against these names, which is how the
    // failure is shown at the field it is about.
    feedback_.Fail(message, toolkit::FieldNamedIn(
                                message, {{inputs_.x, names.x.c_str()},
                                          {inputs_.y, names.y.c_str()},
                                          {inputs_.z, names.z.c_str()},
                                          {inputs_.meshSize, names.meshSize.c_str()},
                                          {inputs_.max, names.max.c_str()},
                                          {inputs_.min, names.min.c_str()},
                                          {inputs_.vector, names.vector.c_str()},
                                          {inputs_.arrowLength, names.arrowLength.c_str()}}));
}

void FavWindow::loadClicked() {
    // Everything is read, checked and planned before anything is drawn; a load that cannot
    // complete clears the previous one (Refuse).
    femview::PlotTexts texts;
    texts.x = Utf8(inputs_.x->text());
    texts.y = Utf8(inputs_.y->text());
    texts.z = Utf8(inputs_.z->text());
    texts.meshSize = Utf8(inputs_.meshSize->text());
    texts.manualScale = manual_->isChecked();
    texts.max = Utf8(inputs_.max->text());
    texts.min = Utf8(inputs_.min->text());
    texts.vector = Utf8(inputs_.vector->text());
    texts.arrowLength = Utf8(inputs_.arrowLength->text());
    texts.colourMap = Utf8(colourMap_->currentData().toString());
    // The inputs are checked before the dialog opens, so bad inputs are refused without asking for
    // a file.
    const auto inputs = femview::ReadPlotInputs(texts);
    if (!inputs) return Refuse(inputs.error());

    // A cancelled dialog changes nothing.
    if (!dialog_.Show(this)) {
        // This does not go through Refuse, so the previous load, its picture and its fields all
        // stay.
        return feedback_.Fail(QStringLiteral("No file was chosen: nothing was loaded."));
    }
    const QString path = dialog_.fileName();

    // Both objects live until the function returns, on each path. They are destroyed in reverse
    // order: the progress bar goes before the cursor is restored.
    WaitCursor waitCursor;
    LoadProgress progress(this, progressDelay_);
    auto table =
        femview::ReadResultFile(Utf8(path), [&progress](double fraction) { progress(fraction); });
    if (!table) return Refuse(table.error());
    const auto plan = femview::PlanPlot(*table, *inputs);
    if (!plan) return Refuse(plan.error());

    // The table is shared and const so that field_ and an open profile window can hold it after a
    // later load or Clear replaces it here.
    table_ = std::make_shared<const femview::ResultFile>(std::move(*table));
    plan_ = *plan;
    // field_ was built from the old table and plan. The view returns to the whole field, and any
    // drag under way is dropped.
    field_.reset();
    view_ = {};
    drag_ = Drag::None;
    Redraw();
    status_->setText(kHowTo);

    const femview::PlotFields& fields = plan->fields;
    dataFile_->setText(path);
    for (const auto& [field, text] : {std::pair{"Text7", &fields.columns},
                                      {"Text14", &fields.xmin},
                                      {"Text15", &fields.xmax},
                                      {"Text16", &fields.ymin},
                                      {"Text17", &fields.ymax},
                                      {"Text11", &fields.division}}) {
        Named<QLineEdit>(field)->setText(FromUtf8(*text));
    }
    // Without written scale values, the max and min fields keep whatever text they had.
    if (fields.scaleWritten) {
        inputs_.max->setText(FromUtf8(fields.max));
        inputs_.min->setText(FromUtf8(fields.min));
    }
}

void FavWindow::copyClicked() { picture_->CopyToClipboard(); }

void FavWindow::clearClicked() {
    picture_->Clear();
    table_.reset();
    // plan_ is reset together with table_, so no path dereferences plan_ while table_ is empty.
    plan_.reset();
    field_.reset();
    view_ = {};
    status_->clear();
}

void FavWindow::Redraw() {
    // Clearing first keeps each redraw's layers from piling up on the previous ones.
    picture_->Clear();
    if (!table_) return;
    for (picture::Layer& layer : femview::FieldPicture(table_, *plan_, view_).layers) {
        picture_->AddLayer(std::move(layer));
    }
}

void FavWindow::colourMapChosen() {
    if (!table_) return;
    // The same press's inputs under another map; they planned once, so they plan again.
    femview::PlotInputs inputs = plan_->inputs;
    // The combo's data are names taken from kNames, so this lookup finds a map.
    inputs.colourMap = *femview::ColourMapNamed(Utf8(colourMap_->currentData().toString()));
    const auto plan = femview::PlanPlot(*table_, inputs);
    // A failed plan clears the loaded field just as a failed load does.
    if (!plan) return Refuse(plan.error());
    plan_ = *plan;
    // The cached field was built from the old plan, so it is rebuilt on next use.
    field_.reset();
    Redraw();
}

const femview::LoadedField* FavWindow::Field() {
    if (!table_) return nullptr;
    // Built on first use after each load or change of map. A profile window that holds the old
    // pointer keeps that field alive after a reset here.
    if (!field_) field_ = std::make_shared<const femview::LoadedField>(table_, *plan_);
    return field_.get();
}

QPointF FavWindow::DataAt(QPointF twips) const {
    // A point on the picture is mapped through the current view and then through the plan into the
    // file's units.
    return QPointF(plan_->U(view_.WholeX(twips.x())), plan_->V(view_.WholeY(twips.y())));
}

void FavWindow::ShowStatus(QPointF twips) {
    const femview::LoadedField* field = Field();
    if (!field) return status_->clear();
    const QPointF data = DataAt(twips);
    // A pixel of the picture, in the file's units, sets the digits shown.
    const double pixel = 1.0 / toolkit::PixelsPerTwip() / (plan_->plotScale * view_.zoom);
    // The bounds are inclusive, so a point on the plot's edge counts as on it.
    const bool onPlot = twips.x() >= femview::kPlotLeft && twips.x() <= femview::kPlotRight &&
                        twips.y() >= femview::kPlotTop && twips.y() <= femview::kPlotBottom;
    // Beside the square a zoomed view shows no cells, so it reads none.
    status_->setText(FromUtf8(
        femview::PointerStatus(*field, data.x(), data.y(), pixel, onPlot || view_.whole())));
}

void FavWindow::pointerMoved(QPointF twips, Qt::MouseButtons, Qt::KeyboardModifiers) {
    if (!table_) return;
    if (drag_ == Drag::Pan) {
        // The view is rebuilt from the one saved at the press, plus the whole offset so far,
        // rather than being moved step by step. This way small errors do not add up over a long
        // drag.
        view_ = femview::Panned(viewAtDragStart_, twips.x() - dragStart_.x(),
                                twips.y() - dragStart_.y());
        Redraw();
    } else if (drag_ == Drag::Profile) {
        picture_->SetGuideLine(QLineF(dragStart_, twips));
    }
    ShowStatus(twips);
}

void FavWindow::pointerPressed(QPointF twips, Qt::MouseButton button,
                               Qt::KeyboardModifiers modifiers) {
    // Other buttons, and any press without a loaded field, start no drag.
    if (!table_ || button != Qt::LeftButton) return;
    dragStart_ = twips;
    viewAtDragStart_ = view_;
    // Shift is read only at the press, so pressing or releasing it during a drag does not change
    // the drag's kind.
    drag_ = modifiers & Qt::ShiftModifier ? Drag::Profile : Drag::Pan;
}

void FavWindow::pointerReleased(QPointF twips, Qt::MouseButton button, Qt::KeyboardModifiers) {
    // A release with no drag that began on the picture is ignored.
    if (button != Qt::LeftButton || drag_ == Drag::None) return;
    // The drag is ended before any of the early returns below, so it cannot stay active after a
    // release.
    const Drag ended = std::exchange(drag_, Drag::None);
    picture_->SetGuideLine(std::nullopt);
    // The end of a pan leaves the view where the moves put it.
    if (ended != Drag::Profile || !table_) return;
    // A click without a drag draws no line.
    if (QLineF(dragStart_, twips).length() < 45) return;
    const QPointF from = DataAt(dragStart_), to = DataAt(twips);
    // This makes sure field_ exists before it is handed to the profile window.
    Field();
    // The registry's `favProfile` entry is taken to be a ProfileWindow; a null return means no
    // window was shown.
    auto* profile = static_cast<ProfileWindow*>(
        toolkit::WindowRegistry::instance().Show(QStringLiteral("favProfile")));
    if (!profile) return;
    profile->ShowProfile(field_, {from.x(), from.y(), to.x(), to.y()}, dataFile_->text());
}

void FavWindow::wheelTurned(QPointF twips, double notches) {
    if (!table_) return;
    // Each notch scales by 1.25 about the pointer. Two notches give 1.5625, and −1 gives 0.8,
    // which zooms out.
    view_ = femview::Zoomed(view_, twips.x(), twips.y(), std::pow(1.25, notches));
    Redraw();
    ShowStatus(twips);
}

bool FavWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only Home pressed over the picture is consumed; every other event goes to the base class.
    if (watched == picture_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home) {
        showWholeField();
        return true;
    }
    return DesignForm::eventFilter(watched, event);
}

void FavWindow::showWholeField() {
    // An already whole view skips the redraw.
    if (!table_ || view_.whole()) return;
    view_ = {};
    Redraw();
}
