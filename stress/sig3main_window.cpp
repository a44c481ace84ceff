#include "stress/sig3main_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "toolkit/desktop.h"
#include "toolkit/fields.h"
#include "toolkit/notice.h"
#include "toolkit/picture_box.h"
#include "toolkit/window_registry.h"
#include "numtext/number_format.h"
#include "stress/frame_transform.h"
#include "stress/principal_stress_3d.h"
#include "stress/stereo_plot.h"

using toolkit::FromUtf8;

namespace {

const QColor kLightGrey(0xE0, 0xE0, 0xE0);

QString Shown(double value) { return FromUtf8(numtext::FormatNumber(value, "####0.00")); }

// Reads every field as a double. On the first that is empty or not a number, shows a notice
// naming it and returns false; `values` is then incomplete and must not be used.
bool ReadFields(QWidget* window, std::initializer_list<toolkit::NamedField> fields,
                double* values) {
    const auto read = toolkit::ReadFields(fields, values);
    if (!read) toolkit::ShowNotice(window, FromUtf8(read.error()));
    return read.ok();
}

void ShowPerpendicularNotice() { toolkit::WindowRegistry::instance().Show(QStringLiteral("Form2")); }

}  // namespace

Sig3MainWindow::Sig3MainWindow() : DesignForm("sig3main", "sig3", 8508, 7152) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kLightGrey);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    const char* const componentCaptions[6] = {"sigE", "sigN", "sigV", "tauEN", "tauNV", "tauVE"};
    const int componentLabelWidths[6] = {492, 732, 732, 612, 732, 612};
    for (int i = 0; i < 6; ++i) {
        const int top = 240 + 360 * i;
        AddLabel(QStringLiteral("Label%1").arg(i + 1), componentCaptions[i], 480, top,
                 componentLabelWidths[i], 372);
        components_[i] = AddField(QStringLiteral("Text%1").arg(i + 1), "", 1080, top, 852, 264);
    }
    auto* fromPrincipal = AddButton("Command7", "Go!", 2040, 120, 492, 372);
    auto* principal = AddButton("Command1", "Go!", 2040, 1080, 492, 372);
    auto* clearValues = AddButton("Command6", "Clear stress values", 2040, 1680, 852, 612);

    AddLabel("Label11", "stress", 3240, 240, 732, 372);
    AddLabel("Label12", "phai", 4080, 240, 612, 372);
    AddLabel("Label13", "theta", 4920, 240, 612, 372);
    const char* const rowCaptions[3] = {"s1", "s2", "s3"};
    for (int row = 0; row < 3; ++row) {
        const int top = 480 + 360 * row;
        AddLabel(QStringLiteral("Label%1").arg(8 + row), rowCaptions[row], 2880, top, 372, 252);
        for (int column = 0; column < 3; ++column) {
            const int index = 3 * row + column;
            results_[index] = AddField(QStringLiteral("Text%1").arg(7 + index), "",
                                       3240 + 840 * column, top, 732, 264);
        }
    }

    AddLabel("Label15", "phai", 1080, 2400, 492, 252);
    AddLabel("Label16", "theta", 2040, 2400, 492, 252);
    AddLabel("Label7", "x-axis", 480, 2640, 732, 252);
    xPhai_ = AddField("Text17", "0", 1080, 2640, 852, 264);
    xTheta_ = AddField("Text19", "90", 2040, 2640, 852, 264);
    AddLabel("Label14", "y-axis", 480, 3000, 612, 252);
    yPhai_ = AddField("Text18", "90", 1080, 3000, 852, 264);
    yTheta_ = AddField("Text20", "90", 2040, 3000, 852, 264);
    auto* toAxes = AddButton("Command4", "Go!", 720, 3360, 492, 492);
    auto* fromAxes = AddButton("Command8", "Go!", 1800, 3360, 492, 492);

    const char* const axesCaptions[6] = {"sigx", "sigy", "sigz", "tauxy", "tauyz", "tauzx"};
    const int axesLabelWidths[6] = {372, 492, 492, 492, 492, 492};
    for (int i = 0; i < 6; ++i) {
        const int top = 3960 + 360 * i;
        AddLabel(QStringLiteral("Label%1").arg(17 + i), axesCaptions[i], 480, top,
                 axesLabelWidths[i], 252);
        axesComponents_[i] = AddField(QStringLiteral("Text%1").arg(21 + i), "", 1080, top, 852, 264);
    }
    AddLabel("Label23", "Principal stresses in E-N plane", 2040, 3960, 1332, 612);
    const char* const planeCaptions[3] = {"s1", "s2", "alpha"};
    for (int i = 0; i < 3; ++i) {
        const int top = 4680 + 360 * i;
        AddLabel(QStringLiteral("Label%1").arg(24 + i), planeCaptions[i], 2040, top, 492, 252);
        plane_[i] = AddField(QStringLiteral("Text%1").arg(27 + i), "", 2640, top, 732, 264);
    }

    picture_ = AddPicture("Picture1", stress::StereoPicture(), 3480, 1560);
    picture_->OfferSaving(QStringLiteral("stereo"));
    auto* copyImage = AddButton("Command3", "Copy image to clipboard", 5760, 480, 1092, 612);
    auto* clearPlot = AddButton("Command5", "Clear plot", 6960, 480, 1092, 612);
    QPalette buttonColours = clearPlot->palette();
    buttonColours.setColor(QPalette::Button, kLightGrey);
    clearPlot->setPalette(buttonColours);

    // Frame2 is an empty borderless group that lies under the letter options; it is kept
    // below them so that it never takes their clicks.
    QGroupBox* frame2 = AddFrame("Frame2", "Frame2", 3720, 6360, 1692, 732);
    QGroupBox* frame1 = AddFrame("Frame1", "Frame1", 3840, 4800, 1932, 1092);
    for (QGroupBox* frame : {frame1, frame2}) {
        frame->setFlat(true);
        frame->setStyleSheet(QStringLiteral(
            "QGroupBox { border: none; margin: 0; padding: 0; }"
            "QGroupBox::title { color: transparent; }"));
    }
    QRadioButton* writeAll = AddOption("Option1", "Write all", 0, 0, 1092, 252, frame1);
    namesOnly_ = AddOption("Option2", "Omit stress values", 0, 240, 1932, 492, frame1);
    noCaptions_ = AddOption("Option3", "Omit all captions", 0, 720, 2412, 252, frame1);
    lettersXY_ = AddOption("Option4", "Write x and y", 3840, 6240, 1932, 1092);
    QRadioButton* compass = AddOption("Option5", "Write ENWS", 3840, 6360, 1932, 180);
    frame2->lower();
    // Two groups of exclusive choices: the captions in Frame1, the letters on the window. The
    // groups are explicit, since the window's own options would otherwise also take in those
    // of the frame.
    auto* captions = new QButtonGroup(frame1);
    for (QRadioButton* option : {writeAll, namesOnly_, noCaptions_}) captions->addButton(option);
    auto* letters = new QButtonGroup(this);
    for (QRadioButton* option : {lettersXY_, compass}) letters->addButton(option);
    writeAll->setChecked(true);
    compass->setChecked(true);

    AddTextBox("Text16", "", 6720, 1320, 1692, 3372);  // the help, written by the launcher
    auto* close = AddButton("Command2", "Close", 7320, 5520, 1092, 492);
    auto* savePicture = AddButton("savePictureButton", "Save picture…", 7320, 6120, 1092, 492);

    // The arrows of the four "Go!" buttons: right for Command1, left for Command7, down for
    // Command4 and up for Command8.
    AddLine(2040, 840, 2520, 840);
    AddLine(2040, 720, 2520, 720);
    AddLine(2280, 960, 2520, 840);
    AddLine(1440, 3360, 1440, 3840);
    AddLine(1320, 3600, 1440, 3840);
    AddLine(1560, 3840, 1560, 3360);
    AddLine(2040, 720, 2280, 600);
    AddLine(1680, 3600, 1560, 3360);

    connect(principal, &QPushButton::clicked, this, &Sig3MainWindow::principalClicked);
    connect(fromPrincipal, &QPushButton::clicked, this, &Sig3MainWindow::fromPrincipalClicked);
    connect(toAxes, &QPushButton::clicked, this, &Sig3MainWindow::toAxesClicked);
    connect(fromAxes, &QPushButton::clicked, this, &Sig3MainWindow::fromAxesClicked);
    connect(clearValues, &QPushButton::clicked, this, &Sig3MainWindow::clearStressValuesClicked);
    connect(clearPlot, &QPushButton::clicked, this, &Sig3MainWindow::clearPlotClicked);
    connect(copyImage, &QPushButton::clicked, this, &Sig3MainWindow::copyImageClicked);
    connect(close, &QPushButton::clicked, this, &Sig3MainWindow::closeClicked);
    connect(savePicture, &QPushButton::clicked, picture_, &toolkit::PictureBox::Save);
    FinishDesign();
}

void Sig3MainWindow::principalClicked() {
    double c[6];
    if (!ReadFields(this,
                    {{components_[0], "sigE"}, {components_[1], "sigN"}, {components_[2], "sigV"},
                     {components_[3], "tauEN"}, {components_[4], "tauNV"},
                     {components_[5], "tauVE"}},
                    c)) {
        return;
    }
    const auto result = stress::PrincipalStresses3D({c[0], c[1], c[2], c[3], c[4], c[5]});
    if (!result) return toolkit::ShowNotice(this, FromUtf8(result.error()));

    int field = 0;
    for (const stress::PrincipalStress& s : {result->s1, result->s2, result->s3}) {
        results_[field++]->setText(Shown(s.value));
        results_[field++]->setText(Shown(s.phai));
        results_[field++]->setText(Shown(s.theta));
    }
    stress::PlotOptions options;
    if (lettersXY_->isChecked()) options.letters = stress::PlotLetters::XY;
    if (noCaptions_->isChecked()) {
        options.captions = stress::PlotCaptions::None;
    } else if (namesOnly_->isChecked()) {
        options.captions = stress::PlotCaptions::NamesOnly;
    }
    picture_->AddLayer(stress::StereoPlotLayer(*result, options));
}

void Sig3MainWindow::fromPrincipalClicked() {
    double p[7];
    if (!ReadFields(this,
                    {{results_[0], "s1"}, {results_[1], "s1 phai"}, {results_[2], "s1 theta"},
                     {results_[3], "s2"}, {results_[4], "s2 phai"}, {results_[5], "s2 theta"},
                     {results_[6], "s3"}},
                    p)) {
        return;
    }
    const auto result = stress::ComponentsFromPrincipal(p[0], {p[1], p[2]}, p[3], {p[4], p[5]}, p[6]);
    if (!result) return toolkit::ShowNotice(this, FromUtf8(result.error()));
    const double values[6] = {result->sigE,  result->sigN,  result->sigV,
                              result->tauEN, result->tauNV, result->tauVE};
    for (int i = 0; i < 6; ++i) components_[i]->setText(Shown(values[i]));
}

void Sig3MainWindow::toAxesClicked() {
    double c[6];
    double a[4];
    if (!ReadFields(this,
                    {{components_[0], "sigE"}, {components_[1], "sigN"}, {components_[2], "sigV"},
                     {components_[3], "tauEN"}, {components_[4], "tauNV"},
                     {components_[5], "tauVE"}},
                    c) ||
        !ReadFields(this,
                    {{xPhai_, "x-axis phai"}, {xTheta_, "x-axis theta"},
                     {yPhai_, "y-axis phai"}, {yTheta_, "y-axis theta"}},
                    a)) {
        return;
    }
    const stress::UserAxes axes{{a[0], a[1]}, {a[2], a[3]}};
    if (!stress::AxesPerpendicular(axes)) ShowPerpendicularNotice();
    const auto result = stress::ComponentsToAxes({c[0], c[1], c[2], c[3], c[4], c[5]}, axes);
    if (!result) return toolkit::ShowNotice(this, FromUtf8(result.error()));
    const stress::AxesComponents& s = result->components;
    const double values[6] = {s.sigx, s.sigy, s.sigz, s.tauxy, s.tauyz, s.tauzx};
    for (int i = 0; i < 6; ++i) axesComponents_[i]->setText(Shown(values[i]));
    plane_[0]->setText(Shown(result->plane.s1));
    plane_[1]->setText(Shown(result->plane.s2));
    plane_[2]->setText(Shown(result->plane.alpha));
}

void Sig3MainWindow::fromAxesClicked() {
    double c[6];
    double a[4];
    if (!ReadFields(this,
                    {{axesComponents_[0], "sigx"}, {axesComponents_[1], "sigy"},
                     {axesComponents_[2], "sigz"}, {axesComponents_[3], "tauxy"},
                     {axesComponents_[4], "tauyz"}, {axesComponents_[5], "tauzx"}},
                    c) ||
        !ReadFields(this,
                    {{xPhai_, "x-axis phai"}, {xTheta_, "x-axis theta"},
                     {yPhai_, "y-axis phai"}, {yTheta_, "y-axis theta"}},
                    a)) {
        return;
    }
    const stress::UserAxes axes{{a[0], a[1]}, {a[2], a[3]}};
    if (!stress::AxesPerpendicular(axes)) {
        toolkit::Beep();
        ShowPerpendicularNotice();
    }
    const auto result = stress::ComponentsFromAxes({c[0], c[1], c[2], c[3], c[4], c[5]}, axes);
    if (!result) return toolkit::ShowNotice(this, FromUtf8(result.error()));
    const stress::StressComponents& s = result->components;
    const double values[6] = {s.sigE, s.sigN, s.sigV, s.tauEN, s.tauNV, s.tauVE};
    for (int i = 0; i < 6; ++i) components_[i]->setText(Shown(values[i]));
    plane_[0]->setText(Shown(result->plane.s1));
    plane_[1]->setText(Shown(result->plane.s2));
    plane_[2]->setText(Shown(result->plane.alpha));
}

void Sig3MainWindow::clearStressValuesClicked() {
    for (QLineEdit* field : components_) field->clear();
    for (QLineEdit* field : results_) field->clear();
    for (QLineEdit* field : axesComponents_) field->clear();
    for (QLineEdit* field : plane_) field->clear();
}

void Sig3MainWindow::clearPlotClicked() { picture_->Clear(); }

void Sig3MainWindow::copyImageClicked() { picture_->CopyToClipboard(); }

void Sig3MainWindow::closeClicked() { toolkit::CloseOperation(this, false); }
