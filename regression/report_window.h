#pragma once

#include <QString>
#include <optional>

#include "picture/surface.h"
#include "toolkit/design_form.h"

class QPlainTextEdit;

namespace toolkit {
class PictureBox;
}

// The report of a fit: its text in a fixed-width font, selectable, with "Copy" for all of it,
// and for a report that has a picture, the picture beside the text with "Save picture…".
class ReportWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    // A report with a picture of `pictureFrame`'s size, offered for saving as `pictureName`;
    // `textExplanation` is the report text's tooltip. The text box is `textWidth` twips wide.
    ReportWindow(const QString& name, const QString& caption, const char* textExplanation,
                 int textWidth, std::optional<picture::Drawing> pictureFrame = std::nullopt,
                 const QString& pictureName = {});

    // Shows the report of the data file `inputFile`: its text and, in a window with a
    // picture, `drawing`. The caption names the file. "Copy" copies `copyText`, or the text
    // shown when that is empty.
    void ShowReport(const QString& inputFile, const QString& text,
                    const picture::Drawing* drawing = nullptr, const QString& copyText = {});

    // Shows no report: the text, the picture's points and what "Copy" copies are emptied.
    void Clear();

private slots:
    void copyClicked();

private:
    QString caption_;
    QString inputFile_;
    QString copyText_;
    QPlainTextEdit* text_;
    toolkit::PictureBox* picture_ = nullptr;
};

// The report windows of least1 and rma: the first a table of the unknowns and the fit's lines
// with the residual plot beside it, the second `name<TAB>value` lines.
class LeastReportWindow : public ReportWindow {
public:
    LeastReportWindow();
};

class RmaReportWindow : public ReportWindow {
public:
    RmaReportWindow();
};
