// The values of the loading branch: the tangent and secant moduli at 50 % of the peak, the
// tangent Poisson's ratio and the crack-damage stress, each on a small curve whose answer is
// worked out by hand, and the messages for a value that can't be found.

#include "labtest/stress_strain.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Texts = std::array<std::string, 5>;

// σ = 3k MPa for k = 0..33, the peak 99 MPa at k = 33, then one record after the peak.
//  - Axial strain: 0 at k = 0, then 0.02 % of seating plus σ ÷ 500, a straight line of
//    500 MPa per %, so the tangent modulus is 500 × 0.1 = 50 GPa.
//  - Lateral strain -σ ÷ 2000 (ν = 500 ÷ 2000 = 0.25) up to k = 24 (72 MPa), then a dilating
//    tail of -0.004 (k - 24)² more. The volumetric strain εa + 2 εl = 0.02 + 0.003 k
//    - 0.008 (k - 24)² grows up to k = 24 and falls after: the crack-damage stress is
//    72 MPa, 72 ÷ 99 = 0.727 of the peak.
//  - Secant: σ50 = 49.5 MPa lies between k = 16 (48) and k = 17 (51); on the straight line
//    ε50 = 0.02 + 49.5 ÷ 500 = 0.119 %, so (49.5 - 0) ÷ (0.119 - 0) × 0.1 = 41.597 GPa.
//  - After the peak the strains jump to a volumetric strain of 0.5 %, larger than any before:
//    the branch ends at the peak, so it counts for nothing.
labtest::StressStrainCurve DilatingLine() {
    labtest::StressStrainCurve curve;
    curve.firstRecord = 7;
    for (int k = 0; k <= 33; ++k) {
        const double stress = 3.0 * k;
        const double tail = k > 24 ? 0.004 * (k - 24) * (k - 24) : 0.0;
        curve.stress.push_back(stress);
        curve.axial.push_back(k == 0 ? 0.0 : 0.02 + stress / 500);
        curve.lateral.push_back(-stress / 2000 - tail);
    }
    curve.peak = 33;
    curve.stress.push_back(90);
    curve.axial.push_back(0.5);
    curve.lateral.push_back(0.0);
    return curve;
}

TEST(MoreResults, OfAStraightLineWithADilatingTail) {
    const labtest::MoreResults more = labtest::MoreResultsOf(DilatingLine());
    EXPECT_EQ(more.message, "");
    ASSERT_TRUE(more.tangentModulus && more.tangentPoisson && more.secantModulus &&
                more.crackDamageStress && more.crackDamageRatio);
    EXPECT_NEAR(*more.tangentModulus, 50.0, 1e-9);
    EXPECT_NEAR(*more.tangentPoisson, 0.25, 1e-9);
    EXPECT_NEAR(*more.secantModulus, 49.5 / 0.119 * 0.1, 1e-9);
    EXPECT_EQ(*more.crackDamageStress, 72.0);
    EXPECT_NEAR(*more.crackDamageRatio, 72.0 / 99.0, 1e-12);
    EXPECT_EQ(more.crackDamage, 24u);
    EXPECT_EQ(labtest::MoreResultTexts(more), (Texts{"50.00", "0.250", "41.60", "72.00", "0.727"}));
}

TEST(MoreResults, TheFirstOfEqualVolumetricStrainsIsTheCrackDamagePoint) {
    // εv = εa + 2 εl is 0, 0.125, 0.25, 0.25, 0, -0.25 (exact in binary): 0.25 at σ = 40 and
    // again at σ = 60, and the first counts.
    labtest::StressStrainCurve curve;
    curve.stress = {0, 20, 40, 60, 80, 100};
    curve.axial = {0, 0.25, 0.5, 0.75, 1, 1.25};
    curve.lateral = {0, -0.0625, -0.125, -0.25, -0.5, -0.75};
    curve.peak = 5;
    const labtest::MoreResults more = labtest::MoreResultsOf(curve);
    EXPECT_EQ(more.crackDamage, 2u);
    EXPECT_EQ(more.crackDamageStress, 40.0);
}

TEST(MoreResults, AValueThatCantBeFoundIsEmptyAndSaysWhy) {
    const struct {
        const char* name;
        std::vector<double> stress, axial, lateral;
        Texts texts;
        const char* message;
    } cases[] = {
        // Nothing between 45 and 55 MPa; the secant runs from 0 to 50 MPa at 0.25 %.
        {"too few near 50 %",
         {0, 20, 40, 60, 80, 100},
         {0, 0.1, 0.2, 0.3, 0.4, 0.5},
         {0, -0.02, -0.04, -0.06, -0.1, -0.2},
         {"", "", "20.00", "80.00", "0.800"},
         "too few records near 50 % of the peak"},
        // Three records near 50 %, but the lateral gauge reads the same at each of them. The
        // volumetric strain 0, 0.13, 0.15, 0.17, 0.3 grows up to the peak: no crack damage.
        {"lateral strain unchanged",
         {0, 46, 50, 54, 100},
         {0, 0.23, 0.25, 0.27, 0.5},
         {0, -0.05, -0.05, -0.05, -0.1},
         {"20.00", "", "20.00", "", ""},
         "Can't fit the stress against the lateral strain near 50 % of the peak over records 1 "
         "to 3: the strain does not change there.; no volumetric strain reversal before the "
         "peak"},
        // The loading starts above half the peak: no secant; εv 0.1, 0.16, 0.22 never turns.
        {"starts above 50 %",
         {60, 80, 100},
         {0.3, 0.4, 0.5},
         {-0.1, -0.12, -0.14},
         {"", "", "", "", ""},
         "too few records near 50 % of the peak; the loading starts at or above 50 % of the "
         "peak; no volumetric strain reversal before the peak"},
    };
    for (const auto& c : cases) {
        labtest::StressStrainCurve curve;
        curve.stress = c.stress;
        curve.axial = c.axial;
        curve.lateral = c.lateral;
        curve.peak = c.stress.size() - 1;
        const labtest::MoreResults more = labtest::MoreResultsOf(curve);
        EXPECT_EQ(labtest::MoreResultTexts(more), c.texts) << c.name;
        EXPECT_EQ(more.message, c.message) << c.name;
    }
}

// Where the volumetric strain never turns before the peak there is no crack-damage stress: it
// used to come out as the peak, ratio 1.000.
TEST(MoreResults, NoCrackDamageWithoutAVolumetricReversal) {
    const struct {
        const char* name;
        std::vector<double> lateral;
        const char* message;
    } cases[] = {
        // Elastic to the peak: εl = -σ ÷ 2000 (ν = 0.25), εv = 0.02 + σ ÷ 1000 grows throughout.
        {"elastic", {}, "no volumetric strain reversal before the peak"},
        // The same specimen with the circumferential channel's sign flipped: εl = +σ ÷ 2000,
        // so the tangent ν is -0.25, and εv grows faster still.
        {"flipped lateral channel",
         {},
         "no volumetric strain reversal before the peak; lateral strain has the sign of "
         "compression: check the circumferential channel's sign"},
    };
    for (const auto& c : cases) {
        labtest::StressStrainCurve curve;
        const double sign = std::string(c.name) == "elastic" ? -1 : 1;
        for (int k = 0; k <= 33; ++k) {
            const double stress = 3.0 * k;
            curve.stress.push_back(stress);
            curve.axial.push_back(k == 0 ? 0.0 : 0.02 + stress / 500);
            curve.lateral.push_back(sign * stress / 2000);
        }
        curve.peak = 33;
        const labtest::MoreResults more = labtest::MoreResultsOf(curve);
        EXPECT_FALSE(more.crackDamageStress) << c.name;
        EXPECT_FALSE(more.crackDamageRatio) << c.name;
        EXPECT_NEAR(more.tangentPoisson.value_or(0), -sign * 0.25, 1e-9) << c.name;
        EXPECT_EQ(more.message, c.message) << c.name;
        EXPECT_EQ(labtest::MoreResultTexts(more)[3], "") << c.name;
    }
}

// The triaxial secant runs from zero deviator, where the curve says the strain is, not from
// the first record of the branch (which EPSL moves).
TEST(MoreResults, TriaxialSecantStartsAtZeroDeviator) {
    labtest::StressStrainCurve curve = DilatingLine();
    curve.kind = labtest::StressStrainCurve::Kind::Triaxial;
    // Starting at 6 MPa and 0.032 % instead of at 0: by hand, ε50 = 0.119 % as before, and
    // with zero deviator at εa = 0.008 % the secant is 49.5 ÷ (0.119 − 0.008) × 0.1 GPa.
    curve.stress.erase(curve.stress.begin(), curve.stress.begin() + 2);
    curve.axial.erase(curve.axial.begin(), curve.axial.begin() + 2);
    curve.lateral.erase(curve.lateral.begin(), curve.lateral.begin() + 2);
    curve.peak -= 2;
    curve.secantStart = 0.008;
    const labtest::MoreResults more = labtest::MoreResultsOf(curve);
    ASSERT_TRUE(more.secantModulus) << more.message;
    EXPECT_NEAR(*more.secantModulus, 49.5 / (0.119 - 0.008) * 0.1, 1e-9);
    EXPECT_EQ(more.message, "");
    // Without a record at or below zero the branch's first record stands in, and says so.
    curve.secantStart.reset();
    const labtest::MoreResults fallback = labtest::MoreResultsOf(curve);
    ASSERT_TRUE(fallback.secantModulus);
    EXPECT_NEAR(*fallback.secantModulus, (49.5 - 6) / (0.119 - 0.032) * 0.1, 1e-9);
    EXPECT_EQ(fallback.message,
              "no record at or below zero deviator: the secant starts at the first record of "
              "the loading branch");
}

TEST(MoreResults, APeakBeforeTheLoadingLeavesEveryValueEmpty) {
    labtest::StressStrainCurve curve;
    curve.stress = {5, 10};
    curve.axial = {0.01, 0.02};
    curve.lateral = {0, 0};
    curve.peak = labtest::StressStrainCurve::kNoPeak;
    const labtest::MoreResults more = labtest::MoreResultsOf(curve);
    EXPECT_EQ(labtest::MoreResultTexts(more), (Texts{"", "", "", "", ""}));
    EXPECT_EQ(more.message, "the peak comes before the loading starts");
}

}  // namespace
