/*
 * Computes the stress invariants, the mean and deviatoric measures and the Lode angle of one
 * three-dimensional state. I1, I2, I3, J2 and J3 come from the components directly; τmax and the
 * Lode angle come from the principal values. A failure from PrincipalValues is passed on
 * unchanged, and non-finite invariants fail with kTooLarge.
 */
#include "stress/invariants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "stress/messages.h"

namespace stress {

namespace {

// A cofactor expansion along the first row.
double Determinant(const Matrix3& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

}  // namespace

numtext::Result<StressInvariants> Invariants(const StressComponents& c) {
    const auto principal = PrincipalValues(c);
    // This runs first, so a state whose principal values fail yields no invariants at all.
    if (!principal) return numtext::Failure{principal.error()};
    const auto [s1, s2, s3] = *principal;

    StressInvariants result;
    const double shear = c.tauEN * c.tauEN + c.tauNV * c.tauNV + c.tauVE * c.tauVE;
    result.i1 = c.sigE + c.sigN + c.sigV;
    result.i2 = c.sigE * c.sigN + c.sigN * c.sigV + c.sigV * c.sigE - shear;
    result.i3 = Determinant(ComponentMatrix(c));
    result.p = result.i1 / 3;
    const double dEN = c.sigE - c.sigN;
    const double dNV = c.sigN - c.sigV;
    const double dVE = c.sigV - c.sigE;
    // For uniaxial σE = 3 with all else zero: J2 = (9 + 0 + 9) / 6 = 3, so q = 3 and τoct = √2.
    result.j2 = (dEN * dEN + dNV * dNV + dVE * dVE) / 6 + shear;
    Matrix3 deviator = ComponentMatrix(c);
    for (int k = 0; k < 3; ++k) deviator[k][k] -= result.p;
    result.j3 = Determinant(deviator);
    result.q = std::sqrt(3 * result.j2);
    result.tauOct = std::sqrt(2 * result.j2 / 3);
    result.tauMax = (s1 - s3) / 2;
    // The angle is a result of its own, not one of the tool's displayed directions: full π.
    const double roundingLevel =
        16 * std::numeric_limits<double>::epsilon() * std::max(std::abs(s1), std::abs(s3));
    // The threshold is 16 ulps of the larger of the two magnitudes. For s1 = s2 = s3 = 5 the
    // difference is 0, so lodeAngle stays empty.
    if (result.j2 > 0 && s1 - s3 > roundingLevel) {
        // s2 = s1 gives a quotient of 1/√3 and so 30°; s2 = s3 gives −1/√3 and so −30°.
        const double theta = std::atan((2 * s2 - s1 - s3) / (std::numbers::sqrt3 * (s1 - s3)));
        // Rounding may carry ±30° a hair beyond; the angle's range is [−30°, 30°].
        result.lodeAngle = std::clamp(theta * 180 / std::numbers::pi, -30.0, 30.0);
    }
    // Only these six values are checked; an inf or NaN among them becomes kTooLarge.
    for (double x : {result.i1, result.i2, result.i3, result.j2, result.j3, result.q}) {
        if (!std::isfinite(x)) {
            return numtext::Failure{kTooLarge};
        }
    }
    return result;
}

}  // namespace stress
