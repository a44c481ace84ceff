/*
 * Reduces a uniaxial compression record table, where compressive loads are negative. It finds the
 * first record of the smallest load (the peak) and the record before the first load below -99 N
 * (the start). The fit range runs from the first passage of one fraction of the peak load to the
 * first passage of a second fraction. Three straight-line fits give UCS, Young's modulus,
 * Poisson's ratio and the compliance, and the compliance then shapes the composite axial strain.
 * UniaxialCurve reads the start, the peak, the area and that composite strain from a finished
 * ReduceUniaxial result.
 */
#include "labtest/uniaxial_reduction.h"

#include <cmath>
#include <optional>

#include "labtest/line_fit.h"
#include "numtext/constants.h"

namespace labtest {

namespace {

// The starting minimum. If no load from record 1 on is below 10000 N, the peak stays at 10000 N at
// record 0.
constexpr float kPeakSearchStart = 10000.0f;
constexpr float kStartThreshold = -99.0f;  // N: the first load below it starts the test

struct Peak {
    float load = kPeakSearchStart;  // N, negative
    std::size_t record = 0;
};

// The first record of the smallest load.
Peak FindPeak(const RawRecords& records) {
    Peak peak;
    // Record 0 is skipped. The strict < keeps the first record when the smallest load repeats.
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i].load < peak.load) peak = {records[i].load, i};
    }
    return peak;
}

// The record before the first load below -99 N (slot 0 when record 1 is); none when no load
// falls below it.
std::optional<std::size_t> FindStartRecord(const RawRecords& records) {
    for (std::size_t i = 1; i < records.size(); ++i) {
        // For loads of -50 N at record 1 and -120 N at record 2, this returns 1.
        if (records[i].load < kStartThreshold) return i - 1;
    }
    return std::nullopt;
}

// The first record whose load is below `fraction` of the peak load, counted from record 1;
// 0 when there is none.
std::size_t FirstPassage(const RawRecords& records, double fraction, float peakLoad) {
    // The peak load is negative, so the threshold is too. A fraction of 0.4 with a peak of -10000
    // N gives -4000 N, and the first record below -4000 N is returned.
    const double threshold = fraction * peakLoad;
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i].load < threshold) return i;
    }
    return 0;
}

struct Slopes {
    double axial = 0;            // a
    double circumferential = 0;  // b
    double stroke = 0;           // c
};

// The three fits over records first..last: the stress against -ea, ec and -s ÷ L, each
// abscissa a single.
numtext::Result<Slopes> FitSlopes(const RawRecords& records, std::size_t first, std::size_t last,
                                  double area, float length) {
    // When last precedes first, the fits get empty vectors instead of a negative size.
    const std::size_t fitted = last >= first ? last - first + 1 : 0;
    std::vector<float> axial(fitted), circumferential(fitted), strokeStrain(fitted);
    std::vector<double> stress(fitted);
    for (std::size_t k = 0; k < fitted; ++k) {
        const RawRecord& r = records[first + k];
        axial[k] = -r.axialStrain;
        circumferential[k] = r.circumferentialStrain;
        // The division is done in single precision before the value is stored, so the fit sees
        // single-precision digits.
        strokeStrain[k] = -r.stroke / length;  // formed in single precision
        // The load is widened before the division, so the stress is a double.
        stress[k] = -static_cast<double>(r.load) / area;
    }
    // Each fit returns on failure, so only the first failing fit's message is reported, checked in
    // the order a, b, c.
    const auto a =
        FitSlope(axial, stress, first, last, "axial strain",
                 "Young's modulus, Poisson's ratio and the compliance can't be computed");
    if (!a) return numtext::Failure{a.error()};
    const auto b = FitSlope(circumferential, stress, first, last, "circumferential strain",
                            "Poisson's ratio can't be computed");
    if (!b) return numtext::Failure{b.error()};
    const auto c = FitSlope(strokeStrain, stress, first, last, "stroke strain",
                            "the compliance can't be computed");
    if (!c) return numtext::Failure{c.error()};
    return Slopes{*a, *b, *c};
}

// Composite axial strain in %, records 0..N: the gauge before the last fitted record, the
// compliance-corrected stroke from it on, joined so that the two agree at that record.
std::vector<double> CompositeAxialStrain(const RawRecords& records, std::size_t startRecord,
                                         std::size_t joinRecord, double compliance, double area,
                                         float length) {
    std::vector<double> strain(records.size(), 0.0);
    // Records 1 up to the join take the negated gauge strain. Slot 0 stays 0.
    for (std::size_t i = 1; i < joinRecord; ++i) strain[i] = -records[i].axialStrain;
    // Stroke shortening is measured from the start record's stroke.
    const float startStroke = records[startRecord].stroke;
    auto strokeStrainPercent = [&](std::size_t i) {
        const float shortening = (records[i].stroke - startStroke) / length;  // single
        // Compliance × F÷A, minus the single-precision shortening, then times 100 to give %.
        return 100 * (compliance * (records[i].load / area) - shortening);
    };
    // The offset makes the stroke series equal -ea at the join record. If the stroke gives 0.35
    // there and the gauge gives 0.30, the offset is 0.05, and every later record is lowered by
    // 0.05.
    const double offset =
        strokeStrainPercent(joinRecord) - (-static_cast<double>(records[joinRecord].axialStrain));
    for (std::size_t i = joinRecord; i < records.size(); ++i) {
        strain[i] = strokeStrainPercent(i) - offset;
    }
    return strain;
}

bool ResultsAreFinite(const UniaxialReduction& r, const RawRecords& records) {
    bool finite = std::isfinite(r.ucs) && std::isfinite(r.young) && std::isfinite(r.poisson) &&
                  std::isfinite(r.compliance);
    // Only records from the start record on are checked, and the loop stops at the first value
    // that is not finite.
    for (std::size_t i = r.startRecord; i < records.size() && finite; ++i) {
        finite = std::isfinite(r.axialStrain[i]) && std::isfinite(records[i].load / r.area);
    }
    return finite;
}

}  // namespace

double CrossSectionArea(float diameter) {
    const double d = diameter;
    // D is widened before squaring. D = 50 gives 2500 × 3.141593 ÷ 4 = 1963.495625 mm².
    return d * d * numtext::kPi / 4;
}

numtext::Result<UniaxialReduction> ReduceUniaxial(const RawRecords& records, float diameter,
                                                  float length, const std::string& fileName,
                                                  const FitRange& range) {
    // These checks run before any record is read, and their order decides which message shows when
    // several apply.
    if (RecordCount(records) == 0) return numtext::Failure{fileName + " holds no records."};
    // Only an exact zero is refused; a negative or tiny value passes.
    if (diameter == 0.0f) {
        return numtext::Failure{"The diameter is zero: the stresses can't be computed."};
    }
    if (length == 0.0f) {
        return numtext::Failure{"The length is zero: the stroke strains can't be computed."};
    }

    UniaxialReduction out;
    out.area = CrossSectionArea(diameter);
    const Peak peak = FindPeak(records);
    out.peakLoad = peak.load;
    out.peakRecord = peak.record;
    const std::optional<std::size_t> start = FindStartRecord(records);
    if (!start) {
        return numtext::Failure{"No load in " + fileName +
                                " falls below -99 N: the test has no start record and no peak."};
    }
    out.startRecord = *start;
    // A peak of -50000 N over 1963.495625 mm² gives a UCS of about 25.46 MPa.
    out.ucs = -static_cast<double>(out.peakLoad) / out.area;

    // Both passages count from record 1. With the range checked and a negative peak load the
    // peak record passes both, so first ≤ last ≤ peak.
    out.fitFirstRecord = FirstPassage(records, range.from / 100, out.peakLoad);
    out.fitLastRecord = FirstPassage(records, range.to / 100, out.peakLoad);
    const auto slopes = FitSlopes(records, out.fitFirstRecord, out.fitLastRecord, out.area, length);
    if (!slopes) return numtext::Failure{slopes.error()};
    out.axialSlope = slopes->axial;
    out.circumferentialSlope = slopes->circumferential;
    out.strokeModulus = slopes->stroke;
    // With a = 500 and b = -2000, ν = 0.25.
    out.poisson = -slopes->axial / slopes->circumferential;
    // a is in MPa per %, so ×100 gives MPa per unit strain and ÷1000 gives GPa: a = 500 gives 50
    // GPa.
    out.young = 100 * slopes->axial / 1000;
    // With a = 500 and c = 40000, the compliance is 1/40000 - 1/50000 = 0.000005 per MPa.
    out.compliance = 1 / slopes->stroke - 1 / (100 * slopes->axial);

    out.axialStrain = CompositeAxialStrain(records, out.startRecord, out.fitLastRecord,
                                           out.compliance, out.area, length);
    // FindPeak returns an index below records.size(), and axialStrain has one slot per record, so
    // this read stays in bounds.
    out.criticalCompressive = out.axialStrain[out.peakRecord];
    out.criticalTensile = records[out.peakRecord].circumferentialStrain;
    if (!ResultsAreFinite(out, records)) {
        return numtext::Failure{"The results for " + fileName +
                                " are not finite numbers: check the diameter, the length and "
                                "the records."};
    }
    return out;
}

StressStrainCurve UniaxialCurve(const RawRecords& records, const UniaxialReduction& reduction,
                                const FitRange& range) {
    StressStrainCurve curve;
    curve.kind = StressStrainCurve::Kind::Uniaxial;
    curve.firstRecord = reduction.startRecord;
    // The peak load is below -99 N and every record before the start's successor is at or above
    // -99 N. So peakRecord exceeds startRecord, and this subtraction cannot wrap.
    curve.peak = reduction.peakRecord - reduction.startRecord;
    curve.fitRange = range;
    // One point per record from the start on keeps the four series the same length.
    for (std::size_t i = reduction.startRecord; i < records.size(); ++i) {
        const RawRecord& r = records[i];
        curve.stress.push_back(-static_cast<double>(r.load) / reduction.area);
        curve.axial.push_back(-static_cast<double>(r.axialStrain));
        curve.lateral.push_back(r.circumferentialStrain);
        curve.composite.push_back(reduction.axialStrain[i]);
    }
    return curve;
}

}  // namespace labtest
