#pragma once

#include "labtest/lab_test_window.h"
#include "toolkit/file_dialog.h"

class QLineEdit;
class QPlainTextEdit;

// The window `triaxial` ("Triaxial"): reduction of a triaxial compression test from the four
// calibrated channels of a dat file to a plot file, five results, the values of the loading
// branch and the stress-strain curves.
class TriaxialWindow : public LabTestWindow {
    Q_OBJECT
public:
    TriaxialWindow();

private slots:
    void chooseDatFileClicked();
    void choosePlotFileClicked();
    void goClicked();
    void closeClicked();

private:
    QLineEdit* datFile_;
    QLineEdit* plotFile_;
    QLineEdit* diameter_;
    QLineEdit* length_;
    QLineEdit* piston_;
    QLineEdit* loadColumn_;
    QLineEdit* loadCal_;
    QLineEdit* strokeColumn_;
    QLineEdit* strokeCal_;
    QLineEdit* radialColumn_;
    QLineEdit* radialCal_;
    QLineEdit* confiningColumn_;
    QLineEdit* confiningCal_;
    QLineEdit* frequency_;
    QLineEdit* a_;
    QLineEdit* b_;
    QLineEdit* c_;
    QLineEdit* epsl_;
    QLineEdit* results_[5];
    QPlainTextEdit* message_;
    toolkit::FileDialog datDialog_;
    toolkit::FileDialog plotDialog_{toolkit::FileDialog::Mode::Save};
};
