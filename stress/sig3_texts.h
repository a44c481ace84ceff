#pragma once
// The texts of the window sig3main, for the window and tamsu-cli sig3 alike. Each list is in
// the order of the window's fields.

#include "numtext/result.h"
#include "stress/frame_transform.h"
#include "stress/principal_stress_3d.h"
#include "stress/shown_texts.h"

namespace stress {

// The result table of "Go!" (Text7 to Text15): s1, s1-phai, s1-theta, s2, …, s3-theta.
NamedTexts Sig3PrincipalTexts(const PrincipalStresses& stresses);

// The trend and plunge of each principal axis's lower-hemisphere end, "####0.00": s1-trend,
// s1-plunge, s2-trend, …, s3-plunge.
NamedTexts Sig3GeologicalTexts(const PrincipalStresses& stresses);

// The texts of a move between frames: the six components, the principal stresses of the E-N
// plane (plane-s1, plane-s2, plane-alpha) and whether the perpendicularity notice is due.
struct Sig3AxesTexts {
    bool perpendicular = true;
    NamedTexts components;
    NamedTexts plane;
};

// E-N-V to the user axes: sigx … tauzx (Text21 to Text26).
numtext::Result<Sig3AxesTexts> Sig3ToAxesTexts(const StressComponents& components,
                                               const UserAxes& axes);
// The user axes back to E-N-V: sigE … tauVE (Text1 to Text6).
numtext::Result<Sig3AxesTexts> Sig3FromAxesTexts(const AxesComponents& components,
                                                 const UserAxes& axes);

// sigE … tauVE rebuilt from the principal table (Text1 to Text6).
numtext::Result<NamedTexts> Sig3FromPrincipalTexts(double s1, const DirectionAngle& s1Axis,
                                                   double s2, const DirectionAngle& s2Axis,
                                                   double s3);

// The ten invariants, %.6g: i1, i2, i3, p, j2, j3, q, tau-oct, tau-max, lode-angle.
numtext::Result<NamedTexts> Sig3InvariantTexts(const StressComponents& components);

}  // namespace stress
