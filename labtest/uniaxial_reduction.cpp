#include "labtest/uniaxial_reduction.h"

#include <cmath>

#include "labtest/line_fit.h"

namespace labtest {

namespace {
constexpr double kPi = 3.141593;
constexpr float kPeakSearchStart = 10000.0f;
constexpr float kStartThreshold = -99.0f;  // N: the first load below it starts the test
}  // namespace

double CrossSectionArea(float diameter) {
    const double d = diameter;
    return d * d * kPi / 4;
}

numtext::Result<UniaxialReduction> ReduceUniaxial(const RawRecords& records, float diameter,
                                                  float length, const std::string& fileName) {
    const std::size_t count = RecordCount(records);
    if (count == 0) return numtext::Failure{fileName + " holds no records."};
    if (diameter == 0.0f) {
        return numtext::Failure{"The diameter is zero: the stresses can't be computed."};
    }
    if (length == 0.0f) {
        return numtext::Failure{"The length is zero: the stroke strains can't be computed."};
    }

    UniaxialReduction out;
    out.area = CrossSectionArea(diameter);
    const double area = out.area;

    // Peak: the first record of the smallest load.
    out.peakLoad = kPeakSearchStart;
    for (std::size_t i = 1; i <= count; ++i) {
        if (records[i].load < out.peakLoad) {
            out.peakLoad = records[i].load;
            out.peakRecord = i;
        }
    }

    // Start record: the one before the first load below -99 N (slot 0 when record 1 is).
    std::size_t firstLoaded = 0;
    for (std::size_t i = 1; i <= count && firstLoaded == 0; ++i) {
        if (records[i].load < kStartThreshold) firstLoaded = i;
    }
    if (firstLoaded == 0) {
        return numtext::Failure{"No load in " + fileName +
                                " falls below -99 N: the test has no start record and no peak."};
    }
    out.startRecord = firstLoaded - 1;
    const float startStroke = records[out.startRecord].stroke;
    out.ucs = -static_cast<double>(out.peakLoad) / area;

    // Fitting range: first passages of 40 % and 60 % of the peak load, both from record 1.
    const double peak = out.peakLoad;
    for (std::size_t i = 1; i <= count && out.record40 == 0; ++i) {
        if (records[i].load < 0.4 * peak) out.record40 = i;
    }
    for (std::size_t i = 1; i <= count && out.record60 == 0; ++i) {
        if (records[i].load < 0.6 * peak) out.record60 = i;
    }
    const std::size_t first = out.record40;
    const std::size_t last = out.record60;
    const std::size_t fitted = last >= first ? last - first + 1 : 0;

    std::vector<float> axial(fitted), circumferential(fitted), strokeStrain(fitted);
    std::vector<double> stress(fitted);
    for (std::size_t k = 0; k < fitted; ++k) {
        const RawRecord& r = records[first + k];
        axial[k] = -r.axialStrain;
        circumferential[k] = r.circumferentialStrain;
        strokeStrain[k] = -r.stroke / length;  // formed in single precision
        stress[k] = -static_cast<double>(r.load) / area;
    }

    const auto a = FitSlope(axial, stress, first, last, "axial strain",
                            "Young's modulus, Poisson's ratio and the compliance can't be computed");
    if (!a) return numtext::Failure{a.error()};
    const auto b = FitSlope(circumferential, stress, first, last, "circumferential strain",
                            "Poisson's ratio can't be computed");
    if (!b) return numtext::Failure{b.error()};
    const auto c = FitSlope(strokeStrain, stress, first, last, "stroke strain",
                            "the compliance can't be computed");
    if (!c) return numtext::Failure{c.error()};

    out.axialSlope = *a;
    out.circumferentialSlope = *b;
    out.strokeModulus = *c;
    out.poisson = -*a / *b;
    out.young = 100 * *a / 1000;
    out.compliance = 1 / *c - 1 / (100 * *a);

    // Composite axial strain: the gauge before the 60 % record, the compliance-corrected
    // stroke from it on, joined so that the two agree at the 60 % record.
    out.axialStrain.assign(count + 1, 0.0);
    for (std::size_t i = 1; i < last; ++i) out.axialStrain[i] = -records[i].axialStrain;
    auto strokeStrainPercent = [&](std::size_t i) {
        const float shortening = (records[i].stroke - startStroke) / length;  // single
        return 100 * (out.compliance * (records[i].load / area) - shortening);
    };
    const double offset = strokeStrainPercent(last) - (-static_cast<double>(records[last].axialStrain));
    for (std::size_t i = last; i <= count; ++i) out.axialStrain[i] = strokeStrainPercent(i) - offset;

    out.criticalCompressive = out.axialStrain[out.peakRecord];
    out.criticalTensile = records[out.peakRecord].circumferentialStrain;

    bool finite = std::isfinite(out.ucs) && std::isfinite(out.young) &&
                  std::isfinite(out.poisson) && std::isfinite(out.compliance);
    for (std::size_t i = out.startRecord; i <= count && finite; ++i) {
        finite = std::isfinite(out.axialStrain[i]) && std::isfinite(records[i].load / area);
    }
    if (!finite) {
        return numtext::Failure{"The results for " + fileName +
                                " are not finite numbers: check the diameter, the length and "
                                "the records."};
    }
    return out;
}

}  // namespace labtest
