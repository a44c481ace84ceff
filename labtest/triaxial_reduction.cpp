#include "labtest/triaxial_reduction.h"

#include <cmath>
#include <string>

#include "labtest/line_fit.h"

namespace labtest {

namespace {
constexpr double kPeakSearchStart = -10000.0;
}

numtext::Result<TriaxialReduction> ReduceTriaxial(const TriaxialSeries& series) {
    const std::size_t count = series.size();
    if (count == 0) return numtext::Failure{"The dat file holds no records."};
    const auto& pc = series.confining;
    const auto& stress = series.axialStress;
    const auto& radial = series.radialStrain;
    const double epsl = series.epsl;

    TriaxialReduction out;
    std::vector<double>& axial = out.axialStrain;
    axial = series.axialStrain;

    // Onset: the first deviator above EPSL. Without one, slot 0 (all zero) stands for it.
    std::size_t& onset = out.onsetRecord;
    for (std::size_t n = 1; n <= count && onset == 0; ++n) {
        if (stress[n] - pc[n] > epsl) onset = n;
    }
    const double pcOnset = pc[onset];
    const double stressOnset = stress[onset];
    const double onsetGap = axial[onset] - radial[onset];

    // Ramp end: counting down from the onset, the first stress below pc_on - EPSL.
    std::size_t& rampEnd = out.rampEndRecord;
    for (std::size_t n = onset; n >= 1 && rampEnd == 0; --n) {
        if (stress[n] < pcOnset - epsl) rampEnd = n;
    }
    const double pcRampEnd = pc[rampEnd];

    // Up to the ramp end the axial strain is the radial strain; from the onset on the stroke
    // strain is moved to meet the radial strain there.
    for (std::size_t n = 1; n <= rampEnd; ++n) axial[n] = radial[n];
    for (std::size_t n = onset; n <= count; ++n) axial[n] = axial[n] - onsetGap;

    // Peak: the first record of the greatest axial stress.
    out.peakStress = kPeakSearchStart;
    for (std::size_t n = 1; n <= count; ++n) {
        if (stress[n] > out.peakStress) {
            out.peakStress = stress[n];
            out.peakRecord = n;
        }
    }
    if (!(out.peakStress > pcOnset)) {
        return numtext::Failure{
            "The greatest axial stress does not exceed the confining pressure at the onset of "
            "the deviatoric loading: there is no range between 40 % and 60 % of the peak "
            "deviator to fit."};
    }

    // Fitting range, measured from the onset's confining pressure; the 60 % search starts
    // at the 40 % record.
    const double deviatorRange = out.peakStress - pcOnset;
    for (std::size_t n = 1; n <= count && out.record40 == 0; ++n) {
        if (stress[n] - pcOnset > 0.4 * deviatorRange) out.record40 = n;
    }
    for (std::size_t n = out.record40; n <= count && out.record60 == 0; ++n) {
        if (stress[n] - pcOnset > 0.6 * deviatorRange) out.record60 = n;
    }
    const std::size_t first = out.record40;
    const std::size_t last = out.record60;
    const std::size_t fitted = last - first + 1;
    const std::span<const double> range(stress.data() + first, fitted);

    const auto young = FitSlope(std::span<const double>(axial.data() + first, fitted), range,
                                first, last, "axial strain",
                                "Young's modulus is zero and the axial strain can't be rebuilt");
    if (!young) return numtext::Failure{young.error()};
    const auto b = FitSlope(std::span<const double>(radial.data() + first, fitted), range, first,
                            last, "radial strain", "Poisson's ratio can't be computed");
    if (!b) return numtext::Failure{b.error()};
    const double e = *young;
    out.young = e;
    out.radialSlope = *b;
    const double nu = -e / *b;
    out.poisson = nu;

    // Elastic strains (σ1 - 2ν σ3) ÷ E of the ramp-end and the onset states.
    const double rampEndStrain = pcRampEnd / e - pcRampEnd * (nu * 2) / e;
    const double onsetStrain = stressOnset / e - pcOnset * (nu * 2) / e;
    const double elastic = onsetStrain - rampEndStrain;
    const double measured = axial[onset] - axial[rampEnd];
    const double shift = elastic - measured;
    for (std::size_t n = rampEnd + 1; n < onset; ++n) {
        axial[n] = (stress[n] / e + axial[onset]) - pc[n] * (nu * 2) / e - rampEndStrain;
    }
    for (std::size_t n = onset; n <= count; ++n) axial[n] = axial[n] + shift;

    out.criticalCompressive = 100 * axial[out.peakRecord];
    out.criticalExtensile = 100 * radial[out.peakRecord];

    bool finite = std::isfinite(out.peakStress) && std::isfinite(out.young) &&
                  std::isfinite(out.poisson) && std::isfinite(out.criticalCompressive) &&
                  std::isfinite(out.criticalExtensile);
    for (std::size_t n = 1; n <= count && finite; ++n) {
        finite = std::isfinite(axial[n]) && std::isfinite(radial[n]) &&
                 std::isfinite(stress[n]) && std::isfinite(pc[n]);
    }
    if (!finite) {
        return numtext::Failure{"The results are not finite numbers: check the test constants, "
                                "the calibration and the records."};
    }
    return out;
}

}  // namespace labtest
