#pragma once
// Intrinsic permeability of a cylindrical specimen by Darcy's law, k = μ Q L ÷ (Δp A), from
// laboratory units. Each converted value and the result are held in single precision.

#include <string>

#include "numtext/result.h"

namespace calculators {

struct PermeabilityInput {
    float viscosity = 0;  // Pa·s
    float flowRate = 0;   // ml/min
    float dp = 0;         // MPa
    float dx = 0;         // cm
    float diameter = 0;   // cm
};

// The permeability in m². A zero pressure difference or diameter is reported instead of
// dividing by zero.
numtext::Result<float> Permeability(const PermeabilityInput& input);

// The text of the Permeability field: the number's general text.
struct PermeabilityTexts {
    std::string permeability;
};
PermeabilityTexts ShowPermeability(float permeability);

}  // namespace calculators
