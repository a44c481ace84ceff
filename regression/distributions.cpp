/*
 * Wraps Boost's Student's t and Fisher's F distributions in a policy that ignores errors. A bad
 * argument or a failed evaluation therefore gives a non-finite number instead of an exception, and
 * IfFinite turns that number into no value. Each function also checks its own arguments first:
 * degrees of freedom must be finite and positive, probabilities strictly inside (0, 1), t finite,
 * and f finite and not negative.
 */
#include "regression/distributions.h"

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace regression {

namespace {

namespace policies = boost::math::policies;

// Errors come back as values that are not finite instead of exceptions.
using Quiet = policies::policy<policies::domain_error<policies::ignore_error>,
                               policies::pole_error<policies::ignore_error>,
                               policies::overflow_error<policies::ignore_error>,
                               policies::evaluation_error<policies::ignore_error>,
                               policies::rounding_error<policies::ignore_error>,
                               policies::indeterminate_result_error<policies::ignore_error>>;
using StudentT = boost::math::students_t_distribution<double, Quiet>;
using FisherF = boost::math::fisher_f_distribution<double, Quiet>;

bool Finite(double value) { return std::isfinite(value); }

std::optional<double> IfFinite(double value) {
    return Finite(value) ? std::optional<double>(value) : std::nullopt;
}

// An open interval: 0 and 1 are rejected before Boost sees them.
bool IsProbability(double value) { return value > 0 && value < 1; }
// Infinite degrees of freedom are rejected as well as NaN, zero and negative values.
bool IsDof(double value) { return Finite(value) && value > 0; }

}  // namespace

std::optional<double> StudentTwoSidedP(double t, double dof) {
    if (!Finite(t) || !IsDof(dof)) return std::nullopt;
    // The complement gives the upper tail directly rather than as 1 − cdf, which would lose
    // precision for large |t|. Example: t = 2 with 10 degrees of freedom gives a tail of about
    // 0.0367 and p ≈ 0.0734.
    return IfFinite(2 * boost::math::cdf(boost::math::complement(StudentT(dof), std::fabs(t))));
}

std::optional<double> StudentQuantile(double probability, double dof) {
    if (!IsProbability(probability) || !IsDof(dof)) return std::nullopt;
    // Example: probability 0.975 with 10 degrees of freedom gives about 2.228.
    return IfFinite(boost::math::quantile(StudentT(dof), probability));
}

std::optional<double> FisherUpperTail(double f, double numeratorDof, double denominatorDof) {
    // A negative f is rejected; f = 0 gives a tail of 1.
    if (!Finite(f) || f < 0 || !IsDof(numeratorDof) || !IsDof(denominatorDof)) {
        return std::nullopt;
    }
    return IfFinite(
        boost::math::cdf(boost::math::complement(FisherF(numeratorDof, denominatorDof), f)));
}

std::optional<double> FisherQuantile(double probability, double numeratorDof,
                                     double denominatorDof) {
    if (!IsProbability(probability) || !IsDof(numeratorDof) || !IsDof(denominatorDof)) {
        return std::nullopt;
    }
    // Example: probability 0.95 with (1, 10) degrees of freedom gives about 4.96.
    return IfFinite(boost::math::quantile(FisherF(numeratorDof, denominatorDof), probability));
}

}  // namespace regression
