#pragma once
// Moving a stress tensor between the E-N-V frame and user axes x, y, z, rebuilding it from
// principal stresses, and the principal stresses of the horizontal E-N plane. Angles are in
// degrees (phai from E toward N, theta from the upward vertical); π is 3.141593.

#include <array>

#include "numtext/result.h"
#include "stress/principal_stress_3d.h"

namespace stress {

using Vector3 = std::array<double, 3>;  // E, N, V components

// The six components in user axes, in the order of the window.
struct AxesComponents {
    double sigx = 0;
    double sigy = 0;
    double sigz = 0;
    double tauxy = 0;
    double tauyz = 0;
    double tauzx = 0;
};

struct PlanePrincipalEN {
    double s1 = 0;  // the larger, acting in the direction alpha
    double s2 = 0;
    double alpha = 0;  // degrees from E toward N, -90 ≤ alpha < 90
};

// The x-axis and the y-axis of the user frame; z is their cross product.
struct UserAxes {
    DirectionAngle x{0, 90};
    DirectionAngle y{90, 90};
};

// The unit vector (sin θ cos φ, sin θ sin φ, cos θ).
Vector3 DirectionCosines(double phai, double theta);

// Rows a, b and a × b, used as they are: nothing is normalised or made perpendicular.
Matrix3 AxesMatrix(const Vector3& a, const Vector3& b);

// T · S · Tᵀ: a tensor in E-N-V into the axes of T.
Matrix3 TransformToAxes(const Matrix3& s, const Matrix3& t);
// Tᵀ · S′ · T: a tensor in the axes of T back into E-N-V.
Matrix3 TransformFromAxes(const Matrix3& sPrime, const Matrix3& t);

PlanePrincipalEN PrincipalStressesEN(double sigE, double sigN, double tauEN);

// Tensors from six components (each shear in both symmetric places) and back.
Matrix3 TensorOf(const StressComponents& components);
Matrix3 TensorOf(const AxesComponents& components);
StressComponents StressComponentsOf(const Matrix3& tensor);
AxesComponents AxesComponentsOf(const Matrix3& tensor);

// True when |x · y| of the axes' direction cosines is at most 0.01.
bool AxesPerpendicular(const UserAxes& axes);

struct ToAxesResult {
    AxesComponents components;
    PlanePrincipalEN plane;  // of the E-N-V components that were given
    bool perpendicular = true;
};

struct FromAxesResult {
    StressComponents components;
    PlanePrincipalEN plane;  // of the computed E-N-V tensor, at full precision
    bool perpendicular = true;
};

// The components of E-N-V in the user axes. Non-perpendicular axes are used as they are
// (the result says so). Fails with a message when a result is not a finite number.
numtext::Result<ToAxesResult> ComponentsToAxes(const StressComponents& components,
                                               const UserAxes& axes);

// The reverse: components in the user axes back into E-N-V.
numtext::Result<FromAxesResult> ComponentsFromAxes(const AxesComponents& components,
                                                   const UserAxes& axes);

// The E-N-V components of the principal stresses s1, s2, s3 acting along the direction of s1,
// the direction of s2 and their cross product.
numtext::Result<StressComponents> ComponentsFromPrincipal(double s1, const DirectionAngle& s1Axis,
                                                          double s2, const DirectionAngle& s2Axis,
                                                          double s3);

}  // namespace stress
