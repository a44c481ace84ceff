/*
 * Runs the sig3main window for three-dimensional stress. Each "Go!" button reads one group of
 * fields, calls a function from sig3_texts, and writes the texts into another fixed-order field
 * array. Pressing "Go!" on the components also adds a layer to the stereo picture. Layers pile up
 * until Clear plot. The press also refreshes the Mohr window, but only if it is already open. The
 * trend and plunge texts are kept in geologicalTexts_, so turning the geological check on and off
 * shows them without recomputing.
 */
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

// Used as the background of both the window and the clear-plot button.
const QColor kLightGrey(0xE0, 0xE0, 0xE0);

void ShowPerpendicularNotice() {
    // Shows the window registered as Form2.
    toolkit::WindowRegistry::instance().Show(QStringLiteral("Form2"));
}

}  // namespace

// Frame2, an empty borderless group, lies under the letter options and is lowered below them
// so that it never takes their clicks.
Sig3MainWindow::Sig3MainWindow() : DesignForm(QStringLiteral(":/stress/sig3main_design.json")) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kLightGrey);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    // Without auto-fill the Window colour set above would not be painted behind the child widgets.
    setAutoFillBackground(true);
    picture_ = AddPicture("Picture1", stress::StereoPicture(), 3480, 1560);
    picture_->OfferSaving(QStringLiteral("stereo"));
    // Saved, the plots are drawn larger, with a legend of their markers.
    picture_->SetReportDrawing([this]() -> std::optional<picture::Drawing> {
        // With nothing plotted yet, the saved report has no drawing at all.
        if (picture_->drawing().layers.empty()) return std::nullopt;
        // StereoPictureFor enlarges the plot to the report size and adds the marker legend beneath
        // it.
        return stress::StereoPictureFor(stress::kStereoReportWidthTwips,
                                        stress::kStereoReportHeightTwips,
                                        picture_->drawing().layers);
    });
    auto* clearPlot = Named<QPushButton>("Command5");
    QPalette buttonColours = clearPlot->palette();
    buttonColours.setColor(QPalette::Button, kLightGrey);
    clearPlot->setPalette(buttonColours);
    Named<QGroupBox>("Frame2")->lower();
    GroupOptions();
    ConnectButtons();
    FinishDesign();
}

// Groups of exclusive choices, each with its choice at start first, made explicit: the
// window's own options would otherwise also take in those of the frames.
void Sig3MainWindow::GroupOptions() {
    // Groups of two are padded with nullptr. The first name in each group is the choice that
    // starts checked.
    const std::array<std::array<const char*, 3>, 3> groups = {
        {{"Option1", "Option2", "Option3"},
         {"Option5", "Option4", nullptr},
         {"equalAngleOption", "equalAreaOption", nullptr}}};
    for (const auto& members : groups) {
        // Parented to this window, which owns and deletes the group. A QButtonGroup is exclusive
        // by default.
        auto* group = new QButtonGroup(this);
        for (const char* name : members) {
            if (name) group->addButton(Named<QRadioButton>(name));
        }
        // Checked after grouping, so exclusivity unchecks the others in the group.
        Named<QRadioButton>(members[0])->setChecked(true);
    }
}

void Sig3MainWindow::ConnectButtons() {
    // Each "Go!" takes Enter from the fields of its own group.
    PressOnEnter(OnClick("Command1", &Sig3MainWindow::principalClicked), components_);
    PressOnEnter(OnClick("Command7", &Sig3MainWindow::fromPrincipalClicked), results_);
    PressOnEnter(OnClick("Command4", &Sig3MainWindow::toAxesClicked), axes_);
    PressOnEnter(OnClick("Command8", &Sig3MainWindow::fromAxesClicked), axesComponents_);
    OnClick("Command6", &Sig3MainWindow::clearStressValuesClicked);
    OnClick("Command5", &Sig3MainWindow::clearPlotClicked);
    OnClick("Command3", &Sig3MainWindow::copyImageClicked);
    CloseOnClick("Command2", false);
    OnClick("mohrButton", &Sig3MainWindow::mohrClicked);
    // Turning the check on or off only re-shows the cached texts; it computes nothing.
    connect(geological_, &QCheckBox::toggled, this, &Sig3MainWindow::geologicalToggled);
    connect(Named<QPushButton>("savePictureButton"), &QPushButton::clicked, picture_,
            &toolkit::PictureBox::Save);
}

// The starting choices (Option1, Option5, equal angle) are not tested here: they leave the
// PlotOptions defaults as they are. No captions is tested before names only, though the radio
// group lets only one of them be on.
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
    // These labels name fields in error messages. Their order matches components_ and the order of
    // StressComponents' members.
    const auto c = reader.Doubles(components_, {"sigE", "sigN", "sigV", "tauEN", "tauNV", "tauVE"});
    return {c[0], c[1], c[2], c[3], c[4], c[5]};
}

stress::UserAxes Sig3MainWindow::ReadAxes(toolkit::FieldReader& reader) {
    const auto a =
        reader.Doubles(axes_, {"x-axis phai", "x-axis theta", "y-axis phai", "y-axis theta"});
    return {{a[0], a[1]}, {a[2], a[3]}};
}

std::optional<stress::PrincipalStresses> Sig3MainWindow::ReadPrincipal(
    stress::StressComponents& components) {
    toolkit::FieldReader reader;
    // components is filled even when a later step fails. The callers only use it after a success.
    components = ReadComponents(reader);
    if (!reader.ok()) {
        feedback_.Fail(reader);
        return std::nullopt;
    }
    auto result = stress::PrincipalStresses3D(components);
    if (!result) {
        feedback_.Fail(result.error());
        return std::nullopt;
    }
    return std::move(*result);
}

// The order matters. The results are written first, then the geological texts are cached and
// shown, then the invariants. After that a stereo layer is added on top of earlier ones, and last
// the Mohr circles are refreshed, only if the Mohr window is already open.
void Sig3MainWindow::principalClicked() {
    stress::StressComponents components;
    const auto result = ReadPrincipal(components);
    if (!result) return;
    stress::ShowTexts(results_, stress::Sig3PrincipalTexts(*result));
    geologicalTexts_ = stress::Sig3GeologicalTexts(*result);
    ShowGeological();
    // Invariants beyond a double's range (a cube of huge components) are left empty.
    const auto invariants = stress::Sig3InvariantTexts(components);
    // Cleared before writing, so a failed invariant calculation leaves the fields empty instead of
    // showing old values.
    for (QLineEdit* field : invariants_) field->clear();
    if (invariants) stress::ShowTexts(invariants_, *invariants);
    picture_->AddLayer(stress::StereoPlotLayer(*result, PlotChoices()));
    ShowMohr(result->s1.value, result->s2.value, result->s3.value, false);
}

void Sig3MainWindow::fromPrincipalClicked() {
    toolkit::FieldReader reader;
    // Reads seven of the nine result fields. s3's phai and theta (Text14, Text15) are not read,
    // because only s3's value is passed on.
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
    // Both groups share one reader, so the first bad field in either group is the one reported.
    const stress::UserAxes axes = ReadAxes(reader);
    if (!reader.ok()) return feedback_.Fail(reader);
    const auto texts = stress::Sig3ToAxesTexts(components, axes);
    // The notice comes before the failure check, so non-perpendicular axes get it even when the
    // move itself fails.
    if (!stress::AxesPerpendicular(axes)) ShowPerpendicularNotice();
    if (!texts) return feedback_.Fail(texts.error());
    stress::ShowTexts(axesComponents_, texts->components);
    stress::ShowTexts(plane_, texts->plane);
}

void Sig3MainWindow::fromAxesClicked() {
    toolkit::FieldReader reader;
    const auto c =
        reader.Doubles(axesComponents_, {"sigx", "sigy", "sigz", "tauxy", "tauyz", "tauzx"});
    const stress::UserAxes axes = ReadAxes(reader);
    if (!reader.ok()) return feedback_.Fail(reader);
    // This direction also beeps. The move still goes ahead after the notice.
    if (!stress::AxesPerpendicular(axes)) {
        toolkit::Beep();
        ShowPerpendicularNotice();
    }
    const auto texts = stress::Sig3FromAxesTexts({c[0], c[1], c[2], c[3], c[4], c[5]}, axes);
    if (!texts) return feedback_.Fail(texts.error());
    stress::ShowTexts(components_, texts->components);
    stress::ShowTexts(plane_, texts->plane);
}

// Clears the stress and result fields and the cached trend and plunge texts. The axis angle fields
// and the plot stay as they are.
void Sig3MainWindow::clearStressValuesClicked() {
    using Fields = std::span<QLineEdit* const>;
    for (Fields fields : {Fields(components_), Fields(results_), Fields(axesComponents_),
                          Fields(plane_), Fields(invariants_), Fields(geologicalFields_)}) {
        for (QLineEdit* field : fields) field->clear();
    }
    // Without this, turning the check back on would bring back the trend and plunge of the cleared
    // state.
    geologicalTexts_.clear();
}

void Sig3MainWindow::geologicalToggled() { ShowGeological(); }

void Sig3MainWindow::ShowGeological() {
    // Always cleared first, so an unchecked box or an empty cache leaves the six fields blank.
    for (QLineEdit* field : geologicalFields_) field->clear();
    if (geological_->isChecked()) stress::ShowTexts(geologicalFields_, geologicalTexts_);
}

void Sig3MainWindow::clearPlotClicked() { picture_->Clear(); }

void Sig3MainWindow::copyImageClicked() { picture_->CopyToClipboard(); }

void Sig3MainWindow::mohrClicked() {
    stress::StressComponents components;
    if (const auto result = ReadPrincipal(components)) {
        // true: opens the Mohr window if it is not already showing.
        ShowMohr(result->s1.value, result->s2.value, result->s3.value, true);
    }
}

void Sig3MainWindow::ShowMohr(double s1, double s2, double s3, bool open) {
    auto& registry = toolkit::WindowRegistry::instance();
    auto* window =
        qobject_cast<Sig3MohrWindow*>(open ? registry.Show("sig3Mohr") : registry.Find("sig3Mohr"));
    if (window) window->ShowState(s1, s2, s3);
}
