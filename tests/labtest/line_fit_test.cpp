// The straight-line fits of the reductions: a zero slope and equal abscissae give messages.

#include "labtest/line_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LineFit, ZeroSlopeAndEqualAbscissaeAreMessagesNotNumbers) {
    // x = 0, 4, 0 against 1, 2, 3: the slope is exactly zero in either precision.
    const std::vector<double> stress = {1, 2, 3};
    const std::vector<double> xDouble = {0, 4, 0};
    const std::vector<float> xSingle = {0, 4, 0};
    for (const auto& fit : {labtest::FitSlope(xDouble, stress, 7, 9, "radial strain", "no ν"),
                            labtest::FitSlope(xSingle, stress, 7, 9, "radial strain", "no ν")}) {
        ASSERT_FALSE(fit);
        EXPECT_EQ(fit.error(),
                  "The slope of the stress against the radial strain over records 7 to 9 is "
                  "zero: no ν.");
    }
    const std::vector<float> equal = {0.05f, 0.05f, 0.05f, 0.05f};
    const std::vector<double> four = {1, 2, 3, 4};
    EXPECT_FALSE(labtest::FitSlope(equal, four, 1, 4, "axial strain", "-"));
    const std::vector<double> zeros = {0, 0, 0};
    const auto singular = labtest::FitSlope(zeros, stress, 1, 3, "axial strain", "-");
    ASSERT_FALSE(singular);
    EXPECT_EQ(singular.error(),
              "Can't fit the stress against the axial strain over records 1 to 3: the strain "
              "does not change there.");
}

}  // namespace
