/*
 * Computes the means in a first pass, then sums squares and products of each value's distance from
 * its mean in a second pass. For n = 0 the divisions give not-a-number means, and the sums stay
 * zero.
 */
#include "numtext/centred_moments.h"

namespace numtext {

CentredMoments CentredMomentsOf(std::span<const double> x, std::span<const double> y) {
    CentredMoments m;
    const double n = static_cast<double>(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        m.meanX += x[k];
        m.meanY += y[k];
    }
    m.meanX /= n;
    m.meanY /= n;
    for (std::size_t k = 0; k < x.size(); ++k) {
        const double dx = x[k] - m.meanX;
        const double dy = y[k] - m.meanY;
        m.sxx += dx * dx;
        m.syy += dy * dy;
        m.sxy += dx * dy;
    }
    return m;
}

}  // namespace numtext
