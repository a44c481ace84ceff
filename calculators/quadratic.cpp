/*
 * Solves a x² + b x + c = 0 in double; a negative, NaN or infinite discriminant or an overflowing
 * root yields unset roots with real false, and the result is formatted.
 */
#include "calculators/quadratic.h"

#include <cmath>

#include "numtext/number_format.h"

namespace calculators {

numtext::Result<QuadraticRoots> SolveQuadratic(double a, double b, double c) {
    if (a == 0) return numtext::Failure{kNotQuadratic};
    const double d = b * b - (4 * a) * c;
    if (!(d >= 0) || !std::isfinite(d)) return QuadraticRoots{};
    // For a = 1, b = −3, c = 2: D = 1, x1 = (1 + 3) ÷ 2 = 2, x2 = (3 − 1) ÷ 2 = 1.
    const double x1 = (std::sqrt(d) - b) / (2 * a);
    const double x2 = (-b - std::sqrt(d)) / (2 * a);
    if (!std::isfinite(x1) || !std::isfinite(x2)) return QuadraticRoots{};
    return QuadraticRoots{true, x1, x2};
}

QuadraticTexts ShowQuadratic(const QuadraticRoots& roots) {
    return {numtext::FormatNumber(roots.x1, "####0.00000"),
            numtext::FormatNumber(roots.x2, "####0.00000"), roots.real ? kSolved : kCantSolve};
}

}  // namespace calculators
