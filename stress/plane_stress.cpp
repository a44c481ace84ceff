/*
 * Finds principal stresses from θ with tan 2θ = 2τxy/(σx−σy), and turns components by S' = R S Rᵀ.
 */
#include "stress/plane_stress.h"

#include <cmath>

namespace stress {

PlanePrincipal PlanePrincipalStresses(const PlaneStress& stress) {
    const double d = stress.sigx - stress.sigy;
    double theta = 0;
    // Equal normal stresses put θ at ±45° by the sign of tauxy, or 0 when tauxy is 0 too.
    if (d == 0) {
        if (stress.tauxy > 0) theta = kPi / 4;
        if (stress.tauxy < 0) theta = -kPi / 4;
    } else {
        theta = 0.5 * std::atan((stress.tauxy * 2) / d);
        // atan keeps θ within ±45°, the sig1 axis only when d > 0; otherwise sig1 lies 90°
        // further.
        if (d < 0) theta = theta + kPi / 2;
    }
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    PlanePrincipal result;
    result.sig1 = (c * c * stress.sigx + s * s * stress.sigy) + ((2 * s) * c) * stress.tauxy;
    result.sig2 = (s * s * stress.sigx + c * c * stress.sigy) - ((2 * s) * c) * stress.tauxy;
    result.alpha = (theta * 180) / kPi;
    // Keeps alpha in (−90, 90]: σx=0, σy=10, τxy=−5 gives ½·atan(1)+90° = 112.5°, shown as −67.5°.
    if (result.alpha > 90) result.alpha -= 180;
    return result;
}

PlaneStress RotatePlaneStress(const PlaneStress& stress, double alphaDegrees) {
    const double t = (alphaDegrees * kPi) / 180;
    const double s = std::sin(t);
    const double c = std::cos(t);
    const double S[2][2] = {{stress.sigx, stress.tauxy}, {stress.tauxy, stress.sigy}};
    const double R[2][2] = {{c, s}, {-s, c}};
    double turned[2][2] = {};
    for (int i = 0; i < 2; ++i) {
        for (int l = 0; l < 2; ++l) {
            for (int j = 0; j < 2; ++j) {
                for (int k = 0; k < 2; ++k) turned[i][l] += (R[i][j] * S[j][k]) * R[l][k];
            }
        }
    }
    return PlaneStress{turned[0][0], turned[1][1], turned[0][1]};
}

}  // namespace stress
