#pragma once

#include <optional>

#include "stress/plane_stress.h"
#include "toolkit/design_form.h"

namespace toolkit {
class PictureBox;
}

// The window `sig2Mohr`: the Mohr circle of the plane state that sig2 last worked on.
class Sig2MohrWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    Sig2MohrWindow();

    // Draws the circle of `stress` afresh, with the turned axes when Alpha is given.
    // Shows no circle: the press it belonged to failed.
    void ShowNothing();
    void ShowState(const stress::PlaneStress& stress, std::optional<double> alphaDegrees);

private:
    toolkit::PictureBox* picture_;
};
