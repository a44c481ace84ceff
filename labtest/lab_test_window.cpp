/*
 * Adds to a design form the curves picture, the fit-range fields, the group of the loading
 * branch's values and its message, then checks a run's input and shows its outcome. ClearResults
 * and ShowOutcome use the widgets that only AddCurvesAndFitRange and AddMoreResults create, and
 * GoOnEnter registers fitFrom_ and fitTo_, so both must have run before any of these is called.
 * Each refusal (NamesNoFile, Refused) clears the last run's results before it reports, so no
 * message stands beside values from an earlier run. ChooseColumns shows the import dialog unless a
 * test answer has been set through the static hook.
 */
#include "labtest/lab_test_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "labtest/curves_picture.h"
#include "labtest/file_names.h"
#include "labtest/import_dialog.h"
#include "labtest/plot_file.h"
#include "toolkit/picture_box.h"
#include "toolkit/question.h"
#include "toolkit/utf8.h"

using toolkit::FromUtf8;

namespace {
// A function-local static: one answer shared by every window, built on first use.
LabTestWindow::ImportAnswer& ImportTestAnswer() {
    static LabTestWindow::ImportAnswer answer;
    return answer;
}
}  // namespace

// An empty function restores the real modal dialog, because ChooseColumns only tests the answer
// for emptiness.
void LabTestWindow::SetImportDialogTestAnswer(ImportAnswer answer) {
    ImportTestAnswer() = std::move(answer);
}

// Columns go 600 below the bottom of the curves picture, while the fit row sits 120 below it; with
// curvesTop 1000, for example, the fit row is at 1120 + kCurvesPictureHeight and Columns at 1600 +
// kCurvesPictureHeight.
int LabTestWindow::ColumnsRow(int curvesTop) {
    return curvesTop + labtest::kCurvesPictureHeight + 600;
}

bool LabTestWindow::ChooseColumns(labtest::TestKind test, QLabel* profileLabel) {
    ImportDialog dialog(test, inputFile_->text(), profile_, this);
    // With a test answer set, the dialog is never shown, so the answer itself must accept it or it
    // counts as not chosen.
    if (ImportTestAnswer()) {
        ImportTestAnswer()(dialog);
    } else {
        dialog.exec();
    }
    if (dialog.result() != QDialog::Accepted) return false;
    // profile_ is replaced only after acceptance, so a cancel keeps the earlier profile and its
    // label.
    profile_ = dialog.profile();
    profileLabel->setText(FromUtf8(profile_->name));
    return true;
}

LabTestWindow::LabTestWindow(const QString& designFile) : DesignForm(designFile) {
    CloseOnClick("Command4", true);
}

void LabTestWindow::AddCurvesAndFitRange(int left, int top) {
    curves_ = AddPicture("curvesPicture", labtest::CurvesFrame(), left, top);
    // The lambda reads the input file field when saving, so the suggested name follows whatever is
    // typed by then.
    curves_->OfferSaving(QStringLiteral("curves"), [this] { return inputFile_->text(); });
    // Labels sit 30 lower than the fields of their row, and the button 30 higher, right-aligned
    // with the picture's right edge.
    const int row = top + labtest::kCurvesPictureHeight + 120;
    AddLabel("fitFromLabel", "Fit from", left, row + 30, 780, 252);
    // The defaults 40 and 60 give a fit over 40 to 60 % of the peak.
    fitFrom_ = AddField("fitFrom", "40", left + 780, row, 612, 264);
    AddLabel("fitToLabel", "to", left + 1500, row + 30, 300, 252);
    fitTo_ = AddField("fitTo", "60", left + 1800, row, 612, 264);
    AddLabel("fitPercentLabel", "% of the peak", left + 2520, row + 30, 1452, 252);
    auto* save = AddButton("savePictureButton", "Save picture…",
                           left + labtest::kCurvesPictureWidth - 1620, row - 30, 1620, 372);
    connect(save, &QPushButton::clicked, curves_, &toolkit::PictureBox::Save);

    Explain({
        {"curvesPicture",
         "Stress-strain curves of the last run: stress, MPa (axial stress, or "
         "the deviator in a triaxial test), against axial and lateral strain, %"},
        {"fitFrom",
         "Fit from: start of the range of the straight-line fits, % of the peak "
         "(above 0 and below \"to\"; 40 as the tool has always fitted)"},
        {"fitTo",
         "Fit to: end of the range of the straight-line fits, % of the peak "
         "(above \"Fit from\" and below 100; 60 as the tool has always fitted)"},
        {"savePictureButton", "Save the curves as PNG, SVG or PDF (Ctrl+S over the picture)"},
    });
}

void LabTestWindow::AddMoreResults(int left, int top, int width, int fieldLeft,
                                   const std::string& peak) {
    // For example, with peak "peak deviator" this reads "Crack-damage stress / peak deviator".
    const std::string ratioLabel = "Crack-damage stress / " + peak;
    // The rows hold raw pointers, including ratioLabel.c_str(), which stays valid only while
    // ratioLabel lives in this function.
    const struct {
        const char* label;
        const char* labelName;
        const char* field;
    } rows[] = {
        {"E tangent at 50 % (GPa)", "eTangent50Label", "eTangent50"},
        {"Poisson's ratio tangent at 50 %", "poissonTangent50Label", "poissonTangent50"},
        {"E secant at 50 % (GPa)", "eSecant50Label", "eSecant50"},
        {"Crack-damage stress (MPa)", "crackDamageStressLabel", "crackDamageStress"},
        {ratioLabel.c_str(), "crackDamageRatioLabel", "crackDamageRatio"},
    };
    constexpr int kFirstRow = 300, kPitch = 330, kFieldWidth = 1332;
    // 300 + 5 × 330 + 500 + 120 = 2570: five rows from 300, the message box at 1950 ending at
    // 2450, then a 120 margin.
    const int height = kFirstRow + 5 * kPitch + 500 + 120;
    QGroupBox* group =
        AddFrame("moreResults", "ISRM moduli and crack damage", left, top, width, height);
    for (int i = 0; i < 5; ++i) {
        const int y = kFirstRow + i * kPitch;
        // Positions are relative to the group, so fieldLeft - left turns the window's x into the
        // group's, and the label leaves 120 on each side.
        AddLabel(rows[i].labelName, rows[i].label, 120, y + 30, fieldLeft - left - 240, 252, group);
        more_[i] = AddField(rows[i].field, "", fieldLeft - left, y, kFieldWidth, 264, group);
        more_[i]->setReadOnly(true);
    }
    moreMessage_ =
        AddTextBox("moreMessage", "", 120, kFirstRow + 5 * kPitch, width - 240, 500, group);
    moreMessage_->setReadOnly(true);

    // Kept in named strings because Explain is given their c_str() pointers, which must outlive
    // that call.
    const std::string crackDamageExplanation =
        "Crack-damage stress: the stress at the greatest volumetric strain before the " + peak +
        ", where the specimen starts to dilate, MPa; empty when it grows up to the " + peak;
    const std::string ratioExplanation =
        ratioLabel + ": the crack-damage stress as a fraction of the " + peak + ", no unit";
    Explain({
        {"eTangent50",
         "E tangent at 50 %: slope of stress against axial strain from 45 to "
         "55 % of the peak, GPa"},
        {"poissonTangent50",
         "Poisson's ratio tangent at 50 %: minus the ratio of the lateral to "
         "the axial strain slope from 45 to 55 % of the peak, no unit"},
        {"eSecant50",
         "E secant at 50 %: stress over axial strain from the start of loading to "
         "50 % of the peak, GPa"},
        {"crackDamageStress", crackDamageExplanation.c_str()},
        {"crackDamageRatio", ratioExplanation.c_str()},
        {"moreMessage", "Why a value of the loading branch could not be found"},
    });
}

void LabTestWindow::GoOnEnter(QPushButton* go, std::initializer_list<QLineEdit*> fields) {
    // The shared fields are registered first and then the window's own; fitFrom_ and fitTo_ are
    // null until AddCurvesAndFitRange has run.
    PressOnEnter(go, {inputFile_, plotFile_, diameter_, length_, fitFrom_, fitTo_});
    PressOnEnter(go, fields);
}

bool LabTestWindow::NamesNoFile(QLineEdit* field, const std::string& label,
                                const std::string& hint) {
    const numtext::Status named =
        labtest::CheckFileNameField(field->text().toStdString(), label, hint);
    // A status that tests true means the field names a file, and then nothing is cleared or said.
    if (named) return false;
    ClearResults();
    feedback_.Fail(named.error(), field);
    return true;
}

labtest::FitRange LabTestWindow::ReadFitRange(toolkit::FieldReader& reader) const {
    labtest::FitRange range;
    // Both fields are read even when the first fails, and Refused then shows the reader's first
    // failure.
    range.from = reader.Double(fitFrom_, "Fit from");
    range.to = reader.Double(fitTo_, "Fit to");
    return range;
}

bool LabTestWindow::Refused(const toolkit::FieldReader& reader, const labtest::FitRange& range) {
    // A field that holds no number is reported before any check of the range's bounds.
    if (!reader.ok()) {
        ClearResults();
        feedback_.Fail(reader);
        return true;
    }
    if (const numtext::Status fit = labtest::CheckFitRange(range); !fit) {
        ClearResults();
        // A sound start leaves the end at fault.
        const bool fromFits = range.from > 0 && range.from < range.to;
        feedback_.Fail(fit.error(), fromFits ? fitTo_ : fitFrom_);
        return true;
    }
    return false;
}

bool LabTestWindow::MayWritePlotFile() {
    const std::string input = toolkit::Utf8(inputFile_->text());
    const std::string plot = toolkit::Utf8(plotFile_->text());
    // No question when CheckPlotFileName refuses the name, since the run reports that, nor for a
    // missing file or a plot file of the tool.
    if (!labtest::CheckPlotFileName(input, plot) || !labtest::ReplacingNeedsConsent(plot)) {
        return true;
    }
    return toolkit::AskToGoOn(
        this,
        QStringLiteral("%1 exists and is not a plot file. Replace it with the plot file?")
            .arg(plotFile_->text()),
        QStringLiteral("Replace"));
}

void LabTestWindow::ClearResults() {
    for (int i = 0; i < 5; ++i) {
        results_[i]->clear();
        more_[i]->clear();
    }
    moreMessage_->clear();
    curves_->Clear();
}

void LabTestWindow::ShowOutcome(const labtest::TestRunOutcome& outcome) {
    if (!outcome.resultsReady) {
        ClearResults();
    } else {
        for (int i = 0; i < 5; ++i) {
            results_[i]->setText(FromUtf8(outcome.results[i]));
            more_[i]->setText(FromUtf8(outcome.moreResults[i]));
        }
        toolkit::SetTextBoxText(moreMessage_, FromUtf8(outcome.more.message));
        // The picture is emptied first, so it holds only this run's layers.
        curves_->Clear();
        for (picture::Layer& layer : labtest::CurvesPicture(outcome.curve, outcome.more).layers) {
            curves_->AddLayer(std::move(layer));
        }
    }
    // The message is shown in both branches, including after clearing.
    feedback_.Say(outcome.message);
}
