/*
 * Checks the Darcy inputs, converts each from laboratory units to SI with a rounding to single
 * precision after every step, and computes k = μ Q L ÷ (Δp A); refusal messages start with the
 * caller's name for the input.
 */
#include "calculators/permeability.h"

#include <cmath>
#include <utility>

#include "numtext/constants.h"
#include "numtext/number_format.h"

namespace calculators {

namespace {
float Single(double value) { return static_cast<float>(value); }
}  // namespace

numtext::Result<float> Permeability(const PermeabilityInput& input,
                                    const PermeabilityNames& names) {
    // Name and value pairs let one loop refuse each input that must be positive; a NaN also fails
    // !(value > 0).
    const std::pair<const std::string*, float> positive[] = {{&names.viscosity, input.viscosity},
                                                             {&names.dp, input.dp},
                                                             {&names.dx, input.dx},
                                                             {&names.diameter, input.diameter}};
    for (const auto& [name, value] : positive) {
        if (!(value > 0)) return numtext::Failure{*name + " must be greater than 0."};
    }
    // A flow rate of exactly 0 passes and gives a permeability of 0.
    if (input.flowRate < 0) {
        return numtext::Failure{names.flowRate +
                                " must not be negative: the flow runs from the higher pressure "
                                "to the lower, so a flow of the other sign has no permeability."};
    }
    // Centimetres to metres, then halved: a diameter of 5 cm becomes 0.05 m and a radius of 0.025
    // m.
    const float radius = Single(Single(input.diameter / 100.0) / 2.0);
    // Millilitres per minute to cubic metres per second: 1 ml/min is 1e-6 ÷ 60 ≈ 1.667e-8 m³/s.
    const float flow = Single((input.flowRate * 1e-6) / 60.0);
    const float pressure = Single(input.dp * 1e6);
    const float length = Single(input.dx / 100.0);
    const float area = Single((numtext::kPi * radius) * radius);
    // The quotient is formed in double from the single-precision factors and rounded to single
    // only once, on the next line.
    const double k = (((static_cast<double>(input.viscosity) * flow) * length) / pressure) / area;
    const float permeability = Single(k);
    // A result that overflows single precision, or an area or pressure that is zero in single
    // precision, is refused with the range message instead of being shown.
    if (!std::isfinite(permeability) || area == 0 || pressure == 0) {
        return numtext::Failure{"The result is out of the range of numbers that can be shown."};
    }
    return permeability;
}

PermeabilityTexts ShowPermeability(float permeability) {
    return {numtext::NumberToText(permeability)};
}

}  // namespace calculators
