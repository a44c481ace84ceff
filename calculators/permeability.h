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

// What the messages call each input: the window's labels unless told otherwise.
struct PermeabilityNames {
    std::string viscosity = "Viscosity in Pa.s";
    std::string flowRate = "Flow rate in ml/min";
    std::string dp = "dp in MPa";
    std::string dx = "dx in cm";
    std::string diameter = "Diameter in cm";
};

// The permeability in m². Refused with a message that begins with the input's name: a
// pressure difference, viscosity, length or diameter that is not greater than 0, and a
// negative flow rate (a flow against the pressure difference); no permeability follows from
// them, only a sign or a division by zero.
numtext::Result<float> Permeability(const PermeabilityInput& input,
                                    const PermeabilityNames& names = {});

// The text of the Permeability field: the number's general text.
struct PermeabilityTexts {
    std::string permeability;
};
PermeabilityTexts ShowPermeability(float permeability);

}  // namespace calculators
