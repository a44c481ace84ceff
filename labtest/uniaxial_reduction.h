#pragma once
// The reduction of a uniaxial compression test: peak, start record, the records of the fit
// range, three straight-line fits, the compliance and the composite axial strain.

#include <cstddef>
#include <string>
#include <vector>

#include "labtest/fit_range.h"
#include "labtest/raw_file.h"
#include "labtest/stress_strain.h"
#include "numtext/result.h"

namespace labtest {

// Cross-section area in mm² of a specimen of diameter D mm: D² × 3.141593 ÷ 4, the square
// taken of the single D. π is the six-decimal constant; the displayed digits depend on it.
double CrossSectionArea(float diameter);

struct UniaxialReduction {
    double area = 0.0;      // mm²
    float peakLoad = 0.0f;  // F_min, N (negative)
    std::size_t peakRecord = 0;
    std::size_t startRecord = 0;     // the record before the first load below -99 N; may be slot 0
    std::size_t fitFirstRecord = 0;  // first passage of `from` % of the peak load (40 %)
    std::size_t fitLastRecord = 0;   // first passage of `to` % of the peak load (60 %)
    double axialSlope = 0.0;         // a: stress against -axial strain, MPa per %
    double circumferentialSlope = 0.0;  // b: stress against circumferential strain, MPa per %
    double strokeModulus = 0.0;         // c: stress against -stroke ÷ length, MPa
    double ucs = 0.0;                   // MPa
    double young = 0.0;                 // GPa, 100 × a ÷ 1000
    double poisson = 0.0;               // -a ÷ b
    double compliance = 0.0;            // 1 ÷ c - 1 ÷ (100 × a), 1/MPa
    std::vector<double> axialStrain;    // composite axial strain in %, records 0..N
    double criticalCompressive = 0.0;   // composite axial strain of the peak record, %
    float criticalTensile = 0.0f;       // circumferential strain of the peak record, %
};

// Reduces the record table of the raw file `fileName` (named in messages) for a specimen of
// diameter D and length L in mm, fitting over `range`. Fails with the message to show when a
// fit fails (fewer than three records in the range, all strains equal, a zero slope), when no
// load falls below -99 N, when D or L is zero, or when a result is not a finite number. The
// range is taken as checked by CheckFitRange.
numtext::Result<UniaxialReduction> ReduceUniaxial(const RawRecords& records, float diameter,
                                                  float length, const std::string& fileName,
                                                  const FitRange& range = {});

// The curves of a reduced test from its start record to the last record: σ = -F ÷ A in MPa
// against the gauge's axial strain -ea, the circumferential strain ec as recorded and the
// composite axial strain, all in %.
StressStrainCurve UniaxialCurve(const RawRecords& records, const UniaxialReduction& reduction,
                                const FitRange& range);

}  // namespace labtest
