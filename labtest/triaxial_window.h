#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "labtest/lab_test_window.h"
#include "toolkit/file_dialog.h"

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
    void columnsClicked();

private:
    QCheckBox* useColumns_ = nullptr;
    QLabel* columnsProfile_ = nullptr;
    QLineEdit* const piston_ = Named<QLineEdit>("Text11");
    QLineEdit* const loadColumn_ = Named<QLineEdit>("Text15");
    QLineEdit* const loadCal_ = Named<QLineEdit>("Text16");
    QLineEdit* const strokeColumn_ = Named<QLineEdit>("Text17");
    QLineEdit* const strokeCal_ = Named<QLineEdit>("Text18");
    QLineEdit* const radialColumn_ = Named<QLineEdit>("Text19");
    QLineEdit* const radialCal_ = Named<QLineEdit>("Text20");
    QLineEdit* const confiningColumn_ = Named<QLineEdit>("Text24");
    QLineEdit* const confiningCal_ = Named<QLineEdit>("Text25");
    QLineEdit* const frequency_ = Named<QLineEdit>("Text21");
    QLineEdit* const a_ = Named<QLineEdit>("Text12");
    QLineEdit* const b_ = Named<QLineEdit>("Text13");
    QLineEdit* const c_ = Named<QLineEdit>("Text14");
    QLineEdit* const epsl_ = Named<QLineEdit>("Text26");
    toolkit::FileDialog datDialog_;
    toolkit::FileDialog plotDialog_{toolkit::FileDialog::Mode::OutputName};
};
