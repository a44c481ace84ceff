/*
 * Builds Mohr's circles for plane and principal states, checks a Coulomb line's angle, and finds a
 * state's factor of safety against that line. FactorOfSafetyText turns the factor into its shown
 * text and adds a note when the factor is negative.
 */
#include "stress/mohr_circle.h"

#include <cmath>
#include <limits>
#include <string>

namespace stress {

MohrCircle PlaneMohrCircle(const PlaneStress& stress) {
    // std::hypot takes the radius without squaring large stresses on the way.
    return {(stress.sigx + stress.sigy) / 2,
            std::hypot((stress.sigx - stress.sigy) / 2, stress.tauxy)};
}

MohrCircles3D SpaceMohrCircles(double s1, double s2, double s3) {
    return {{(s1 + s3) / 2, (s1 - s3) / 2},
            {(s1 + s2) / 2, (s1 - s2) / 2},
            {(s2 + s3) / 2, (s2 - s3) / 2}};
}

numtext::Status CheckCoulombLine(const CoulombLine& line, std::string_view frictionName) {
    // The negated range test makes a NaN angle fail as well.
    if (!(line.frictionAngle > -90 && line.frictionAngle < 90)) {
        return numtext::Failure{std::string(frictionName) +
                                ": the angle must lie between -90 and 90 degrees"};
    }
    return {};
}

numtext::Result<double> FactorOfSafety(const CoulombLine& line, double s1, double s3) {
    const double phi = kPi * line.frictionAngle / 180;
    const double p = (s1 + s3) / 2;
    const double q = (s1 - s3) / 2;
    // With c = 10, φ = 30, s1 = 30 and s3 = 10: p = 20, q = 10, distance ≈ 8.66 + 10 = 18.66, and
    // FS ≈ 1.87.
    const double distance = line.cohesion * std::cos(phi) + p * std::sin(phi);
    if (q > 0) return distance / q;
    if (distance == 0) {
        return numtext::Failure{
            "The factor of safety is not defined: the state has no shear and lies on the apex "
            "of the line."};
    }
    const double infinity = std::numeric_limits<double>::infinity();
    // Without shear the state is a point, so its sign alone says which side of the line it lies
    // on.
    return distance > 0 ? infinity : -infinity;
}

numtext::Result<NamedText> FactorOfSafetyText(const CoulombLine& line, double s1, double s3) {
    const auto fs = FactorOfSafety(line, s1, s3);
    if (!fs) return numtext::Failure{fs.error()};
    NamedText text = ShownToSixDigits("fs", *fs);
    // A negative factor means the centre lies beyond the apex on the tension side.
    if (*fs < 0) text.note = kBeyondTensionApex;
    return text;
}

}  // namespace stress
