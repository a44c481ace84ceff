#pragma once

#include <optional>

#include "stress/plane_stress.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

class QLineEdit;

// The window `sig2`: principal stresses of a plane stress state, and its components in
// turned axes.
class Sig2Window : public toolkit::DesignForm {
    Q_OBJECT
public:
    Sig2Window();

private slots:
    void principalClicked();
    void transformClicked();
    void clearClicked();
    void closeClicked();
    void mohrClicked();

private:
    // sigx, sigy and tauxy; on a field that holds no number, says which and returns nothing.
    std::optional<stress::PlaneStress> ReadStress();
    // The Mohr circle of the state, with the turned axes when Alpha holds a number: in the
    // Mohr window, shown first when `open`, else only when it is already open.
    void ShowMohr(const stress::PlaneStress& stress, bool open);

    QLineEdit* sigx_;
    QLineEdit* sigy_;
    QLineEdit* tauxy_;
    QLineEdit* alpha_;
    QLineEdit* sig1_;
    QLineEdit* sig2_;
    QLineEdit* principalAngle_;
    QLineEdit* sigxTurned_;
    QLineEdit* sigyTurned_;
    QLineEdit* tauxyTurned_;
    toolkit::Feedback feedback_{this};
};
