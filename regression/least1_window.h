#pragma once

#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <optional>

#include "regression/least_tool.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"
#include "toolkit/file_dialog.h"

// The window `least1`: unweighted least squares with standard errors on a data file.
class Least1Window : public toolkit::DesignForm {
    Q_OBJECT
public:
    Least1Window();

private slots:
    void browseClicked();
    void goClicked();
    void reportClicked();

private:
    // "Go!": reads the file, fits and fills the fields; with a level, the report too.
    regression::LeastToolOutput Fit(std::optional<double> reportLevel);
    // Empties the estimates, their errors and the message: a fit shows its own or none.
    void ClearResults();

    QLineEdit* const fileName_ = Named<QLineEdit>("FileName");
    // x1 … x6 and Err1 … Err6
    const std::array<QLineEdit*, 6> estimates_ =
        AllNamed<QLineEdit>({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"});
    const std::array<QLineEdit*, 6> errors_ =
        AllNamed<QLineEdit>({"Text7", "Text8", "Text9", "Text10", "Text13", "Text14"});
    QRadioButton* const fixed_ = Named<QRadioButton>("Option1");
    QLineEdit* const level_ = Named<QLineEdit>("levelField");
    toolkit::FileDialog dialog_;  // CommonDialog1
    QLineEdit* const message_ = Named<QLineEdit>("Text12");
    toolkit::Feedback feedback_{this, message_};
};
