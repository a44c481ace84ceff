// The three calculators: the worked cases and the cases without a result.

#include <gtest/gtest.h>

#include "calculators/cohesion.h"
#include "calculators/permeability.h"
#include "calculators/quadratic.h"
#include "numtext/number_format.h"

namespace {

struct QuadraticCase {
    double a, b, c;
    const char* x1;
    const char* x2;
    const char* message;
};

const QuadraticCase kQuadraticCases[] = {
    {1, -3, 2, "2.00000", "1.00000", "Solved."},
    {1, 0, 1, "0.00000", "0.00000", "Can't solve."},
    {1, 2, 1, "-1.00000", "-1.00000", "Solved."},
    {1, 1, -1, "0.61803", "-1.61803", "Solved."},
    {-1, 0, 4, "-2.00000", "2.00000", "Solved."},
    {1, 0, 0, "0.00000", "0.00000", "Solved."},  // x2 is a negative zero, shown unsigned
    {0, 2, 1, nullptr, nullptr, calculators::kNotQuadratic},       // refused: no texts
    {1e300, 1e300, -1e300, "0.00000", "0.00000", "Can't solve."},  // D overflows
};

TEST(Quadratic, WorkedCases) {
    for (const QuadraticCase& c : kQuadraticCases) {
        const auto roots = calculators::SolveQuadratic(c.a, c.b, c.c);
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        if (!c.x1) {
            EXPECT_EQ(roots.error(), c.message);
            continue;
        }
        ASSERT_TRUE(roots);
        const calculators::QuadraticTexts texts = calculators::ShowQuadratic(*roots);
        EXPECT_EQ(texts.x1, c.x1);
        EXPECT_EQ(texts.x2, c.x2);
        EXPECT_EQ(texts.message, c.message);
    }
}

struct CohesionCase {
    float qu, slope;
    const char* cohesion;
    const char* friction;
    const char* message = "";
};

// sin φ = (k − 1) / (k + 1): k = 0.5 gives sin φ = −1/3, φ = −19.47°, and k = 0.999 a
// hair below 0; k = 1 gives exactly 0, which is no negative angle.
const CohesionCase kCohesionCases[] = {
    {100, 3, "28.87", "30.00"},
    {100, 1, "50.00", "0.00"},
    {50, 4, "12.50", "36.87"},
    {100, 2, "35.36", "19.47"},
    {10, 0.5f, "7.07", "-19.47", calculators::kNegativeFrictionAngle},
    {100, 0.999f, "50.03", "-0.03", calculators::kNegativeFrictionAngle},
};

TEST(Cohesion, WorkedCases) {
    for (const CohesionCase& c : kCohesionCases) {
        const auto result = calculators::CohesionAndFriction(c.qu, c.slope);
        SCOPED_TRACE(testing::Message() << c.qu << " " << c.slope);
        ASSERT_TRUE(result);
        const calculators::CohesionTexts texts = calculators::ShowCohesion(*result);
        EXPECT_EQ(texts.cohesion, c.cohesion);
        EXPECT_EQ(texts.frictionAngle, c.friction);
        EXPECT_EQ(texts.message, c.message);
    }
}

TEST(Cohesion, SlopesWithoutAFrictionAngleAreRefused) {
    // k ≤ 0 gives |s| ≥ 1 or a division by zero; a huge k makes s round to 1 in single.
    for (float slope : {0.0f, -1.0f, -5.0f, 1e-9f, 1e9f}) {
        const auto result = calculators::CohesionAndFriction(100, slope);
        EXPECT_FALSE(result) << slope;
        EXPECT_FALSE(result.error().empty());
    }
}

struct PermeabilityCase {
    calculators::PermeabilityInput input;
    const char* shown;
};

const PermeabilityCase kPermeabilityCases[] = {
    {{0.890e-3f, 1, 1, 5, 5}, "3.777277E-16"},
    {{0.890e-3f, 0.5f, 2, 10, 5}, "1.888638E-16"},
    {{0.001f, 60, 1, 100, 10}, "1.273239E-13"},
};

TEST(Permeability, WorkedCases) {
    for (const PermeabilityCase& c : kPermeabilityCases) {
        const auto result = calculators::Permeability(c.input);
        ASSERT_TRUE(result);
        EXPECT_EQ(calculators::ShowPermeability(*result).permeability, c.shown);
    }
}

// No permeability follows from a pressure difference that does not push the flow, a flow
// against it, or a specimen without length or section: each is refused, naming its input.
struct PermeabilityRefusal {
    calculators::PermeabilityInput input;
    const char* message;
};

const PermeabilityRefusal kPermeabilityRefusals[] = {
    {{0.890e-3f, 1, 0, 5, 5}, "dp in MPa must be greater than 0."},
    {{0.890e-3f, 1, -1, 5, 5}, "dp in MPa must be greater than 0."},
    {{0.890e-3f, -1, 1, 5, 5},
     "Flow rate in ml/min must not be negative: the flow runs from the higher pressure to the "
     "lower, so a flow of the other sign has no permeability."},
    {{0.890e-3f, 1, 1, 5, 0}, "Diameter in cm must be greater than 0."},
    {{0.890e-3f, 1, 1, 5, -5}, "Diameter in cm must be greater than 0."},
    {{0.890e-3f, 1, 1, -5, 5}, "dx in cm must be greater than 0."},
    {{0, 1, 1, 5, 5}, "Viscosity in Pa.s must be greater than 0."},
};

TEST(Permeability, InputsWithoutAPermeabilityAreRefusedByName) {
    for (const PermeabilityRefusal& c : kPermeabilityRefusals) {
        EXPECT_EQ(calculators::Permeability(c.input).error(), c.message);
    }
    // The command line names its options instead.
    EXPECT_EQ(calculators::Permeability({0.890e-3f, 1, -1, 5, 5}, {"--viscosity", "--flow-rate",
                                                                   "--dp", "--dx", "--diameter"})
                  .error(),
              "--dp must be greater than 0.");
    // No flow is a permeability of 0, not a refusal.
    EXPECT_EQ(calculators::Permeability({0.890e-3f, 0, 1, 5, 5}).value(), 0.0f);
}

}  // namespace
