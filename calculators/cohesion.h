#pragma once
// Cohesion and friction angle of the Mohr–Coulomb criterion from the uniaxial compressive
// strength qu and the slope k of the failure line (major = qu + k × minor), with
// sin φ = (k − 1) ÷ (k + 1). s, φ and c are held in single precision.

#include <string>

namespace calculators {

struct CohesionResult {
    bool ok = false;
    float cohesion = 0;             // in the unit of qu
    double frictionAngle = 0;       // degrees
    std::string message;            // why there is no result
};

// Slopes k ≤ 0, and slopes so large that s rounds to 1 in single precision, have no friction
// angle: the result says so instead of showing a division by zero.
CohesionResult CohesionAndFriction(float qu, float slope);

}  // namespace calculators
