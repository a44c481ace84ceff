#pragma once

#include "labtest/lab_test_window.h"
#include "toolkit/file_dialog.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// The uniaxial window `tamsumain` ("Instron"): reduction of a uniaxial compression test from
// the raw file of an Instron load frame to a plot file, five results, the values of the
// loading branch and the stress-strain curves.
class UniaxialWindow : public LabTestWindow {
    Q_OBJECT
public:
    UniaxialWindow();

private slots:
    void chooseRawFileClicked();
    void goClicked();
    void closeClicked();

private:
    QLineEdit* rawFile_;
    QLineEdit* plotFile_;
    QLineEdit* diameter_;
    QLineEdit* length_;
    QRadioButton* newMerlin_;
    QRadioButton* oldMerlin_;
    QRadioButton* bluehill_;
    QLineEdit* results_[5];
    QPlainTextEdit* message_;
    toolkit::FileDialog dialog_;
};
