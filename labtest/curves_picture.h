#pragma once
// The stress-strain curves of a compression test as a picture for the windows and for a lab
// report: σ against the axial, lateral and volumetric strains (and, for the uniaxial test, the
// composite axial strain), the fit range shaded, the peak and the crack-damage point marked,
// with axes, ticks, titles and a legend.

#include <memory>

#include "labtest/stress_strain.h"
#include "picture/surface.h"

namespace labtest {

inline constexpr int kCurvesPictureWidth = 6480;   // twips
inline constexpr int kCurvesPictureHeight = 5040;  // twips

// The picture before any test has been drawn: its ground and a line that says what comes.
picture::Drawing CurvesFrame();

// The curves of `curve`, with the crack-damage point of `more` when it has one. Counts in
// twips from the top-left corner.
picture::Drawing CurvesPicture(std::shared_ptr<const StressStrainCurve> curve,
                               const MoreResults& more);

}  // namespace labtest
