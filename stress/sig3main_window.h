#pragma once

#include "stress/frame_transform.h"
#include "stress/principal_stress_3d.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace stress {
struct PlotOptions;
}
namespace toolkit {
class PictureBox;
}

// The window `sig3main`: principal stresses of a three-dimensional stress tensor with their
// stereographic plot, invariants and Mohr circles, and the tensor moved to and from user axes.
class Sig3MainWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    Sig3MainWindow();

    struct Control;  // one row of the table that the window is built from

private slots:
    void principalClicked();          // Command1
    void fromPrincipalClicked();      // Command7
    void toAxesClicked();             // Command4
    void fromAxesClicked();           // Command8
    void clearStressValuesClicked();  // Command6
    void clearPlotClicked();          // Command5
    void copyImageClicked();          // Command3
    void closeClicked();              // Command2
    void mohrClicked();

private:
    void PlaceControl(const Control& control);
    void AddInvariantFields();
    void FindControls();
    void GroupOptions();
    void ExplainControls();
    void ConnectButtons();
    // The plot's choices as the option buttons and checks stand.
    stress::PlotOptions PlotChoices() const;
    // Text1 to Text6, and the x- and y-axes; `reader` keeps the first field that holds no number.
    stress::StressComponents ReadComponents(toolkit::FieldReader& reader);
    stress::UserAxes ReadAxes(toolkit::FieldReader& reader);
    // The Mohr circles of the components, shown first when `open`, else only when the Mohr
    // window is already open.
    void ShowMohr(double s1, double s2, double s3, bool open);

    QLineEdit* components_[6];      // Text1 to Text6: sigE, sigN, sigV, tauEN, tauNV, tauVE
    QLineEdit* results_[9];         // Text7 to Text15: s1, phai, theta, s2, ..., s3, phai, theta
    QLineEdit* axes_[4];            // Text17, Text19, Text18, Text20: x phai, theta, y phai, theta
    QLineEdit* axesComponents_[6];  // Text21 to Text26: sigx, sigy, sigz, tauxy, tauyz, tauzx
    QLineEdit* plane_[3];           // Text27 to Text29: s1, s2, alpha in the E-N plane
    QLineEdit* invariants_[10];     // i1 … lode-angle
    toolkit::PictureBox* picture_;  // Picture1
    QRadioButton* namesOnly_;       // Option2
    QRadioButton* noCaptions_;      // Option3
    QRadioButton* lettersXY_;       // Option4
    QRadioButton* equalArea_;
    QCheckBox* grid_;
    QCheckBox* planes_;
    toolkit::Feedback feedback_{this};
};
