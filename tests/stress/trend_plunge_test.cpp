// Trend and plunge of a principal axis's lower-hemisphere end, against hand values and
// against the tool's own phai and theta of the published worked state.

#include "stress/trend_plunge.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "stress/sig3_texts.h"

namespace {

struct AxisCase {
    const char* name;
    std::array<double, 3> axis;  // E, N, up; either end, any length
    double trend, plunge;
};

// By hand: the lower end is the one with a downward (negative) V component; its trend is the
// bearing of its horizontal part, clockwise from N, and its plunge the angle below horizontal.
const AxisCase kAxes[] = {
    {"along E", {1, 0, 0}, 90, 0},  // horizontal: of the ends at 90 and 270, the one below 180
    {"along W", {-1, 0, 0}, 90, 0},
    {"along N", {0, 1, 0}, 0, 0},
    {"along S", {0, -1, 0}, 0, 0},
    {"vertical up", {0, 0, 1}, 0, 90},
    {"vertical down", {0, 0, -2}, 0, 90},
    // Upward end towards NE: the lower end (−1, −1, −1) points SW, 225, down by
    // asin(1/√3) = 35.26439°.
    {"oblique, upward end given", {1, 1, 1}, 225, 35.264389682754654},
    // Already the lower end: E and S alike, so SE, 135, down by 45°.
    {"oblique, lower end given", {0.5, -0.5, -std::sqrt(0.5)}, 135, 45},
    {"horizontal NW-SE", {-1, 1, 0}, 135, 0},
    // A V component at or below the axis threshold is none: still the end below 180 …
    {"horizontal within the threshold", {1, 0, 1e-7}, 90, 0},
    // … and above it, the lower end is the W one: trend 270, plunge atan(1e-3) = 0.0572958°.
    {"a hair above horizontal", {1, 0, 1e-3}, 270, 0.057295760414500616},
};

TEST(TrendPlunge, AxesByHand) {
    for (const AxisCase& c : kAxes) {
        SCOPED_TRACE(c.name);
        const stress::TrendPlunge angles = stress::LowerHemisphereTrendPlunge(c.axis);
        EXPECT_NEAR(angles.trend, c.trend, 1e-9);
        EXPECT_NEAR(angles.plunge, c.plunge, 1e-9);
    }
}

// The worked state 10, 5, 3, 2, 1, 0.5 shows s1 at phai 20.05, theta 84.04; s2 at 112.70,
// 66.07; s3 at 276.96, 24.75. phai is the upward end's angle from E towards N, so its bearing
// from N is 90 − phai and the lower end's 270 − phai; theta runs from the vertical, so the
// plunge is 90 − theta. Hence trends 249.95, 157.30, 353.04 and plunges 5.96, 23.93, 65.25,
// each within the rounding of the two shown decimals.
TEST(TrendPlunge, AgreesWithPhaiAndThetaOfTheWorkedState) {
    const auto result = stress::PrincipalStresses3D({10, 5, 3, 2, 1, 0.5});
    ASSERT_TRUE(result) << result.error();
    const struct {
        const stress::PrincipalStress* axis;
        double trend, plunge;
    } expected[] = {
        {&result->s1, 249.95, 5.96}, {&result->s2, 157.30, 23.93}, {&result->s3, 353.04, 65.25}};
    for (const auto& e : expected) {
        const stress::TrendPlunge angles = stress::LowerHemisphereTrendPlunge(e.axis->axis);
        EXPECT_NEAR(angles.trend, e.trend, 0.011);
        EXPECT_NEAR(angles.plunge, e.plunge, 0.011);
    }
}

// Only sigV = 10: s1 vertical, s2 along N, s3 along E, each as its window field shows it.
TEST(TrendPlunge, TextsOfEachAxisInOrder) {
    const auto result = stress::PrincipalStresses3D({0, 0, 10, 0, 0, 0});
    ASSERT_TRUE(result) << result.error();
    std::vector<std::string> shown;
    for (const stress::NamedText& text : stress::Sig3GeologicalTexts(*result)) {
        shown.push_back(text.name + "=" + text.text);
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"s1-trend=0.00", "s1-plunge=90.00", "s2-trend=0.00",
                                        "s2-plunge=0.00", "s3-trend=90.00", "s3-plunge=0.00"}));
}

}  // namespace
