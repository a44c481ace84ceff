#pragma once

#include "toolkit/design_form.h"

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

private:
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
};
