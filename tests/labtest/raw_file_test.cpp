// Raw files in their three layouts: records however the lines break, skipped items never
// read as numbers, no fixed capacity, header lines skipped, messages that name the file, the
// record and the item, and the plot-file name that "..." derives.

#include <filesystem>

#include "labtest_fixtures.h"

using labtest::RawLayout;
using namespace labtest_testing;

namespace {

struct LayoutCase {
    const char* fixture;
    RawLayout layout;
};

class RawLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(RawLayouts, RecoverTheSpecimenAndWriteTheCheckedPlotFile) {
    ScratchDir dir;
    const std::string plt = dir / "elastic.plt";
    const auto outcome =
        Uniaxial(std::string("data/") + GetParam().fixture, plt, GetParam().layout);
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results, kElasticUniaxial);
    EXPECT_EQ(outcome.message, plt + " was created");
    EXPECT_EQ(ReadFile(plt), ReadFile("data/elastic_uniaxial.plt"));
}

INSTANTIATE_TEST_SUITE_P(Labtest, RawLayouts,
                         testing::Values(LayoutCase{"elastic_new_merlin.raw", RawLayout::NewMerlin},
                                         LayoutCase{"elastic_old_merlin.raw", RawLayout::OldMerlin},
                                         LayoutCase{"elastic_bluehill.raw", RawLayout::Bluehill}));

TEST(RawFile, SkippedItemsAreNeverInterpretedAndRecordsIgnoreLineBreaks) {
    // Items 6 and later hold text such as N/A and 12:00:01; Old merlin records span two lines.
    for (const LayoutCase c : {LayoutCase{"elastic_new_merlin.raw", RawLayout::NewMerlin},
                               LayoutCase{"elastic_old_merlin.raw", RawLayout::OldMerlin},
                               LayoutCase{"elastic_bluehill.raw", RawLayout::Bluehill}}) {
        const auto file = labtest::ReadRawFile(std::string("data/") + c.fixture, c.layout);
        ASSERT_TRUE(file) << file.error();
        const labtest::RawRecords& records = file->records;
        ASSERT_EQ(labtest::RecordCount(records), 20u) << c.fixture;
        EXPECT_EQ(file->headerLines, 0u);
        EXPECT_EQ(records[0].load, 0.0f);
        EXPECT_EQ(records[4].load, -2000.0f);
        EXPECT_EQ(records[20].time, 9.5f);
        EXPECT_EQ(records[20].load, -55000.0f);
    }
}

TEST(RawFile, HasNoFixedCapacity) {
    ScratchDir dir;
    std::string text;
    const std::size_t count = 12000;
    for (std::size_t i = 1; i <= count; ++i) {
        text += std::to_string(i) + " 0 0 0 -" + std::to_string(i) + " 1 2 3 4 5\n";
    }
    WriteFile(dir / "long.raw", text);
    const auto file = labtest::ReadRawFile(dir / "long.raw", RawLayout::OldMerlin);
    ASSERT_TRUE(file) << file.error();
    ASSERT_EQ(labtest::RecordCount(file->records), count);
    EXPECT_EQ(file->records[count].load, -12000.0f);
}

TEST(RawFile, HeaderLinesAreSkippedAndTheRunSaysSo) {
    // As exported: a byte-order mark, column titles, units and a date, with a blank line among
    // them that is passed over and not counted; Windows line ends.
    ScratchDir dir;
    const std::string raw = dir / "headed.raw";
    const std::string plt = dir / "headed.plt";
    WriteFile(raw,
              "\xEF\xBB\xBFTime,Extension,Strain 1,Strain 2,Load\r\n"
              "(s),(mm),(%),(%),(N)\r\n\r\n"
              "13/12/2026 09:41\r\n" +
                  ReadFile("data/elastic_bluehill.raw"));
    const auto outcome = Uniaxial(raw, plt, RawLayout::Bluehill);
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results, kElasticUniaxial);
    EXPECT_EQ(outcome.message, plt + " was created; skipped 3 header lines");
    EXPECT_EQ(ReadFile(plt), ReadFile("data/elastic_uniaxial.plt"));
}

// Stored plot files are named by cutting three characters from the input's name; where that
// cut would eat into the name itself (or into its folder), the whole name is kept instead.
TEST(PlotFileName, CutsThreeCharactersOfAnExtensionAndLeavesAnEmptyNameEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"test1.raw", "test1.plt"},
        {"run.data", "run.dplt"},
        {"/lab/a b/run.RAW", "/lab/a b/run.plt"},
        {"", ""},
        {"ab", "ab.plt"},
        {"d/ab", "d/ab.plt"},
        {"S1-01", "S1-01.plt"},
        {"S1-02", "S1-02.plt"},
        {"x.c", "x.c.plt"},
        {"lab.v2/run", "lab.v2/run.plt"},
        {"dir/.raw", "dir/.raw.plt"},
        {"試験.raw", "試験.plt"},
    };
    for (const auto& [input, output] : cases) EXPECT_EQ(labtest::PlotFileNameFor(input), output);
}

struct BadFileCase {
    const char* name;
    const char* text;  // nullptr: no such file
    const char* message;
};

TEST(BadRawFiles, NameTheFileTheRecordAndTheItem) {
    const BadFileCase cases[] = {
        {"missing.raw", nullptr, "cannot open \"%\": No such file or directory"},
        {"letters.raw", "1 2 3 4 5 6 7 8 9 10\n1 2 abc 4 5 6 7 8 9 10\n",
         "letters.raw, record 2, item 3, line 2: \"abc\" is not a number"},
        {"short.raw", "1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7\n",
         "short.raw ends inside record 2: item 8 of 10 is missing."},
        {"cut.raw", "1 2 3 4 5 6 7 8 9 10 11 12\n",
         "cut.raw ends inside record 2: item 3 of 10 is missing."},
        {"empty.raw", "  \r\n", "empty.raw holds no records."},
        // Header lines only lead the file: a title after a record is a bad item, its line
        // counted from the file's first line.
        {"late.raw", "Time Stroke\n1 2 3 4 5 6 7 8 9 10\nTime Stroke\n",
         "late.raw, record 2, item 1, line 3: \"Time\" is not a number"},
        {"titles.raw", "Time, Stroke\r\n\r\n(s), (mm)\r\n",
         "titles.raw holds 2 header lines and no records."},
    };
    for (const BadFileCase& c : cases) {
        ScratchDir dir;
        const std::string raw = dir / c.name;
        if (c.text) WriteFile(raw, c.text);
        labtest::UniaxialRun run{raw, dir / "out.plt", 30.0f, 60.0f, RawLayout::OldMerlin, {}};
        const auto outcome = labtest::RunUniaxialTest(run);
        std::string expected = c.message;
        if (const auto at = expected.find('%'); at != std::string::npos)
            expected.replace(at, 1, raw);
        if (std::string(c.name) == "empty.raw") expected = raw + " holds no records.";
        EXPECT_FALSE(outcome.resultsReady) << c.name;
        EXPECT_EQ(outcome.message, expected) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.plt")) << c.name;
    }
}

}  // namespace
