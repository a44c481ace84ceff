#pragma once
// Tail probabilities and quantiles of Student's t and of Fisher's F, from Boost.Math. None of
// them throws: arguments outside a distribution's domain, or a result that is not finite,
// give no value, and a report shows "-" for it.

#include <optional>

namespace regression {

// 2·(1 − T(|t|)) with T Student's t distribution of `dof` degrees of freedom (dof > 0).
std::optional<double> StudentTwoSidedP(double t, double dof);

// The value that Student's t of `dof` degrees of freedom stays below with `probability`
// (strictly between 0 and 1).
std::optional<double> StudentQuantile(double probability, double dof);

// 1 − F(f) with F Fisher's F distribution of (numeratorDof, denominatorDof) degrees of freedom.
std::optional<double> FisherUpperTail(double f, double numeratorDof, double denominatorDof);

// The value that Fisher's F of (numeratorDof, denominatorDof) degrees of freedom stays below
// with `probability` (strictly between 0 and 1).
std::optional<double> FisherQuantile(double probability, double numeratorDof,
                                     double denominatorDof);

}  // namespace regression
