#include "labtest/stress_strain.h"

#include <cmath>
#include <span>

#include "labtest/line_fit.h"
#include "numtext/number_format.h"

namespace labtest {

namespace {

constexpr double kGigapascalsPerSlope = 0.1;  // MPa per % to GPa

void Say(MoreResults& more, const std::string& why) {
    if (!more.message.empty()) more.message += "; ";
    more.message += why;
}

// Keeps `value` unless it is not a finite number.
void Keep(MoreResults& more, std::optional<double>& field, double value, const char* name) {
    if (std::isfinite(value)) {
        field = value;
    } else {
        Say(more, std::string("the ") + name + " is not a finite number");
    }
}

// The tangent modulus and ratio: least-squares lines through the branch's records with
// 0.45 σpeak ≤ σ ≤ 0.55 σpeak.
void FindTangent(const StressStrainCurve& curve, double peakStress, MoreResults& more) {
    std::vector<double> stress, axial, lateral;
    std::size_t first = 0, last = 0;
    for (std::size_t k = 0; k <= curve.peak; ++k) {
        const double s = curve.stress[k];
        if (s < 0.45 * peakStress || s > 0.55 * peakStress) continue;
        if (stress.empty()) first = k;
        last = k;
        stress.push_back(s);
        axial.push_back(curve.axial[k]);
        lateral.push_back(curve.lateral[k]);
    }
    if (stress.size() < 3) return Say(more, "too few records near 50 % of the peak");
    const std::size_t firstRecord = curve.firstRecord + first;
    const std::size_t lastRecord = curve.firstRecord + last;
    const auto axialSlope =
        FitSlope(std::span<const double>(axial), stress, firstRecord, lastRecord,
                 "axial strain near 50 % of the peak", "the tangent values can't be computed");
    if (!axialSlope) return Say(more, axialSlope.error());
    Keep(more, more.tangentModulus, *axialSlope * kGigapascalsPerSlope, "tangent modulus");
    const auto lateralSlope = FitSlope(std::span<const double>(lateral), stress, firstRecord,
                                       lastRecord, "lateral strain near 50 % of the peak",
                                       "the tangent Poisson's ratio can't be computed");
    if (!lateralSlope) return Say(more, lateralSlope.error());
    Keep(more, more.tangentPoisson, -*axialSlope / *lateralSlope, "tangent Poisson's ratio");
}

// The secant modulus from the start of the loading to 50 % of the peak, the strain there
// interpolated between the first record at or above it and the record before. The triaxial
// secant starts at zero deviator (the curve's secantStart), so that it does not depend on EPSL;
// the uniaxial one at the first branch record, already near zero load.
void FindSecant(const StressStrainCurve& curve, double peakStress, MoreResults& more) {
    const double half = 0.5 * peakStress;
    std::size_t k = 0;
    while (k < curve.peak && curve.stress[k] < half) ++k;
    if (k == 0) return Say(more, "the loading starts at or above 50 % of the peak");
    const double s0 = curve.stress[k - 1], s1 = curve.stress[k];
    const double e0 = curve.axial[k - 1], e1 = curve.axial[k];
    const double strainAtHalf = e0 + (half - s0) * (e1 - e0) / (s1 - s0);
    double startStress = curve.stress[0];
    double startStrain = curve.axial[0];
    if (curve.kind == StressStrainCurve::Kind::Triaxial) {
        if (curve.secantStart) {
            startStress = 0;
            startStrain = *curve.secantStart;
        } else {
            Say(more,
                "no record at or below zero deviator: the secant starts at the first "
                "record of the loading branch");
        }
    }
    const double strainChange = strainAtHalf - startStrain;
    if (strainChange == 0) {
        return Say(more, "the axial strain does not change up to 50 % of the peak");
    }
    Keep(more, more.secantModulus, (half - startStress) / strainChange * kGigapascalsPerSlope,
         "secant modulus");
}

// The crack-damage stress: σ of the branch record of the greatest volumetric strain, the first
// of equals. Where the volumetric strain still grows at the peak it never turned, and there is
// no crack-damage stress.
void FindCrackDamage(const StressStrainCurve& curve, double peakStress, MoreResults& more) {
    std::size_t greatest = 0;
    for (std::size_t k = 1; k <= curve.peak; ++k) {
        if (curve.Volumetric(k) > curve.Volumetric(greatest)) greatest = k;
    }
    if (greatest == curve.peak) return Say(more, "no volumetric strain reversal before the peak");
    more.crackDamage = greatest;
    Keep(more, more.crackDamageStress, curve.stress[greatest], "crack-damage stress");
    Keep(more, more.crackDamageRatio, curve.stress[greatest] / peakStress, "crack-damage ratio");
}

}  // namespace

MoreResults MoreResultsOf(const StressStrainCurve& curve) {
    MoreResults more;
    if (curve.peak == StressStrainCurve::kNoPeak || curve.peak >= curve.stress.size()) {
        Say(more, "the peak comes before the loading starts");
        return more;
    }
    const double peakStress = curve.stress[curve.peak];
    if (!(peakStress > 0)) {
        Say(more, "the peak stress is not above zero");
        return more;
    }
    FindTangent(curve, peakStress, more);
    FindSecant(curve, peakStress, more);
    FindCrackDamage(curve, peakStress, more);
    // Lateral strain is expansion, negative: a positive one is a channel of the wrong sign.
    if (more.tangentPoisson && *more.tangentPoisson < 0) {
        Say(more,
            "lateral strain has the sign of compression: check the circumferential "
            "channel's sign");
    }
    return more;
}

std::array<std::optional<double>, 5> MoreResultValues(const MoreResults& more) {
    return {more.tangentModulus, more.tangentPoisson, more.secantModulus, more.crackDamageStress,
            more.crackDamageRatio};
}

std::array<std::string, 5> MoreResultTexts(const MoreResults& more) {
    auto text = [](const std::optional<double>& value, const char* pattern) {
        return value ? numtext::FormatNumber(*value, pattern) : std::string();
    };
    return {text(more.tangentModulus, "####0.00"), text(more.tangentPoisson, "####0.000"),
            text(more.secantModulus, "####0.00"), text(more.crackDamageStress, "####0.00"),
            text(more.crackDamageRatio, "####0.000")};
}

}  // namespace labtest
