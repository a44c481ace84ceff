// The rock mass beyond mb, s and a: its global strength σcm, its deformation modulus Erm and
// the σ3max of an application, each worked by hand from the published formulas for the rock
// σci = 100 MPa, mi = 10; and how the inputs are read.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "envelope/envelope_fit.h"

using envelope::Application;
using envelope::HoekBrownFit;
using envelope::RockMass;
using envelope::StressPair;

namespace {

std::vector<StressPair> IntactSeries() {
    std::vector<StressPair> pairs;
    for (const double sigma3 : {0.0, 5.0, 10.0, 20.0, 40.0}) {
        pairs.push_back({sigma3, sigma3 + 100 * std::sqrt(0.1 * sigma3 + 1)});
    }
    return pairs;
}

}  // namespace

// mb, s and a as worked in the fit's tests; then
//   σcm = 100·(mb + 4s − a(mb − 8s))·(mb/4 + s)^(a−1) ÷ (2(1 + a)(2 + a)):
//   GSI 50, D 0:   100·0.8598771·1.529880 ÷ 7.545934 = 17.43335 MPa
//   GSI 50, D 0.7: 100·0.3225779·2.466474 ÷ 7.545934 = 10.54383 MPa
//   GSI 10, D 1:   100·0.006698122·9.831533 ÷ 8.197431 = 0.8033347 MPa
// Erm without Ei, 100000·(1 − D/2) ÷ (1 + e^((75 + 25D − GSI)/11)):
//   GSI 50, D 0:   100000 ÷ (1 + e^2.272727 = 9.705835) = 9340.700 MPa
//   GSI 50, D 0.7: 65000 ÷ (1 + e^3.863636 = 47.63827) = 1336.396 MPa
//   GSI 10, D 1:   50000 ÷ (1 + e^8.181818 = 3575.349) = 13.98074 MPa
// and with Ei = 50 GPa, 50000·(0.02 + (1 − D/2) ÷ (1 + e^((60 + 15D − GSI)/11))):
//   GSI 50, D 0:   50000·(0.02 + 1 ÷ (1 + e^0.9090909 = 2.482065)) = 15359.30 MPa
//   GSI 50, D 0.7: 50000·(0.02 + 0.65 ÷ (1 + e^1.863636 = 6.447138)) = 5364.092 MPa
//   GSI 10, D 1:   50000·(0.02 + 0.5 ÷ (1 + e^5.909091 = 368.3711)) = 1067.683 MPa
TEST(RockMassStrength, GlobalStrengthAndModulusWorkedByHand) {
    const struct {
        double gsi, d, sigmaCm, ermAlone, ermWithEi;
    } cases[] = {
        {50, 0, 17.43335, 9340.700, 15359.30},
        {50, 0.7, 10.54383, 1336.396, 5364.092},
        {10, 1, 0.8033347, 13.98074, 1067.683},
    };
    for (const auto& c : cases) {
        RockMass rock{c.gsi, c.d, {}};
        const HoekBrownFit alone = envelope::FitHoekBrown(IntactSeries(), rock);
        ASSERT_TRUE(alone.ok) << alone.message;
        EXPECT_NEAR(alone.sigmaCm / c.sigmaCm, 1, 1e-6) << c.gsi << " " << c.d;
        EXPECT_NEAR(alone.erm / c.ermAlone, 1, 1e-6) << c.gsi << " " << c.d;
        EXPECT_FALSE(alone.intactModulus);
        rock.intactModulus = 50000;
        const HoekBrownFit withEi = envelope::FitHoekBrown(IntactSeries(), rock);
        EXPECT_NEAR(withEi.erm / c.ermWithEi, 1, 1e-6) << c.gsi << " " << c.d;
        // MR = 500 on σci = 100 MPa is the same Ei.
        rock.intactModulus.reset();
        rock.modulusRatio = 500;
        const HoekBrownFit fromRatio = envelope::FitHoekBrown(IntactSeries(), rock);
        EXPECT_NEAR(fromRatio.erm / c.ermWithEi, 1, 1e-6) << c.gsi << " " << c.d;
        EXPECT_EQ(fromRatio.intactModulusSource, "MR × σci, MR = 500");
    }
}

// GSI 50, D 0: σcm = 17.43335 MPa. A tunnel at 500 m in rock of 27 kN/m³ has γH = 13.5 MPa, so
// σ3max = 0.47·17.43335·(17.43335 ÷ 13.5)^−0.94 = 0.47·17.43335·0.7863498 = 6.443094 MPa; a
// slope of 500 m gives 0.72·17.43335·1.291359^−0.91 = 9.946276 MPa; in general σci ÷ 4 = 25; a
// typed σ3max stands. c′ and φ′ follow the σ3max: a larger one gives a larger c′, a smaller φ′.
TEST(RockMassStrength, Sigma3MaxOfTheApplication) {
    const struct {
        Application application;
        std::optional<double> typed;
        double sigma3Max;
    } cases[] = {
        {Application::Tunnel, {}, 6.443094},
        {Application::Slope, {}, 9.946276},
        {Application::General, {}, 25},
        {Application::General, 12.0, 12},
    };
    double previousTop = 0, previousCohesion = 0, previousFriction = 90;
    for (const auto& c : cases) {
        RockMass rock{50, 0, c.typed};
        rock.application = c.application;
        rock.height = 500;
        const HoekBrownFit fit = envelope::FitHoekBrown(IntactSeries(), rock);
        ASSERT_TRUE(fit.ok);
        EXPECT_NEAR(fit.sigma3Max, c.sigma3Max, 1e-6) << envelope::ApplicationName(c.application);
        if (fit.sigma3Max > previousTop) {
            EXPECT_GT(fit.cohesion, previousCohesion);
            EXPECT_LT(fit.frictionAngle, previousFriction);
            previousTop = fit.sigma3Max;
            previousCohesion = fit.cohesion;
            previousFriction = fit.frictionAngle;
        }
    }
}

TEST(RockMassStrength, MeanModulusOfTheTestsUnlessEiOrMrIsGiven) {
    const double moduli[] = {40, 50, 66};  // GPa, mean 52
    RockMass rock;
    envelope::TakeMeanModulus(rock, moduli);
    EXPECT_EQ(rock.intactModulus, 52000);
    EXPECT_EQ(rock.modulusTests, 3u);
    const HoekBrownFit fit = envelope::FitHoekBrown(IntactSeries(), rock);
    EXPECT_EQ(fit.intactModulusSource, "mean E of 3 uniaxial tests");

    RockMass typed;
    typed.intactModulus = 30000;
    envelope::TakeMeanModulus(typed, moduli);
    EXPECT_EQ(typed.intactModulus, 30000);
    RockMass ratio;
    ratio.modulusRatio = 400;
    envelope::TakeMeanModulus(ratio, moduli);
    EXPECT_FALSE(ratio.intactModulus);
}

TEST(RockMassStrength, ApplicationInputsAreReadAndRefused) {
    using envelope::RockMassTexts;
    const envelope::RockMassNames names;
    const auto general = Application::General, tunnel = Application::Tunnel;
    const struct {
        RockMassTexts texts;
        const char* error;  // empty: read
    } cases[] = {
        {{"50", "0", "", tunnel, "500", "27", "", ""}, ""},
        {{"50", "0", "", general, "", "", "45", ""}, ""},
        {{"50", "0", "", general, "", "", "", "300"}, ""},
        {{"50", "0", "", tunnel, "", "27", "", ""}, "H is empty"},
        {{"50", "0", "", tunnel, "-5", "27", "", ""}, "H: \"-5\" must be greater than 0"},
        {{"50", "0", "", Application::Slope, "20", "0", "", ""}, "γ: \"0\" must be greater than 0"},
        {{"50", "0", "30", tunnel, "500", "27", "", ""},
         "σ3max: \"30\" is typed, but the tunnel sets σ3max"},
        {{"50", "0", "", general, "", "", "0", ""}, "Ei: \"0\" must be greater than 0"},
        {{"50", "0", "", general, "", "", "45", "300"},
         "MR: \"300\" is typed as well as Ei: Erm takes one of them"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(envelope::ReadRockMass(c.texts, names).error(), c.error) << c.texts.height;
    }
    const auto tunnelRock = envelope::ReadRockMass(cases[0].texts, names);
    EXPECT_EQ(tunnelRock->height, 500);
    EXPECT_EQ(tunnelRock->unitWeight, 27);
    EXPECT_EQ(envelope::ReadRockMass(cases[1].texts, names)->intactModulus, 45000);  // GPa → MPa
}
