#pragma once
// The reduction of a triaxial compression test: onset of the deviatoric loading, end of the
// pressure ramp, rebuilding of the axial strain before the onset, peak and two fits.

#include <cstddef>
#include <string>
#include <vector>

#include "labtest/dat_file.h"
#include "labtest/fit_range.h"
#include "labtest/stress_strain.h"
#include "numtext/result.h"

namespace labtest {

struct TriaxialReduction {
    std::size_t onsetRecord = 0;    // 0 (slot 0) when the deviator never exceeds EPSL
    std::size_t rampEndRecord = 0;  // 0 (slot 0) when no earlier stress is below pc_on - EPSL
    std::size_t peakRecord = 0;
    std::size_t fitFirstRecord = 0;    // first passage of `from` % of the peak deviator (40 %)
    std::size_t fitLastRecord = 0;     // first passage of `to` % from there on (60 %)
    double peakStress = 0.0;           // σmax, Pa, confining pressure included
    double young = 0.0;                // E, Pa
    double radialSlope = 0.0;          // b, Pa
    double poisson = 0.0;              // -E ÷ b
    std::vector<double> axialStrain;   // εa rebuilt, records 0..N
    double criticalCompressive = 0.0;  // 100 × εa of the peak record, %
    double criticalExtensile = 0.0;    // 100 × εr of the peak record, %
};

// Reduces the converted series of the dat file `fileName` (named in messages), fitting over
// `range`. Fails with the message to show when the file holds no records, when the greatest
// axial stress does not exceed the onset's confining pressure (no fitting range), when a fit
// fails (fewer than three records in the range, all strains equal, a zero E or b), or when a
// result is not a finite number. The range is taken as checked by CheckFitRange.
numtext::Result<TriaxialReduction> ReduceTriaxial(const TriaxialSeries& series,
                                                  const std::string& fileName,
                                                  const FitRange& range = {});

// The curves of a reduced test from its onset record to the last record: the deviator
// σa - pc_on in MPa against 100 × εa as rebuilt and 100 × εr, in %.
StressStrainCurve TriaxialCurve(const TriaxialSeries& series, const TriaxialReduction& reduction,
                                const FitRange& range);

}  // namespace labtest
