#pragma once
// The invariants of a three-dimensional stress state, as a constitutive model takes them:
// from the components as typed, compression positive, to full double precision.

#include <optional>

#include "numtext/result.h"
#include "stress/principal_stress_3d.h"

namespace stress {

struct StressInvariants {
    double i1 = 0;      // σ1 + σ2 + σ3
    double i2 = 0;      // σ1σ2 + σ2σ3 + σ3σ1
    double i3 = 0;      // σ1σ2σ3
    double p = 0;       // I1 / 3, the mean stress
    double j2 = 0;      // ((σ1−σ2)² + (σ2−σ3)² + (σ3−σ1)²) / 6
    double j3 = 0;      // s1·s2·s3, with si = σi − p
    double q = 0;       // √(3·J2), the von Mises equivalent stress
    double tauOct = 0;  // √(2·J2 / 3)
    double tauMax = 0;  // (σ1 − σ3) / 2
    // Degrees in [−30, 30]: sin 3θ = −(3√3 / 2)·J3 / J2^1.5. None for a hydrostatic state
    // (σ1 − σ3 at the rounding level of the stresses), which has no deviator to take it of.
    std::optional<double> lodeAngle;
};

inline constexpr const char* kLodeAngleOfHydrostaticState =
    "The Lode angle is undefined for a hydrostatic state (s1 = s2 = s3): it has no deviatoric "
    "stress.";

// I1, I2, I3, J2 and J3 come straight from the tensor; τmax and the Lode angle from principal
// values rotated to rounding level. The Lode angle is taken as
// tan θ = (2σ2 − σ1 − σ3) / (√3 (σ1 − σ3)), the same angle as the sine of 3θ above, but free
// of the arc sine's loss of digits near ±30°. Fails as PrincipalStresses3D does.
numtext::Result<StressInvariants> Invariants(const StressComponents& components);

}  // namespace stress
