#include "labtest/lab_test_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "labtest/curves_picture.h"
#include "toolkit/fields.h"
#include "toolkit/picture_box.h"

using toolkit::FromUtf8;

void LabTestWindow::AddCurvesAndFitRange(int left, int top, std::function<QString()> inputFile) {
    curves_ = AddPicture("curvesPicture", labtest::CurvesFrame(), left, top);
    curves_->OfferSaving(QStringLiteral("curves"), std::move(inputFile));
    const int row = top + labtest::kCurvesPictureHeight + 120;
    AddLabel("fitFromLabel", "Fit from", left, row + 30, 780, 252);
    fitFrom_ = AddField("fitFrom", "40", left + 780, row, 612, 264);
    AddLabel("fitToLabel", "to", left + 1500, row + 30, 300, 252);
    fitTo_ = AddField("fitTo", "60", left + 1800, row, 612, 264);
    AddLabel("fitPercentLabel", "% of the peak", left + 2520, row + 30, 1452, 252);
    auto* save = AddButton("savePictureButton", "Save picture…",
                           left + labtest::kCurvesPictureWidth - 1620, row - 30, 1620, 372);
    connect(save, &QPushButton::clicked, curves_, &toolkit::PictureBox::Save);
}

void LabTestWindow::AddMoreResults(int left, int top, int width, int fieldLeft) {
    const struct {
        const char* label;
        const char* labelName;
        const char* field;
    } rows[] = {
        {"E tangent at 50 % (GPa)", "eTangent50Label", "eTangent50"},
        {"Poisson's ratio tangent at 50 %", "poissonTangent50Label", "poissonTangent50"},
        {"E secant at 50 % (GPa)", "eSecant50Label", "eSecant50"},
        {"Crack-damage stress (MPa)", "crackDamageStressLabel", "crackDamageStress"},
        {"Crack-damage stress / peak", "crackDamageRatioLabel", "crackDamageRatio"},
    };
    constexpr int kFirstRow = 300, kPitch = 330, kFieldWidth = 1332;
    const int height = kFirstRow + 5 * kPitch + 500 + 120;
    QGroupBox* group =
        AddFrame("moreResults", "ISRM moduli and crack damage", left, top, width, height);
    for (int i = 0; i < 5; ++i) {
        const int y = kFirstRow + i * kPitch;
        AddLabel(rows[i].labelName, rows[i].label, 120, y + 30, fieldLeft - left - 240, 252, group);
        more_[i] = AddField(rows[i].field, "", fieldLeft - left, y, kFieldWidth, 264, group);
        more_[i]->setReadOnly(true);
    }
    moreMessage_ =
        AddTextBox("moreMessage", "", 120, kFirstRow + 5 * kPitch, width - 240, 500, group);
    moreMessage_->setReadOnly(true);
}

numtext::Result<labtest::FitRange> LabTestWindow::ReadFitRange() const {
    labtest::FitRange range;
    const auto from = toolkit::ReadDouble(fitFrom_, "Fit from");
    if (!from) return numtext::Failure{from.error()};
    const auto to = toolkit::ReadDouble(fitTo_, "Fit to");
    if (!to) return numtext::Failure{to.error()};
    range.from = *from;
    range.to = *to;
    return range;
}

void LabTestWindow::ShowOutcome(const labtest::TestRunOutcome& outcome,
                                QLineEdit* const (&results)[5], QPlainTextEdit* message) {
    if (outcome.resultsReady) {
        for (int i = 0; i < 5; ++i) {
            results[i]->setText(FromUtf8(outcome.results[i]));
            more_[i]->setText(FromUtf8(outcome.moreResults[i]));
        }
        toolkit::SetTextBoxText(moreMessage_, FromUtf8(outcome.more.message));
        curves_->Clear();
        for (picture::Layer& layer : labtest::CurvesPicture(outcome.curve, outcome.more).layers) {
            curves_->AddLayer(std::move(layer));
        }
    }
    toolkit::SetTextBoxText(message, FromUtf8(outcome.message));
}
