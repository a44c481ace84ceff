// Plane stress: principal stresses and turned components as the window shows them.

#include "stress/plane_stress.h"

#include <gtest/gtest.h>

#include "numtext/number_format.h"

namespace {

// Rounds to two decimals and keeps the sign of a tiny negative value, so −0.001 reads "-0.00", as
// the last principal case expects.
std::string Shown(double value) { return numtext::FormatNumber(value, "####0.00"); }

struct PrincipalCase {
    double sigx, sigy, tauxy;
    const char* sig1;
    const char* sig2;
    const char* alpha;
};

// Columns are sigx, sigy, tauxy and then the expected texts. In the first row the centre is (10 +
// 20) / 2 = 15 and the radius is √(5² + 5²) = 7.071, which gives 22.07 and 7.93.
const PrincipalCase kPrincipalCases[] = {
    {10, 20, 5, "22.07", "7.93", "67.50"},
    {30, 10, 10, "34.14", "5.86", "22.50"},
    {10, 10, 5, "15.00", "5.00", "45.00"},
    {10, 10, -5, "15.00", "5.00", "-45.00"},
    {10, 10, 0, "10.00", "10.00", "0.00"},
    {10, 20, 0, "20.00", "10.00", "90.00"},  // 90 stays 90, not -90
    {-0.001, 0.001, 0, "0.00", "-0.00", "90.00"},
};

TEST(PlaneStress, PrincipalStresses) {
    for (const PrincipalCase& c : kPrincipalCases) {
        const auto result = stress::PlanePrincipalStresses({c.sigx, c.sigy, c.tauxy});
        SCOPED_TRACE(testing::Message() << c.sigx << " " << c.sigy << " " << c.tauxy);
        EXPECT_EQ(Shown(result.sig1), c.sig1);
        EXPECT_EQ(Shown(result.sig2), c.sig2);
        EXPECT_EQ(Shown(result.alpha), c.alpha);
        // This ordering is checked on the unrounded values, so it also holds where the texts would
        // round alike.
        EXPECT_GE(result.sig1, result.sig2);
    }
}

struct TurnCase {
    double sigx, sigy, tauxy, alpha;
    const char* sigxTurned;
    const char* sigyTurned;
    const char* tauxyTurned;
};

// A turn by 90 degrees swaps sigx and sigy and flips the sign of tauxy. A turn by 0 gives the
// input back.
const TurnCase kTurnCases[] = {
    {10, 20, 5, 30, "16.83", "13.17", "6.83"},
    {30, 10, 10, 90, "10.00", "30.00", "-10.00"},
    {10, 20, 5, 0, "10.00", "20.00", "5.00"},
};

TEST(PlaneStress, TurnedComponents) {
    for (const TurnCase& c : kTurnCases) {
        const auto turned = stress::RotatePlaneStress({c.sigx, c.sigy, c.tauxy}, c.alpha);
        SCOPED_TRACE(testing::Message() << "Alpha " << c.alpha);
        EXPECT_EQ(Shown(turned.sigx), c.sigxTurned);
        EXPECT_EQ(Shown(turned.sigy), c.sigyTurned);
        EXPECT_EQ(Shown(turned.tauxy), c.tauxyTurned);
    }
}

// Formatting the raw value is not enough here, so equality is checked on the double itself while
// the closeness check bounds the drift at 1e-4.
TEST(PlaneStress, TurnUsesTheSixDecimalPi) {
    // With π = 3.141593 a turn by 90 degrees is not exact in the sixth digit.
    const auto turned = stress::RotatePlaneStress({30, 10, 10}, 90);
    // Six-digit π leaves a small error, so exact equality to 10 must fail and the near check must
    // pass.
    EXPECT_NE(turned.sigx, 10.0);
    EXPECT_NEAR(turned.sigx, 10.0, 1e-4);
}

}  // namespace
