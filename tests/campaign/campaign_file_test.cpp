#include "campaign/campaign_file.h"

#include <gtest/gtest.h>

#include "campaign/test_settings.h"
#include "tests/campaign/campaign_fixtures.h"

namespace {

using namespace campaign_testing;

// A file with a byte-order mark, semicolons, quoted cells holding the separator, quotes and a
// line break, a blank line, columns no campaign knows and a last line without its line end.
TEST(CampaignFile, UneditedFileIsWrittenBackByteForByte) {
    const std::string bytes = ReadFile(Fixture("round_trip.csv"));
    const auto table = campaign::ReadCampaignText(bytes, "round_trip.csv");
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->separator, ';');
    ASSERT_EQ(table->rows.size(), 3u);
    EXPECT_EQ(table->Cell(0, "rock type"), "shale; grey");
    EXPECT_EQ(table->Cell(0, "notes"), "said \"fine\"\r\nsecond line");
    EXPECT_EQ(table->rows[1].line, 5u);
    EXPECT_EQ(campaign::CampaignText(*table), bytes);
}

TEST(CampaignFile, EditedRowIsWrittenAnewAndTheOthersStayAsRead) {
    const std::string bytes = ReadFile(Fixture("round_trip.csv"));
    auto table = campaign::ReadCampaignText(bytes, "round_trip.csv");
    ASSERT_TRUE(table) << table.error();
    table->SetCell(1, "rock_type", "slate; dark");
    const std::string before = "A2;Triaxial;a2.dat;;L-8;\r\n";
    const std::string after = "A2;Triaxial;a2.dat;\"slate; dark\";L-8;\r\n";
    std::string expected = bytes;
    expected.replace(expected.find(before), before.size(), after);
    EXPECT_EQ(campaign::CampaignText(*table), expected);

    // A row added after a last line without a line end starts on a line of its own.
    const std::size_t added = table->AddRow();
    table->SetCell(added, "specimen", "A4");
    EXPECT_EQ(campaign::CampaignText(*table), expected + "\r\nA4;;;;;\r\n");
}

// A cell that a spreadsheet would run is guarded by a leading apostrophe, as tamsu's CSV files
// write it: reading drops the apostrophe, and an edited row writes it back. A number keeps
// its minus sign unguarded.
TEST(CampaignFile, FormulaCellsReadWithoutTheirApostropheAndAreGuardedWhenWritten) {
    const std::string bytes =
        "specimen,test,file,notes,depth_from_m\r\n"
        "S1,uniaxial,s1.raw,'=HYPERLINK(\"x\"),-12.5\r\n"
        "S2,uniaxial,s2.raw,'@sum,-3\r\n";
    auto table = campaign::ReadCampaignText(bytes, "guarded.csv");
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->Cell(0, "notes"), "=HYPERLINK(\"x\")");
    EXPECT_EQ(table->Cell(1, "notes"), "@sum");
    EXPECT_EQ(table->Cell(0, "depth_from_m"), "-12.5");
    EXPECT_EQ(campaign::CampaignText(*table), bytes);

    table->SetCell(1, "notes", "+cmd|' /C calc'!A0");
    table->SetCell(1, "depth_from_m", "-4");
    EXPECT_EQ(campaign::CampaignText(*table),
              "specimen,test,file,notes,depth_from_m\r\n"
              "S1,uniaxial,s1.raw,'=HYPERLINK(\"x\"),-12.5\r\n"
              "S2,uniaxial,s2.raw,'+cmd|' /C calc'!A0,-4\r\n");
}

TEST(CampaignFile, HeadersMatchWhateverTheirCaseAndBlanks) {
    const struct {
        const char* header;
        const char* key;
    } cases[] = {
        {"rock_type", "rock_type"}, {"Rock Type", "rock_type"}, {"  ROCK-TYPE ", "rock_type"},
        {"fit range", "fit_range"}, {"fit-range", "fit_range"}, {"Depth From  m", "depth_from_m"},
        {"specimen\t", "specimen"},
    };
    for (const auto& c : cases) EXPECT_EQ(campaign::ColumnKey(c.header), c.key) << c.header;
}

TEST(CampaignFile, BadQuotingNamesTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"specimen,test,file\r\nS1,\"uni", "c.csv, line 2: a quoted cell is never closed"},
        {"specimen,test,file\r\nS1,\"uni\"x,f",
         "c.csv, line 2: a quoted cell is followed by \"x\", not by \",\" or a line end"},
        {"\r\n\r\n", "c.csv: no header; the first line names the columns"},
    };
    for (const auto& c : cases) {
        const auto table = campaign::ReadCampaignText(c.text, "c.csv");
        ASSERT_FALSE(table) << c.text;
        EXPECT_EQ(table.error(), c.message);
    }
}

// Every option that a row may set must be read: a bad value in any one of them names it.
TEST(TestSettings, EveryOptionOfBothTestsIsRead) {
    for (const auto kind : {campaign::TestKind::Uniaxial, campaign::TestKind::Triaxial}) {
        for (const campaign::TestOption& option : campaign::TestOptions(kind)) {
            const std::string name = option.name;
            const auto settings = campaign::ReadTestSettings(
                kind,
                [&](std::string_view asked) -> std::string { return asked == name ? "x" : ""; });
            ASSERT_FALSE(settings) << name;
            EXPECT_TRUE(settings.error().starts_with("column " + name))
                << name << ": " << settings.error();
        }
    }
}

TEST(TestSettings, EmptyCellsTakeTheCommandsDefaults) {
    const auto empty = [](std::string_view) { return std::string(); };
    const auto uniaxial = campaign::ReadTestSettings(campaign::TestKind::Uniaxial, empty);
    ASSERT_TRUE(uniaxial) << uniaxial.error();
    EXPECT_EQ(uniaxial->uniaxial.diameter, 30.0f);
    EXPECT_EQ(uniaxial->uniaxial.length, 60.0f);
    EXPECT_EQ(uniaxial->uniaxial.fitRange.from, 40);
    EXPECT_EQ(uniaxial->uniaxial.fitRange.to, 60);
    const auto triaxial = campaign::ReadTestSettings(campaign::TestKind::Triaxial, empty);
    ASSERT_TRUE(triaxial) << triaxial.error();
    EXPECT_EQ(triaxial->triaxial.settings.pistonDiameter, 50.0);
    EXPECT_EQ(triaxial->triaxial.settings.load.calibration, -30.0f);
    EXPECT_EQ(triaxial->triaxial.settings.confining.calibration, 10.0f);
}

}  // namespace
