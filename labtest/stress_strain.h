#pragma once
// The stress-strain curves of a compression test, as both test reductions give them, and the
// values read off their loading branch: the tangent and secant moduli at 50 % of the peak and
// the crack-damage stress.

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "labtest/fit_range.h"

namespace labtest {

// One point a record, from the start of the loading (uniaxial: the start record; triaxial:
// the onset record) to the last record. Strains are in %, compression positive and lateral
// expansion negative, so that ν = -(dεl ÷ dεa) comes out positive.
struct StressStrainCurve {
    enum class Kind { Uniaxial, Triaxial };
    static constexpr std::size_t kNoPeak = std::numeric_limits<std::size_t>::max();

    Kind kind = Kind::Uniaxial;
    std::size_t firstRecord = 0;    // the record of element 0
    std::size_t peak = kNoPeak;     // element of the peak record; the loading branch is 0..peak
    std::vector<double> stress;     // σ, MPa: axial stress (uniaxial) or deviator (triaxial)
    std::vector<double> axial;      // εa, %
    std::vector<double> lateral;    // εl, %
    std::vector<double> composite;  // the uniaxial composite axial strain, %; else empty
    FitRange fitRange;              // the range the reduction fitted over
    // Triaxial: εa at zero deviator, interpolated between the last record at or below it and
    // the next; none when no record is at or below zero.
    std::optional<double> secantStart;

    double Volumetric(std::size_t k) const { return axial[k] + 2 * lateral[k]; }
};

// Values of the loading branch; each is missing when it can't be found, and `message` then says
// why. Moduli in GPa, stresses in MPa.
struct MoreResults {
    std::optional<double> tangentModulus;  // slope of σ against εa at 45 to 55 % of the peak
    std::optional<double> tangentPoisson;  // -(that slope) ÷ (slope of σ against εl)
    std::optional<double> secantModulus;   // (σ50 - σ0) ÷ (ε50 - ε0)
    // σ at the greatest volumetric strain before the peak; none when that is at the peak.
    std::optional<double> crackDamageStress;
    std::optional<double> crackDamageRatio;  // that stress ÷ the peak stress (deviator)
    std::size_t crackDamage = 0;             // element of the crack-damage record
    std::string message;                     // why values are missing; empty when none is
};

MoreResults MoreResultsOf(const StressStrainCurve& curve);

// The texts of the five values in the order of MoreResults: moduli and stresses "####0.00",
// the ratios "####0.000", a missing value empty.
std::array<std::string, 5> MoreResultTexts(const MoreResults& more);
// The five values in the same order, none where a value is missing.
std::array<std::optional<double>, 5> MoreResultValues(const MoreResults& more);

}  // namespace labtest
