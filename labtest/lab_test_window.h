#pragma once
// What the Instron and Triaxial windows add to their designs alike: the fields of the fit
// range, the group of the loading branch's values, and the picture of the stress-strain curves
// with "Save picture…". Each window places them in space of its own beside or under its design.

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>

#include "labtest/fit_range.h"
#include "labtest/run_reduction.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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
    // Enter in any of `fields`, or in the fit range, presses "Go!".
    void GoOnEnter(QPushButton* go, std::initializer_list<QLineEdit*> fields);

    // True, once said, when `field`, labelled `label`, names no file; `hint` says what to do.
    bool NamesNoFile(QLineEdit* field, const std::string& label, const std::string& hint) const;
    // The fit range typed; a field that holds no number fails `reader`.
    labtest::FitRange ReadFitRange(toolkit::FieldReader& reader) const;
    // Shows the first failure of `reader`, or else the refusal of `range`, at the field it is
    // about. True when there was one: "Go!" then goes no further.
    bool Refused(const toolkit::FieldReader& reader, const labtest::FitRange& range) const;

    // Puts a run's outcome in place: with results, the five result fields, the group and the
    // curves; always the message. Without results everything else stays as it was.
    void ShowOutcome(const labtest::TestRunOutcome& outcome, QLineEdit* const (&results)[5]);

    // Reports to the window's message field; set once the field is placed.
    toolkit::Feedback feedback_;

private:
    QLineEdit* fitFrom_ = nullptr;
    QLineEdit* fitTo_ = nullptr;
    QLineEdit* more_[5] = {};
    QPlainTextEdit* moreMessage_ = nullptr;
    toolkit::PictureBox* curves_ = nullptr;
};
