#pragma once
// Plane stress: principal stresses of (sigx, sigy, tauxy) and the components in turned axes.
// Angles are in degrees, measured from the x axis towards the y axis; all in double precision.

#include "numtext/constants.h"

namespace stress {

// π is the six-decimal constant; the displayed digits depend on it.
inline constexpr double kPi = numtext::kPi;

struct PlaneStress {
    double sigx = 0;
    double sigy = 0;
    double tauxy = 0;
};

struct PlanePrincipal {
    double sig1 = 0;  // the greater principal stress
    double sig2 = 0;
    double alpha = 0;  // of sig1 from x, degrees, in (-90, 90]
};

PlanePrincipal PlanePrincipalStresses(const PlaneStress& stress);

// The components in axes turned by `alphaDegrees` from x towards y: S' = R S Rᵀ.
PlaneStress RotatePlaneStress(const PlaneStress& stress, double alphaDegrees);

}  // namespace stress
