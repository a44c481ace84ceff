/*
 * Turns the results of the three-dimensional stress calculations into named texts for display.
 * Each public function calls one calculation, passes on its error unchanged as a Failure, and maps
 * the result's fields to Shown texts in a fixed order. Callers such as sig3main write these lists
 * into field arrays of the same order. The only format choice made here is six significant digits
 * for the invariants.
 */
#include "stress/sig3_texts.h"

#include "stress/invariants.h"
#include "stress/trend_plunge.h"

namespace stress {

namespace {

// Shared by both frame moves, so plane-s1, plane-s2 and plane-alpha come out the same in each
// direction.
NamedTexts PlaneTexts(const PlanePrincipalEN& plane) {
    return {Shown("plane-s1", plane.s1), Shown("plane-s2", plane.s2),
            Shown("plane-alpha", plane.alpha)};
}

NamedTexts ComponentTexts(const StressComponents& c) {
    return {Shown("sigE", c.sigE),   Shown("sigN", c.sigN),   Shown("sigV", c.sigV),
            Shown("tauEN", c.tauEN), Shown("tauNV", c.tauNV), Shown("tauVE", c.tauVE)};
}

}  // namespace

// The rows table fixes the order s1, s2, s3. Each row adds its value, then phai, then theta,
// giving nine texts named like "s2-theta".
NamedTexts Sig3PrincipalTexts(const PrincipalStresses& stresses) {
    NamedTexts texts;
    const std::pair<const char*, const PrincipalStress*> rows[] = {
        {"s1", &stresses.s1}, {"s2", &stresses.s2}, {"s3", &stresses.s3}};
    for (const auto& [name, stress] : rows) {
        texts.push_back(Shown(name, stress->value));
        texts.push_back(Shown(std::string(name) + "-phai", stress->phai));
        texts.push_back(Shown(std::string(name) + "-theta", stress->theta));
    }
    return texts;
}

NamedTexts Sig3GeologicalTexts(const PrincipalStresses& stresses) {
    NamedTexts texts;
    const std::pair<const char*, const PrincipalStress*> rows[] = {
        {"s1", &stresses.s1}, {"s2", &stresses.s2}, {"s3", &stresses.s3}};
    for (const auto& [name, stress] : rows) {
        // Each axis is reduced to its lower-hemisphere end before its trend and plunge are taken,
        // giving six texts in all.
        const TrendPlunge angles = LowerHemisphereTrendPlunge(stress->axis);
        texts.push_back(Shown(std::string(name) + "-trend", angles.trend));
        texts.push_back(Shown(std::string(name) + "-plunge", angles.plunge));
    }
    return texts;
}

numtext::Result<Sig3AxesTexts> Sig3ToAxesTexts(const StressComponents& components,
                                               const UserAxes& axes) {
    // The perpendicular flag comes back even though these texts do not use it, so the window can
    // decide on its notice.
    const auto result = ComponentsToAxes(components, axes);
    if (!result) return numtext::Failure{result.error()};
    const AxesComponents& c = result->components;
    return Sig3AxesTexts{
        result->perpendicular,
        {Shown("sigx", c.sigx), Shown("sigy", c.sigy), Shown("sigz", c.sigz),
         Shown("tauxy", c.tauxy), Shown("tauyz", c.tauyz), Shown("tauzx", c.tauzx)},
        PlaneTexts(result->plane)};
}

numtext::Result<Sig3AxesTexts> Sig3FromAxesTexts(const AxesComponents& components,
                                                 const UserAxes& axes) {
    const auto result = ComponentsFromAxes(components, axes);
    if (!result) return numtext::Failure{result.error()};
    return Sig3AxesTexts{result->perpendicular, ComponentTexts(result->components),
                         PlaneTexts(result->plane)};
}

numtext::Result<NamedTexts> Sig3FromPrincipalTexts(double s1, const DirectionAngle& s1Axis,
                                                   double s2, const DirectionAngle& s2Axis,
                                                   double s3) {
    const auto result = ComponentsFromPrincipal(s1, s1Axis, s2, s2Axis, s3);
    if (!result) return numtext::Failure{result.error()};
    return ComponentTexts(*result);
}

// Nine plain values come first, then the Lode angle, ten texts in all. Their order must match the
// invariant fields in the window.
numtext::Result<NamedTexts> Sig3InvariantTexts(const StressComponents& components) {
    const auto invariants = Invariants(components);
    if (!invariants) return numtext::Failure{invariants.error()};
    const StressInvariants& v = *invariants;
    NamedTexts texts;
    const std::pair<const char*, double> values[] = {
        {"i1", v.i1}, {"i2", v.i2}, {"i3", v.i3},          {"p", v.p},           {"j2", v.j2},
        {"j3", v.j3}, {"q", v.q},   {"tau-oct", v.tauOct}, {"tau-max", v.tauMax}};
    for (const auto& [name, value] : values) texts.push_back(ShownToSixDigits(name, value));
    // When Invariants gives no Lode angle, the field gets the Undefined text built from
    // kLodeAngleOfHydrostaticState instead of a number.
    texts.push_back(v.lodeAngle ? ShownToSixDigits("lode-angle", *v.lodeAngle)
                                : Undefined("lode-angle", kLodeAngleOfHydrostaticState));
    return texts;
}

}  // namespace stress
