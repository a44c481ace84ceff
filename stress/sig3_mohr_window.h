#pragma once

#include <optional>

#include "stress/mohr_circle.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

class QLineEdit;

namespace toolkit {
class PictureBox;
}

// The window `sig3Mohr`: the three Mohr circles of the state that sig3main last worked on,
// with a Coulomb line from the cohesion and friction angle typed here and its factor of safety.
class Sig3MohrWindow : public toolkit::DesignForm {
    Q_OBJECT
public:
    Sig3MohrWindow();

    // Draws the circles of s1 ≥ s2 ≥ s3 afresh, with the line last drawn.
    // Shows no circle: the press it belonged to failed.
    void ShowNothing();
    void ShowState(double s1, double s2, double s3);

private slots:
    void drawLineClicked();

private:
    void Redraw();

    struct State {
        double s1, s2, s3;
    };
    std::optional<State> state_;
    std::optional<stress::CoulombLine> line_;
    QLineEdit* const cohesion_ = Named<QLineEdit>("cohesionField");
    QLineEdit* const frictionAngle_ = Named<QLineEdit>("frictionAngleField");
    QLineEdit* const factorOfSafety_ = Named<QLineEdit>("factorOfSafetyField");
    toolkit::PictureBox* picture_;
    toolkit::Feedback feedback_{this};
};
