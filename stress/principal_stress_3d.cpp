#include "stress/principal_stress_3d.h"

#include <cmath>

#include "stress/sig3_constants.h"

namespace stress {

using namespace sig3;

namespace {

bool Finite(const Matrix3& m) {
    for (const auto& row : m) {
        for (double x : row) {
            if (!std::isfinite(x)) return false;
        }
    }
    return true;
}

// One principal value with its direction angles, before ordering.
struct Principal {
    double value = 0;
    DirectionAngle angles;
};

PrincipalStress Shown(const Principal& principal) {
    PrincipalStress shown{principal.value, principal.angles.phai, principal.angles.theta};
    if (shown.phai < 0) shown.phai += 360;
    return shown;
}

}  // namespace

Matrix3 ComponentMatrix(const StressComponents& c) {
    return Matrix3{{{c.sigE, c.tauEN, c.tauVE}, {c.tauEN, c.sigN, c.tauNV}, {c.tauVE, c.tauNV, c.sigV}}};
}

JacobiRotationResult JacobiRotations(const StressComponents& components) {
    JacobiRotationResult result;
    Matrix3& a = result.a;
    Matrix3& v = result.v;
    a = ComponentMatrix(components);
    for (int i = 0; i < kOrder; ++i) v[i][i] = 1.0;

    while (true) {
        // The largest upper off-diagonal magnitude, scanned (1,2), (1,3), (2,3); a later one
        // wins only when strictly larger.
        int p = 0, q = 1;
        double largest = std::fabs(a[0][1]);
        if (std::fabs(a[0][2]) > largest) {
            largest = std::fabs(a[0][2]);
            p = 0;
            q = 2;
        }
        if (std::fabs(a[1][2]) > largest) {
            largest = std::fabs(a[1][2]);
            p = 1;
            q = 2;
        }
        if (largest < kConvergenceTolerance) {
            result.converged = true;
            break;
        }
        if (result.rotations == kRotationLimit) break;

        const double d = a[p][p] - a[q][q];
        const double angle =
            std::fabs(d) < kEqualDiagonal ? kFixedRotationAngle : 0.5 * std::atan(2.0 * a[p][q] / d);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        for (int j = 0; j < kOrder; ++j) {
            const double x = a[p][j];
            const double y = a[q][j];
            a[p][j] = c * x + s * y;
            a[q][j] = -s * x + c * y;
        }
        for (int i = 0; i < kOrder; ++i) {
            const double x = a[i][p];
            const double y = a[i][q];
            a[i][p] = c * x + s * y;
            a[i][q] = -s * x + c * y;
            const double vx = v[i][p];
            const double vy = v[i][q];
            v[i][p] = c * vx + s * vy;
            v[i][q] = -s * vx + c * vy;
        }
        ++result.rotations;
    }
    return result;
}

DirectionAngle DirectionAngles(double e, double n, double v) {
    const double length = std::sqrt(e * e + n * n + v * v);
    e /= length;
    n /= length;
    v /= length;
    if (v < 0) {
        e = -e;
        n = -n;
        v = -v;
    }
    const bool largeE = std::fabs(e) > kAxisThreshold;
    const bool largeN = std::fabs(n) > kAxisThreshold;
    const bool largeV = std::fabs(v) > kAxisThreshold;

    double phai = 0;
    double theta = 0;
    if (largeE) {
        phai = largeN ? std::atan(n / e) : 0.0;
        if (!largeV) {
            theta = kRightAngle;
        } else if (largeN) {
            theta = std::atan(e / (std::cos(phai) * v));
        } else {
            theta = std::atan(e / v);
        }
    } else {
        phai = kRightAngle;
        theta = largeV ? std::atan(n / v) : kRightAngle;
    }
    // A negative theta (e or n below zero) and a vertical axis turn half round.
    if (!(theta > 0)) {
        phai += 2 * kRightAngle;
        theta = -theta;
    }
    return {phai * kDegreesPerRadian, theta * kDegreesPerRadian};
}

numtext::Result<PrincipalStresses> PrincipalStresses3D(const StressComponents& components) {
    const JacobiRotationResult jacobi = JacobiRotations(components);
    if (!Finite(jacobi.a) || !Finite(jacobi.v)) {
        return numtext::Failure{"The results are too large to show: use smaller stresses."};
    }
    Principal principal[kOrder];
    for (int k = 0; k < kOrder; ++k) {
        principal[k].value = jacobi.a[k][k];
        principal[k].angles = DirectionAngles(jacobi.v[0][k], jacobi.v[1][k], jacobi.v[2][k]);
    }

    // The smallest: the first of equal ones wins. The search starts at 1E+30, so it finds
    // nothing when every value is that large.
    double smallest = kMinimumSearchStart;
    int s3 = -1;
    for (int k = 0; k < kOrder; ++k) {
        if (principal[k].value < smallest) {
            smallest = principal[k].value;
            s3 = k;
        }
    }
    if (s3 < 0) {
        return numtext::Failure{
            "The principal stresses are all 1E+30 or more, beyond the range of this tool: use "
            "smaller stresses."};
    }
    // The other two in their order; the later one is s1 only when strictly larger.
    int r1 = -1, r2 = -1;
    for (int k = 0; k < kOrder; ++k) {
        if (k == s3) continue;
        (r1 < 0 ? r1 : r2) = k;
    }
    PrincipalStresses result;
    result.s3 = Shown(principal[s3]);
    if (principal[r1].value < principal[r2].value) {
        result.s2 = Shown(principal[r1]);
        result.s1 = Shown(principal[r2]);
    } else {
        result.s2 = Shown(principal[r2]);
        result.s1 = Shown(principal[r1]);
    }
    for (const PrincipalStress* s : {&result.s1, &result.s2, &result.s3}) {
        if (!std::isfinite(s->value) || !std::isfinite(s->phai) || !std::isfinite(s->theta)) {
            return numtext::Failure{"The results are too large to show: use smaller stresses."};
        }
    }
    return result;
}

}  // namespace stress
