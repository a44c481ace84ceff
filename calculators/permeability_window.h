#pragma once

#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

class QLineEdit;

// The window `permeability`: permeability from a steady-flow test by Darcy's law.
class PermeabilityWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    PermeabilityWindow();

private slots:
    void calcClicked();

private:
    QLineEdit* viscosity_;
    QLineEdit* flowRate_;
    QLineEdit* dp_;
    QLineEdit* dx_;
    QLineEdit* diameter_;
    QLineEdit* permeability_;
    toolkit::Feedback feedback_{this};
};
