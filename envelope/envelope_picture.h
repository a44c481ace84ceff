#pragma once
// The pictures of a fitted envelope, each a chart of 7200 × 5040 twips:
// - σ1 against σ3: the tests as points, the Mohr–Coulomb line and the Hoek–Brown curve from
//   the tensile strength over the range of the tests;
// - τ against σn, at equal scales: the upper half of each test's Mohr circle, the Coulomb
//   line τ = c + σn·tan φ and the Hoek–Brown envelope by Balmer's relations.
// The Hoek–Brown curve is that of the tests (mi, s = 1, a = 1/2); when GSI and D make the rock
// mass's curve (mb, s, a) another one, it is drawn as well, from σt up to the σ3max of the
// application, and σ1 against σ3 reaches that far. A fit that failed leaves out its
// lines; the tests are drawn whatever the fits gave.

#include <span>
#include <vector>

#include "envelope/chart.h"
#include "envelope/envelope_fit.h"
#include "picture/surface.h"

namespace envelope {

inline constexpr int kPictureWidthTwips = 7200;
inline constexpr int kPictureHeightTwips = 5040;

// The Hoek–Brown curve (σ3, σ1) from σ3 = σt up to σ3 = `high`, its points closer together
// near σt, where the curve turns fastest.
std::vector<ChartPoint> HoekBrownCurve(const HoekBrownCriterion& criterion, double high,
                                       int count = 240);

// The same curve as points (σn, τ) by Balmer's relations, with k = dσ1/dσ3:
// σn = σ3 + (σ1 − σ3) ÷ (k + 1) and τ = (σ1 − σ3)·√k ÷ (k + 1); at σt it is (σt, 0).
std::vector<ChartPoint> BalmerEnvelope(const HoekBrownCriterion& criterion, double high,
                                       int count = 240);

// Each picture as a layer of a picture whose left edge lies `left` twips to the left of it.
picture::Layer PrincipalStressLayer(std::span<const StressPair> pairs, const EnvelopeFit& fit,
                                    float left = 0);
picture::Layer MohrLayer(std::span<const StressPair> pairs, const EnvelopeFit& fit, float left = 0);

// The ground of one picture, white and empty.
picture::Drawing EnvelopeGround();
picture::Drawing PrincipalStressPicture(std::span<const StressPair> pairs, const EnvelopeFit& fit);
picture::Drawing MohrPicture(std::span<const StressPair> pairs, const EnvelopeFit& fit);
// Both pictures side by side: σ1 against σ3 on the left, τ against σn on the right.
picture::Drawing BothPictures(std::span<const StressPair> pairs, const EnvelopeFit& fit);

}  // namespace envelope
