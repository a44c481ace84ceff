// The uniaxial reduction: peak, start record, the fit range and its fits, the composite axial
// strain, and the failures that give messages instead of numbers.

#include "labtest/uniaxial_reduction.h"

#include <algorithm>
#include <filesystem>

#include "labtest_fixtures.h"

using labtest::RawLayout;
using namespace labtest_testing;

namespace {

TEST(UniaxialReduction, FindsTheRecordsAndJoinsGaugeAndStroke) {
    const labtest::RawRecords records = Raw("elastic_new_merlin.raw");
    const auto r = labtest::ReduceUniaxial(records, 30.0f, 60.0f, "elastic_new_merlin.raw");
    ASSERT_TRUE(r) << r.error();
    EXPECT_DOUBLE_EQ(r->area, 706.858425);
    EXPECT_EQ(r->peakRecord, 18u);
    EXPECT_EQ(r->startRecord, 3u);      // record 4 is the first below -99 N
    EXPECT_EQ(r->fitFirstRecord, 10u);  // -32000 < 0.4 × -70000
    EXPECT_EQ(r->fitLastRecord, 13u);   // -47000 < 0.6 × -70000
    EXPECT_NEAR(r->axialSlope, 500.0, 0.01);
    EXPECT_NEAR(r->circumferentialSlope, -2000.0, 0.1);
    EXPECT_NEAR(r->strokeModulus, 1 / 3e-5, 1.0);
    EXPECT_NEAR(r->compliance, 1e-5, 1e-8);
    // Before the 60 % record the gauge, unchanged; at it the two agree.
    for (std::size_t i = 1; i <= r->fitLastRecord; ++i) {
        EXPECT_EQ(r->axialStrain[i], -static_cast<double>(records[i].axialStrain)) << i;
    }
    // After it the compliance-corrected stroke follows the specimen's σ ÷ E.
    for (std::size_t i = r->fitLastRecord; i <= r->peakRecord; ++i) {
        EXPECT_NEAR(r->axialStrain[i], -records[i].load / r->area / 500, 5e-6) << i;
    }
}

TEST(UniaxialReduction, TheFittingRangeNeedsThreeRecords) {
    ScratchDir dir;
    const auto two = Uniaxial("data/two_record_range.raw", dir / "two.plt");
    EXPECT_FALSE(two.resultsReady);
    EXPECT_EQ(two.message, "Can't calculate errors!");
    EXPECT_FALSE(std::filesystem::exists(dir / "two.plt"));

    const auto three = Uniaxial("data/three_record_range.raw", dir / "three.plt");
    ASSERT_TRUE(three.plotWritten) << three.message;
    EXPECT_EQ(three.results, kElasticUniaxial);
}

TEST(UniaxialReduction, OneRecordRangeIsNotSolved) {
    // 40 % and 60 % are first passed by the same record.
    labtest::RawRecords records(1);
    for (float load : {0.0f, -50.0f, -1000.0f, -70000.0f, -60000.0f}) {
        records.push_back({0.0f, load / 1e5f, load / 5e5f, -load / 2e6f, load});
    }
    const auto r = labtest::ReduceUniaxial(records, 30.0f, 60.0f, "one.raw");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED");
}

TEST(UniaxialReduction, StartRecordInSlotZeroGivesALineOfZeros) {
    ScratchDir dir;
    const auto r = labtest::ReduceUniaxial(Raw("slot0_start.raw"), 30.0f, 60.0f, "slot0_start.raw");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->startRecord, 0u);
    const auto outcome = Uniaxial("data/slot0_start.raw", dir / "slot0.plt");
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results, kElasticUniaxial);
    const std::string text = ReadFile(dir / "slot0.plt");
    const std::string zeros =
        "0.00          0.0000000     0.0000000     0.00          0.00000000\r\n";
    const std::size_t header = text.find("Stroke (mm)\r\n") + 13;
    EXPECT_EQ(text.substr(header, zeros.size()), zeros);
    // Then records 1 to N: N + 1 data lines after the three header lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 11);
}

TEST(UniaxialReduction, PoissonsRatioKeepsTheSignOfTheFormula) {
    // ν = -a ÷ b: a circumferential strain that grows as the specimen expands gives -0.250.
    ScratchDir dir;
    const auto outcome = Uniaxial("data/opposite_sign.raw", dir / "opposite.plt");
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results[2], "-0.250");
    EXPECT_EQ(outcome.results[4], "0.04951");  // the recorded sign
}

TEST(UniaxialReduction, NoLoadBelowTheThresholdIsReported) {
    ScratchDir dir;
    const auto outcome = Uniaxial("data/no_start.raw", dir / "no_start.plt");
    EXPECT_FALSE(outcome.resultsReady);
    EXPECT_EQ(outcome.message,
              "No load in data/no_start.raw falls below -99 N: the test has no start record and "
              "no peak.");
    EXPECT_FALSE(std::filesystem::exists(dir / "no_start.plt"));
}

TEST(UniaxialReduction, EqualStrainsInTheRangeAreNotFitted) {
    // The axial gauge reads the same value over the whole fitting range.
    ScratchDir dir;
    const auto outcome = Uniaxial("data/flat_axial.raw", dir / "flat.plt");
    EXPECT_FALSE(outcome.resultsReady);
    EXPECT_EQ(outcome.message,
              "Can't fit the stress against the axial strain over records 10 to 13: the strain "
              "does not change there.");
    EXPECT_FALSE(std::filesystem::exists(dir / "flat.plt"));
}

TEST(UniaxialReduction, ZeroSlopeIsNotDividedBy) {
    // Over records 5 to 7 the circumferential strain goes 0, 4, 0 while the stress rises
    // evenly: the slope b comes out exactly zero, so ν = -a ÷ b has no value.
    labtest::RawRecords records(1);
    const float loads[] = {0, -50, -150, -20000, -32000, -39502, -47004, -60000, -70000};
    const float circumferential[] = {0, 0, 0, 0, 0, 4, 0, 0, 0};
    for (int i = 0; i < 9; ++i) {
        records.push_back(
            {0.5f * i, loads[i] / 1e5f, loads[i] / 353429.2f, circumferential[i], loads[i]});
    }
    const auto r = labtest::ReduceUniaxial(records, 30.0f, 60.0f, "zero.raw");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(),
              "The slope of the stress against the circumferential strain over records 5 to 7 "
              "is zero: Poisson's ratio can't be computed.");
}

TEST(UniaxialReduction, ZeroDiameterOrLengthIsReported) {
    const labtest::RawRecords records = Raw("elastic_new_merlin.raw");
    EXPECT_FALSE(labtest::ReduceUniaxial(records, 0.0f, 60.0f, "x.raw"));
    EXPECT_FALSE(labtest::ReduceUniaxial(records, 30.0f, 0.0f, "x.raw"));
}

}  // namespace

namespace {

// A specimen of 30 × 60 mm whose gauge curve is straight only from 32 to 74 MPa, with
// E = 600 MPa per % = 60 GPa and ν = 0.3 there: below it the cracks close (the strain grows
// faster), above it the specimen softens. Peak 100 MPa at record 10. The stroke follows the
// gauge with a frame compliance of 1e-5 per MPa.
labtest::RawRecords ToeAndSofteningRecords() {
    const double area = labtest::CrossSectionArea(30.0f);
    const struct {
        double stress, strain, lateral;  // MPa, % (compression positive), %
    } points[] = {
        {0, 0, 0},
        {8, 0.035, -0.010},
        {20, 0.065, -0.018},
        {32, 0.085, -0.3 * 0.085},  // the straight part: ε = 0.085 + (σ - 32) ÷ 600
        {44, 0.105, -0.3 * 0.105},
        {56, 0.125, -0.3 * 0.125},
        {68, 0.145, -0.3 * 0.145},
        {74, 0.155, -0.3 * 0.155},
        {86, 0.195, -0.3 * 0.195 - 0.02},
        {100, 0.260, -0.3 * 0.260 - 0.05},
        {90, 0.300, -0.3 * 0.300 - 0.09},
    };
    labtest::RawRecords records(1);
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const auto& p = points[i];
        const double stroke = -60 * (p.strain / 100 + 1e-5 * p.stress);
        records.push_back({0.5f * i, static_cast<float>(stroke), static_cast<float>(-p.strain),
                           static_cast<float>(p.lateral), static_cast<float>(-p.stress * area)});
    }
    return records;
}

TEST(UniaxialReduction, TheFitRangeChoosesTheRecordsOfTheFits) {
    // First passages counted from record 1: 30 % of 100 MPa first at 32 MPa (record 4),
    // 70 % at 74 (record 8), 40 % at 44 (5), 60 % at 68 (7), 10 % at 20 (3), 90 % at the
    // peak (10). Only 30-70 and 40-60 stay on the straight part and give its E and ν.
    const labtest::RawRecords records = ToeAndSofteningRecords();
    const struct {
        labtest::FitRange range;
        std::size_t first, last;
        bool straight;
    } cases[] = {
        {{30, 70}, 4, 8, true},
        {{40, 60}, 5, 7, true},
        {{10, 90}, 3, 10, false},
    };
    for (const auto& c : cases) {
        const auto r = labtest::ReduceUniaxial(records, 30.0f, 60.0f, "toe.raw", c.range);
        ASSERT_TRUE(r) << r.error();
        EXPECT_EQ(r->fitFirstRecord, c.first) << c.range.from;
        EXPECT_EQ(r->fitLastRecord, c.last) << c.range.from;
        if (c.straight) {
            EXPECT_NEAR(r->young, 60.0, 1e-3) << c.range.from;
            EXPECT_NEAR(r->poisson, 0.3, 1e-5) << c.range.from;
        } else {
            EXPECT_GT(std::abs(r->young - 60.0), 1.0) << c.range.from;
        }
        // The gauge up to the last fitted record, the corrected stroke after it.
        for (std::size_t i = 1; i <= c.last; ++i) {
            EXPECT_EQ(r->axialStrain[i], -static_cast<double>(records[i].axialStrain)) << i;
        }
    }
}

}  // namespace
