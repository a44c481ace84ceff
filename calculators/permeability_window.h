#pragma once

#include <QLineEdit>
#include <array>

#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

// The window `permeability`: permeability from a steady-flow test by Darcy's law.
class PermeabilityWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    PermeabilityWindow();

private slots:
    void calcClicked();

private:
    // viscosity, flow rate, dp, dx and diameter
    const std::array<QLineEdit*, 5> inputs_ =
        AllNamed<QLineEdit>({"Text1", "Text2", "Text3", "Text4", "Text5"});
    toolkit::Feedback feedback_{this};
};
