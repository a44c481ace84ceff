#include "numtext/rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "numtext/field_reading.h"

namespace numtext {
namespace {

// Halves go to the even neighbour; everything else to the nearest whole number.
constexpr struct {
    double value, rounded;
} kCases[] = {
    {2.5, 2},
    {3.5, 4},
    {-2.5, -2},
    {-3.5, -4},
    {0.5, 0},
    {1.5, 2},
    {2.4, 2},
    {2.6, 3},
    {-2.6, -3},
    {0, 0},
    {4503599627370495.5, 4503599627370496},
    {1e300, 1e300},
};

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbour) {
    for (const auto& c : kCases) EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
    EXPECT_TRUE(std::isnan(RoundHalfToEven(std::numeric_limits<double>::quiet_NaN())));
}

// std::lrint and std::nearbyint round as the floating-point rounding mode says; a column
// number or a values-per-line count must not change when some library leaves the mode set
// upwards or towards zero.
TEST(RoundHalfToEven, TheRoundingModePlaysNoPart) {
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const auto& c : kCases) EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
        EXPECT_EQ(*TextToInteger("2.5", "n"), 2);
        EXPECT_EQ(*TextToInteger("-3.5", "n"), -4);
    }
    std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace numtext
