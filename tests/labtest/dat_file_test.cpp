// Dat files: channels by their columns and calibration, header lines skipped, and messages
// that name the file, the record, the item or the field of a bad setting.

#include "labtest/dat_file.h"

#include <filesystem>

#include "labtest_fixtures.h"

using namespace labtest_testing;

namespace {

TEST(DatFile, ChannelsFollowTheirColumnsAndCalibration) {
    // One record: items 2, -3, 4, 0.5.
    numtext::ItemReader reader("2 -3 4 0.5\r\n", "one.dat");
    labtest::TriaxialSettings s;
    auto series = labtest::ReadDatRecords(reader, s);
    ASSERT_TRUE(series) << series.error();
    EXPECT_EQ(series->load[1], -60000.0f);        // 2 × -30 kN
    EXPECT_DOUBLE_EQ(series->confining[1], 5e6);  // 0.5 × 10 MPa
    EXPECT_EQ(series->time[1], 0.0f);             // the first record is at 0 s

    const struct {
        float radialColumn;
        double radialStrain;
    } columns[] = {
        // Column 0 reads 0: the radial strain is -C × pc.
        {0.0f, 1.712e-12f * 5e6},
        // 2.5 rounds to item 2 (halves to even), 3.5 to item 4.
        {2.5f, 0.856f * static_cast<double>(-3.0f * 0.04f) / 1000 / 0.03f + 1.712e-12f * 5e6},
        {3.5f, 0.856f * static_cast<double>(0.5f * 0.04f) / 1000 / 0.03f + 1.712e-12f * 5e6},
    };
    for (const auto& c : columns) {
        numtext::ItemReader again("2 -3 4 0.5\r\n", "one.dat");
        s.radial.column = c.radialColumn;
        series = labtest::ReadDatRecords(again, s);
        ASSERT_TRUE(series);
        EXPECT_NEAR(series->radialStrain[1], c.radialStrain, 1e-12) << c.radialColumn;
    }
}

TEST(DatFile, HeaderLinesAreSkippedAndTheRunSaysSo) {
    // A logger's export: its name, a date line and the channel titles, a blank line among them.
    ScratchDir dir;
    const std::string dat = dir / "headed.dat";
    const std::string plt = dir / "headed.plt";
    WriteFile(dat, "TDS-530 logger\n13.12.2026 09:41:07\n\nCH1 CH2 CH3 CH4\n" +
                       ReadFile("data/elastic.dat"));
    const auto outcome = Triaxial(dat, plt);
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results, kElasticTriaxial);
    EXPECT_EQ(outcome.message, "Plot file was created; skipped 3 header lines");
    EXPECT_EQ(ReadFile(plt), ReadFile("data/elastic_triaxial.plt"));
}

TEST(BadDatFiles, NameTheFileTheRecordTheItemOrTheField) {
    const struct {
        const char* text;
        float loadColumn;
        const char* message;
    } cases[] = {
        {"1 2 3 4\n1 2 x 4\n", 1, "bad.dat, record 2, item 3, line 2: \"x\" is not a number"},
        {"1 2 3 4\n1 2\n", 1, "bad.dat ends inside record 2: item 3 of 4 is missing."},
        // Only the first item makes a header line, and only before the first record.
        {"2026 Dec 13\n1 2 3 4\n", 1, "bad.dat, record 1, item 2, line 1: \"Dec\" is not a number"},
        {"CH1 CH2 CH3 CH4\n1 2 3 4\nkN mm mm MPa\n", 1,
         "bad.dat, record 2, item 1, line 3: \"kN\" is not a number"},
        {"CH1 CH2 CH3 CH4\n", 1, "bad.dat holds 1 header line and no records."},
        {"1 2 3 4\n", 5,
         "The column of Load (kN) is 5: a dat record holds items 1 to 4 (0 reads 0)."},
        {"1 2 3 4\n", -1,
         "The column of Load (kN) is -1: a dat record holds items 1 to 4 (0 reads 0)."},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        WriteFile(dir / "bad.dat", c.text);
        labtest::TriaxialSettings s;
        s.load.column = c.loadColumn;
        const auto outcome = Triaxial(dir / "bad.dat", dir / "out.plt", s);
        EXPECT_FALSE(outcome.resultsReady);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(std::filesystem::exists(dir / "out.plt"));
    }
    const auto missing = Triaxial("data/no_such.dat", "unused.plt");
    EXPECT_EQ(missing.message, "cannot open \"data/no_such.dat\": No such file or directory");
}

}  // namespace
