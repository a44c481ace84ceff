#pragma once
// Principal stresses of a three-dimensional stress tensor by Jacobi rotations, and the
// direction angles of an axis. Frame: E (east), N (north), V (up), right-handed. Angles are
// in degrees: phai the azimuth from E toward N, theta the angle from the upward vertical.
// All arithmetic is in double precision.

#include <array>

#include "numtext/result.h"

namespace stress {

// The six components of a symmetric tensor in the E-N-V frame, in the order of the window.
struct StressComponents {
    double sigE = 0;
    double sigN = 0;
    double sigV = 0;
    double tauEN = 0;
    double tauNV = 0;
    double tauVE = 0;
};

struct PrincipalStress {
    double value = 0;
    double phai = 0;   // degrees, 0 to 360
    double theta = 0;  // degrees, 0 (vertical) to 90 (horizontal)
};

// s1 ≥ s2 ≥ s3, algebraically.
struct PrincipalStresses {
    PrincipalStress s1;
    PrincipalStress s2;
    PrincipalStress s3;
};

using Matrix3 = std::array<std::array<double, 3>, 3>;  // [row][column], indices E, N, V

// The matrices as the Jacobi rotations leave them: the principal values are the diagonal of
// `a`, and column k of `v` is the direction of a(k,k).
struct JacobiRotationResult {
    Matrix3 a{};
    Matrix3 v{};
    int rotations = 0;
    bool converged = false;  // false when the rotation limit ran out first
};

struct DirectionAngle {
    double phai = 0;   // degrees
    double theta = 0;  // degrees
};

// The symmetric matrix of the components.
Matrix3 ComponentMatrix(const StressComponents& components);

// Classical Jacobi: each rotation annihilates the off-diagonal element of largest magnitude,
// until it is below 1e-05 or 100 rotations have been made.
JacobiRotationResult JacobiRotations(const StressComponents& components);

// phai and theta of the direction (e, n, v), any non-zero length, represented by its upward
// end. phai comes out between -90 and 270 (the caller adds 360 to a negative one).
DirectionAngle DirectionAngles(double e, double n, double v);

// The three principal stresses with their directions, ordered s1 ≥ s2 ≥ s3 by the tool's tie
// rules. Fails with a message when a result is not a finite number (components too large)
// or when all three principal values are 1E+30 or more, beyond the range the tool serves.
numtext::Result<PrincipalStresses> PrincipalStresses3D(const StressComponents& components);

}  // namespace stress
