// The triaxial reduction: onset, ramp end, the rebuilt axial strain, the fit range, and the
// failures that give messages instead of numbers.

#include "labtest/triaxial_reduction.h"

#include <filesystem>

#include "labtest/dat_file.h"
#include "labtest_fixtures.h"
#include "numtext/number_format.h"

using namespace labtest_testing;

namespace {

TEST(TriaxialReduction, FindsOnsetRampEndAndRebuildsTheStrain) {
    const auto series = labtest::ReadDatFile("data/elastic.dat", {});
    ASSERT_TRUE(series) << series.error();
    ASSERT_EQ(series->size(), 46u);
    const auto r = labtest::ReduceTriaxial(*series, "elastic.dat");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->onsetRecord, 14u);   // deviator 5 MPa > EPSL
    EXPECT_EQ(r->rampEndRecord, 7u);  // 8.5 MPa < 10 - 1 MPa, counting down from the onset
    EXPECT_EQ(r->peakRecord, 44u);
    EXPECT_EQ(r->fitFirstRecord, 26u);  // deviator 65 > 0.4 × 152
    EXPECT_EQ(r->fitLastRecord, 32u);   // deviator 95 > 0.6 × 152
    EXPECT_NEAR(r->young, 40e9, 40e9 * 1e-5);
    EXPECT_NEAR(r->poisson, 0.2, 1e-5);
    // Up to the ramp end the axial strain is the radial strain.
    for (std::size_t n = 1; n <= 7; ++n) EXPECT_EQ(r->axialStrain[n], series->radialStrain[n]);
    // From the onset on it is the elastic strain (σa - 2ν pc) ÷ E of the specimen.
    for (std::size_t n = 14; n <= 44; ++n) {
        const double elastic = (series->axialStress[n] - 0.4 * series->confining[n]) / 40e9;
        EXPECT_NEAR(r->axialStrain[n], elastic, 1e-8) << n;
    }
}

TEST(TriaxialReduction, WithoutOnsetSlotZeroStandsForOnsetAndRampEnd) {
    labtest::TriaxialSettings settings;
    settings.epsl = 1000;  // no deviator exceeds 1000 MPa
    const auto series = labtest::ReadDatFile("data/elastic.dat", settings);
    ASSERT_TRUE(series);
    const auto r = labtest::ReduceTriaxial(*series, "elastic.dat");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->onsetRecord, 0u);
    EXPECT_EQ(r->rampEndRecord, 0u);
    EXPECT_EQ(r->axialStrain, series->axialStrain);  // nothing rebuilt, nothing shifted
    // The range is measured from zero pressure: 40 % of 162 MPa is first passed at 65 MPa.
    EXPECT_EQ(r->fitFirstRecord, 24u);
}

TEST(TriaxialReduction, WithoutRampEndTheStrainIsRebuiltFromRecordOne) {
    labtest::TriaxialSettings settings;
    settings.epsl = 10.5;  // onset at a deviator of 15 MPa; nothing is below -0.5 MPa
    const auto series = labtest::ReadDatFile("data/elastic.dat", settings);
    ASSERT_TRUE(series);
    const auto r = labtest::ReduceTriaxial(*series, "elastic.dat");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->onsetRecord, 16u);
    EXPECT_EQ(r->rampEndRecord, 0u);
    const double e = r->young, nu = r->poisson;
    const double onset = series->radialStrain[16];  // the onset's strain after step 4
    for (std::size_t n = 1; n < 16; ++n) {
        const double rebuilt =
            (series->axialStress[n] / e + onset) - series->confining[n] * (nu * 2) / e;
        EXPECT_NEAR(r->axialStrain[n], rebuilt, 1e-15) << n;
    }
    EXPECT_EQ(numtext::FormatNumber(r->young / 1e9, "####0.00"), "40.00");
}

TEST(TriaxialReduction, FailuresGiveMessagesAndNoPlotFile) {
    ScratchDir dir;
    labtest::TriaxialSettings radialOff;
    radialOff.radial.column = 0;  // εr = -C × pc, the same over the whole range
    labtest::TriaxialSettings still;
    still.frequency = 0;
    const struct {
        const char* dat;
        labtest::TriaxialSettings settings;
        const char* message;
    } cases[] = {
        {"data/unloaded.dat",
         {},
         "The greatest axial stress does not exceed the confining pressure at the onset of the "
         "deviatoric loading: there is no range between 40 % and 60 % of the peak deviator to "
         "fit."},
        {"data/elastic.dat", radialOff,
         "Can't fit the stress against the radial strain over records 26 to 32: the strain "
         "does not change there."},
        {"data/elastic.dat", still, "Sampling freq. (Hz) is zero: the times can't be computed."},
    };
    for (const auto& c : cases) {
        const auto outcome = Triaxial(c.dat, dir / "out.plt", c.settings);
        EXPECT_FALSE(outcome.resultsReady);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(std::filesystem::exists(dir / "out.plt"));
    }
}

TEST(TriaxialReduction, RangesOfOneAndTwoRecordsGiveTheSolversMessages) {
    // Deviators over 10 MPa of confining pressure, with the peak deviator last.
    const struct {
        std::vector<double> deviators;
        const char* message;
    } cases[] = {
        // 40 % (64) and 60 % (96) of 160 are first passed by the same record.
        {{0, 0, 50, 100, 160}, "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED"},
        // ... and by two consecutive records.
        {{0, 0, 50, 70, 100, 160}, "Can't calculate errors!"},
    };
    for (const auto& c : cases) {
        std::string text;
        for (double q : c.deviators) {
            const double pc = 10e6, sa = pc + q * 1e6;
            const double as = 0.03f * 0.03f * 3.141593 / 4, ap = 0.05f * 0.05f * 3.141593 / 4;
            const double load = (sa - pc) * as + ap * pc;
            text += std::to_string(load / -30000) + " " + std::to_string(-sa / 1e9) + " " +
                    std::to_string(-sa / 1e10) + " 1\n";
        }
        numtext::ItemReader reader(text, "range.dat");
        const auto series = labtest::ReadDatRecords(reader, {});
        ASSERT_TRUE(series);
        const auto r = labtest::ReduceTriaxial(*series, "elastic.dat");
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), c.message);
    }
}

}  // namespace

namespace {

TEST(TriaxialReduction, AFileWithoutRecordsIsNamed) {
    // The reduction is where an empty file is caught, for the windows and tamsu-cli alike.
    numtext::ItemReader reader("  \r\n", "empty.dat");
    const auto series = labtest::ReadDatRecords(reader, {});
    ASSERT_TRUE(series) << series.error();
    const auto r = labtest::ReduceTriaxial(*series, "empty.dat");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "empty.dat holds no records.");
    ScratchDir dir;
    const std::string dat = dir / "empty.dat";
    WriteFile(dat, "  \r\n");
    const auto outcome = Triaxial(dat, dir / "out.plt");
    EXPECT_FALSE(outcome.resultsReady);
    EXPECT_EQ(outcome.message, dat + " holds no records.");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.plt"));
}

}  // namespace
