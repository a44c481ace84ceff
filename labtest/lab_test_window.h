#pragma once
// What the Instron and Triaxial windows have alike: in their designs the input and output
// files (Text1, Text2), the specimen's diameter and length (Text3, Text4), the five results
// (Text5 to Text9), the message (Text10) and "Close" (Command4); beside their designs the
// fields of the fit range, the group of the loading branch's values, and the picture of the
// stress-strain curves with "Save picture…". Each window places the latter in space of its own.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "labtest/fit_range.h"
#include "labtest/import_profile.h"
#include "labtest/run_reduction.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

namespace toolkit {
class PictureBox;
}
class ImportDialog;
class QLabel;

class LabTestWindow : public toolkit::DesignForm {
public:
    // While set, "Columns…" hands its import dialog to this instead of showing it; the dialog
    // counts as accepted when the answer accepts it.
    using ImportAnswer = std::function<void(ImportDialog&)>;
    static void SetImportDialogTestAnswer(ImportAnswer answer);

protected:
    explicit LabTestWindow(const QString& designFile);

    // The curves picture at (left, top) and, one row under it, the fields "Fit from" and "to"
    // and the "Save picture…" button.
    void AddCurvesAndFitRange(int left, int top);
    // The group of the loading branch's values; its fields at `fieldLeft` in the window, as
    // the design's result fields are.
    // `peak` names the peak that the moduli and the crack-damage ratio are measured against:
    // "peak" (uniaxial) or "peak deviator" (triaxial).
    void AddMoreResults(int left, int top, int width, int fieldLeft, const std::string& peak);
    // Enter in the files, the specimen's size, the fit range or any of the window's own
    // `fields` presses "Go!".
    void GoOnEnter(QPushButton* go, std::initializer_list<QLineEdit*> fields = {});

    // True, once said (and the last run's results cleared), when `field`, labelled `label`,
    // names no file; `hint` says what to do.
    bool NamesNoFile(QLineEdit* field, const std::string& label, const std::string& hint);
    // The fit range typed; a field that holds no number fails `reader`.
    labtest::FitRange ReadFitRange(toolkit::FieldReader& reader) const;
    // Shows the first failure of `reader`, or else the refusal of `range`, at the field it is
    // about, and clears the last run's results. True when there was one: "Go!" then goes no
    // further.
    bool Refused(const toolkit::FieldReader& reader, const labtest::FitRange& range);

    // The row under the fit range, where "Columns…" goes.
    static int ColumnsRow(int curvesTop);
    // Opens the import dialog on the input file's text; when accepted keeps its profile in
    // `profile_`, names it in `profileLabel` and returns true. A cancelled dialog changes
    // nothing.
    bool ChooseColumns(labtest::TestKind test, QLabel* profileLabel);

    // Whether a run may write the plot file typed: yes for a new file or a plot file of the
    // tool's own, else the user is asked. A plot-file name that the run refuses (the input
    // itself) is not asked about. No leaves the window as it was.
    bool MayWritePlotFile();

    // Puts a run's outcome in place: with results, the five result fields, the group and the
    // curves; always the message. Without results the last run's are cleared, so that what
    // shows belongs to one run.
    void ShowOutcome(const labtest::TestRunOutcome& outcome);
    // Empties the result fields, the group's values and message, and the curves.
    void ClearResults();

    QLineEdit* const inputFile_ = Named<QLineEdit>("Text1");
    QLineEdit* const plotFile_ = Named<QLineEdit>("Text2");
    QLineEdit* const diameter_ = Named<QLineEdit>("Text3");
    QLineEdit* const length_ = Named<QLineEdit>("Text4");
    toolkit::Feedback feedback_{this, Named<QPlainTextEdit>("Text10")};
    // The import profile that "Columns…" gave last, if any.
    std::optional<labtest::ImportProfile> profile_;

private:
    // In the order of a run's results.
    const std::array<QLineEdit*, 5> results_ =
        AllNamed<QLineEdit>({"Text5", "Text6", "Text7", "Text8", "Text9"});
    QLineEdit* fitFrom_ = nullptr;
    QLineEdit* fitTo_ = nullptr;
    QLineEdit* more_[5] = {};
    QPlainTextEdit* moreMessage_ = nullptr;
    toolkit::PictureBox* curves_ = nullptr;
};
