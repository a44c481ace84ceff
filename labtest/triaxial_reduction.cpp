#include "labtest/triaxial_reduction.h"

#include <cmath>
#include <string>

#include "labtest/line_fit.h"

namespace labtest {

namespace {

constexpr double kPeakSearchStart = -10000.0;

// The first record whose deviator exceeds EPSL; slot 0 (all zero) stands for it when there is
// none.
std::size_t FindOnset(const TriaxialSeries& series) {
    for (std::size_t n = 1; n <= series.size(); ++n) {
        if (series.axialStress[n] - series.confining[n] > series.epsl) return n;
    }
    return 0;
}

// Counting down from the onset, the first axial stress below pc_on - EPSL; slot 0 when none.
std::size_t FindRampEnd(const TriaxialSeries& series, std::size_t onset) {
    const double below = series.confining[onset] - series.epsl;
    for (std::size_t n = onset; n >= 1; --n) {
        if (series.axialStress[n] < below) return n;
    }
    return 0;
}

struct Peak {
    double stress = kPeakSearchStart;  // Pa
    std::size_t record = 0;
};

// The first record of the greatest axial stress.
Peak FindPeak(const std::vector<double>& stress) {
    Peak peak;
    for (std::size_t n = 1; n < stress.size(); ++n) {
        if (stress[n] > peak.stress) peak = {stress[n], n};
    }
    return peak;
}

struct FitRecords {
    std::size_t first = 0;
    std::size_t last = 0;
};

// First passages of the range's fractions of the peak deviator, measured from the onset's
// confining pressure; the second search starts at the first passage.
FitRecords FindFitRecords(const std::vector<double>& stress, double pcOnset, double peakStress,
                          const FitRange& range) {
    const double deviatorRange = peakStress - pcOnset;
    FitRecords fit;
    for (std::size_t n = 1; n < stress.size() && fit.first == 0; ++n) {
        if (stress[n] - pcOnset > range.from / 100 * deviatorRange) fit.first = n;
    }
    for (std::size_t n = fit.first; n < stress.size() && fit.last == 0; ++n) {
        if (stress[n] - pcOnset > range.to / 100 * deviatorRange) fit.last = n;
    }
    return fit;
}

// The axial strain before the stroke takes over: up to the ramp end the radial strain; from the
// onset on the stroke strain moved to meet the radial strain there.
void JoinAtOnset(std::vector<double>& axial, const std::vector<double>& radial, std::size_t rampEnd,
                 std::size_t onset) {
    const double onsetGap = axial[onset] - radial[onset];
    for (std::size_t n = 1; n <= rampEnd; ++n) axial[n] = radial[n];
    for (std::size_t n = onset; n < axial.size(); ++n) axial[n] = axial[n] - onsetGap;
}

// Rebuilds the axial strain with the fitted E and ν: between ramp end and onset from the
// elastic relation, and from the onset on shifted by the elastic strain gained between the
// two states, (σ1 - 2ν σ3) ÷ E of each.
void RebuildAxialStrain(std::vector<double>& axial, const TriaxialSeries& series,
                        std::size_t rampEnd, std::size_t onset, double e, double nu) {
    const auto& pc = series.confining;
    const auto& stress = series.axialStress;
    const double rampEndStrain = pc[rampEnd] / e - pc[rampEnd] * (nu * 2) / e;
    const double onsetStrain = stress[onset] / e - pc[onset] * (nu * 2) / e;
    const double elastic = onsetStrain - rampEndStrain;
    const double measured = axial[onset] - axial[rampEnd];
    const double shift = elastic - measured;
    for (std::size_t n = rampEnd + 1; n < onset; ++n) {
        axial[n] = (stress[n] / e + axial[onset]) - pc[n] * (nu * 2) / e - rampEndStrain;
    }
    for (std::size_t n = onset; n < axial.size(); ++n) axial[n] = axial[n] + shift;
}

bool ResultsAreFinite(const TriaxialReduction& r, const TriaxialSeries& series) {
    bool finite = std::isfinite(r.peakStress) && std::isfinite(r.young) &&
                  std::isfinite(r.poisson) && std::isfinite(r.criticalCompressive) &&
                  std::isfinite(r.criticalExtensile);
    for (std::size_t n = 1; n <= series.size() && finite; ++n) {
        finite = std::isfinite(r.axialStrain[n]) && std::isfinite(series.radialStrain[n]) &&
                 std::isfinite(series.axialStress[n]) && std::isfinite(series.confining[n]);
    }
    return finite;
}

}  // namespace

numtext::Result<TriaxialReduction> ReduceTriaxial(const TriaxialSeries& series,
                                                  const std::string& fileName,
                                                  const FitRange& range) {
    if (series.size() == 0) return numtext::Failure{fileName + " holds no records."};
    const auto& stress = series.axialStress;
    const auto& radial = series.radialStrain;

    TriaxialReduction out;
    out.onsetRecord = FindOnset(series);
    out.rampEndRecord = FindRampEnd(series, out.onsetRecord);
    const double pcOnset = series.confining[out.onsetRecord];
    out.axialStrain = series.axialStrain;
    JoinAtOnset(out.axialStrain, radial, out.rampEndRecord, out.onsetRecord);

    const Peak peak = FindPeak(stress);
    out.peakStress = peak.stress;
    out.peakRecord = peak.record;
    if (!(out.peakStress > pcOnset)) {
        return numtext::Failure{
            "The greatest axial stress does not exceed the confining pressure at the onset of "
            "the deviatoric loading: there is no range between " +
            FitRangeText(range) + " of the peak deviator to fit."};
    }

    const FitRecords fit = FindFitRecords(stress, pcOnset, out.peakStress, range);
    out.fitFirstRecord = fit.first;
    out.fitLastRecord = fit.last;
    const std::size_t fitted = fit.last - fit.first + 1;
    const std::span<const double> fitStress(stress.data() + fit.first, fitted);
    const auto young = FitSlope(std::span<const double>(out.axialStrain.data() + fit.first, fitted),
                                fitStress, fit.first, fit.last, "axial strain",
                                "Young's modulus is zero and the axial strain can't be rebuilt");
    if (!young) return numtext::Failure{young.error()};
    const auto b =
        FitSlope(std::span<const double>(radial.data() + fit.first, fitted), fitStress, fit.first,
                 fit.last, "radial strain", "Poisson's ratio can't be computed");
    if (!b) return numtext::Failure{b.error()};
    out.young = *young;
    out.radialSlope = *b;
    out.poisson = -out.young / out.radialSlope;

    RebuildAxialStrain(out.axialStrain, series, out.rampEndRecord, out.onsetRecord, out.young,
                       out.poisson);
    out.criticalCompressive = 100 * out.axialStrain[out.peakRecord];
    out.criticalExtensile = 100 * radial[out.peakRecord];
    if (!ResultsAreFinite(out, series)) {
        return numtext::Failure{
            "The results are not finite numbers: check the test constants, "
            "the calibration and the records."};
    }
    return out;
}

StressStrainCurve TriaxialCurve(const TriaxialSeries& series, const TriaxialReduction& reduction,
                                const FitRange& range) {
    StressStrainCurve curve;
    curve.kind = StressStrainCurve::Kind::Triaxial;
    curve.firstRecord = reduction.onsetRecord;
    // A peak before the onset (a confining pressure lowered before the loading) leaves the
    // loading branch empty.
    curve.peak = reduction.peakRecord >= reduction.onsetRecord
                     ? reduction.peakRecord - reduction.onsetRecord
                     : StressStrainCurve::kNoPeak;
    curve.fitRange = range;
    const double pcOnset = series.confining[reduction.onsetRecord];
    // Zero deviator: the last record before the onset at or below it, and the next. The
    // reduction joins and rebuilds the strain at the onset, which EPSL moves; from the onset
    // on it is the measured strain plus a constant, so the start is found on the measured
    // strain and carried over by that constant.
    const auto& measured = series.axialStrain;
    const std::size_t onset = reduction.onsetRecord;
    for (std::size_t n = onset; n-- > 1;) {
        const double below = series.axialStress[n] - pcOnset;
        if (below > 0) continue;
        const double above = series.axialStress[n + 1] - pcOnset;
        const double atZero =
            above == below
                ? measured[n]
                : measured[n] + (0 - below) * (measured[n + 1] - measured[n]) / (above - below);
        curve.secantStart = 100 * (reduction.axialStrain[onset] - (measured[onset] - atZero));
        break;
    }
    for (std::size_t n = reduction.onsetRecord; n <= series.size(); ++n) {
        curve.stress.push_back((series.axialStress[n] - pcOnset) / 1000000);
        curve.axial.push_back(100 * reduction.axialStrain[n]);
        curve.lateral.push_back(100 * series.radialStrain[n]);
    }
    return curve;
}

}  // namespace labtest
