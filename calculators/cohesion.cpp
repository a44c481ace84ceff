/*
 * Computes the Mohr–Coulomb cohesion and friction angle from qu and the failure-line slope k,
 * refusing slopes that give no angle, and turns the result into the texts of the window's fields.
 */
#include "calculators/cohesion.h"

#include <cmath>

#include "numtext/constants.h"
#include "numtext/number_format.h"

namespace calculators {

numtext::Result<CohesionResult> CohesionAndFriction(float qu, float slope) {
    if (!(slope > 0)) {
        return numtext::Failure{"Slope must be greater than 0."};
    }
    const double k = slope;
    // s is rounded to single; for a very large k, such as 1e9, (k − 1) ÷ (k + 1) rounds to exactly
    // 1, which the next test refuses.
    const float s = static_cast<float>((k - 1) / (k + 1));
    if (!(s > -1 && s < 1)) {
        return numtext::Failure{"Slope is too large: sin(phi) rounds to 1."};
    }
    const double sd = s;
    // atan(s ÷ √(1 − s²)) is arcsin s; for k = 3, s = 0.5, φ = 30° and c = qu × 0.5 ÷ (2 × 0.866)
    // ≈ 0.289 qu.
    const float phi = static_cast<float>(std::atan(sd / std::sqrt(-sd * sd + 1)));
    const float cohesion = static_cast<float>((qu * (1 - std::sin(static_cast<double>(phi)))) /
                                              (2 * std::cos(static_cast<double>(phi))));
    if (!std::isfinite(cohesion)) {
        return numtext::Failure{"Cohesion is too large to show."};
    }
    // The float φ is widened to double before conversion to degrees.
    return CohesionResult{cohesion, (static_cast<double>(phi) * 180) / numtext::kPi};
}

CohesionTexts ShowCohesion(const CohesionResult& result) {
    // sin φ = (k − 1) ÷ (k + 1) is negative exactly when k < 1, and keeps its sign in single.
    return {numtext::FormatNumber(result.cohesion, "####0.00"),
            numtext::FormatNumber(result.frictionAngle, "####0.00"),
            result.frictionAngle < 0 ? kNegativeFrictionAngle : ""};
}

}  // namespace calculators
