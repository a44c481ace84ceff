// The ten invariants at states whose values are known by hand, as tamsu-cli and the window
// show them (%.6g).

#include "stress/invariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stress/sig3_texts.h"

namespace {

struct InvariantCase {
    const char* name;
    stress::StressComponents components;
    std::vector<std::string> texts;  // i1, i2, i3, p, j2, j3, q, tau-oct, tau-max, lode-angle
};

// Hand values, with σ the principal stresses and s = σ − p:
// - hydrostatic 5, 5, 5: I2 = 3·25, I3 = 125, no deviator, so no Lode angle: "-";
// - uniaxial 10 along E: p = 10/3, J2 = (100 + 0 + 100)/6 = 33.3333, J3 = (20/3)(−10/3)² =
//   2000/27 = 74.0741, q = 10, τoct = √(2·J2/3) = 4.71405, τmax = 5, θ = −30 (σ2 = σ3);
// - pure shear τEN = 5: σ = 5, 0, −5, I2 = −25, J2 = 25, J3 = 0, q = √75 = 8.66025,
//   τoct = √(50/3) = 4.08248, θ = 0 (σ2 midway);
// - triaxial compression 30, 10, 10 turned 45° about V (σE = σN = 20, τEN = 10, σV = 10):
//   I2 = 300 + 100 + 300, I3 = 3000, p = 16.6667, J2 = 800/6 = 133.333,
//   J3 = (40/3)(−20/3)² = 16000/27 = 592.593, q = 20, τoct = √(800/9) = 9.42809, θ = −30;
// - triaxial extension 30, 30, 10: I2 = 900 + 300 + 300, I3 = 9000, p = 23.3333,
//   J2 = 133.333, J3 = (20/3)²(−40/3) = −592.593, θ = +30 (σ1 = σ2);
// - uniaxial tension −10 along V: the mirror of uniaxial compression, θ = +30.
const InvariantCase kCases[] = {
    {"hydrostatic", {5, 5, 5, 0, 0, 0}, {"15", "75", "125", "5", "0", "0", "0", "0", "0", "-"}},
    {"uniaxial",
     {10, 0, 0, 0, 0, 0},
     {"10", "0", "0", "3.33333", "33.3333", "74.0741", "10", "4.71405", "5", "-30"}},
    {"pure shear",
     {0, 0, 0, 5, 0, 0},
     {"0", "-25", "0", "0", "25", "0", "8.66025", "4.08248", "5", "0"}},
    {"triaxial compression",
     {20, 20, 10, 10, 0, 0},
     {"50", "700", "3000", "16.6667", "133.333", "592.593", "20", "9.42809", "10", "-30"}},
    {"triaxial extension",
     {30, 30, 10, 0, 0, 0},
     {"70", "1500", "9000", "23.3333", "133.333", "-592.593", "20", "9.42809", "10", "30"}},
    {"uniaxial tension",
     {0, 0, -10, 0, 0, 0},
     {"-10", "0", "0", "-3.33333", "33.3333", "-74.0741", "10", "4.71405", "5", "30"}},
};

TEST(Invariants, KnownStates) {
    for (const InvariantCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto texts = stress::Sig3InvariantTexts(c.components);
        ASSERT_TRUE(texts) << texts.error();
        std::vector<std::string> shown;
        for (const stress::NamedText& text : *texts) shown.push_back(text.text);
        EXPECT_EQ(shown, c.texts);
    }
}

// A hydrostatic state has no deviator, so its Lode angle is undefined, also when rounding
// leaves a difference at the last bit (0.1 + 0.2 is 0.30000000000000004); the field says why
// and carries no number. A deviator well above rounding has its angle: 1, 1, 1 + 1e-9 is a
// tiny triaxial compression, σ1 apart and σ2 = σ3, θ = −30.
TEST(Invariants, HydrostaticStateHasNoLodeAngle) {
    const struct {
        stress::StressComponents components;
        const char* text;
    } cases[] = {{{5, 5, 5, 0, 0, 0}, "-"},
                 {{0, 0, 0, 0, 0, 0}, "-"},
                 {{0.1 + 0.2, 0.3, 0.3, 0, 0, 0}, "-"},
                 {{1, 1, 1 + 1e-9, 0, 0, 0}, "-30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.components.sigE);
        const auto texts = stress::Sig3InvariantTexts(c.components);
        ASSERT_TRUE(texts) << texts.error();
        const stress::NamedText& lode = texts->back();
        EXPECT_EQ(lode.name, "lode-angle");
        EXPECT_EQ(lode.text, c.text);
        const bool undefined = std::string(c.text) == "-";
        EXPECT_EQ(lode.number.has_value(), !undefined);
        EXPECT_EQ(lode.note, undefined ? stress::kLodeAngleOfHydrostaticState : "");
    }
}

TEST(Invariants, NamesInTheirOrder) {
    const auto texts = stress::Sig3InvariantTexts({1, 2, 3, 0, 0, 0});
    ASSERT_TRUE(texts);
    std::vector<std::string> names;
    for (const stress::NamedText& text : *texts) names.push_back(text.name);
    EXPECT_EQ(names, (std::vector<std::string>{"i1", "i2", "i3", "p", "j2", "j3", "q", "tau-oct",
                                               "tau-max", "lode-angle"}));
}

TEST(Invariants, BeyondTheRangeGiveAMessage) {
    // I3 of components near 1e103 is beyond a double.
    const auto texts = stress::Sig3InvariantTexts({1e103, 2e103, -3e103, 0, 0, 0});
    ASSERT_FALSE(texts);
    EXPECT_EQ(texts.error(), "The results are too large to show: use smaller stresses.");
}

}  // namespace
