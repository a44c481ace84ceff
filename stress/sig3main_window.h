#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <optional>

#include "stress/frame_transform.h"
#include "stress/principal_stress_3d.h"
#include "stress/shown_texts.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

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

private slots:
    void principalClicked();          // Command1
    void fromPrincipalClicked();      // Command7
    void toAxesClicked();             // Command4
    void fromAxesClicked();           // Command8
    void clearStressValuesClicked();  // Command6
    void clearPlotClicked();          // Command5
    void copyImageClicked();          // Command3
    void mohrClicked();
    void geologicalToggled();

private:
    void GroupOptions();
    void ConnectButtons();
    // The plot's choices as the option buttons and checks stand.
    stress::PlotOptions PlotChoices() const;
    // Text1 to Text6, and the x- and y-axes; `reader` keeps the first field that holds no number.
    stress::StressComponents ReadComponents(toolkit::FieldReader& reader);
    stress::UserAxes ReadAxes(toolkit::FieldReader& reader);
    // The components typed, into `components`, and their principal stresses; on a failure,
    // says which and returns nothing.
    std::optional<stress::PrincipalStresses> ReadPrincipal(stress::StressComponents& components);
    // The Mohr circles of the components, shown first when `open`, else only when the Mohr
    // window is already open.
    void ShowMohr(double s1, double s2, double s3, bool open);
    // The trend and plunge of the last principal stresses while the check is on; empty else.
    void ShowGeological();

    // sigE, sigN, sigV, tauEN, tauNV, tauVE
    const std::array<QLineEdit*, 6> components_ =
        AllNamed<QLineEdit>({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"});
    // s1, phai, theta, s2, ..., s3, phai, theta
    const std::array<QLineEdit*, 9> results_ = AllNamed<QLineEdit>(
        {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15"});
    // x phai, theta, y phai, theta
    const std::array<QLineEdit*, 4> axes_ =
        AllNamed<QLineEdit>({"Text17", "Text19", "Text18", "Text20"});
    // sigx, sigy, sigz, tauxy, tauyz, tauzx
    const std::array<QLineEdit*, 6> axesComponents_ =
        AllNamed<QLineEdit>({"Text21", "Text22", "Text23", "Text24", "Text25", "Text26"});
    // s1, s2, alpha in the E-N plane
    const std::array<QLineEdit*, 3> plane_ = AllNamed<QLineEdit>({"Text27", "Text28", "Text29"});
    // In the order of the invariants' texts: i1 … lode-angle.
    const std::array<QLineEdit*, 10> invariants_ =
        AllNamed<QLineEdit>({"i1Field", "i2Field", "i3Field", "pField", "j2Field", "j3Field",
                             "qField", "tauOctField", "tauMaxField", "lodeAngleField"});
    QRadioButton* const namesOnly_ = Named<QRadioButton>("Option2");
    QRadioButton* const noCaptions_ = Named<QRadioButton>("Option3");
    QRadioButton* const lettersXY_ = Named<QRadioButton>("Option4");
    QRadioButton* const equalArea_ = Named<QRadioButton>("equalAreaOption");
    QCheckBox* const grid_ = Named<QCheckBox>("gridCheck");
    QCheckBox* const planes_ = Named<QCheckBox>("planesCheck");
    QCheckBox* const geological_ = Named<QCheckBox>("geologicalCheck");
    // s1 trend, plunge, s2 …, s3 plunge
    const std::array<QLineEdit*, 6> geologicalFields_ =
        AllNamed<QLineEdit>({"s1TrendField", "s1PlungeField", "s2TrendField", "s2PlungeField",
                             "s3TrendField", "s3PlungeField"});
    // The trend and plunge texts of the principal stresses shown, for the check to show.
    stress::NamedTexts geologicalTexts_;
    toolkit::PictureBox* picture_;  // Picture1
    toolkit::Feedback feedback_{this};
};
