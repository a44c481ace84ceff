#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>

#include "labtest/lab_test_window.h"
#include "toolkit/file_dialog.h"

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
    void columnsClicked();

private:
    QRadioButton* const oldMerlin_ = Named<QRadioButton>("Option2");
    QRadioButton* const bluehill_ = Named<QRadioButton>("Option3");
    QRadioButton* columns_ = nullptr;
    QLabel* columnsProfile_ = nullptr;
    // The raw layout chosen before "Columns…", chosen again when its dialog is cancelled.
    QRadioButton* lastLayout_ = Named<QRadioButton>("Option1");
    toolkit::FileDialog dialog_;
};
