/*
 * Computes what the rma report shows. From the pairs' centred moments it derives r, the RMA line,
 * the OLS line, r's t test and the slope's F-based interval. A test of the slope against B0 comes
 * from the correlation of y − B0·x with y + B0·x. Each value that cannot be computed stays empty,
 * and its reason is added to the message, joined with "; ". RmaReportLines then lays the values
 * out as named lines in a fixed order.
 */
#include "regression/rma_report.h"

#include <algorithm>
#include <cmath>

#include "numtext/centred_moments.h"
#include "regression/distributions.h"

namespace regression {

namespace {

using Moments = numtext::CentredMoments;

// The test moments can overflow when B0·x is very large; this catches that before any correlation
// is taken from them.
bool Finite(const Moments& m) {
    return std::isfinite(m.sxx) && std::isfinite(m.syy) && std::isfinite(m.sxy);
}

// Pairs(0) gives "no pairs are used", Pairs(1) "only 1 pair is used", Pairs(2) "only 2 pairs are
// used".
std::string Pairs(std::size_t n) {
    if (n == 0) return "no pairs are used";
    return "only " + std::to_string(n) + (n == 1 ? " pair is used" : " pairs are used");
}

}  // namespace

RmaStatistics ComputeRmaStatistics(const UsedPairs& pairs, const RmaInput& input,
                                   const RmaReportOptions& options) {
    RmaStatistics s;
    s.n = pairs.x.size();
    s.x = PlottedValues(pairs.x, input.logX);
    s.y = PlottedValues(pairs.y, input.logY);
    s.testSlope = options.testSlope;
    const double n = static_cast<double>(s.n);
    std::vector<std::string> why;
    if (s.n < 2) {
        why.push_back(Pairs(s.n) + ": r and both lines need at least 2, the tests at least 3");
    } else if (s.n == 2) {
        why.push_back(Pairs(s.n) + ": r-p, the slope interval and the slope test need at least 3");
    }

    // With no pairs, the moments stay zero-initialised and CentredMomentsOf is never called on
    // empty vectors.
    const Moments m = s.n > 0 ? numtext::CentredMomentsOf(s.x, s.y) : Moments{};
    if (s.n >= 2) {
        if (m.sxx == 0)
            why.push_back("all used x values are equal: r and both slopes are undefined");
        if (m.syy == 0)
            why.push_back("all used y values are equal: r and the RMA line are undefined");
    }
    s.r = Correlation(m);
    if (s.r) {
        s.r2 = *s.r * *s.r;
        // The magnitude comes from s_y ÷ s_x and the sign from r: for syy = 9, sxx = 4 and r =
        // −0.8, the slope is −1.5. r = 0 gives the positive sign.
        s.slope = (*s.r < 0 ? -1 : 1) * std::sqrt(m.syy / m.sxx);
        s.intercept = m.meanY - *s.slope * m.meanX;
    }
    // The OLS line needs only varying x, so constant y still gives slope 0 even though r is empty.
    if (s.n >= 2 && m.sxx > 0) {
        s.olsSlope = m.sxy / m.sxx;
        s.olsIntercept = m.meanY - *s.olsSlope * m.meanX;
    }
    // n is a double, so n < 2 gives a negative dof (−2 for no pairs) instead of wrapping around;
    // each later use checks dof > 0.
    const double dof = n - 2;
    // With r = 0 the slope has no sign: neither its interval nor a test of it means anything.
    const bool signless = s.r && *s.r == 0;
    // The slope test compares magnitudes: it cannot test a B0 on the other side of zero.
    const bool oppositeSign = s.r && *s.r * options.testSlope < 0;
    if (s.r && dof > 0 && signless) {
        why.push_back("r is 0: the slope's sign is undefined, and so are its interval and test");
    } else if (s.r && dof > 0 && oppositeSign) {
        why.push_back(kOppositeSignMessage);
    }
    if (s.r && dof > 0) {
        if (std::fabs(*s.r) < 1) {
            // For n = 12 and r = 0.6: dof = 10, and t = 0.6·√10 ÷ 0.8 ≈ 2.37.
            s.rP = StudentTwoSidedP(*s.r * std::sqrt(dof) / std::sqrt(1 - *s.r2), dof);
        } else {
            why.push_back("the points lie on a straight line (|r| = 1): r-p is undefined");
        }
        if (const auto f = FisherQuantile(options.level, 1, dof); f && !signless) {
            // For F = 4.96, r² = 0.36 and dof = 10: q ≈ 0.317, so the bounds are about 0.585·b and
            // 1.711·b. Min and max put them in order also when b is negative.
            const double q = *f * (1 - *s.r2) / dof;
            const double one = *s.slope * (std::sqrt(q + 1) - std::sqrt(q));
            const double other = *s.slope * (std::sqrt(q + 1) + std::sqrt(q));
            s.slopeLow = std::min(one, other);
            s.slopeHigh = std::max(one, other);
        }
    }

    // The slope test: the residuals from a line of slope B0 against the values along it.
    std::vector<double> residuals;
    std::vector<double> along;
    for (std::size_t k = 0; k < s.n; ++k) {
        residuals.push_back(s.y[k] - s.testSlope * s.x[k]);
        along.push_back(s.y[k] + s.testSlope * s.x[k]);
    }
    const Moments test = s.n > 0 ? numtext::CentredMomentsOf(residuals, along) : Moments{};
    const bool testable = !signless && !oppositeSign;
    // With exactly 2 pairs testR can still be set, but dof is 0, so no F or p follows from it.
    if (s.n >= 2 && Finite(test) && testable) s.testR = Correlation(test);
    if (dof > 0 && testable) {
        if (!Finite(test)) {
            why.push_back("B0*x is too large for double precision: the slope test is undefined");
        } else if (!s.testR) {
            why.push_back("y - B0*x or y + B0*x does not vary: the slope test is undefined");
        } else if (std::fabs(*s.testR) == 1) {
            why.push_back(
                "y - B0*x and y + B0*x are perfectly correlated: the slope test is undefined");
        } else {
            // For testR = 0.5 and dof = 10: F = 10·0.25 ÷ 0.75 ≈ 3.33.
            s.testF = dof * *s.testR * *s.testR / (1 - *s.testR * *s.testR);
            s.testP = FisherUpperTail(*s.testF, 1, dof);
        }
    }
    for (const std::string& reason : why) {
        if (!s.message.empty()) s.message += "; ";
        s.message += reason;
    }
    return s;
}

ReportLines RmaReportLines(const RmaStatistics& s) {
    return {
        NumberLine("n", static_cast<double>(s.n)),
        NumberLine("r", s.r),
        NumberLine("r2", s.r2),
        NumberLine("r-p", s.rP),
        NumberLine("slope", s.slope),
        NumberLine("intercept", s.intercept),
        NumberLine("slope-low", s.slopeLow),
        NumberLine("slope-high", s.slopeHigh),
        NumberLine("ols-slope", s.olsSlope),
        NumberLine("ols-intercept", s.olsIntercept),
        NumberLine("slope-test-value", s.testSlope),
        NumberLine("slope-test-r", s.testR),
        NumberLine("slope-test-f", s.testF),
        NumberLine("slope-test-p", s.testP),
        {"message", s.message, std::nullopt},
    };
}

}  // namespace regression
