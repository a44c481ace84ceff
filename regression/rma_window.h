#pragma once

#include <optional>

#include "regression/reduced_major_axis.h"
#include "regression/rma_report.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"
#include "toolkit/file_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace toolkit {
class PictureBox;
}

// The window `rma`: reduced-major-axis regression of two columns of a table file. The table
// of the last load is kept for every later "Calculate", which also plots the pairs and lines;
// "Report" calculates and shows the report of the fit.
class RmaWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    RmaWindow();

private slots:
    void loadClicked();
    void calculateClicked();
    void reportClicked();

private:
    // "Calculate" with the report's options: fills the fields and the plot. Returns the
    // statistics whenever the columns could be read, also when the fit itself failed.
    std::optional<regression::RmaStatistics> Calculate(const regression::RmaReportOptions& options);

    QLineEdit* path_;
    QPushButton* calculate_;
    QLineEdit* columns_;
    QLineEdit* xColumn_;
    QLineEdit* yColumn_;
    QCheckBox* logX_;
    QCheckBox* logY_;
    QLineEdit* slope_;
    QLineEdit* intercept_;
    QLineEdit* correlation_;
    QLineEdit* level_;
    QLineEdit* testSlope_;
    toolkit::PictureBox* plot_;
    toolkit::FileDialog dialog_;        // CommonDialog4
    toolkit::Feedback feedback_{this};  // the window has no message field: its notice
    regression::PointTable table_;
};
