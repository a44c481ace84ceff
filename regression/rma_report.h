#pragma once
// What a report of a reduced-major-axis fit adds to a, b and r: the test of r, the slope's
// confidence interval, the ordinary least-squares line for comparison, and a test of the slope
// against a given value. Everything is computed in double precision on the values as plotted:
// log10 of a column whose Log is ticked.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "regression/reduced_major_axis.h"
#include "regression/report_lines.h"

namespace regression {

inline constexpr const char* kOppositeSignMessage =
    "B0 has the opposite sign to r: the slope's sign is tested by r's own test";

struct RmaReportOptions {
    double level = 0.95;     // of the slope interval, 0 < L < 1
    double testSlope = 1.0;  // B0, the slope that the slope test holds the data against
};

// Every optional is empty where the value would divide by zero or is not finite; `message`
// says why, and is empty when every value is there.
struct RmaStatistics {
    std::size_t n = 0;
    std::vector<double> x;  // the pairs used, as plotted
    std::vector<double> y;
    std::optional<double> r;   // Pearson's r
    std::optional<double> r2;  // r²
    std::optional<double> rP;  // two-sided p of r = 0: t = r·√(n − 2) ÷ √(1 − r²), n − 2 dof
    std::optional<double> slope;      // b = sign(r)·s_y ÷ s_x; r = 0 counts as positive
    std::optional<double> intercept;  // ȳ − b·x̄
    // With Q = F(L; 1, n − 2)·(1 − r²) ÷ (n − 2): b·(√(Q + 1) ∓ √Q), low ≤ high.
    std::optional<double> slopeLow;
    std::optional<double> slopeHigh;
    std::optional<double> olsSlope;  // of y on x
    std::optional<double> olsIntercept;
    double testSlope = 1.0;
    // The slope test (Warton et al. 2006) compares |b| with |B0|: none when B0 has the sign
    // opposite to r's, or r is 0 (then the slope interval is none too).
    std::optional<double> testR;  // correlation of y − B0·x with y + B0·x
    std::optional<double> testF;  // (n − 2)·r² ÷ (1 − r²)
    std::optional<double> testP;  // upper tail of F(1, n − 2)
    std::string message;
};

RmaStatistics ComputeRmaStatistics(const UsedPairs& pairs, const RmaInput& input,
                                   const RmaReportOptions& options);

// n, r, r2, r-p, slope, intercept, slope-low, slope-high, ols-slope, ols-intercept,
// slope-test-value, slope-test-r, slope-test-f, slope-test-p, message.
ReportLines RmaReportLines(const RmaStatistics& statistics);

}  // namespace regression
