#include "campaign/campaign.h"

#include <gtest/gtest.h>

#include <cmath>

#include "campaign/campaign_outputs.h"
#include "envelope/envelope_fit.h"
#include "tests/campaign/campaign_fixtures.h"
#include "tests/support/csv_reader.h"

namespace {

using namespace campaign_testing;

// Hand-worked values of the six specimens. A uniaxial peak load of 70 kN on the area
// π·d²/4 (π to six decimals, as the reduction takes it) gives
//   d = 30 mm: 70000 ÷ 706.8584 = 99.0297 MPa;  d = 40 mm: 70000 ÷ 1256.6372 = 55.7042 MPa.
// The gauges are the same, so E falls with the area too: 50 GPa and 50·(30/40)² = 28.125 GPa.
constexpr double kUcs30 = 99.0297;
constexpr double kUcs40 = 55.7042;
constexpr double kPeakTriaxial = 162.0;  // at σ3 = 10 MPa
constexpr double kConfining = 10.0;

const campaign::Statistic* StatisticOf(const campaign::Group& group, const std::string& name) {
    for (const campaign::Statistic& s : group.statistics) {
        if (s.quantity == name) return &s;
    }
    return nullptr;
}

class SixSpecimens : public testing::Test {
protected:
    void SetUp() override {
        CopyRecordFiles(folder_);
        campaign_ = Reduced(folder_, ReadFile(Fixture("six_specimens.csv")));
        ASSERT_EQ(campaign_.outcomes.size(), 6u);
    }
    ScratchDir folder_;
    campaign::Campaign campaign_;
};

TEST_F(SixSpecimens, RowsReduceAloneAndTheMissingFileFailsNamingLineColumnAndValue) {
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u}) {
        EXPECT_TRUE(campaign_.outcomes[i].reduced) << i << ": " << campaign_.outcomes[i].message;
    }
    EXPECT_FALSE(campaign_.outcomes[4].reduced);
    EXPECT_EQ(campaign_.outcomes[4].message, "line 6, column file: \"missing.dat\" does not exist");
    // Each reduced row wrote the plot file that the single-file command names.
    EXPECT_TRUE(testing_support::fs::exists(folder_ / "u2.plt"));
    EXPECT_TRUE(testing_support::fs::exists(folder_ / "t1.plt"));
}

TEST_F(SixSpecimens, ResultsAreThoseOfTheSingleFileRunsWithTheDerivedValues) {
    const auto& s1 = campaign_.outcomes[0];
    const auto& s2 = campaign_.outcomes[1];
    const auto& s3 = campaign_.outcomes[2];
    EXPECT_NEAR(*s1.value("ucs_mpa"), kUcs30, 1e-3);
    EXPECT_NEAR(*s2.value("ucs_mpa"), kUcs40, 1e-3);
    EXPECT_NEAR(*s2.value("young_gpa"), 28.125, 1e-2);
    EXPECT_EQ(s2.cells[2], "60");  // length_mm: the command's default
    EXPECT_NEAR(*s3.value("peak_axial_stress_mpa"), kPeakTriaxial, 1e-3);
    EXPECT_NEAR(*s3.value("confining_pressure_mpa"), kConfining, 1e-3);
    EXPECT_EQ(s1.run.results[0], "99.03");

    // 113.1 g in π·(3.0 cm)²/4·6.0 cm = 42.4115 cm³: 2.66673 g/cm³; only S1 gives its mass.
    EXPECT_NEAR(*s1.value("density_g_cm3"), 2.66673, 1e-5);
    EXPECT_FALSE(s2.value("density_g_cm3"));
    // σc50 = σc·(d/50)^0.18: 0.6^0.18 = 0.912150 and 0.8^0.18 = 0.960630.
    EXPECT_NEAR(*s1.value("ucs50_mpa"), kUcs30 * 0.912150, 1e-3);
    EXPECT_NEAR(*s2.value("ucs50_mpa"), kUcs40 * 0.960630, 1e-3);
    EXPECT_FALSE(s3.value("ucs50_mpa"));  // uniaxial rows only
}

TEST_F(SixSpecimens, StatisticsCountIncludedReducedRowsPerRockTypeAndAllLast) {
    ASSERT_EQ(campaign_.groups.size(), 3u);
    EXPECT_EQ(campaign_.groups[0].rockType, "granite");
    EXPECT_EQ(campaign_.groups[1].rockType, "sandstone");
    EXPECT_EQ(campaign_.groups[2].rockType, "(all)");

    const campaign::Group& granite = campaign_.groups[0];
    // UCS of S1 and S2: mean (a + b)/2, sd |a − b|/√2.
    const campaign::Statistic* ucs = StatisticOf(granite, "ucs_mpa");
    ASSERT_TRUE(ucs);
    EXPECT_EQ(ucs->n, 2u);
    EXPECT_NEAR(ucs->mean, 77.36695, 1e-3);
    EXPECT_NEAR(*ucs->sd, 30.6355, 1e-3);
    EXPECT_NEAR(*ucs->cov, 30.6355 / 77.36695, 1e-5);
    EXPECT_NEAR(ucs->min, kUcs40, 1e-3);
    EXPECT_NEAR(ucs->max, kUcs30, 1e-3);
    // E of all three granite tests: 50, 28.125 and 40 GPa; mean 39.375, squared deviations
    // 112.890625 + 126.5625 + 0.390625 = 239.84375, sd = √(239.84375 ÷ 2) = 10.95089.
    const campaign::Statistic* young = StatisticOf(granite, "young_gpa");
    ASSERT_TRUE(young);
    EXPECT_EQ(young->n, 3u);
    EXPECT_NEAR(young->mean, 39.375, 1e-2);
    EXPECT_NEAR(*young->sd, 10.95089, 1e-2);

    // Sandstone: S4 left out, S5 failed, so S6 alone: no deviation.
    const campaign::Statistic* single = StatisticOf(campaign_.groups[1], "ucs_mpa");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->n, 1u);
    EXPECT_NEAR(single->mean, kUcs30, 1e-3);
    EXPECT_FALSE(single->sd);
    EXPECT_FALSE(single->cov);
    EXPECT_EQ(campaign_.groups[1].members, (std::vector<std::size_t>{5}));

    // (all): S1, S2, S3 and S6.
    EXPECT_EQ(campaign_.groups[2].members, (std::vector<std::size_t>{0, 1, 2, 5}));
    EXPECT_EQ(StatisticOf(campaign_.groups[2], "ucs_mpa")->n, 3u);
    EXPECT_FALSE(StatisticOf(campaign_.groups[2], "settings"));
    EXPECT_FALSE(StatisticOf(granite, "diameter_mm"));
}

TEST_F(SixSpecimens, EnvelopeOfEachRockTypeWithTwoConfiningPressures) {
    const campaign::Group& granite = campaign_.groups[0];
    ASSERT_TRUE(granite.envelope);
    ASSERT_EQ(granite.tests.size(), 3u);
    // Least squares through (0, a), (0, b), (10, c): the intercept is (a + b)/2 and the
    // slope (c − (a + b)/2) ÷ 10.
    const envelope::MohrCoulombFit& mc = granite.envelope->mohrCoulomb;
    EXPECT_NEAR(mc.intercept, (kUcs30 + kUcs40) / 2, 1e-3);
    EXPECT_NEAR(mc.slope, (kPeakTriaxial - (kUcs30 + kUcs40) / 2) / 10, 1e-3);
    // The Hoek–Brown fit is the Envelope tool's on those three tests.
    const std::vector<envelope::StressPair> tests = {
        {0, kUcs30}, {0, kUcs40}, {kConfining, kPeakTriaxial}};
    const envelope::EnvelopeFit tool = envelope::FitEnvelope(tests, {});
    EXPECT_NEAR(granite.envelope->hoekBrown.sigci, tool.hoekBrown.sigci, 1e-3);
    EXPECT_NEAR(granite.envelope->hoekBrown.mi, tool.hoekBrown.mi, 1e-3);
    // Ei is the mean E of the uniaxial members S1 and S2 (the triaxial S3 is confined):
    // (50 + 28.125) ÷ 2 = 39.0625 GPa. At GSI 100 and D 0, Erm = Ei (0.02 + 1 ÷ (1 +
    // e^((60 − 100) ÷ 11))) = 39062.5 × 0.994329 = 38841 MPa.
    ASSERT_TRUE(granite.envelope->hoekBrown.intactModulus);
    EXPECT_NEAR(*granite.envelope->hoekBrown.intactModulus, 39062.5, 10);
    EXPECT_NEAR(granite.envelope->hoekBrown.erm, 38841, 15);

    EXPECT_FALSE(campaign_.groups[1].envelope);
    EXPECT_EQ(campaign_.groups[1].envelopeMessage,
              "no envelope: 1 test; an envelope needs two tests with different σ3");
    EXPECT_FALSE(campaign_.groups[2].envelope);
}

TEST_F(SixSpecimens, CsvFilesCarryIdentityMessagesAndFullPrecision) {
    const auto summary = testing_support::ReadCsv(campaign::SummaryCsv(campaign_));
    ASSERT_EQ(summary.size(), 7u);
    const auto& header = summary[0];
    // Identity as given (Diameter is a setting and shows as diameter_mm), then test, message.
    ASSERT_GE(header.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 9),
              (std::vector<std::string>{"specimen", "file", "Borehole", "Rock Type", "mass_g",
                                        "include", "notes", "test", "message"}));
    EXPECT_EQ(header.back(), "ucs50_mpa");
    EXPECT_EQ(summary[2][6], "cored, 40 mm");
    EXPECT_EQ(summary[5][0], "S5");
    EXPECT_EQ(summary[5][8], "line 6, column file: \"missing.dat\" does not exist");
    EXPECT_EQ(summary[5][9], "");
    const std::size_t ucsColumn =
        std::find(header.begin(), header.end(), "ucs_mpa") - header.begin();
    EXPECT_EQ(summary[1][ucsColumn], campaign_.outcomes[0].cells[3]);
    EXPECT_GT(summary[1][ucsColumn].size(), 6u);  // more digits than the window shows

    const auto statistics = testing_support::ReadCsv(campaign::StatisticsCsv(campaign_));
    EXPECT_EQ(statistics[0], (std::vector<std::string>{"rock_type", "quantity", "n", "mean", "sd",
                                                       "cov", "min", "max"}));
    bool sandstoneUcs = false;
    for (const auto& row : statistics) {
        if (row[0] == "sandstone" && row[1] == "ucs_mpa") {
            sandstoneUcs = true;
            EXPECT_EQ(row[2], "1");
            EXPECT_EQ(row[4], "");
            EXPECT_EQ(row[5], "");
        }
    }
    EXPECT_TRUE(sandstoneUcs);
    EXPECT_EQ(statistics.back()[0], "(all)");

    const auto envelopes = testing_support::ReadCsv(campaign::EnvelopesCsv(campaign_));
    ASSERT_EQ(envelopes.size(), 3u);  // the header, granite and sandstone; (all) has none
    EXPECT_EQ(envelopes[0][1], "tests");
    EXPECT_EQ(envelopes[1][0], "granite");
    EXPECT_EQ(envelopes[1][1], "3");
    EXPECT_EQ(envelopes[2][1], "1");
    EXPECT_EQ(envelopes[2].back(),
              "no envelope: 1 test; an envelope needs two tests with different σ3");
}

// Each bad row fails alone with its line, column and value; the good row beside it reduces.
TEST(CampaignRows, BadRowsFailAloneNamingLineColumnAndValue) {
    const struct {
        const char* row;
        const char* fault;
    } cases[] = {
        {"S1,uniaxial,u2.raw,30",
         "line 3, column specimen: \"S1\" is the specimen of line 2 as well"},
        {"S2,biaxial,u2.raw,30", "line 3, column test: \"biaxial\" is not uniaxial or triaxial"},
        {"S2,uniaxial,u2.raw,3o", "line 3, column diameter: \"3o\" is not a number"},
        {"S2,uniaxial,sub,30", "line 3, column file: \"sub\" is a folder, not a record file"},
        {"S2,uniaxial,,30", "line 3, column file is empty"},
        {"S2,triaxial,u1.raw,",
         "line 3, column file: \"u1.raw\" is the record file of line 2 "
         "as well; its plot file would be written twice"},
        // u2.raw would be reduced into u2.plt, which another row names as its record file.
        {"S2,uniaxial,u2.raw,30\r\nS3,triaxial,u2.plt,",
         "line 3, column file: \"u2.raw\" would be reduced into \"" /* folder follows */},
    };
    for (const auto& c : cases) {
        ScratchDir folder;
        CopyRecordFiles(folder);
        testing_support::fs::create_directory(folder / "sub");
        WriteFile(folder / "u2.plt", "1 2 3 4\r\n");
        const std::string text =
            std::string("specimen,test,file,diameter\r\nS1,uniaxial,u1.raw,30\r\n") + c.row +
            "\r\n";
        const campaign::Campaign result = Reduced(folder, text);
        ASSERT_GE(result.outcomes.size(), 2u) << c.row;
        EXPECT_TRUE(result.outcomes[0].reduced) << c.row << ": " << result.outcomes[0].message;
        EXPECT_FALSE(result.outcomes[1].reduced) << c.row;
        EXPECT_TRUE(result.outcomes[1].message.starts_with(c.fault))
            << c.row << ": " << result.outcomes[1].message;
    }
}

// The export of the uniaxial specimen with title rows, semicolons, decimal commas, kN and µε.
const char* const kExportProfile = R"j({"name": "frame-b", "test": "uniaxial",
  "delimiter": "semicolon", "decimal": "comma",
  "columns": {"time": {"column": 1, "unit": "s"}, "stroke": {"column": 2, "unit": "mm"},
    "axial-strain": {"column": "Axial strain (µε)", "unit": "µε"},
    "circumferential-strain": {"column": 4, "unit": "µε"},
    "load": {"column": "Load (kN)", "unit": "kN"}}}
)j";

// A row's layout may name a profile file beside the campaign or a saved profile, and its
// profile column the same or "auto"; each reads the export as the raw file's records.
TEST(CampaignRows, LayoutAndProfileColumnsReadExportsThroughProfiles) {
    ScratchDir folder;
    ScratchDir saved;
    WriteFile(folder / "frame-b.json", kExportProfile);
    WriteFile(saved / "frame-b.json", kExportProfile);
    for (const char* name : {"e1.csv", "e2.csv", "e3.csv", "e4.csv"}) {
        testing_support::fs::copy_file(Fixture("elastic_semicolon.csv"), folder / name);
    }
    const std::string text =
        "specimen,test,file,layout,profile\r\n"
        "E1,uniaxial,e1.csv,frame-b.json,\r\n"
        "E2,uniaxial,e2.csv,frame-b,\r\n"
        "E3,uniaxial,e3.csv,,frame-b\r\n"
        "E4,uniaxial,e4.csv,,new-merlin\r\n";
    auto table = campaign::ReadCampaignText(text, "c.csv");
    ASSERT_TRUE(table);
    campaign::Campaign result;
    result.table = *table;
    auto specimens =
        campaign::ReadSpecimens(result.table, folder.path().string(), saved.path().string());
    ASSERT_TRUE(specimens) << specimens.error();
    result.specimens = *specimens;
    campaign::ReduceCampaign(result, {}, {}, nullptr, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(result.outcomes[i].reduced) << i << ": " << result.outcomes[i].message;
        EXPECT_EQ(result.outcomes[i].run.results[0], "99.03") << i;
        EXPECT_EQ(result.outcomes[i].cells[0], "frame-b") << i;  // the summary's layout
    }
    EXPECT_EQ(result.outcomes[3].message,
              "line 5, column profile: \"new-merlin\" is a layout, "
              "not a profile; give it as the layout");
}

// Rows without a rock type form the group "(none)"; "(all)" still comes last.
TEST(CampaignRows, RowsWithoutARockTypeFormTheirOwnGroup) {
    ScratchDir folder;
    CopyRecordFiles(folder);
    const campaign::Campaign result =
        Reduced(folder,
                "specimen,test,file,rock_type\r\nS1,uniaxial,u1.raw,\r\nS2,uniaxial,u2.raw,"
                "shale\r\nS3,triaxial,t1.dat, \r\n");
    ASSERT_EQ(result.groups.size(), 3u);
    EXPECT_EQ(result.groups[0].rockType, "(none)");
    EXPECT_EQ(result.groups[0].members, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(result.groups[1].rockType, "shale");
    EXPECT_EQ(result.groups[2].rockType, "(all)");
    // (none) holds σ3 = 0 and 10 MPa: it gets its envelope as any rock type does.
    EXPECT_TRUE(result.groups[0].envelope);
    EXPECT_FALSE(result.groups[2].envelope);
}

TEST(CampaignRows, CampaignWithoutARequiredColumnFailsAsAWhole) {
    const auto table = campaign::ReadCampaignText("specimen,file\r\nS1,u1.raw\r\n", "c.csv");
    ASSERT_TRUE(table);
    const auto specimens = campaign::ReadSpecimens(*table, ".");
    ASSERT_FALSE(specimens);
    EXPECT_EQ(specimens.error(),
              "the campaign has no column \"test\"; it needs specimen, test and file");
}

}  // namespace

// A campaign saved into another folder names the same record files from there: each relative
// `file` cell is rewritten, and only those rows are written anew. Whether a cell names the
// same file is asked of the file system (fs::equivalent), not of the rewriting's own paths.
TEST(MoveFileCells, RelativeCellsNameTheSameFilesFromTheNewFolder) {
    namespace fs = std::filesystem;
    ScratchDir folder;
    const fs::path root = folder.path();
    for (const char* sub : {"lab/c", "lab/d/e", "lab/data", "elsewhere", "new/folder"}) {
        fs::create_directories(root / sub);
    }
    for (const char* file : {"lab/c/a.raw", "lab/c/b.raw", "lab/data/t.dat"}) {
        WriteFile(root / file, "1 2 3\n");
    }
    // A link into lab/d/e from elsewhere: "..", read from the link, is lab/d, not elsewhere.
    fs::create_directory_symlink(root / "lab/d/e", root / "elsewhere/link");
    const std::string absolute = (root / "lab/c/b.raw").string();
    const std::string text =
        "specimen;test;file\n"
        "A;uniaxial;a.raw\n"
        "B;uniaxial;" +
        absolute +
        "\n"
        "T;triaxial;../data/t.dat\n"
        "M;uniaxial;missing.raw\n"
        "E;uniaxial;\n";
    struct Case {
        const char* to;                  // under the scratch folder
        std::vector<std::string> cells;  // of A, T and M after the move
    };
    const Case cases[] = {
        {"lab/c", {"a.raw", "../data/t.dat", "missing.raw"}},  // the same folder
        {"lab", {"c/a.raw", "data/t.dat", "c/missing.raw"}},
        {"lab/d/e", {"../../c/a.raw", "../../data/t.dat", "../../c/missing.raw"}},
        {"elsewhere/link", {"../../c/a.raw", "../../data/t.dat", "../../c/missing.raw"}},
        {"new/folder", {"../../lab/c/a.raw", "../../lab/data/t.dat", "../../lab/c/missing.raw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        auto table = campaign::ReadCampaignText(text, "campaign.csv");
        ASSERT_TRUE(table) << table.error();
        const fs::path to = root / c.to;
        const std::size_t moved =
            campaign::MoveFileCells(*table, (root / "lab/c").string(), to.string());
        EXPECT_EQ(moved, c.to == std::string("lab/c") ? 0u : 3u);
        EXPECT_EQ(table->Cell(0, "file"), c.cells[0]);
        EXPECT_EQ(table->Cell(2, "file"), c.cells[1]);
        EXPECT_EQ(table->Cell(3, "file"), c.cells[2]);
        EXPECT_TRUE(fs::equivalent(to / table->Cell(0, "file"), root / "lab/c/a.raw"));
        EXPECT_TRUE(fs::equivalent(to / table->Cell(2, "file"), root / "lab/data/t.dat"));
        // The absolute and the empty cell stay as they were, byte for byte.
        const std::string written = campaign::CampaignText(*table);
        EXPECT_NE(written.find("\nB;uniaxial;" + absolute + "\n"), std::string::npos);
        EXPECT_TRUE(written.ends_with("\nE;uniaxial;\n")) << written;
        if (moved == 0) {
            EXPECT_EQ(written, text);
        }
    }
}
