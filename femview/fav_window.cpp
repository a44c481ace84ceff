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
    LoadProgress(QWidget* window, int delay) : window_(window), delay_(delay) { clock_.start(); }
    ~LoadProgress() { delete bar_; }
    LoadProgress(const LoadProgress&) = delete;
    LoadProgress& operator=(const LoadProgress&) = delete;

    void operator()(double fraction) {
        if (!bar_) {
            if (clock_.elapsed() < delay_) return;
            bar_ = new QProgressDialog(QStringLiteral("Loading the result file..."), QString(), 0,
                                       1000, window_);
            bar_->setObjectName(QStringLiteral("progress"));
            bar_->setWindowTitle(window_->windowTitle());
            bar_->setMinimumDuration(0);
            bar_->setAutoClose(false);
            bar_->setAutoReset(false);
            bar_->show();
        }
        bar_->setValue(static_cast<int>(fraction * 1000));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QWidget* window_;
    int delay_;
    QElapsedTimer clock_;
    QPointer<QProgressDialog> bar_;
};

// Shown while the pointer is off the loaded field.
const QString kHowTo = QStringLiteral(
    "Wheel: zoom.  Drag: pan.  Shift-drag: profile along a line.  Home or double click: "
    "whole field.");

}  // namespace

// The design's height, grown by the status line and the colour map below the picture.
FavWindow::FavWindow() : DesignForm("fav", "fav", 11592, 8712) {
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kGrey);
    setPalette(grey);

    AddLabel("Label1", "Data file", 120, 120, 1092, 492);
    dataFile_ = AddField("Text1", "", 840, 120, 3612, 372);
    dataFile_->setEnabled(false);
    AddLabel("Label2", "Plt file", 4560, 120, 1092, 492);
    AddField("Text2", "", 5160, 120, 3612, 372)->setEnabled(false);
    AddLabel("Label3", "Nod file", 120, 600, 1212, 492);
    AddField("Text3", "", 840, 600, 3612, 372)->setEnabled(false);
    AddButton("Command1", "Redraw", 6240, 720, 1212, 492)->setEnabled(false);
    auto* copy = AddButton("Command2", "Copy", 9360, 600, 972, 732);
    auto* clear = AddButton("Command4", "Clear", 10440, 600, 972, 732);
    auto* load = AddButton("Command3", "Load file", 120, 1320, 1212, 492);
    AddLabel("Label7", "Number of raws", 1680, 1320, 1092, 492);
    columns_ = AddField("Text7", "", 2760, 1320, 1212, 492);
    AddLabel("Label4", "x", 120, 1920, 1212, 492);
    xColumn_ = AddField("Text4", "1", 360, 1920, 1092, 372);
    AddLabel("Label10", "y", 1560, 1920, 732, 612);
    yColumn_ = AddField("Text10", "2", 1800, 1920, 972, 372);
    AddLabel("Label5", "z", 120, 2520, 972, 492);
    zColumn_ = AddField("Text5", "3", 360, 2520, 1092, 372);
    AddLabel("Label8", "Max", 2400, 2640, 732, 492);
    max_ = AddField("Text8", "", 2880, 2640, 972, 372);
    AddLabel("Label9", "Min", 2400, 3120, 732, 372);
    min_ = AddField("Text9", "", 2880, 3120, 972, 372);
    AddLabel("Label6", "Mesh size", 120, 3240, 852, 372);
    meshSize_ = AddField("Text6", "1", 960, 3120, 1092, 372);
    AddLabel("Label11", "Division", 2400, 3720, 732, 492);
    division_ = AddField("Text11", "", 2880, 3960, 972, 492);
    AddLabel("Label14", "Vector", 120, 4080, 852, 372);
    vector_ = AddField("Text12", "0", 840, 4080, 1092, 372);
    AddLabel("Label15", "Arrow length", 120, 4560, 732, 372);
    arrowLength_ = AddField("Text13", "100", 840, 4560, 1212, 372);

    // The option buttons lie in the frame; the design gives their places on the form.
    constexpr int kFrameLeft = 2400, kFrameTop = 4680;
    QGroupBox* scaling = AddFrame("Frame1", "Scaling", kFrameLeft, kFrameTop, 1572, 1212);
    auto* autoscale =
        AddOption("Option2", "Autoscale", 2520 - kFrameLeft, 4920 - kFrameTop, 1692, 492, scaling);
    manual_ =
        AddOption("Option1", "Manual set", 2520 - kFrameLeft, 5280 - kFrameTop, 1572, 420, scaling);
    autoscale->setChecked(true);

    AddLabel("Label13", "Component", 360, 6000, 1812, 252);
    QComboBox* components = AddCombo("Combo1", "", 360, 6360, 3612, 276);
    components->addItems({"Elements & boundary conditions", "sx", "sy", "sxy", "s1 and angle",
                          "s2 and angle", "ex", "ey", "gamxy", "e1 and angle", "e2 and angle",
                          "Element failure", "Element temperature"});
    components->setCurrentIndex(-1);
    components->setEditText(QString());

    AddLabel("Label17", "ymax", 1200, 6840, 732, 372);
    ymax_ = AddField("Text17", "", 1680, 6720, 852, 372);
    AddLabel("label19", "xmin", 120, 7200, 612, 372);
    xmin_ = AddField("Text14", "", 600, 7080, 852, 372);
    AddLabel("Label16", "xmax", 2280, 7200, 732, 372);
    xmax_ = AddField("Text15", "", 2760, 7080, 852, 372);
    AddLabel("Label18", "ymin", 1200, 7560, 732, 372);
    ymin_ = AddField("Text16", "", 1680, 7440, 852, 372);

    picture::Drawing ground;
    ground.widthTwips = femview::kPictureWidthTwips;
    ground.heightTwips = femview::kPictureHeightTwips;
    ground.background = femview::kPictureGround;
    picture_ = AddPicture("Picture1", std::move(ground), 4440, 1440);
    picture_->OfferSaving(QStringLiteral("field"), [this] { return dataFile_->text(); });
    auto* savePicture = AddButton("savePictureButton", "Save picture…", 7560, 600, 1692, 732);
    picture_->setFocusPolicy(Qt::ClickFocus);  // so that Home reaches it
    picture_->installEventFilter(this);

    status_ = AddLabel("pointerStatus", "", 4440, 7500, 7000, 300);
    AddLabel("colourMapLabel", "Colour map", 4440, 7920, 960, 300);
    colourMap_ = AddCombo("colourMap", "", 5400, 7860, 2640, 372);
    for (const femview::ColourMap map : femview::AllColourMaps()) {
        colourMap_->addItem(FromUtf8(std::string(femview::CaptionOf(map))),
                            FromUtf8(std::string(femview::NameOf(map))));
    }
    colourMap_->setCurrentIndex(0);

    Explain({
        {"Text1", "Data file: the result file loaded last"},
        {"Text2", "Plt file: not in use"},
        {"Text3", "Nod file: not in use"},
        {"Command1", "Redraw: not in use; \"Load file\" draws"},
        {"Command2", "Copy: put the picture on the clipboard"},
        {"Command4", "Clear: erase the picture; the fields keep their contents"},
        {"Command3",
         "Load file: choose a result file, read it and draw it (Ctrl+O, or Enter "
         "in a field)"},
        {"Text7", "Number of raws: values a line of the loaded file, that is its columns"},
        {"Text4", "x: column of the cells' x coordinate, 0 to 50"},
        {"Text10", "y: column of the cells' y coordinate, 0 to 50"},
        {"Text5", "z: column of the value that colours the cells, 0 to 50"},
        {"Text8",
         "Max: upper end of the colour scale, in the unit of the z column; typed under "
         "Manual set, else found by the load"},
        {"Text9",
         "Min: lower end of the colour scale, in the unit of the z column; typed under "
         "Manual set, else found by the load"},
        {"Text6", "Mesh size: side of a square cell, in the file's length unit"},
        {"Text11", "Division: number of colour classes, always 10"},
        {"Text12",
         "Vector: column of directions, degrees counter-clockwise from x, 0 to 50; "
         "0 draws no direction bars"},
        {"Text13", "Arrow length: half length of a direction bar, twips (1440 to the inch)"},
        {"Option2", "Autoscale: the colour scale runs from the smallest to the largest z"},
        {"Option1", "Manual set: the colour scale runs from Min to Max as typed"},
        {"Combo1", "Component: a list of result names; it does not change the drawing"},
        {"Text17", "ymax: largest y of the loaded cells, in the file's length unit"},
        {"Text14", "xmin: smallest x of the loaded cells, in the file's length unit"},
        {"Text15", "xmax: largest x of the loaded cells, in the file's length unit"},
        {"Text16", "ymin: smallest y of the loaded cells, in the file's length unit"},
        {"Picture1",
         "The field: wheel zooms, drag pans, Shift-drag draws a profile, Home or a "
         "double click shows the whole field"},
        {"savePictureButton", "Save the picture as PNG, SVG or PDF (Ctrl+S over the picture)"},
        {"colourMap", "Colour map of the cells and the legend"},
    });
    PressOnEnter(load,
                 {xColumn_, yColumn_, zColumn_, max_, min_, meshSize_, vector_, arrowLength_});
    OpenWithCtrlO(load);

    connect(load, &QPushButton::clicked, this, &FavWindow::loadClicked);
    connect(copy, &QPushButton::clicked, this, &FavWindow::copyClicked);
    connect(clear, &QPushButton::clicked, this, &FavWindow::clearClicked);
    connect(savePicture, &QPushButton::clicked, picture_, &toolkit::PictureBox::Save);
    connect(colourMap_, &QComboBox::currentIndexChanged, this, &FavWindow::colourMapChosen);
    connect(picture_, &toolkit::PictureBox::pointerMoved, this, &FavWindow::pointerMoved);
    connect(picture_, &toolkit::PictureBox::pointerPressed, this, &FavWindow::pointerPressed);
    connect(picture_, &toolkit::PictureBox::pointerReleased, this, &FavWindow::pointerReleased);
    connect(picture_, &toolkit::PictureBox::wheelTurned, this, &FavWindow::wheelTurned);
    connect(picture_, &toolkit::PictureBox::doubleClicked, this, &FavWindow::showWholeField);
    connect(picture_, &toolkit::PictureBox::pointerLeft, this,
            [this] { status_->setText(table_ ? kHowTo : QString()); });
    FinishDesign();
}

void FavWindow::Refuse(const std::string& message) {
    // The reading's messages begin with the field's name, as femview::PlotFieldNames gives it.
    const femview::PlotFieldNames names;
    feedback_.Fail(message,
                   toolkit::FieldNamedIn(message, {{xColumn_, names.x.c_str()},
                                                   {yColumn_, names.y.c_str()},
                                                   {zColumn_, names.z.c_str()},
                                                   {meshSize_, names.meshSize.c_str()},
                                                   {max_, names.max.c_str()},
                                                   {min_, names.min.c_str()},
                                                   {vector_, names.vector.c_str()},
                                                   {arrowLength_, names.arrowLength.c_str()}}));
}

void FavWindow::loadClicked() {
    // Everything is read, checked and planned before the picture is cleared, so that a load
    // that cannot complete leaves the previous picture and fields as they were.
    femview::PlotTexts texts;
    texts.x = Utf8(xColumn_->text());
    texts.y = Utf8(yColumn_->text());
    texts.z = Utf8(zColumn_->text());
    texts.meshSize = Utf8(meshSize_->text());
    texts.manualScale = manual_->isChecked();
    texts.max = Utf8(max_->text());
    texts.min = Utf8(min_->text());
    texts.vector = Utf8(vector_->text());
    texts.arrowLength = Utf8(arrowLength_->text());
    texts.colourMap = Utf8(colourMap_->currentData().toString());
    const auto inputs = femview::ReadPlotInputs(texts);
    if (!inputs) return Refuse(inputs.error());

    if (!dialog_.Show(this)) return Refuse("No file was chosen: nothing was loaded.");
    const QString path = dialog_.fileName();

    WaitCursor waitCursor;
    LoadProgress progress(this, progressDelay_);
    auto table =
        femview::ReadResultFile(Utf8(path), [&progress](double fraction) { progress(fraction); });
    if (!table) return Refuse(table.error());
    const auto plan = femview::PlanPlot(*table, *inputs);
    if (!plan) return Refuse(plan.error());

    table_ = std::make_shared<const femview::ResultFile>(std::move(*table));
    plan_ = *plan;
    field_.reset();
    view_ = {};
    drag_ = Drag::None;
    Redraw();
    status_->setText(kHowTo);

    const femview::PlotFields& fields = plan->fields;
    dataFile_->setText(path);
    columns_->setText(FromUtf8(fields.columns));
    xmin_->setText(FromUtf8(fields.xmin));
    xmax_->setText(FromUtf8(fields.xmax));
    ymin_->setText(FromUtf8(fields.ymin));
    ymax_->setText(FromUtf8(fields.ymax));
    if (fields.scaleWritten) {
        max_->setText(FromUtf8(fields.max));
        min_->setText(FromUtf8(fields.min));
    }
    division_->setText(FromUtf8(fields.division));
}

void FavWindow::copyClicked() { picture_->CopyToClipboard(); }

void FavWindow::clearClicked() {
    picture_->Clear();
    table_.reset();
    plan_.reset();
    field_.reset();
    view_ = {};
    status_->clear();
}

void FavWindow::Redraw() {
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
    inputs.colourMap = *femview::ColourMapNamed(Utf8(colourMap_->currentData().toString()));
    const auto plan = femview::PlanPlot(*table_, inputs);
    if (!plan) return Refuse(plan.error());
    plan_ = *plan;
    field_.reset();
    Redraw();
}

const femview::LoadedField* FavWindow::Field() {
    if (!table_) return nullptr;
    if (!field_) field_ = std::make_shared<const femview::LoadedField>(table_, *plan_);
    return field_.get();
}

QPointF FavWindow::DataAt(QPointF twips) const {
    return QPointF(plan_->U(view_.WholeX(twips.x())), plan_->V(view_.WholeY(twips.y())));
}

void FavWindow::ShowStatus(QPointF twips) {
    const femview::LoadedField* field = Field();
    if (!field) return status_->clear();
    const QPointF data = DataAt(twips);
    // A pixel of the picture, in the file's units, sets the digits shown.
    const double pixel = 1.0 / toolkit::PixelsPerTwip() / (plan_->plotScale * view_.zoom);
    const bool onPlot = twips.x() >= femview::kPlotLeft && twips.x() <= femview::kPlotRight &&
                        twips.y() >= femview::kPlotTop && twips.y() <= femview::kPlotBottom;
    // Beside the square a zoomed view shows no cells, so it reads none.
    status_->setText(FromUtf8(
        femview::PointerStatus(*field, data.x(), data.y(), pixel, onPlot || view_.whole())));
}

void FavWindow::pointerMoved(QPointF twips, Qt::MouseButtons, Qt::KeyboardModifiers) {
    if (!table_) return;
    if (drag_ == Drag::Pan) {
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
    if (!table_ || button != Qt::LeftButton) return;
    dragStart_ = twips;
    viewAtDragStart_ = view_;
    drag_ = modifiers & Qt::ShiftModifier ? Drag::Profile : Drag::Pan;
}

void FavWindow::pointerReleased(QPointF twips, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (button != Qt::LeftButton || drag_ == Drag::None) return;
    const Drag ended = std::exchange(drag_, Drag::None);
    picture_->SetGuideLine(std::nullopt);
    if (ended != Drag::Profile || !table_) return;
    // A click without a drag draws no line.
    if (QLineF(dragStart_, twips).length() < 45) return;
    const QPointF from = DataAt(dragStart_), to = DataAt(twips);
    Field();
    auto* profile = static_cast<ProfileWindow*>(
        toolkit::WindowRegistry::instance().Show(QStringLiteral("favProfile")));
    if (!profile) return;
    profile->ShowProfile(field_, {from.x(), from.y(), to.x(), to.y()}, dataFile_->text());
}

void FavWindow::wheelTurned(QPointF twips, double notches) {
    if (!table_) return;
    view_ = femview::Zoomed(view_, twips.x(), twips.y(), std::pow(1.25, notches));
    Redraw();
    ShowStatus(twips);
}

bool FavWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home) {
        showWholeField();
        return true;
    }
    return DesignForm::eventFilter(watched, event);
}

void FavWindow::showWholeField() {
    if (!table_ || view_.whole()) return;
    view_ = {};
    Redraw();
}
