#include "calculators/permeability.h"

#include <cmath>

namespace calculators {

namespace {
constexpr double kPi = 3.141593;  // the six-decimal constant of the whole program
float Single(double value) { return static_cast<float>(value); }
}  // namespace

PermeabilityResult Permeability(const PermeabilityInput& input) {
    PermeabilityResult result;
    if (input.dp == 0) {
        result.message = "dp must not be 0.";
        return result;
    }
    if (input.diameter == 0) {
        result.message = "Diameter must not be 0.";
        return result;
    }
    const float radius = Single(Single(input.diameter / 100.0) / 2.0);
    const float flow = Single((input.flowRate * 1e-6) / 60.0);
    const float pressure = Single(input.dp * 1e6);
    const float length = Single(input.dx / 100.0);
    const float area = Single((kPi * radius) * radius);
    const double k =
        (((static_cast<double>(input.viscosity) * flow) * length) / pressure) / area;
    result.permeability = Single(k);
    if (!std::isfinite(result.permeability) || area == 0 || pressure == 0) {
        result.permeability = 0;
        result.message = "The result is out of the range of numbers that can be shown.";
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace calculators
