#pragma once

#include <array>
#include <optional>

#include "regression/least_tool.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"
#include "toolkit/file_dialog.h"

class QLineEdit;
class QRadioButton;

// The window `least1`: unweighted least squares with standard errors on a data file.
class Least1Window : public toolkit::DesignForm {
    Q_OBJECT
public:
    Least1Window();

private slots:
    void browseClicked();
    void goClicked();
    void reportClicked();
    void closeClicked();

private:
    // "Go!": reads the file, fits and fills the fields; with a level, the report too.
    regression::LeastToolOutput Fit(std::optional<double> reportLevel);

    QLineEdit* fileName_;
    std::array<QLineEdit*, 6> estimates_;  // x1 … x6
    std::array<QLineEdit*, 6> errors_;     // Err1 … Err6
    QLineEdit* message_;
    QRadioButton* fixed_;
    QLineEdit* level_;
    toolkit::FileDialog dialog_;  // CommonDialog1
    toolkit::Feedback feedback_;
};
