// The envelope fits against rocks whose envelope is known exactly, the rock-mass parameters
// against hand-worked values, the equivalent c′ and φ′ against a line fitted numerically to the
// Hoek–Brown curve, and the messages of the fits that cannot be made.

#include "envelope/envelope_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using envelope::EnvelopeFit;
using envelope::FitEnvelope;
using envelope::HoekBrownFit;
using envelope::RockMass;
using envelope::StressPair;

namespace {

// A degree in radians as the toolbox counts it, with π = 3.141593.
constexpr double kDegree = 3.141593 / 180;

// σ1 of intact rock with σci = 100 MPa and mi = 10: σ1 = σ3 + 100·√(0.1·σ3 + 1).
double IntactSigma1(double sigma3) { return sigma3 + 100 * std::sqrt(0.1 * sigma3 + 1); }

std::vector<StressPair> IntactSeries() {
    std::vector<StressPair> pairs;
    for (const double sigma3 : {0.0, 2.5, 5.0, 10.0, 15.0, 25.0, 40.0}) {
        pairs.push_back({sigma3, IntactSigma1(sigma3)});
    }
    return pairs;
}

}  // namespace

// (σ1 − σ3)² = 100²·(0.1·σ3 + 1) = 10000 + 1000·σ3 exactly: the regression line has the
// intercept σci² = 10000 and the slope mi·σci = 1000, so σci = 100 and mi = 10, with r² = 1.
TEST(HoekBrownFit, RecoversSigciAndMiOfASyntheticIntactRock) {
    const EnvelopeFit fit = FitEnvelope(IntactSeries(), RockMass{});
    ASSERT_TRUE(fit.hoekBrown.ok) << fit.hoekBrown.message;
    EXPECT_NEAR(fit.hoekBrown.sigci, 100, 1e-9);
    EXPECT_NEAR(fit.hoekBrown.mi, 10, 1e-9);
    EXPECT_NEAR(fit.hoekBrown.r2, 1, 1e-12);
    EXPECT_EQ(fit.tests, 7u);
}

// Large stresses around a large mean: centred sums keep the digits that raw sums of squares
// in single precision would lose. σ3 from 1000 to 1040 MPa on the same rock (σci = 100,
// mi = 10) still gives σci and mi to better than 1e-6.
TEST(HoekBrownFit, HoldsItsDigitsFarFromTheOrigin) {
    std::vector<StressPair> pairs;
    for (int i = 0; i <= 4; ++i) {
        const double sigma3 = 1000 + 10 * i;
        pairs.push_back({sigma3, IntactSigma1(sigma3)});
    }
    const HoekBrownFit fit = envelope::FitHoekBrown(pairs, RockMass{});
    ASSERT_TRUE(fit.ok);
    EXPECT_NEAR(fit.sigci, 100, 1e-6);
    EXPECT_NEAR(fit.mi, 10, 1e-7);
}

// For intact rock (GSI 100, D 0) mb = mi, s = 1 and a is exactly 1/2: exp(−100/15) and
// exp(−20/3) are the same double.
TEST(HoekBrownFit, IntactRockHasAExactlyOneHalf) {
    const HoekBrownFit fit = envelope::FitHoekBrown(IntactSeries(), RockMass{100, 0, {}});
    ASSERT_TRUE(fit.ok);
    EXPECT_EQ(fit.a, 0.5);
    EXPECT_EQ(fit.s, 1.0);
    EXPECT_NEAR(fit.mb, fit.mi, 1e-15);
    EXPECT_NEAR(fit.ucsMass, 100, 1e-9);   // σci·1^a
    EXPECT_NEAR(fit.tensile, -10, 1e-9);   // −s·σci ÷ mb = −100 ÷ 10
    EXPECT_NEAR(fit.sigma3Max, 25, 1e-9);  // σci ÷ 4 when not given
}

// Rock-mass parameters worked by hand for σci = 100 MPa, mi = 10:
//   GSI 50, D 0:   mb = 10·e^(−50/28) = 10·0.1676772 = 1.676772, s = e^(−50/9) = 0.003865920,
//                  a = 1/2 + (e^(−10/3) − e^(−20/3))/6 = 1/2 + (0.0356740 − 0.0012726)/6
//                    = 0.5057336
//   GSI 50, D 0.7: mb = 10·e^(−50/18.2) = 0.6410373, s = e^(−50/6.9) = 0.0007127522
//   GSI 10, D 1:   mb = 10·e^(−90/14) = 0.01614756, s = e^(−90/6) = 3.059023e-7,
//                  a = 1/2 + (e^(−2/3) − e^(−20/3))/6 = 1/2 + (0.5134171 − 0.0012726)/6
//                    = 0.5853574
TEST(HoekBrownFit, RockMassParametersOfGsiAndD) {
    const struct {
        double gsi, d, mb, s, a;
    } cases[] = {
        {50, 0, 1.676772, 0.003865920, 0.5057336},
        {50, 0.7, 0.6410373, 0.0007127522, 0.5057336},
        {10, 1, 0.01614756, 3.059023e-7, 0.5853574},
    };
    for (const auto& c : cases) {
        const HoekBrownFit fit = envelope::FitHoekBrown(IntactSeries(), RockMass{c.gsi, c.d, {}});
        ASSERT_TRUE(fit.ok);
        EXPECT_NEAR(fit.mb / c.mb, 1, 1e-6) << c.gsi << " " << c.d;
        EXPECT_NEAR(fit.s / c.s, 1, 1e-6) << c.gsi << " " << c.d;
        EXPECT_NEAR(fit.a, c.a, 1e-7) << c.gsi << " " << c.d;
        EXPECT_NEAR(fit.ucsMass, 100 * std::pow(fit.s, fit.a), 1e-9);
        EXPECT_NEAR(fit.tensile, -fit.s * 100 / fit.mb, 1e-9);
    }
}

// c′ and φ′ stand for the straight line σ1 = A + K·σ3 that fits the Hoek–Brown curve best
// over σt ≤ σ3 ≤ σ3max. The test fits that line itself: the integrals of 1, σ3, σ3², σ1 and
// σ3·σ1 over the range by Simpson's rule (on σ3 = σt + L·t², which smooths the root at σt),
// then c = A·(1 − sin φ) ÷ (2·cos φ) with sin φ = (K − 1) ÷ (K + 1). For intact rock with
// σ3max = 25 MPa this gives c′ = 20.16779 MPa and φ′ = 42.94803° (degrees with π = 3.141593).
TEST(HoekBrownFit, EquivalentCohesionAndFrictionAreTheBestLineOverTheRange) {
    const struct {
        double gsi, d;
        std::optional<double> sigma3Max;
    } cases[] = {{100, 0, {}}, {50, 0, {}}, {60, 0.5, 40.0}, {100, 0, 5.0}};
    for (const auto& c : cases) {
        const HoekBrownFit fit =
            envelope::FitHoekBrown(IntactSeries(), RockMass{c.gsi, c.d, c.sigma3Max});
        ASSERT_TRUE(fit.ok);
        const auto mass = envelope::MassCriterion(fit);
        const double low = fit.tensile, length = fit.sigma3Max - fit.tensile;
        constexpr int kSteps = 4000;
        double sums[5] = {};
        for (int i = 0; i <= kSteps; ++i) {
            const double t = static_cast<double>(i) / kSteps;
            const double weight = (i == 0 || i == kSteps) ? 1 : (i % 2 ? 4 : 2);
            const double x = low + length * t * t;
            const double y = mass.Sigma1(x);
            const double dx = 2 * length * t;  // dσ3 = 2·L·t dt
            const double terms[5] = {1, x, x * x, y, x * y};
            for (int k = 0; k < 5; ++k) sums[k] += weight * terms[k] * dx;
        }
        const double slope =
            (sums[0] * sums[4] - sums[1] * sums[3]) / (sums[0] * sums[2] - sums[1] * sums[1]);
        const double intercept = (sums[3] - slope * sums[1]) / sums[0];
        const double sinPhi = (slope - 1) / (slope + 1);
        const double cohesion = intercept * (1 - sinPhi) / (2 * std::cos(std::asin(sinPhi)));
        EXPECT_NEAR(fit.cohesion / cohesion, 1, 1e-6) << c.gsi;
        EXPECT_NEAR(fit.frictionAngle, std::asin(sinPhi) / kDegree, 1e-5) << c.gsi;
    }
    const HoekBrownFit intact = envelope::FitHoekBrown(IntactSeries(), RockMass{});
    EXPECT_NEAR(intact.cohesion, 20.16779, 1e-5);
    EXPECT_NEAR(intact.frictionAngle, 42.94803, 1e-5);
}

// A rock on the Coulomb line with c = 10 MPa and φ = 30°: k = (1 + sin φ) ÷ (1 − sin φ) = 3
// and a = 2·c·√k = 20·√3, so σ1 = 20·√3 + 3·σ3; the line cuts σ1 = 0 at σ3 = −20·√3 ÷ 3.
TEST(MohrCoulombFit, RecoversCohesionAndFrictionOfAnExactLine) {
    std::vector<StressPair> pairs;
    for (const double sigma3 : {0.0, 5.0, 10.0, 20.0}) {
        pairs.push_back({sigma3, 20 * std::sqrt(3.0) + 3 * sigma3});
    }
    const auto fit = envelope::FitMohrCoulomb(pairs);
    ASSERT_TRUE(fit.ok) << fit.message;
    EXPECT_NEAR(fit.slope, 3, 1e-12);
    EXPECT_NEAR(fit.intercept, 20 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(fit.r2, 1, 1e-12);
    EXPECT_NEAR(fit.cohesion, 10, 1e-12);
    // π/6 radians in the toolbox's degrees: 30 · π ÷ 3.141593 = 29.99999669°.
    EXPECT_NEAR(fit.frictionAngle, 29.99999669, 1e-8);
    EXPECT_NEAR(fit.tensionCutoff, -20 * std::sqrt(3.0) / 3, 1e-12);
    // Each test's Mohr circle touches the line τ = c + σn·tan φ: the distance from the centre
    // (σ1 + σ3)/2 to the line equals the radius (σ1 − σ3)/2.
    const double tangent = std::tan(fit.frictionAngle * kDegree);
    for (const StressPair& p : pairs) {
        const double centre = (p.sigma1 + p.sigma3) / 2, radius = (p.sigma1 - p.sigma3) / 2;
        EXPECT_NEAR((fit.cohesion + centre * tangent) / std::hypot(1.0, tangent), radius, 1e-9);
    }
}

// Scattered tests worked by hand: σ3 = 0, 0, 10, 30 and σ1 = 100, 100, 151.4213562, 230.
// x̄ = 10, Sxx = 600, Sxy = Σ(x − x̄)·y = −1000 − 1000 + 0 + 4600 = 2600, so k = 13/3 and
// a = ȳ − k·x̄ = 145.3553391 − 43.3333333 = 102.0220057; φ = asin(0.625) = 0.6751315 rad
// = 38.68218° (degrees with π = 3.141593),
// c = a ÷ (2·√(13/3)) = 102.0220057 ÷ 4.1633320 = 24.50489 MPa, and −a ÷ k = −23.54354 MPa.
TEST(MohrCoulombFit, ScatteredTestsWorkedByHand) {
    const std::vector<StressPair> pairs{{0, 100}, {0, 100}, {10, IntactSigma1(10)}, {30, 230}};
    const auto fit = envelope::FitMohrCoulomb(pairs);
    ASSERT_TRUE(fit.ok);
    EXPECT_NEAR(fit.slope, 13.0 / 3, 1e-12);
    EXPECT_NEAR(fit.intercept, 102.0220057, 1e-7);
    EXPECT_NEAR(fit.frictionAngle, 38.68218, 1e-5);
    EXPECT_NEAR(fit.cohesion, 24.50489, 1e-5);
    EXPECT_NEAR(fit.tensionCutoff, -23.54354, 1e-5);
}

TEST(EnvelopeFit, FailuresGiveTheirMessagesAndLeaveTheOtherFitStanding) {
    const struct {
        const char* name;
        std::vector<StressPair> pairs;
        bool mohrCoulomb, hoekBrown;
        const char* messages;
    } cases[] = {
        {"one test",
         {{10, 50}},
         false,
         false,
         "no fit: the envelopes need at least 2 tests with two different σ3"},
        {"one σ3",
         {{10, 50}, {10, 60}},
         false,
         false,
         "no fit: the envelopes need at least 2 tests with two different σ3"},
        // σ1 = 10 + 0.5·σ3: k = 0.5. (σ1 − σ3)² = 100, 25: slope −7.5 and intercept 100,
        // so σci = 10 and mi = −0.75.
        {"k below 1",
         {{0, 10}, {10, 15}},
         false,
         false,
         "slope k = 0.5 ≤ 1: no positive friction angle\nno Hoek–Brown fit: mi = -0.75 ≤ 0"},
        // σ1 = 2·σ3: k = 2, a = 0, so φ = asin(1/3) and c = 0. (σ1 − σ3)² = 100, 400: slope 30
        // and intercept 100 − 30·10 = −200.
        {"σci² below 0", {{10, 20}, {20, 40}}, true, false, "no Hoek–Brown fit: σci² = -200 ≤ 0"},
    };
    for (const auto& c : cases) {
        const EnvelopeFit fit = FitEnvelope(c.pairs, RockMass{});
        EXPECT_EQ(fit.mohrCoulomb.ok, c.mohrCoulomb) << c.name;
        EXPECT_EQ(fit.hoekBrown.ok, c.hoekBrown) << c.name;
        EXPECT_FALSE(fit.ok()) << c.name;
        EXPECT_EQ(fit.messages(), c.messages) << c.name;
    }
    const EnvelopeFit stands = FitEnvelope(cases[3].pairs, RockMass{});
    EXPECT_NEAR(stands.mohrCoulomb.frictionAngle, std::asin(1.0 / 3) / kDegree, 1e-10);
    EXPECT_NEAR(stands.mohrCoulomb.cohesion, 0, 1e-12);
}

// The printed lines: every name in its order, %.6g, and empty texts for what a failed fit
// does not give; the window shows cohesions and friction angles as the cfai tool does.
TEST(EnvelopeFit, ResultTextsInOrderWithEmptyFieldsOfAFailedFit) {
    const std::vector<StressPair> pairs{{10, 20}, {20, 40}};
    const EnvelopeFit fit = FitEnvelope(pairs, RockMass{});
    const auto cli = envelope::ResultTexts(fit, envelope::TextStyle::Cli);
    const std::vector<std::pair<std::string, std::string>> expected{{"tests", "2"},
                                                                    {"mc-intercept", "0"},
                                                                    {"mc-slope", "2"},
                                                                    {"mc-r2", "1"},
                                                                    {"friction-angle", "19.4712"},
                                                                    {"cohesion", "0"},
                                                                    {"mc-tension-cutoff", "0"},
                                                                    {"hb-sigci", ""},
                                                                    {"hb-mi", ""},
                                                                    {"hb-r2", ""},
                                                                    {"hb-mb", ""},
                                                                    {"hb-s", ""},
                                                                    {"hb-a", ""},
                                                                    {"hb-ucs-mass", ""},
                                                                    {"hb-tensile", ""},
                                                                    {"hb-cohesion", ""},
                                                                    {"hb-friction-angle", ""},
                                                                    {"sigma3-max", ""},
                                                                    {"sigma-cm", ""},
                                                                    {"erm", ""},
                                                                    {"hb-sigci-low", ""},
                                                                    {"hb-sigci-high", ""},
                                                                    {"hb-mi-low", ""},
                                                                    {"hb-mi-high", ""},
                                                                    {"hb-sigci-se", ""},
                                                                    {"hb-mi-se", ""},
                                                                    {"ei", ""},
                                                                    {"ei-source", ""},
                                                                    {"hb-residuals", ""}};
    ASSERT_EQ(cli.size(), expected.size());
    for (std::size_t i = 0; i < cli.size(); ++i) {
        EXPECT_EQ(cli[i].name, expected[i].first);
        EXPECT_EQ(cli[i].text, expected[i].second) << cli[i].name;
    }
    const auto window = envelope::ResultTexts(fit, envelope::TextStyle::Window);
    EXPECT_EQ(window[4].text, "19.47");  // friction-angle, "####0.00"
    EXPECT_EQ(window[5].text, "0.00");   // cohesion
    EXPECT_EQ(window[2].text, "2");      // mc-slope stays %.6g
}

// Two tests on σci = 100, mi = 10 fit both envelopes, but leave the intervals undefined: "-",
// without a number, and the note says why.
TEST(EnvelopeFit, UndefinedIntervalsAreDashesWithTheirReason) {
    const std::vector<StressPair> pairs{{0, 100}, {10, IntactSigma1(10)}};
    const EnvelopeFit fit = FitEnvelope(pairs, RockMass{});
    ASSERT_TRUE(fit.ok());
    for (const auto& [name, text, number] : envelope::ResultTexts(fit, envelope::TextStyle::Cli)) {
        const std::string n = name;
        if (n.starts_with("hb-sigci-") || n.starts_with("hb-mi-")) {
            EXPECT_EQ(text, "-") << n;
            EXPECT_FALSE(number) << n;  // no value to stand for it in JSON
        } else if (n == "hb-residuals") {
            EXPECT_EQ(std::count(text.begin(), text.end(), ' '), 1) << text;  // one per test
        } else if (n == "ei-source") {
            EXPECT_EQ(text, "no Ei: Erm of GSI and D alone");
        }
    }
    for (const double r : fit.hoekBrown.residuals) EXPECT_NEAR(r, 0, 1e-10);
    EXPECT_EQ(fit.note(),
              "Both envelopes fitted to 2 tests.\nno intervals of σci and mi: 2 tests leave no "
              "degrees of freedom");
}

TEST(RockMass, FieldsAreReadAndRangesRefused) {
    const envelope::RockMassNames names;
    const struct {
        envelope::RockMassTexts texts;
        const char* error;  // empty: read
    } cases[] = {
        {{"100", "0", ""}, ""},
        {{"10", "1", " 30 "}, ""},
        {{"9.99", "0", ""}, "GSI: \"9.99\" must be from 10 to 100"},
        {{"101", "0", ""}, "GSI: \"101\" must be from 10 to 100"},
        {{"50", "-0.1", ""}, "D: \"-0.1\" must be from 0 to 1"},
        {{"50", "1.5", ""}, "D: \"1.5\" must be from 0 to 1"},
        {{"50", "0", "0"}, "σ3max: \"0\" must be greater than 0"},
        {{"50", "0", "-5"}, "σ3max: \"-5\" must be greater than 0"},
        {{"", "0", ""}, "GSI is empty"},
        {{"50", "x", ""}, "D: \"x\" is not a number"},
    };
    for (const auto& c : cases) {
        const auto rock = envelope::ReadRockMass(c.texts, names);
        EXPECT_EQ(rock.error(), c.error);
    }
    const auto read = envelope::ReadRockMass({"10", "1", " 30 "}, names);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gsi, 10);
    EXPECT_EQ(read->disturbance, 1);
    EXPECT_EQ(read->sigma3Max, 30);
}
