#pragma once
// Intrinsic permeability of a cylindrical specimen by Darcy's law, k = μ Q L ÷ (Δp A), from
// laboratory units. Each converted value and the result are held in single precision.

#include <string>

namespace calculators {

struct PermeabilityInput {
    float viscosity = 0;  // Pa·s
    float flowRate = 0;   // ml/min
    float dp = 0;         // MPa
    float dx = 0;         // cm
    float diameter = 0;   // cm
};

struct PermeabilityResult {
    bool ok = false;
    float permeability = 0;  // m²
    std::string message;     // why there is no result
};

// A zero pressure difference or diameter is reported instead of dividing by zero.
PermeabilityResult Permeability(const PermeabilityInput& input);

}  // namespace calculators
