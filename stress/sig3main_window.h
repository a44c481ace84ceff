#pragma once

#include "toolkit/design_form.h"

class QLineEdit;
class QRadioButton;

namespace toolkit {
class PictureBox;
}

// The window `sig3main`: principal stresses of a three-dimensional stress tensor with their
// stereographic plot, and the tensor moved to and from user axes.
class Sig3MainWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    Sig3MainWindow();

private slots:
    void principalClicked();          // Command1
    void fromPrincipalClicked();      // Command7
    void toAxesClicked();             // Command4
    void fromAxesClicked();           // Command8
    void clearStressValuesClicked();  // Command6
    void clearPlotClicked();          // Command5
    void copyImageClicked();          // Command3
    void closeClicked();              // Command2

private:
    QLineEdit* components_[6];  // Text1 to Text6: sigE, sigN, sigV, tauEN, tauNV, tauVE
    QLineEdit* results_[9];     // Text7 to Text15: s1, phai, theta, s2, ..., s3, phai, theta
    QLineEdit* xPhai_;          // Text17
    QLineEdit* yPhai_;          // Text18
    QLineEdit* xTheta_;         // Text19
    QLineEdit* yTheta_;         // Text20
    QLineEdit* axesComponents_[6];  // Text21 to Text26: sigx, sigy, sigz, tauxy, tauyz, tauzx
    QLineEdit* plane_[3];           // Text27 to Text29: s1, s2, alpha in the E-N plane
    toolkit::PictureBox* picture_;  // Picture1
    QRadioButton* namesOnly_;       // Option2
    QRadioButton* noCaptions_;      // Option3
    QRadioButton* lettersXY_;       // Option4
};
