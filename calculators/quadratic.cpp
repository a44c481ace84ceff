#include "calculators/quadratic.h"

#include <cmath>

namespace calculators {

QuadraticRoots SolveQuadratic(double a, double b, double c) {
    QuadraticRoots roots;
    if (a == 0) {
        roots.message = kNotQuadratic;
        return roots;
    }
    const double d = b * b - (4 * a) * c;
    if (!(d >= 0) || !std::isfinite(d)) {
        roots.message = kCantSolve;
        return roots;
    }
    roots.x1 = (std::sqrt(d) - b) / (2 * a);
    roots.x2 = (-b - std::sqrt(d)) / (2 * a);
    if (!std::isfinite(roots.x1) || !std::isfinite(roots.x2)) return QuadraticRoots{false, 0, 0, kCantSolve};
    roots.solved = true;
    roots.message = kSolved;
    return roots;
}

}  // namespace calculators
