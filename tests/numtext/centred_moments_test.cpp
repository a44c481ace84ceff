#include "numtext/centred_moments.h"

#include <gtest/gtest.h>

#include <vector>

namespace numtext {
namespace {

// x = 1, 2, 3 and y = 2, 4, 7 by hand: x̄ = 2, ȳ = 13/3; the centred values are −1, 0, 1 and
// −7/3, −1/3, 8/3, so Sxx = 2, Syy = (49 + 1 + 64)/9 = 114/9 and Sxy = 7/3 + 0 + 8/3 = 5.
TEST(CentredMoments, MeansAndSumsAboutThem) {
    const std::vector<double> x{1, 2, 3};
    const std::vector<double> y{2, 4, 7};
    const CentredMoments m = CentredMomentsOf(x, y);
    EXPECT_DOUBLE_EQ(m.meanX, 2);
    EXPECT_DOUBLE_EQ(m.meanY, 13.0 / 3);
    EXPECT_DOUBLE_EQ(m.sxx, 2);
    EXPECT_DOUBLE_EQ(m.syy, 114.0 / 9);
    EXPECT_DOUBLE_EQ(m.sxy, 5);
}

// The same spread far from zero: Σx² − n·x̄² would lose every digit of Sxx = 2 at 1e9, the
// centred sums keep it exactly.
TEST(CentredMoments, LargeOffsetsDoNotCancel) {
    const std::vector<double> x{1e9 + 1, 1e9 + 2, 1e9 + 3};
    const std::vector<double> y{-1e9 - 1, -1e9 - 2, -1e9 - 3};
    const CentredMoments m = CentredMomentsOf(x, y);
    EXPECT_EQ(m.sxx, 2);
    EXPECT_EQ(m.syy, 2);
    EXPECT_EQ(m.sxy, -2);
}

}  // namespace
}  // namespace numtext
