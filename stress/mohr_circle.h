#pragma once
// Mohr's circles in the σ–τ plane, compression positive as the stress tools take it, and the
// factor of safety of a state against a Coulomb line τ = c + σ tan φ.

#include <string_view>

#include "numtext/result.h"
#include "stress/plane_stress.h"
#include "stress/shown_texts.h"

namespace stress {

struct MohrCircle {
    double centre = 0;  // on the σ axis
    double radius = 0;
};

// The circle of a plane state: centre (σx + σy) / 2, radius √(((σx − σy) / 2)² + τxy²).
MohrCircle PlaneMohrCircle(const PlaneStress& stress);

// The three circles of principal stresses s1 ≥ s2 ≥ s3.
struct MohrCircles3D {
    MohrCircle major;  // σ1–σ3
    MohrCircle upper;  // σ1–σ2
    MohrCircle lower;  // σ2–σ3
};
MohrCircles3D SpaceMohrCircles(double s1, double s2, double s3);

// τ = c + σ tan φ, c in the unit of the stresses, φ in degrees.
struct CoulombLine {
    double cohesion = 0;
    double frictionAngle = 0;
};

// The line's angle must lie strictly between -90 and 90 degrees; the message names the field
// as `frictionName` says.
numtext::Status CheckCoulombLine(const CoulombLine& line, std::string_view frictionName);

// The distance of the line from the centre of the σ1–σ3 circle over its radius:
// FS = (c cos φ + p sin φ) / q, p = (σ1 + σ3) / 2, q = (σ1 − σ3) / 2. A state without shear
// (q = 0) is a point: FS is inf inside the line and -inf beyond it; a point on the line's apex
// has none, and that fails with a message. π is the tool's 3.141593.
numtext::Result<double> FactorOfSafety(const CoulombLine& line, double s1, double s3);

inline constexpr const char* kBeyondTensionApex =
    "the state is beyond the tension apex of the line";

// The factor as tamsu-cli prints it and the window shows it: "fs", %.6g. A negative factor
// (the circle's centre beyond the apex, on the tension side) has kBeyondTensionApex as its
// note.
numtext::Result<NamedText> FactorOfSafetyText(const CoulombLine& line, double s1, double s3);

}  // namespace stress
