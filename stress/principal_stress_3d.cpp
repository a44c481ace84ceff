#include "stress/principal_stress_3d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "stress/messages.h"
#include "stress/sig3_constants.h"

namespace stress {

using namespace sig3;

namespace {

// Rotations that run out with the off-diagonal part below this fraction of the largest
// diagonal magnitude have done all that doubles allow: the matrix has settled.
constexpr double kRoundingLevel = 1e-12;
// The stop of PrincipalValues, relative to the largest |component|: a few units of rounding.
constexpr double kFullPrecision = 1e-15;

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
    std::array<double, 3> axis{};  // unit, upward end
};

// Column k of v as a unit vector pointing up (v ≥ 0), as DirectionAngles takes it.
std::array<double, 3> UpwardAxis(const Matrix3& v, int k) {
    const double length = std::sqrt(v[0][k] * v[0][k] + v[1][k] * v[1][k] + v[2][k] * v[2][k]);
    const double sign = v[2][k] < 0 ? -1 : 1;
    return {sign * v[0][k] / length, sign * v[1][k] / length, sign * v[2][k] / length};
}

// The upper off-diagonal element of largest magnitude, scanned (1,2), (1,3), (2,3); a later
// one wins only when strictly larger.
struct OffDiagonal {
    int p = 0;
    int q = 1;
    double magnitude = 0;
};

OffDiagonal LargestOffDiagonal(const Matrix3& a) {
    OffDiagonal largest{0, 1, std::fabs(a[0][1])};
    if (std::fabs(a[0][2]) > largest.magnitude) largest = {0, 2, std::fabs(a[0][2])};
    if (std::fabs(a[1][2]) > largest.magnitude) largest = {1, 2, std::fabs(a[1][2])};
    return largest;
}

double LargestDiagonal(const Matrix3& a) {
    return std::max({std::fabs(a[0][0]), std::fabs(a[1][1]), std::fabs(a[2][2])});
}

// One rotation in the plane (p, q) that annihilates a(p,q): rows, then columns and directions.
void Rotate(JacobiRotationResult& jacobi, int p, int q, double equalDiagonal) {
    Matrix3& a = jacobi.a;
    Matrix3& v = jacobi.v;
    const double d = a[p][p] - a[q][q];
    const double angle =
        std::fabs(d) < equalDiagonal ? kFixedRotationAngle : 0.5 * std::atan(2.0 * a[p][q] / d);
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
}

PrincipalStress Shown(const Principal& principal) {
    PrincipalStress shown{.value = principal.value,
                          .phai = principal.angles.phai,
                          .theta = principal.angles.theta,
                          .axis = principal.axis};
    if (shown.phai < 0) shown.phai += 360;
    return shown;
}

// The tool's ordering: the smallest is s3, the first of equal ones winning; of the other two,
// in their order, the later is s1 only when strictly larger. The search for the smallest starts
// at 1E+30, so it finds nothing when every value is that large.
numtext::Result<PrincipalStresses> Ordered(const Principal (&principal)[kOrder]) {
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
    return result;
}

}  // namespace

Matrix3 ComponentMatrix(const StressComponents& c) {
    return Matrix3{
        {{c.sigE, c.tauEN, c.tauVE}, {c.tauEN, c.sigN, c.tauNV}, {c.tauVE, c.tauNV, c.sigV}}};
}

double LargestComponent(const StressComponents& c) {
    double largest = 0;
    for (double x : {c.sigE, c.sigN, c.sigV, c.tauEN, c.tauNV, c.tauVE}) {
        largest = std::max(largest, std::fabs(x));
    }
    return largest;
}

JacobiLimits ToolLimits(const StressComponents& components) {
    const double scale = std::min(1.0, LargestComponent(components));
    return {kConvergenceTolerance * scale, kEqualDiagonal * scale, kRotationLimit};
}

JacobiRotationResult JacobiRotations(const StressComponents& components) {
    return JacobiRotations(components, ToolLimits(components));
}

JacobiRotationResult JacobiRotations(const StressComponents& components,
                                     const JacobiLimits& limits) {
    JacobiRotationResult result;
    result.a = ComponentMatrix(components);
    for (int i = 0; i < kOrder; ++i) result.v[i][i] = 1.0;
    while (true) {
        const OffDiagonal largest = LargestOffDiagonal(result.a);
        if (largest.magnitude < limits.tolerance || largest.magnitude == 0) {
            result.converged = result.settled = true;
            return result;
        }
        if (result.rotations == limits.rotationLimit) {
            result.settled = largest.magnitude <= kRoundingLevel * LargestDiagonal(result.a);
            return result;
        }
        Rotate(result, largest.p, largest.q, limits.equalDiagonal);
        ++result.rotations;
    }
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
    return OrderedPrincipalStresses(JacobiRotations(components));
}

numtext::Result<PrincipalStresses> OrderedPrincipalStresses(const JacobiRotationResult& jacobi) {
    if (!Finite(jacobi.a) || !Finite(jacobi.v)) return numtext::Failure{kTooLarge};
    if (!jacobi.settled) {
        return numtext::Failure{"The principal stresses did not settle within " +
                                std::to_string(jacobi.rotations) + " rotations."};
    }
    Principal principal[kOrder];
    for (int k = 0; k < kOrder; ++k) {
        principal[k].value = jacobi.a[k][k];
        principal[k].angles = DirectionAngles(jacobi.v[0][k], jacobi.v[1][k], jacobi.v[2][k]);
        principal[k].axis = UpwardAxis(jacobi.v, k);
    }
    auto ordered = Ordered(principal);
    if (!ordered) return ordered;
    for (const PrincipalStress* s : {&ordered->s1, &ordered->s2, &ordered->s3}) {
        if (!std::isfinite(s->value) || !std::isfinite(s->phai) || !std::isfinite(s->theta)) {
            return numtext::Failure{kTooLarge};
        }
    }
    return ordered;
}

numtext::Result<std::array<double, 3>> PrincipalValues(const StressComponents& components) {
    // No fixed angle here: its six decimals would leave an off-diagonal far above rounding.
    const JacobiLimits limits{kFullPrecision * LargestComponent(components), 0, kRotationLimit};
    const auto ordered = OrderedPrincipalStresses(JacobiRotations(components, limits));
    if (!ordered) return numtext::Failure{ordered.error()};
    return std::array<double, 3>{ordered->s1.value, ordered->s2.value, ordered->s3.value};
}

}  // namespace stress
