#pragma once
// Cohesion and friction angle of the Mohr–Coulomb criterion from the uniaxial compressive
// strength qu and the slope k of the failure line (major = qu + k × minor), with
// sin φ = (k − 1) ÷ (k + 1). s, φ and c are held in single precision.

#include <string>

#include "numtext/result.h"

namespace calculators {

struct CohesionResult {
    float cohesion = 0;        // in the unit of qu
    double frictionAngle = 0;  // degrees
};

// Slopes k ≤ 0, and slopes so large that s rounds to 1 in single precision, have no friction
// angle: the failure says so instead of showing a division by zero.
numtext::Result<CohesionResult> CohesionAndFriction(float qu, float slope);

inline constexpr const char* kNegativeFrictionAngle =
    "slope below 1 gives a negative friction angle";

// The texts of the Cohesion and Friction angle fields ("####0.00"), and a message when the
// angle is negative (0 < k < 1), empty otherwise.
struct CohesionTexts {
    std::string cohesion, frictionAngle, message;
};
CohesionTexts ShowCohesion(const CohesionResult& result);

}  // namespace calculators
