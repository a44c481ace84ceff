#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <array>
#include <optional>

#include "regression/reduced_major_axis.h"
#include "regression/rma_report.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"
#include "toolkit/file_dialog.h"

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
    // Empties a, b, r and the plot: they show one calculation of the table loaded, or nothing.
    void ClearResults();

    QLineEdit* const path_ = Named<QLineEdit>("Text1");
    const std::array<QLineEdit*, 2> xyColumns_ = AllNamed<QLineEdit>({"Text4", "Text10"});
    const std::array<QCheckBox*, 2> logs_ = AllNamed<QCheckBox>({"Check1", "Check2"});  // of x, y
    const std::array<QLineEdit*, 3> fit_ =
        AllNamed<QLineEdit>({"Text8", "Text9", "Text12"});  // a, b, r
    QLineEdit* const level_ = Named<QLineEdit>("levelField");
    QLineEdit* const testSlope_ = Named<QLineEdit>("testSlopeField");
    toolkit::PictureBox* plot_;
    toolkit::FileDialog dialog_;        // CommonDialog4
    toolkit::Feedback feedback_{this};  // the window has no message field: its notice
    regression::PointTable table_;
};
