#pragma once
// What the Instron and Triaxial windows add to their designs alike: the fields of the fit
// range, the group of the loading branch's values, and the picture of the stress-strain curves
// with "Save picture…". Each window places them in space of its own beside or under its design.

#include <QString>
#include <functional>

#include "labtest/fit_range.h"
#include "labtest/run_reduction.h"
#include "numtext/result.h"
#include "toolkit/design_form.h"

class QLineEdit;
class QPlainTextEdit;

namespace toolkit {
class PictureBox;
}

class LabTestWindow : public toolkit::DesignForm {
public:
    using DesignForm::DesignForm;

protected:
    // The curves picture at (left, top) and, one row under it, the fields "Fit from" and "to"
    // and the "Save picture…" button. `inputFile` names the file the picture is of.
    void AddCurvesAndFitRange(int left, int top, std::function<QString()> inputFile);
    // The group of the loading branch's values; its fields at `fieldLeft` in the window, as
    // the design's result fields are.
    void AddMoreResults(int left, int top, int width, int fieldLeft);

    // The fit range typed, or the message naming the field that holds no number.
    numtext::Result<labtest::FitRange> ReadFitRange() const;

    // Puts a run's outcome in place: with results, the five result fields, the group and the
    // curves; always the message field. Without results everything else stays as it was.
    void ShowOutcome(const labtest::TestRunOutcome& outcome, QLineEdit* const (&results)[5],
                     QPlainTextEdit* message);

private:
    QLineEdit* fitFrom_ = nullptr;
    QLineEdit* fitTo_ = nullptr;
    QLineEdit* more_[5] = {};
    QPlainTextEdit* moreMessage_ = nullptr;
    toolkit::PictureBox* curves_ = nullptr;
};
