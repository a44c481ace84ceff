// The intact fit's two methods and their intervals: a small series worked by hand for the
// linear method, the nonlinear method against the condition that defines it (no change of
// σci or mi lowers the sum of squared residuals in σ1), and how the intervals of both
// methods behave with the noise.

#include "envelope/intact_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "envelope/envelope_fit.h"

using envelope::FitIntact;
using envelope::FitMethod;
using envelope::IntactFit;
using envelope::StressPair;

namespace {

// σ1 of intact rock with σci = 100 MPa and mi = 10: σ1 = σ3 + 100·√(0.1·σ3 + 1).
double IntactSigma1(double sigma3) { return sigma3 + 100 * std::sqrt(0.1 * sigma3 + 1); }

// Seven tests on that rock with σ1 moved by `scale` times a fixed pattern of errors.
std::vector<StressPair> NoisySeries(double scale) {
    const double sigma3s[] = {0, 5, 10, 15, 20, 30, 40};
    const double errors[] = {0.8, -1.1, 0.3, 1.2, -0.9, -0.4, 0.6};
    std::vector<StressPair> pairs;
    for (int i = 0; i < 7; ++i) {
        pairs.push_back({sigma3s[i], IntactSigma1(sigma3s[i]) + scale * errors[i]});
    }
    return pairs;
}

double SumOfSquares(const std::vector<StressPair>& pairs, double sigci, double mi) {
    double sum = 0;
    for (const StressPair& p : pairs) {
        const double r = p.sigma1 - p.sigma3 - std::sqrt(sigci * sigci + mi * sigci * p.sigma3);
        sum += r * r;
    }
    return sum;
}

}  // namespace

// σ3 = 0, 10, 20 with (σ1 − σ3)² = 10600, 18800, 30600: the line 10000 + 1000·σ3 plus the
// errors 600·(1, −2, 1), which are orthogonal to 1 and to σ3, so the line is exactly
// A = 10000, B = 1000 (σci = 100, mi = 10) and the residual sum is 6·600² = 2.16e6 with one
// degree of freedom: s² = 2.16e6. With x̄ = 10, Sxx = 200:
//   var B = s²/Sxx = 10800, var A = s²·(1/3 + 100/200) = 1.8e6, cov = −x̄·s²/Sxx = −108000;
//   se σci = √var A ÷ (2·100) = 6.708204;
//   ∂mi/∂A = −B/(2·A·σci) = −0.0005, ∂mi/∂B = 1/σci = 0.01, so
//   var mi = 0.0005²·1.8e6 + 2·0.0005·0.01·108000 + 0.01²·10800 = 0.45 + 1.08 + 1.08 = 2.61,
//   se mi = 1.615549.
// Student's t of one degree of freedom is Cauchy's: t(0.975) = tan(0.475·π) = 12.70620, so
// σci lies in 100 ± 85.23581 and mi in 10 ± 20.52750. The residuals in σ1 are
// √10600 − 100 = 2.956301, √18800 − √20000 = −4.308264, √30600 − √30000 = 1.723476.
TEST(IntactFit, LinearIntervalsWorkedByHand) {
    const std::vector<StressPair> pairs{
        {0, std::sqrt(10600.0)}, {10, 10 + std::sqrt(18800.0)}, {20, 20 + std::sqrt(30600.0)}};
    const IntactFit fit = FitIntact(pairs, {FitMethod::Linear, 0.95});
    ASSERT_TRUE(fit.ok) << fit.message;
    EXPECT_NEAR(fit.sigci, 100, 1e-9);
    EXPECT_NEAR(fit.mi, 10, 1e-10);
    ASSERT_TRUE(fit.sigciUncertainty && fit.miUncertainty);
    EXPECT_NEAR(fit.sigciUncertainty->se, 6.708204, 1e-6);
    EXPECT_NEAR(fit.sigciUncertainty->low, 14.76419, 1e-5);
    EXPECT_NEAR(fit.sigciUncertainty->high, 185.23581, 1e-5);
    EXPECT_NEAR(fit.miUncertainty->se, 1.615549, 1e-6);
    EXPECT_NEAR(fit.miUncertainty->low, -10.52750, 1e-5);
    EXPECT_NEAR(fit.miUncertainty->high, 30.52750, 1e-5);
    ASSERT_EQ(fit.residuals.size(), 3u);
    EXPECT_NEAR(fit.residuals[0], 2.956301, 1e-6);
    EXPECT_NEAR(fit.residuals[1], -4.308264, 1e-6);
    EXPECT_NEAR(fit.residuals[2], 1.723476, 1e-6);
    EXPECT_TRUE(fit.uncertaintyNote.empty());
}

// On exact data both methods give the rock back, with residuals and standard errors of 0.
TEST(IntactFit, BothMethodsRecoverAnExactRock) {
    for (const FitMethod method : {FitMethod::Linear, FitMethod::Nonlinear}) {
        const IntactFit fit = FitIntact(NoisySeries(0), {method, 0.95});
        ASSERT_TRUE(fit.ok) << fit.message;
        EXPECT_NEAR(fit.sigci, 100, 1e-8);
        EXPECT_NEAR(fit.mi, 10, 1e-9);
        EXPECT_NEAR(fit.r2, 1, 1e-12);
        for (const double r : fit.residuals) EXPECT_NEAR(r, 0, 1e-9);
        ASSERT_TRUE(fit.sigciUncertainty);
        EXPECT_NEAR(fit.sigciUncertainty->se, 0, 1e-6);
    }
}

// The nonlinear fit is the least-squares fit in σ1: at its σci and mi the sum of squared
// residuals rises for a small step of either constant either way, and it lies below that of
// the linear fit's σci and mi.
TEST(IntactFit, NonlinearFitIsTheLeastSquaresFitInSigma1) {
    const std::vector<StressPair> pairs = NoisySeries(3);
    const IntactFit nonlinear = FitIntact(pairs, {FitMethod::Nonlinear, 0.95});
    const IntactFit linear = FitIntact(pairs, {FitMethod::Linear, 0.95});
    ASSERT_TRUE(nonlinear.ok && linear.ok) << nonlinear.message;
    const double best = SumOfSquares(pairs, nonlinear.sigci, nonlinear.mi);
    EXPECT_LT(best, SumOfSquares(pairs, linear.sigci, linear.mi));
    for (const double step : {-1e-4, 1e-4}) {
        EXPECT_GT(SumOfSquares(pairs, nonlinear.sigci * (1 + step), nonlinear.mi), best);
        EXPECT_GT(SumOfSquares(pairs, nonlinear.sigci, nonlinear.mi * (1 + step)), best);
    }
    double residualSum = 0;
    for (const double r : nonlinear.residuals) residualSum += r * r;
    EXPECT_NEAR(residualSum, best, 1e-9 * best);
}

// Both methods' standard errors scale with the noise: a tenth of the errors gives a tenth of
// the standard errors, nearly (the fit is all but linear in the errors when they are small).
// With little noise the linear intervals are within a factor of 2 of the nonlinear ones;
// they are not equal, since the linear fit weighs its points equally in (σ1 − σ3)².
TEST(IntactFit, IntervalsShrinkWithTheNoise) {
    for (const FitMethod method : {FitMethod::Linear, FitMethod::Nonlinear}) {
        double previousSigci = HUGE_VAL, previousMi = HUGE_VAL;
        for (const double scale : {2.0, 0.2, 0.02}) {
            const IntactFit fit = FitIntact(NoisySeries(scale), {method, 0.95});
            ASSERT_TRUE(fit.ok && fit.sigciUncertainty && fit.miUncertainty);
            const double sigciSe = fit.sigciUncertainty->se, miSe = fit.miUncertainty->se;
            EXPECT_GT(sigciSe, 0);
            if (previousSigci != HUGE_VAL) {
                EXPECT_NEAR(sigciSe / previousSigci, 0.1, 0.01) << scale;
                EXPECT_NEAR(miSe / previousMi, 0.1, 0.01) << scale;
            }
            previousSigci = sigciSe;
            previousMi = miSe;
        }
    }
    const IntactFit linear = FitIntact(NoisySeries(0.02), {FitMethod::Linear, 0.95});
    const IntactFit nonlinear = FitIntact(NoisySeries(0.02), {FitMethod::Nonlinear, 0.95});
    for (const auto& [l, n] : {std::pair{*linear.sigciUncertainty, *nonlinear.sigciUncertainty},
                               std::pair{*linear.miUncertainty, *nonlinear.miUncertainty}}) {
        const double ratio = (l.high - l.low) / (n.high - n.low);
        EXPECT_GT(ratio, 0.5);
        EXPECT_LT(ratio, 2);
        EXPECT_NE(l.se, n.se);
    }
}

// A higher level widens the interval by the ratio of the t quantiles: with 5 degrees of
// freedom t(0.975) = 2.570582 and t(0.95) = 2.015048 (published tables of Student's t).
TEST(IntactFit, LevelSetsTheTQuantile) {
    const IntactFit at95 = FitIntact(NoisySeries(2), {FitMethod::Nonlinear, 0.95});
    const IntactFit at90 = FitIntact(NoisySeries(2), {FitMethod::Nonlinear, 0.90});
    const auto half = [](const envelope::Uncertainty& u) { return (u.high - u.low) / 2; };
    EXPECT_NEAR(half(*at95.sigciUncertainty) / at95.sigciUncertainty->se, 2.570582, 1e-6);
    EXPECT_NEAR(half(*at90.miUncertainty) / at90.miUncertainty->se, 2.015048, 1e-6);
}

// Two tests fit σci and mi exactly and leave no degrees of freedom: no intervals, and why.
TEST(IntactFit, TwoTestsGiveNoIntervals) {
    const std::vector<StressPair> pairs{{0, 100}, {10, IntactSigma1(10) + 1}};
    for (const FitMethod method : {FitMethod::Linear, FitMethod::Nonlinear}) {
        const IntactFit fit = FitIntact(pairs, {method, 0.95});
        ASSERT_TRUE(fit.ok) << fit.message;
        EXPECT_FALSE(fit.sigciUncertainty);
        EXPECT_FALSE(fit.miUncertainty);
        EXPECT_EQ(fit.uncertaintyNote,
                  "no intervals of σci and mi: 2 tests leave no degrees of freedom");
    }
}
