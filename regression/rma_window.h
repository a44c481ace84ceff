#pragma once

#include "toolkit/design_form.h"
#include "toolkit/file_dialog.h"
#include "regression/reduced_major_axis.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The window `rma`: reduced-major-axis regression of two columns of a table file. The table
// of the last load is kept for every later "Calculate".
class RmaWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    RmaWindow();

private slots:
    void loadClicked();
    void calculateClicked();

private:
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
    toolkit::FileOpenDialog dialog_;  // CommonDialog4
    regression::PointTable table_;
};
