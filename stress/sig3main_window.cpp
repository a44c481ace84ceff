#include "stress/sig3main_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <span>

#include "stress/frame_transform.h"
#include "stress/principal_stress_3d.h"
#include "stress/sig3_mohr_window.h"
#include "stress/sig3_texts.h"
#include "stress/stereo_plot.h"
#include "stress/text_fields.h"
#include "toolkit/desktop.h"
#include "toolkit/picture_box.h"
#include "toolkit/window_registry.h"

namespace {

const QColor kLightGrey(0xE0, 0xE0, 0xE0);

enum class Kind { Label, Field, Button, Option, Check, Frame, BareFrame, TextBox, Picture };

}  // namespace

// One control of the window: its kind, design name, caption or initial text, place and size
// in twips, and the frame that holds it (by name), if any.
struct Sig3MainWindow::Control {
    Kind kind;
    const char* name;
    const char* caption;
    int left, top, width, height;
    const char* frame = nullptr;
};

namespace {

using Control = Sig3MainWindow::Control;

// In the order the controls are made. Frame2, an empty borderless group, lies under the letter
// options and is lowered below them so that it never takes their clicks.
const Control kControls[] = {
    {Kind::Label, "Label1", "sigE", 480, 240, 492, 372},
    {Kind::Field, "Text1", "", 1080, 240, 852, 264},
    {Kind::Label, "Label2", "sigN", 480, 600, 732, 372},
    {Kind::Field, "Text2", "", 1080, 600, 852, 264},
    {Kind::Label, "Label3", "sigV", 480, 960, 732, 372},
    {Kind::Field, "Text3", "", 1080, 960, 852, 264},
    {Kind::Label, "Label4", "tauEN", 480, 1320, 612, 372},
    {Kind::Field, "Text4", "", 1080, 1320, 852, 264},
    {Kind::Label, "Label5", "tauNV", 480, 1680, 732, 372},
    {Kind::Field, "Text5", "", 1080, 1680, 852, 264},
    {Kind::Label, "Label6", "tauVE", 480, 2040, 612, 372},
    {Kind::Field, "Text6", "", 1080, 2040, 852, 264},
    {Kind::Button, "Command7", "Go!", 2040, 120, 492, 372},
    {Kind::Button, "Command1", "Go!", 2040, 1080, 492, 372},
    {Kind::Button, "Command6", "Clear stress values", 2040, 1680, 852, 612},
    {Kind::Label, "Label11", "stress", 3240, 240, 732, 372},
    {Kind::Label, "Label12", "phai", 4080, 240, 612, 372},
    {Kind::Label, "Label13", "theta", 4920, 240, 612, 372},
    {Kind::Label, "Label8", "s1", 2880, 480, 372, 252},
    {Kind::Field, "Text7", "", 3240, 480, 732, 264},
    {Kind::Field, "Text8", "", 4080, 480, 732, 264},
    {Kind::Field, "Text9", "", 4920, 480, 732, 264},
    {Kind::Label, "Label9", "s2", 2880, 840, 372, 252},
    {Kind::Field, "Text10", "", 3240, 840, 732, 264},
    {Kind::Field, "Text11", "", 4080, 840, 732, 264},
    {Kind::Field, "Text12", "", 4920, 840, 732, 264},
    {Kind::Label, "Label10", "s3", 2880, 1200, 372, 252},
    {Kind::Field, "Text13", "", 3240, 1200, 732, 264},
    {Kind::Field, "Text14", "", 4080, 1200, 732, 264},
    {Kind::Field, "Text15", "", 4920, 1200, 732, 264},
    {Kind::Label, "Label15", "phai", 1080, 2400, 492, 252},
    {Kind::Label, "Label16", "theta", 2040, 2400, 492, 252},
    {Kind::Label, "Label7", "x-axis", 480, 2640, 732, 252},
    {Kind::Field, "Text17", "0", 1080, 2640, 852, 264},
    {Kind::Field, "Text19", "90", 2040, 2640, 852, 264},
    {Kind::Label, "Label14", "y-axis", 480, 3000, 612, 252},
    {Kind::Field, "Text18", "90", 1080, 3000, 852, 264},
    {Kind::Field, "Text20", "90", 2040, 3000, 852, 264},
    {Kind::Button, "Command4", "Go!", 720, 3360, 492, 492},
    {Kind::Button, "Command8", "Go!", 1800, 3360, 492, 492},
    {Kind::Label, "Label17", "sigx", 480, 3960, 372, 252},
    {Kind::Field, "Text21", "", 1080, 3960, 852, 264},
    {Kind::Label, "Label18", "sigy", 480, 4320, 492, 252},
    {Kind::Field, "Text22", "", 1080, 4320, 852, 264},
    {Kind::Label, "Label19", "sigz", 480, 4680, 492, 252},
    {Kind::Field, "Text23", "", 1080, 4680, 852, 264},
    {Kind::Label, "Label20", "tauxy", 480, 5040, 492, 252},
    {Kind::Field, "Text24", "", 1080, 5040, 852, 264},
    {Kind::Label, "Label21", "tauyz", 480, 5400, 492, 252},
    {Kind::Field, "Text25", "", 1080, 5400, 852, 264},
    {Kind::Label, "Label22", "tauzx", 480, 5760, 492, 252},
    {Kind::Field, "Text26", "", 1080, 5760, 852, 264},
    {Kind::Label, "Label23", "Principal stresses in E-N plane", 2040, 3960, 1332, 612},
    {Kind::Label, "Label24", "s1", 2040, 4680, 492, 252},
    {Kind::Field, "Text27", "", 2640, 4680, 732, 264},
    {Kind::Label, "Label25", "s2", 2040, 5040, 492, 252},
    {Kind::Field, "Text28", "", 2640, 5040, 732, 264},
    {Kind::Label, "Label26", "alpha", 2040, 5400, 492, 252},
    {Kind::Field, "Text29", "", 2640, 5400, 732, 264},
    {Kind::Picture, "Picture1", "", 3480, 1560, 3132, 3132},
    {Kind::Button, "Command3", "Copy image to clipboard", 5760, 480, 1092, 612},
    {Kind::Button, "Command5", "Clear plot", 6960, 480, 1092, 612},
    {Kind::BareFrame, "Frame2", "Frame2", 3720, 6360, 1692, 732},
    {Kind::BareFrame, "Frame1", "Frame1", 3840, 4800, 1932, 1092},
    {Kind::Option, "Option1", "Write all", 0, 0, 1092, 252, "Frame1"},
    {Kind::Option, "Option2", "Omit stress values", 0, 240, 1932, 492, "Frame1"},
    {Kind::Option, "Option3", "Omit all captions", 0, 720, 2412, 252, "Frame1"},
    {Kind::Option, "Option4", "Write x and y", 3840, 6240, 1932, 1092},
    {Kind::Option, "Option5", "Write ENWS", 3840, 6360, 1932, 180},
    {Kind::TextBox, "Text16", "", 6720, 1320, 1692, 3372},  // the help, written by the launcher
    {Kind::Button, "Command2", "Close", 7320, 5520, 1092, 492},
    {Kind::Button, "savePictureButton", "Save picture…", 7320, 6120, 1092, 492},
    // Beside the design, in a column of their own.
    {Kind::Button, "mohrButton", "Mohr circles…", 8640, 240, 1932, 372},
    {Kind::Frame, "netFrame", "Net", 8640, 720, 1932, 1440},
    {Kind::Option, "equalAngleOption", "Equal angle", 120, 300, 1452, 252, "netFrame"},
    {Kind::Option, "equalAreaOption", "Equal area", 120, 600, 1452, 252, "netFrame"},
    {Kind::Check, "gridCheck", "10° grid", 120, 900, 1452, 252, "netFrame"},
    {Kind::Check, "planesCheck", "Principal planes", 120, 1140, 1452, 252, "netFrame"},
    {Kind::Frame, "invariantsFrame", "Invariants", 8640, 2280, 1932, 3720},
};

// The invariants, as tamsu-cli names them, with the objectNames of their fields.
const std::pair<const char*, const char*> kInvariants[] = {{"i1", "i1Field"},
                                                           {"i2", "i2Field"},
                                                           {"i3", "i3Field"},
                                                           {"p", "pField"},
                                                           {"j2", "j2Field"},
                                                           {"j3", "j3Field"},
                                                           {"q", "qField"},
                                                           {"tau-oct", "tauOctField"},
                                                           {"tau-max", "tauMaxField"},
                                                           {"lode-angle", "lodeAngleField"}};

// The arrows of the four "Go!" buttons: right for Command1, left for Command7, down for
// Command4 and up for Command8.
const int kArrowLines[][4] = {{2040, 840, 2520, 840},   {2040, 720, 2520, 720},
                              {2280, 960, 2520, 840},   {1440, 3360, 1440, 3840},
                              {1320, 3600, 1440, 3840}, {1560, 3840, 1560, 3360},
                              {2040, 720, 2280, 600},   {1680, 3600, 1560, 3360}};

void ShowPerpendicularNotice() {
    toolkit::WindowRegistry::instance().Show(QStringLiteral("Form2"));
}

void MakeBorderless(QGroupBox* frame) {
    frame->setFlat(true);
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"
                       "QGroupBox::title { color: transparent; }"));
}

}  // namespace

Sig3MainWindow::Sig3MainWindow() : DesignForm("sig3main", "sig3", 10800, 7152) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kLightGrey);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    for (const Control& control : kControls) PlaceControl(control);
    AddInvariantFields();
    for (const auto& line : kArrowLines) AddLine(line[0], line[1], line[2], line[3]);
    FindControls();
    GroupOptions();
    picture_->OfferSaving(QStringLiteral("stereo"));
    auto* clearPlot = findChild<QPushButton*>("Command5");
    QPalette buttonColours = clearPlot->palette();
    buttonColours.setColor(QPalette::Button, kLightGrey);
    clearPlot->setPalette(buttonColours);
    findChild<QGroupBox*>("Frame2")->lower();
    ExplainControls();
    ConnectButtons();
    FinishDesign();
}

void Sig3MainWindow::PlaceControl(const Control& c) {
    QWidget* frame = c.frame ? findChild<QGroupBox*>(c.frame) : nullptr;
    const QString caption = QString::fromUtf8(c.caption);
    switch (c.kind) {
        case Kind::Label:
            AddLabel(c.name, caption, c.left, c.top, c.width, c.height, frame);
            break;
        case Kind::Field:
            AddField(c.name, caption, c.left, c.top, c.width, c.height, frame);
            break;
        case Kind::Button:
            AddButton(c.name, caption, c.left, c.top, c.width, c.height, frame);
            break;
        case Kind::Option:
            AddOption(c.name, caption, c.left, c.top, c.width, c.height, frame);
            break;
        case Kind::Check:
            AddCheck(c.name, caption, c.left, c.top, c.width, c.height, frame);
            break;
        case Kind::Frame:
            AddFrame(c.name, caption, c.left, c.top, c.width, c.height, frame);
            break;
        case Kind::BareFrame:
            MakeBorderless(AddFrame(c.name, caption, c.left, c.top, c.width, c.height, frame));
            break;
        case Kind::TextBox:
            AddTextBox(c.name, caption, c.left, c.top, c.width, c.height, frame);
            break;
        case Kind::Picture:
            picture_ = AddPicture(c.name, stress::StereoPicture(), c.left, c.top, frame);
            break;
    }
}

// A row of name and read-only field for each invariant, in their frame.
void Sig3MainWindow::AddInvariantFields() {
    auto* frame = findChild<QGroupBox*>("invariantsFrame");
    for (int k = 0; k < 10; ++k) {
        const auto [name, field] = kInvariants[k];
        AddLabel(QStringLiteral("%1Label").arg(field), name, 120, 300 + 330 * k, 852, 252, frame);
        invariants_[k] = AddField(field, "", 1020, 300 + 330 * k, 792, 264, frame);
        invariants_[k]->setReadOnly(true);
    }
}

void Sig3MainWindow::FindControls() {
    const auto field = [this](int number) {
        return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
    };
    for (int i = 0; i < 6; ++i) components_[i] = field(1 + i);
    for (int i = 0; i < 9; ++i) results_[i] = field(7 + i);
    for (int i = 0; i < 4; ++i) axes_[i] = field(std::array{17, 19, 18, 20}[i]);
    for (int i = 0; i < 6; ++i) axesComponents_[i] = field(21 + i);
    for (int i = 0; i < 3; ++i) plane_[i] = field(27 + i);
    namesOnly_ = findChild<QRadioButton*>("Option2");
    noCaptions_ = findChild<QRadioButton*>("Option3");
    lettersXY_ = findChild<QRadioButton*>("Option4");
    equalArea_ = findChild<QRadioButton*>("equalAreaOption");
    grid_ = findChild<QCheckBox*>("gridCheck");
    planes_ = findChild<QCheckBox*>("planesCheck");
}

// Groups of exclusive choices, each with its choice at start first, made explicit: the
// window's own options would otherwise also take in those of the frames.
void Sig3MainWindow::GroupOptions() {
    const std::array<std::array<const char*, 3>, 3> groups = {
        {{"Option1", "Option2", "Option3"},
         {"Option5", "Option4", nullptr},
         {"equalAngleOption", "equalAreaOption", nullptr}}};
    for (const auto& members : groups) {
        auto* group = new QButtonGroup(this);
        for (const char* name : members) {
            if (name) group->addButton(findChild<QRadioButton*>(name));
        }
        findChild<QRadioButton*>(members[0])->setChecked(true);
    }
}

// Stresses are in MPa, or in any one unit used alike in every field; angles in degrees.
void Sig3MainWindow::ExplainControls() {
    Explain({
        {"Text1", "sigE: normal stress along E (east, x), MPa"},
        {"Text2", "sigN: normal stress along N (north, y), MPa"},
        {"Text3", "sigV: normal stress along V (vertical upward, z), MPa"},
        {"Text4", "tauEN: shear stress in the E-N plane, MPa"},
        {"Text5", "tauNV: shear stress in the N-V plane, MPa"},
        {"Text6", "tauVE: shear stress in the V-E plane, MPa"},
        {"Command1",
         "Go!: principal stresses s1 >= s2 >= s3 and their directions from the six "
         "components, plotted on the stereonet (Enter in a component)"},
        {"Command7",
         "Go!: the six components back from the principal stresses and the "
         "directions of s1 and s2 in the table (Enter in the table)"},
        {"Command6",
         "Clear stress values: empty the components, the principal stresses and the "
         "x-y-z components; the axes, the help and the plot stay"},
        {"Text7", "s1: greatest principal stress, MPa"},
        {"Text8", "phai of s1: azimuth from E towards N, degrees, 0 to 360"},
        {"Text9", "theta of s1: angle of the upward axis from the vertical, degrees, 0 to 90"},
        {"Text10", "s2: intermediate principal stress, MPa"},
        {"Text11", "phai of s2: azimuth from E towards N, degrees, 0 to 360"},
        {"Text12", "theta of s2: angle of the upward axis from the vertical, degrees, 0 to 90"},
        {"Text13", "s3: least principal stress, MPa"},
        {"Text14",
         "phai of s3: azimuth from E towards N, degrees, 0 to 360 (not read: s3 is "
         "normal to s1 and s2)"},
        {"Text15",
         "theta of s3: angle of the upward axis from the vertical, degrees, 0 to 90 "
         "(not read: s3 is normal to s1 and s2)"},
        {"Text17", "phai of the x-axis: azimuth from E towards N, degrees"},
        {"Text19", "theta of the x-axis: angle from the upward vertical, degrees, 0 to 180"},
        {"Text18", "phai of the y-axis: azimuth from E towards N, degrees"},
        {"Text20",
         "theta of the y-axis: angle from the upward vertical, degrees, 0 to 180; "
         "the y-axis must be perpendicular to the x-axis"},
        {"Command4",
         "Go!: the E-N-V components turned into the x, y, z axes, z = x cross y "
         "(Enter in an axis angle)"},
        {"Command8",
         "Go!: the x-y-z components turned back into E, N, V (Enter in an x-y-z "
         "component)"},
        {"Text21", "sigx: normal stress along the x-axis, MPa"},
        {"Text22", "sigy: normal stress along the y-axis, MPa"},
        {"Text23", "sigz: normal stress along the z-axis (x cross y), MPa"},
        {"Text24", "tauxy: shear stress in the x-y plane, MPa"},
        {"Text25", "tauyz: shear stress in the y-z plane, MPa"},
        {"Text26", "tauzx: shear stress in the z-x plane, MPa"},
        {"Text27", "s1: greater principal stress in the horizontal E-N plane, MPa"},
        {"Text28", "s2: smaller principal stress in the horizontal E-N plane, MPa"},
        {"Text29",
         "alpha: direction of s1 in the E-N plane, from E towards N, degrees, from -90 up to "
         "below 90"},
        {"Command3", "Copy image to clipboard: the stereographic plot as a picture"},
        {"Command5", "Clear plot: empty the stereographic plot; the fields stay"},
        {"Option1", "Write all: name and value beside each principal axis on the plot"},
        {"Option2", "Omit stress values: only the names S1, S2, S3 on the plot"},
        {"Option3", "Omit all captions: markers only on the plot"},
        {"Option4", "Write x and y: letter the plot's axes x and y"},
        {"Option5", "Write ENWS: letter the plot's axes with the compass points"},
        {"Text16", "Help: how the angles are measured"},
        {"Command2", "Close: close this window"},
        {"savePictureButton",
         "Save picture…: the stereographic plot as a PNG, SVG or PDF file "
         "(Ctrl+S)"},
        {"mohrButton",
         "Mohr circles of the six components, with a Coulomb line and its factor "
         "of safety"},
        {"equalAngleOption", "Equal angle (Wulff) net for the next plots"},
        {"equalAreaOption", "Equal area (Schmidt) net for the next plots"},
        {"gridCheck", "Draw a grid of great and small circles every 10 degrees on the next plots"},
        {"planesCheck", "Draw the plane normal to each principal axis on the next plots"},
        {"i1Field", "I1: first invariant, s1 + s2 + s3, MPa"},
        {"i2Field", "I2: second invariant, s1 s2 + s2 s3 + s3 s1, MPa^2"},
        {"i3Field", "I3: third invariant, s1 s2 s3, MPa^3"},
        {"pField", "p: mean stress, I1 / 3, MPa"},
        {"j2Field", "J2: second invariant of the deviator, MPa^2"},
        {"j3Field", "J3: third invariant of the deviator, MPa^3"},
        {"qField", "q: von Mises equivalent stress, sqrt(3 J2), MPa"},
        {"tauOctField", "tau-oct: octahedral shear stress, sqrt(2 J2 / 3), MPa"},
        {"tauMaxField", "tau-max: greatest shear stress, (s1 - s3) / 2, MPa"},
        {"lodeAngleField", "Lode angle, degrees, -30 to 30"},
    });
}

void Sig3MainWindow::ConnectButtons() {
    const std::pair<const char*, void (Sig3MainWindow::*)()> handlers[] = {
        {"Command1", &Sig3MainWindow::principalClicked},
        {"Command7", &Sig3MainWindow::fromPrincipalClicked},
        {"Command4", &Sig3MainWindow::toAxesClicked},
        {"Command8", &Sig3MainWindow::fromAxesClicked},
        {"Command6", &Sig3MainWindow::clearStressValuesClicked},
        {"Command5", &Sig3MainWindow::clearPlotClicked},
        {"Command3", &Sig3MainWindow::copyImageClicked},
        {"Command2", &Sig3MainWindow::closeClicked},
        {"mohrButton", &Sig3MainWindow::mohrClicked}};
    for (const auto& [name, handler] : handlers) {
        connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, handler);
    }
    connect(findChild<QPushButton*>("savePictureButton"), &QPushButton::clicked, picture_,
            &toolkit::PictureBox::Save);
    // Each "Go!" takes Enter from the fields of its own group.
    PressOnEnter(findChild<QPushButton*>("Command1"), components_);
    PressOnEnter(findChild<QPushButton*>("Command7"), results_);
    PressOnEnter(findChild<QPushButton*>("Command4"), axes_);
    PressOnEnter(findChild<QPushButton*>("Command8"), axesComponents_);
}

stress::PlotOptions Sig3MainWindow::PlotChoices() const {
    stress::PlotOptions options;
    if (lettersXY_->isChecked()) options.letters = stress::PlotLetters::XY;
    if (noCaptions_->isChecked()) {
        options.captions = stress::PlotCaptions::None;
    } else if (namesOnly_->isChecked()) {
        options.captions = stress::PlotCaptions::NamesOnly;
    }
    if (equalArea_->isChecked()) options.net = stress::PlotNet::EqualArea;
    options.grid = grid_->isChecked();
    options.planes = planes_->isChecked();
    return options;
}

stress::StressComponents Sig3MainWindow::ReadComponents(toolkit::FieldReader& reader) {
    const auto c = reader.Doubles({{components_[0], "sigE"},
                                   {components_[1], "sigN"},
                                   {components_[2], "sigV"},
                                   {components_[3], "tauEN"},
                                   {components_[4], "tauNV"},
                                   {components_[5], "tauVE"}});
    return {c[0], c[1], c[2], c[3], c[4], c[5]};
}

stress::UserAxes Sig3MainWindow::ReadAxes(toolkit::FieldReader& reader) {
    const auto a = reader.Doubles({{axes_[0], "x-axis phai"},
                                   {axes_[1], "x-axis theta"},
                                   {axes_[2], "y-axis phai"},
                                   {axes_[3], "y-axis theta"}});
    return {{a[0], a[1]}, {a[2], a[3]}};
}

void Sig3MainWindow::principalClicked() {
    toolkit::FieldReader reader;
    const stress::StressComponents components = ReadComponents(reader);
    if (!reader.ok()) return feedback_.Fail(reader);
    const auto result = stress::PrincipalStresses3D(components);
    if (!result) return feedback_.Fail(result.error());
    stress::ShowTexts(results_, stress::Sig3PrincipalTexts(*result));
    // Invariants beyond a double's range (a cube of huge components) are left empty.
    const auto invariants = stress::Sig3InvariantTexts(components);
    for (QLineEdit* field : invariants_) field->clear();
    if (invariants) stress::ShowTexts(invariants_, *invariants);
    picture_->AddLayer(stress::StereoPlotLayer(*result, PlotChoices()));
    ShowMohr(result->s1.value, result->s2.value, result->s3.value, false);
}

void Sig3MainWindow::fromPrincipalClicked() {
    toolkit::FieldReader reader;
    const auto p = reader.Doubles({{results_[0], "s1"},
                                   {results_[1], "s1 phai"},
                                   {results_[2], "s1 theta"},
                                   {results_[3], "s2"},
                                   {results_[4], "s2 phai"},
                                   {results_[5], "s2 theta"},
                                   {results_[6], "s3"}});
    if (!reader.ok()) return feedback_.Fail(reader);
    const auto texts = stress::Sig3FromPrincipalTexts(p[0], {p[1], p[2]}, p[3], {p[4], p[5]}, p[6]);
    if (!texts) return feedback_.Fail(texts.error());
    stress::ShowTexts(components_, *texts);
}

void Sig3MainWindow::toAxesClicked() {
    toolkit::FieldReader reader;
    const stress::StressComponents components = ReadComponents(reader);
    const stress::UserAxes axes = ReadAxes(reader);
    if (!reader.ok()) return feedback_.Fail(reader);
    const auto texts = stress::Sig3ToAxesTexts(components, axes);
    if (!stress::AxesPerpendicular(axes)) ShowPerpendicularNotice();
    if (!texts) return feedback_.Fail(texts.error());
    stress::ShowTexts(axesComponents_, texts->components);
    stress::ShowTexts(plane_, texts->plane);
}

void Sig3MainWindow::fromAxesClicked() {
    toolkit::FieldReader reader;
    const auto c = reader.Doubles({{axesComponents_[0], "sigx"},
                                   {axesComponents_[1], "sigy"},
                                   {axesComponents_[2], "sigz"},
                                   {axesComponents_[3], "tauxy"},
                                   {axesComponents_[4], "tauyz"},
                                   {axesComponents_[5], "tauzx"}});
    const stress::UserAxes axes = ReadAxes(reader);
    if (!reader.ok()) return feedback_.Fail(reader);
    if (!stress::AxesPerpendicular(axes)) {
        toolkit::Beep();
        ShowPerpendicularNotice();
    }
    const auto texts = stress::Sig3FromAxesTexts({c[0], c[1], c[2], c[3], c[4], c[5]}, axes);
    if (!texts) return feedback_.Fail(texts.error());
    stress::ShowTexts(components_, texts->components);
    stress::ShowTexts(plane_, texts->plane);
}

void Sig3MainWindow::clearStressValuesClicked() {
    using Fields = std::span<QLineEdit* const>;
    for (Fields fields : {Fields(components_), Fields(results_), Fields(axesComponents_),
                          Fields(plane_), Fields(invariants_)}) {
        for (QLineEdit* field : fields) field->clear();
    }
}

void Sig3MainWindow::clearPlotClicked() { picture_->Clear(); }

void Sig3MainWindow::copyImageClicked() { picture_->CopyToClipboard(); }

void Sig3MainWindow::closeClicked() { toolkit::CloseOperation(this, false); }

void Sig3MainWindow::mohrClicked() {
    toolkit::FieldReader reader;
    const stress::StressComponents components = ReadComponents(reader);
    if (!reader.ok()) return feedback_.Fail(reader);
    const auto result = stress::PrincipalStresses3D(components);
    if (!result) return feedback_.Fail(result.error());
    ShowMohr(result->s1.value, result->s2.value, result->s3.value, true);
}

void Sig3MainWindow::ShowMohr(double s1, double s2, double s3, bool open) {
    auto& registry = toolkit::WindowRegistry::instance();
    auto* window =
        qobject_cast<Sig3MohrWindow*>(open ? registry.Show("sig3Mohr") : registry.Find("sig3Mohr"));
    if (window) window->ShowState(s1, s2, s3);
}
