#pragma once
// Mohr's circles as pictures, for the Mohr windows of sig2 and sig3main and tamsu-cli's
// --mohr: one scale on both axes, compression positive, with ticks, numbers and axis titles.
// The pictures count in twips from their top-left corner.

#include <optional>

#include "picture/surface.h"
#include "stress/mohr_circle.h"
#include "stress/plane_stress.h"

namespace stress {

inline constexpr int kMohrPictureWidthTwips = 7200;
inline constexpr int kMohrPictureHeightTwips = 5400;

// The white ground of either picture, with nothing drawn yet.
picture::Drawing MohrFrame();

// The circle of a plane state with τ positive downward: the points (σx, τxy) and (σy, −τxy),
// the pole, the two principal points and the angle 2θ of σ1 from x; with Alpha also the
// points of the turned axes.
picture::Drawing PlaneMohrPicture(const PlaneStress& stress, std::optional<double> alphaDegrees);

// The circles σ1–σ3, σ1–σ2 and σ2–σ3 of s1 ≥ s2 ≥ s3 above the σ axis, the region of possible
// states between them shaded, and a Coulomb line with the factor of safety when one is given.
picture::Drawing SpaceMohrPicture(double s1, double s2, double s3,
                                  const std::optional<CoulombLine>& line);

}  // namespace stress
