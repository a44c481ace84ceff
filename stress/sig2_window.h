#pragma once

#include <QLineEdit>
#include <array>
#include <optional>
#include <span>

#include "stress/plane_stress.h"
#include "toolkit/design_form.h"
#include "toolkit/feedback.h"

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
    void mohrClicked();

private:
    // sigx, sigy and tauxy; on a field that holds no number, says which and returns nothing.
    std::optional<stress::PlaneStress> ReadStress();
    // After a failed press: empties `results`, the fields it would have written, and the Mohr
    // circle of the press before.
    void ClearAfterFailure(std::span<QLineEdit* const> results);
    // The Mohr circle of the state, with the turned axes when Alpha holds a number: in the
    // Mohr window, shown first when `open`, else only when it is already open.
    void ShowMohr(const stress::PlaneStress& stress, bool open);

    const std::array<QLineEdit*, 3> stress_ = AllNamed<QLineEdit>({"Text1", "Text2", "Text3"});
    const std::array<QLineEdit*, 3> principal_ = AllNamed<QLineEdit>({"Text4", "Text5", "Text6"});
    QLineEdit* const alpha_ = Named<QLineEdit>("Text7");
    const std::array<QLineEdit*, 3> turned_ = AllNamed<QLineEdit>({"Text8", "Text9", "Text10"});
    toolkit::Feedback feedback_{this};
};
