/*
 * Moves stress tensors between the E-N-V frame and user axes, rebuilds them from principal
 * stresses, and finds the principal stresses of the E-N plane. Six components become a symmetric
 * tensor, the axes become a matrix of direction-cosine rows, one of the two triple-product
 * transforms rotates the tensor, and the result is read back into six components. Whether the axes
 * are perpendicular is only reported, never enforced. Any result that is not finite turns into a
 * kTooLarge failure rather than being returned.
 */
#include "stress/frame_transform.h"

#include <cmath>

#include "stress/messages.h"
#include "stress/sig3_constants.h"

namespace stress {

using namespace sig3;

namespace {

constexpr double kPerpendicularLimit = 0.01;  // on |x · y|, about 0.57 degrees

// True only when every value is finite; an empty list gives true.
bool Finite(std::initializer_list<double> values) {
    for (double x : values) {
        if (!std::isfinite(x)) return false;
    }
    return true;
}

bool Finite(const StressComponents& c) {
    return Finite({c.sigE, c.sigN, c.sigV, c.tauEN, c.tauNV, c.tauVE});
}
bool Finite(const AxesComponents& c) {
    return Finite({c.sigx, c.sigy, c.sigz, c.tauxy, c.tauyz, c.tauzx});
}
bool Finite(const PlanePrincipalEN& p) { return Finite({p.s1, p.s2, p.alpha}); }

// Each shear goes into both symmetric slots, so that m31 fills row 0, column 2 as well as row 2,
// column 0.
Matrix3 SymmetricTensor(double m11, double m22, double m33, double m12, double m23, double m31) {
    return Matrix3{{{m11, m12, m31}, {m12, m22, m23}, {m31, m23, m33}}};
}

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Row 0 is the user x direction and row 1 the user y direction; row 2, their cross product, is the
// z axis.
Matrix3 AxesMatrixOf(const UserAxes& axes) {
    return AxesMatrix(DirectionCosines(axes.x.phai, axes.x.theta),
                      DirectionCosines(axes.y.phai, axes.y.theta));
}

}  // namespace

// Degrees are turned into radians with the tool's rounded kPi, so an angle of 90 leaves a
// component of about 1e-7 rather than an exact zero.
Vector3 DirectionCosines(double phai, double theta) {
    const double f = kPi * phai / 180;
    const double t = kPi * theta / 180;
    return {std::sin(t) * std::cos(f), std::sin(t) * std::sin(f), std::cos(t)};
}

// The third row is a × b, so it is a unit vector only when a and b are unit vectors and
// perpendicular.
Matrix3 AxesMatrix(const Vector3& a, const Vector3& b) {
    return Matrix3{
        {a, b, {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}}};
}

// result[i][l] is the sum over j and k of t[i][j]·s[j][k]·t[l][k]. With T as the identity, s comes
// back unchanged.
Matrix3 TransformToAxes(const Matrix3& s, const Matrix3& t) {
    Matrix3 result{};
    for (int i = 0; i < 3; ++i) {
        for (int l = 0; l < 3; ++l) {
            double sum = 0;
            for (int j = 0; j < 3; ++j) {
                for (int k = 0; k < 3; ++k) sum += t[i][j] * s[j][k] * t[l][k];
            }
            result[i][l] = sum;
        }
    }
    return result;
}

// The indices of T are swapped against TransformToAxes, so this undoes that transform only when T
// is orthonormal.
Matrix3 TransformFromAxes(const Matrix3& sPrime, const Matrix3& t) {
    Matrix3 result{};
    for (int i = 0; i < 3; ++i) {
        for (int l = 0; l < 3; ++l) {
            double sum = 0;
            for (int j = 0; j < 3; ++j) {
                for (int k = 0; k < 3; ++k) sum += t[j][i] * sPrime[j][k] * t[k][l];
            }
            result[i][l] = sum;
        }
    }
    return result;
}

PlanePrincipalEN PrincipalStressesEN(double sigE, double sigN, double tauEN) {
    const double d = sigE - sigN;
    double a = 0;
    if (d == 0) {
        // When σE equals σN, the arc tangent has no quotient to take. The sign of τEN then picks
        // 45° or −45°, and a zero τEN leaves the angle at 0 with s1 equal to s2.
        if (tauEN > 0) {
            a = kPi / 4.0;
        } else if (tauEN < 0) {
            a = -kPi / 4.0;
        }
    } else {
        // atan gives an angle within ±45°. When σN is larger, adding 90° makes s1 the larger
        // stress: σE = 0, σN = 10, τ = 0 gives a of π/2 and s1 ≈ 10, s2 ≈ 0.
        a = 0.5 * std::atan(2 * tauEN / d);
        if (d < 0) a = a + kPi / 2.0;
    }
    const double c = std::cos(a);
    const double s = std::sin(a);
    PlanePrincipalEN result;
    result.s1 = sigE * c * c + sigN * s * s + 2 * tauEN * c * s;
    result.s2 = sigE * s * s + sigN * c * c - 2 * tauEN * c * s;
    result.alpha = 180 * a / kPi;
    // A direction and that direction minus 180° are the same line, so the shift keeps alpha in
    // [−90, 90).
    if (result.alpha >= 90) result.alpha = result.alpha - 180;
    return result;
}

Matrix3 TensorOf(const StressComponents& c) {
    return SymmetricTensor(c.sigE, c.sigN, c.sigV, c.tauEN, c.tauNV, c.tauVE);
}

Matrix3 TensorOf(const AxesComponents& c) {
    return SymmetricTensor(c.sigx, c.sigy, c.sigz, c.tauxy, c.tauyz, c.tauzx);
}

// The shears are read as m[0][1], m[1][2] and m[2][0], which are τEN, τNV and τVE in that order.
StressComponents StressComponentsOf(const Matrix3& m) {
    return {m[0][0], m[1][1], m[2][2], m[0][1], m[1][2], m[2][0]};
}

AxesComponents AxesComponentsOf(const Matrix3& m) {
    return {m[0][0], m[1][1], m[2][2], m[0][1], m[1][2], m[2][0]};
}

bool AxesPerpendicular(const UserAxes& axes) {
    const double dot = Dot(DirectionCosines(axes.x.phai, axes.x.theta),
                           DirectionCosines(axes.y.phai, axes.y.theta));
    // Written as a negated comparison, so a NaN dot product counts as perpendicular.
    return !(std::fabs(dot) > kPerpendicularLimit);
}

numtext::Result<ToAxesResult> ComponentsToAxes(const StressComponents& components,
                                               const UserAxes& axes) {
    ToAxesResult result;
    // The perpendicular flag is only recorded; the transform below uses the axes as they are.
    result.perpendicular = AxesPerpendicular(axes);
    result.components = AxesComponentsOf(TransformToAxes(TensorOf(components), AxesMatrixOf(axes)));
    // Taken from the E-N-V components as given, not from the transformed ones.
    result.plane = PrincipalStressesEN(components.sigE, components.sigN, components.tauEN);
    if (!Finite(result.components) || !Finite(result.plane)) return numtext::Failure{kTooLarge};
    return result;
}

numtext::Result<FromAxesResult> ComponentsFromAxes(const AxesComponents& components,
                                                   const UserAxes& axes) {
    FromAxesResult result;
    result.perpendicular = AxesPerpendicular(axes);
    result.components =
        StressComponentsOf(TransformFromAxes(TensorOf(components), AxesMatrixOf(axes)));
    const StressComponents& s = result.components;
    // Taken from the E-N-V components just computed, not from anything typed.
    result.plane = PrincipalStressesEN(s.sigE, s.sigN, s.tauEN);
    if (!Finite(result.components) || !Finite(result.plane)) return numtext::Failure{kTooLarge};
    return result;
}

numtext::Result<StressComponents> ComponentsFromPrincipal(double s1, const DirectionAngle& s1Axis,
                                                          double s2, const DirectionAngle& s2Axis,
                                                          double s3) {
    // In its own axes the principal state has no shear; the rows of axes run along s1, s2 and s1 ×
    // s2, and TransformFromAxes turns the tensor back into E-N-V.
    const Matrix3 principal = SymmetricTensor(s1, s2, s3, 0, 0, 0);
    const Matrix3 axes = AxesMatrix(DirectionCosines(s1Axis.phai, s1Axis.theta),
                                    DirectionCosines(s2Axis.phai, s2Axis.theta));
    const StressComponents result = StressComponentsOf(TransformFromAxes(principal, axes));
    if (!Finite(result)) return numtext::Failure{kTooLarge};
    return result;
}

}  // namespace stress
