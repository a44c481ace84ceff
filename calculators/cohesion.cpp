#include "calculators/cohesion.h"

#include <cmath>

namespace calculators {

namespace {
constexpr double kPi = 3.141593;  // the six-decimal constant of the whole program
}

CohesionResult CohesionAndFriction(float qu, float slope) {
    CohesionResult result;
    if (!(slope > 0)) {
        result.message = "Slope must be greater than 0.";
        return result;
    }
    const double k = slope;
    const float s = static_cast<float>((k - 1) / (k + 1));
    if (!(s > -1 && s < 1)) {
        result.message = "Slope is too large: sin(phi) rounds to 1.";
        return result;
    }
    const double sd = s;
    const float phi = static_cast<float>(std::atan(sd / std::sqrt(-sd * sd + 1)));
    const float cohesion = static_cast<float>((qu * (1 - std::sin(static_cast<double>(phi)))) /
                                              (2 * std::cos(static_cast<double>(phi))));
    if (!std::isfinite(cohesion)) {
        result.message = "Cohesion is too large to show.";
        return result;
    }
    result.ok = true;
    result.cohesion = cohesion;
    result.frictionAngle = (static_cast<double>(phi) * 180) / kPi;
    return result;
}

}  // namespace calculators
