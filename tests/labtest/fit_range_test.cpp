// The fit range: 0 < from < to < 100, else a message naming both fields.

#include "labtest/fit_range.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each case tests one side of 0 < from < to < 100. Zero and 100 themselves are refused, as are
// equal ends, reversed ends and NaN at either end, because every comparison with NaN is false.
TEST(FitRange, OnlyARangeInsideZeroToHundredIsTaken) {
    const struct {
        double from, to;
        bool ok;
    } cases[] = {
        {40, 60, true},   {30, 70, true},   {0.5, 99.5, true}, {0, 60, false},
        {-10, 60, false}, {40, 40, false},  {60, 40, false},   {40, 100, false},
        {40, 120, false}, {NAN, 60, false}, {40, NAN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(labtest::CheckFitRange({c.from, c.to}).ok(), c.ok) << c.from << " " << c.to;
    }
    EXPECT_EQ(labtest::CheckFitRange({60, 40}).error(),
              "Fit from 60 and to 40: the fit range needs 0 < Fit from < to < 100 (% of the "
              "peak).");
    // A default range prints as 40 % and 60 %, so those are the default ends of the fit.
    EXPECT_EQ(labtest::FitRangeText({}), "40 % and 60 %");
}

}  // namespace
