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
    // The axis as a unit vector (e, n, v) in full precision, its upward end (v ≥ 0).
    std::array<double, 3> axis{};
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
    bool converged = false;  // the largest off-diagonal magnitude fell below the tolerance
    // Converged, or the rotations ran out with the off-diagonal part down at rounding level
    // (huge components, where 1e-05 is below what a double can resolve). A result that is not
    // settled is half-rotated and must not be shown.
    bool settled = false;
};

// How far the rotations go: until the largest off-diagonal magnitude is strictly below
// `tolerance` (or zero), or `rotationLimit` rotations have been made. Two diagonal elements
// closer than `equalDiagonal` are turned by the fixed angle 0.785398.
struct JacobiLimits {
    double tolerance = 0;
    double equalDiagonal = 0;
    int rotationLimit = 0;
};

struct DirectionAngle {
    double phai = 0;   // degrees
    double theta = 0;  // degrees
};

// The symmetric matrix of the components.
Matrix3 ComponentMatrix(const StressComponents& components);

// The largest magnitude of the six components.
double LargestComponent(const StressComponents& components);

// The tool's limits: a tolerance of 1e-05 and an equal-diagonal threshold of 1e-10, each times
// min(1, largest |component|), and 100 rotations. Relative for small stresses (a soil's tens
// of kPa in MPa), whose directions absolute limits would leave degrees off; from a largest
// |component| of 1 up they are the plain 1e-05 and 1e-10 that the tool always had.
JacobiLimits ToolLimits(const StressComponents& components);

// Classical Jacobi: each rotation annihilates the off-diagonal element of largest magnitude,
// within `limits` (the tool's when none are given).
JacobiRotationResult JacobiRotations(const StressComponents& components);
JacobiRotationResult JacobiRotations(const StressComponents& components,
                                     const JacobiLimits& limits);

// phai and theta of the direction (e, n, v), any non-zero length, represented by its upward
// end. phai comes out between -90 and 270 (the caller adds 360 to a negative one).
DirectionAngle DirectionAngles(double e, double n, double v);

// The three principal stresses with their directions, ordered s1 ≥ s2 ≥ s3 by the tool's tie
// rules. Fails with a message when a result is not a finite number (components too large),
// when all three principal values are 1E+30 or more, beyond the range the tool serves, or
// when the rotations ran out before the matrix settled.
numtext::Result<PrincipalStresses> PrincipalStresses3D(const StressComponents& components);

// The same from rotations already made, e.g. with a stop of one's own.
numtext::Result<PrincipalStresses> OrderedPrincipalStresses(const JacobiRotationResult& jacobi);

// The three principal values, largest first, to full double precision: the rotations go on
// until the off-diagonal part is at rounding level. Fails as PrincipalStresses3D does.
numtext::Result<std::array<double, 3>> PrincipalValues(const StressComponents& components);

}  // namespace stress
