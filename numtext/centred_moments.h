#pragma once
// The means of paired values and their sums of squares and products about those means. The
// sums are taken of centred values, so large sums of squares never cancel each other.

#include <span>

namespace numtext {

struct CentredMoments {
    double meanX = 0;
    double meanY = 0;
    double sxx = 0;  // Σ(x−x̄)²
    double syy = 0;  // Σ(y−ȳ)²
    double sxy = 0;  // Σ(x−x̄)(y−ȳ)
};

// x and y are of one length; with no values the means are not numbers.
CentredMoments CentredMomentsOf(std::span<const double> x, std::span<const double> y);

}  // namespace numtext
