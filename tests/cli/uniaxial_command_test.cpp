// tamsu-cli uniaxial, run as a program: several raw files in one call with the window's texts,
// a failing file that does not stop the series, the command-line errors, --more and the fit
// range, the CSV summary and the curves picture.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/csv_reader.h"
#include "tests/support/scratch_dir.h"

using testing_support::ReadCsv;
using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::ScratchDir;
using testing_support::WriteFile;

namespace {

// A fixture of tests/labtest/data, the folder TAMSU_TEST_DATA names for these tests.
std::string Data(const std::string& name) { return testing_support::Fixture(name).string(); }

// Builds the expected standard output for one file that reduces to the elastic specimen: a file
// line, its five results as printed texts, then the message line. Fixtures in several layouts and
// formats all print this same block.
std::string Block(const std::string& file, const std::string& message) {
    return "file\t" + file +
           "\nucs\t99.03\nyoung\t50.00\npoisson\t0.250\ncritical-compressive\t0.19806\n"
           "critical-tensile\t-0.04951\nmessage\t" +
           message + "\n";
}

// Three files where the middle one fails: the command reports that failure and still reduces the
// third file. The exit code is 1 for the whole call, not 0.
TEST(UniaxialCli, ReducesSeveralFilesAndGoesOnAfterAFailure) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string bad = dir.Copy("two_record_range.raw", "bad.raw");
    const std::string b = dir.Copy("three_record_range.raw", "b.raw");
    const auto run = RunCli({"uniaxial", a, bad, b});
    EXPECT_EQ(run.exitCode, 1);
    // dir / "a.plt was created" joins the directory onto the whole text, so the message reads as
    // the full plot path followed by " was created". The extra "\n" before each later "file" line
    // is the blank line that separates the blocks.
    EXPECT_EQ(run.out, Block(a, dir / "a.plt was created") + "\nfile\t" + bad +
                           "\nmessage\tCan't calculate errors!\n\n" +
                           Block(b, dir / "b.plt was created"));
    // Only the first plot is compared byte for byte. For the third file, the test checks only that
    // its plot exists; the failed file gets no plot at all.
    EXPECT_EQ(ReadFile(dir / "a.plt"), ReadFile(Data("elastic_uniaxial.plt")));
    EXPECT_TRUE(std::filesystem::exists(dir / "b.plt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.plt"));
}

// Both "--length=60" and the separate-word form are accepted. The bluehill fixture gives the same
// plot file as the new-merlin one, so --layout only changes how the records are read.
TEST(UniaxialCli, LayoutsAndOutputName) {
    ScratchDir dir;
    const auto run = RunCli({"uniaxial", Data("elastic_bluehill.raw"), "--layout", "bluehill",
                             "--diameter", "30", "--length=60", "--output", dir / "x.plt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Block(Data("elastic_bluehill.raw"), dir / "x.plt was created"));
    EXPECT_EQ(ReadFile(dir / "x.plt"), ReadFile(Data("elastic_uniaxial.plt")));
}

// A text line is put before the records. The message then gains "; skipped 1 header line", and the
// plot stays identical to the one without it, so the header is never taken as data.
TEST(UniaxialCli, SaysHowManyHeaderLinesItSkipped) {
    ScratchDir dir;
    const std::string raw = dir / "headed.raw";
    WriteFile(raw,
              "Time Extension Strain1 Strain2 Load\n" + ReadFile(Data("elastic_new_merlin.raw")));
    const auto run = RunCli({"uniaxial", raw});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Block(raw, dir / "headed.plt was created; skipped 1 header line"));
    EXPECT_EQ(ReadFile(dir / "headed.plt"), ReadFile(Data("elastic_uniaxial.plt")));
}

// Each case is a bad command line. Exit code 2 comes with a "tamsu-cli uniaxial:" usage message,
// while exit code 1 comes with an option value that cannot be read. Standard output stays empty in
// every case.
TEST(UniaxialCli, CommandLineErrors) {
    const struct {
        std::vector<std::string> words;
        int exitCode;
        const char* err;  // start of standard error
    } cases[] = {
        {{"uniaxial"}, 2, "tamsu-cli uniaxial: give at least one RAW file"},
        {{"uniaxial", "a.raw", "b.raw", "--output", "x.plt"},
         2,
         "tamsu-cli uniaxial: --output is allowed only with a single RAW file"},
        {{"uniaxial", "a.raw", "--layout", "merlin"},
         1,
         "--layout: \"merlin\" is not new-merlin, old-merlin or bluehill\n"},
        {{"uniaxial", "a.raw", "--diameter", "abc"}, 1, "--diameter: \"abc\" is not a number\n"},
        {{"uniaxial", "a.raw", "--width", "3"}, 2, "tamsu-cli uniaxial: unknown option"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.words);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(run.out, "") << c.err;
        // rfind(text, 0) == 0 is true only when standard error starts with the expected text, so a
        // longer usage text after it is allowed.
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    }
}

// --more adds five fields after the block. Values that cannot be found print as empty texts, and
// more-message joins each reason with "; ". The secant modulus at 50 % still equals E, 50.00.
TEST(UniaxialCli, MoreAndTheFitRange) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const auto run = RunCli({"uniaxial", a, "--more"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Block(a, dir / "a.plt was created") +
                           "e-tangent-50\t\npoisson-tangent-50\t\ne-secant-50\t50.00\n"
                           "crack-damage-stress\t\ncrack-damage-ratio\t\n"
                           "more-message\ttoo few records near 50 % of the peak; no volumetric "
                           "strain reversal before the peak\n");
    // The specimen is linear: 30 to 70 % gives the same constants.
    const auto wider = RunCli({"uniaxial", a, "--fit-range", "30,70"});
    EXPECT_EQ(wider.exitCode, 0) << wider.err;
    EXPECT_EQ(wider.out.substr(0, wider.out.find("critical")),
              run.out.substr(0, run.out.find("critical")));

    // Each refused range gives exit code 1, empty standard output and exactly this one error line.
    const struct {
        const char* range;
        const char* err;
    } bad[] = {
        {"60,40", "--fit-range: \"60,40\" must be LO,HI with 0 < LO < HI < 100\n"},
        {"0,60", "--fit-range: \"0,60\" must be LO,HI with 0 < LO < HI < 100\n"},
        {"40", "--fit-range: \"40\" is not LO,HI\n"},
        {"40,x", "--fit-range HI: \"x\" is not a number\n"},
    };
    for (const auto& c : bad) {
        const auto refused =
            RunCli({"uniaxial", a, "--output", dir / "r.plt", "--fit-range", c.range});
        EXPECT_EQ(refused.exitCode, 1) << c.range;
        EXPECT_EQ(refused.out, "") << c.range;
        EXPECT_EQ(refused.err, c.err);
    }
    // r.plt never appears, so a bad --fit-range stops the run before any plot file is written.
    EXPECT_FALSE(std::filesystem::exists(dir / "r.plt"));
}

// A summary is still written when one file fails. The header line ends in "\r\n", and every row,
// the failed one included, has all 16 columns.
TEST(UniaxialCli, SummaryOfTwoGoodFilesAndABrokenOne) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string broken = dir / "broken.raw";
    // The second record has "abc" as its third item. The error names the file's base name, the
    // record, the item and the line.
    WriteFile(
        broken,
        "1 2 3 4 -500 6 7 8 9 10 11 12 13 14 15\r\n1 2 abc 4 -900 6 7 8 9 10 11 12 13 14 15\r\n");
    const std::string b = dir.Copy("three_record_range.raw", "b.raw");
    const auto run = RunCli({"uniaxial", a, broken, b, "--summary", dir / "series.csv"});
    EXPECT_EQ(run.exitCode, 1);
    const std::string text = ReadFile(dir / "series.csv");
    ASSERT_EQ(text.substr(0, text.find("\r\n")),
              "file,message,layout,diameter_mm,length_mm,ucs_mpa,young_gpa,poisson,"
              "critical_compressive_pct,critical_tensile_pct,e_tangent_50_gpa,poisson_tangent_50,"
              "e_secant_50_gpa,crack_damage_mpa,crack_damage_ratio,more_message");
    const auto rows = ReadCsv(text);
    ASSERT_EQ(rows.size(), 4u);
    // This is an ASSERT, so a short row stops the test before the indexed reads below.
    for (const auto& row : rows) ASSERT_EQ(row.size(), 16u);

    // 70 kN over 30² × 3.141593 ÷ 4 = 706.858425 mm², read back to the last bit.
    const double ucs = 70000 / 706.858425;
    // Rows 1 and 3 come from different fixtures but hold the same specimen, so one set of checks
    // covers both.
    for (const auto& row : {rows[1], rows[3]}) {
        EXPECT_EQ(row[1], "");
        EXPECT_EQ(row[2], "new-merlin");
        EXPECT_EQ(row[3], "30");
        EXPECT_EQ(row[4], "60");
        EXPECT_EQ(std::stod(row[5]), ucs);
        EXPECT_NEAR(std::stod(row[6]), 50.0, 1e-4);       // E = 50 GPa
        EXPECT_NEAR(std::stod(row[7]), 0.25, 1e-5);       // ν = 0.25
        EXPECT_NEAR(std::stod(row[8]), ucs / 500, 1e-5);  // σ ÷ E at the peak, in %
        // Compared as text, this shows the summary writes this value with exactly these digits.
        EXPECT_EQ(row[9], "-0.0495149");                  // the recorded single, all its digits
        // εv grows to the peak: no crack damage, and the message says why.
        EXPECT_EQ(row[13], "");
        EXPECT_EQ(row[14], "");
        EXPECT_EQ(row[15],
                  "too few records near 50 % of the peak; no volumetric strain reversal before "
                  "the peak");
    }
    EXPECT_EQ(rows[1][0], a);
    EXPECT_EQ(rows[3][0], b);
    EXPECT_EQ(rows[2][0], broken);
    EXPECT_EQ(rows[2][1], "broken.raw, record 2, item 3, line 2: \"abc\" is not a number");
    // The failed file fills only its name and message; columns 2 to 15 stay empty.
    for (std::size_t c = 2; c < 16; ++c) EXPECT_EQ(rows[2][c], "") << c;
}

// --json "values" are the reduction's numbers, not the texts read back. By hand, as above:
// UCS = 70 kN over 706.858425 mm² (text 99.03), E = 50 GPa and ν = 0.25; the crack damage,
// which this specimen has none of, has no value, and neither has the tangent modulus.
TEST(UniaxialCli, JsonValuesKeepTheDigitsTheTextsDrop) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const auto run = RunCli({"uniaxial", a, "--more", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The printed text is kept in the JSON as a string, next to the full-precision value.
    EXPECT_NE(run.out.find("\"ucs\":\"99.03\""), std::string::npos) << run.out;
    // JsonValue yields an optional number. The exact comparison shows no digits are lost between
    // the reduction and the JSON.
    EXPECT_EQ(testing_support::JsonValue(run.out, "ucs"), 70000 / 706.858425);
    EXPECT_NEAR(testing_support::JsonValue(run.out, "young").value(), 50.0, 1e-4);
    EXPECT_NEAR(testing_support::JsonValue(run.out, "poisson").value(), 0.25, 1e-5);
    EXPECT_NEAR(testing_support::JsonValue(run.out, "e-secant-50").value(), 50.0, 1e-3);
    for (const char* none :
         {"e-tangent-50", "poisson-tangent-50", "crack-damage-stress", "crack-damage-ratio"}) {
        // An empty optional means the field has no number in the JSON at all.
        EXPECT_FALSE(testing_support::JsonValue(run.out, none)) << none;
    }
}

// Naming the input as --summary is refused with exit code 2 before anything else happens. The
// input keeps its bytes, and no plot file is made.
TEST(UniaxialCli, ASummaryNeverReplacesAnInput) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string before = ReadFile(a);
    const auto run = RunCli({"uniaxial", a, "--summary", a});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "tamsu-cli uniaxial: --summary \"" + a + "\" is the input \"" + a +
                           "\". Nothing was read or written.\n");
    EXPECT_EQ(ReadFile(a), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.plt"));
}

TEST(UniaxialCli, CurvesArePicturesOfTheirExtension) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    // 6480 ÷ 15 = 432 and 5040 ÷ 15 = 336 pixels; --scale 2 doubles these to 864 × 672.
    const auto png = RunCli({"uniaxial", a, "--curves", dir / "c.png", "--scale", "2"});
    EXPECT_EQ(png.exitCode, 0) << png.err;
    const QImage image(QString::fromStdString(dir / "c.png"));
    // 6480 × 5040 twips at 15 twips a pixel, twice over.
    EXPECT_EQ(image.size(), QSize(864, 672));

    // All three mistakes give exit code 2. Only the start of standard error is compared, over the
    // length of the expected text.
    const struct {
        std::vector<std::string> words;
        int exitCode;
        std::string err;
    } refused[] = {
        {{"uniaxial", a, "--curves", dir / "c.gif"},
         2,
         "tamsu-cli: --curves \"" + (dir / "c.gif").string() + "\": use .png, .svg or .pdf\n"},
        {{"uniaxial", a, a, "--curves", dir / "c.png"},
         2,
         "tamsu-cli uniaxial: --curves is allowed only with a single RAW file\n"},
        {{"uniaxial", a, "--scale", "2"},
         2,
         "tamsu-cli uniaxial: option '--scale' needs --curves\n"},
    };
    for (const auto& c : refused) {
        const auto run = RunCli(c.words);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    }
    // A picture named as the input is refused, the input kept.
    const std::string before = ReadFile(a);
    // The raw records are copied under a .png name, so a --curves picture would overwrite the
    // input. Because the copy comes from the same fixture as a, it must still equal `before`.
    const std::string asPng = dir.Copy("elastic_new_merlin.raw", "raw.png");
    const auto over = RunCli({"uniaxial", asPng, "--curves", asPng});
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_EQ(ReadFile(asPng), before);
}

}  // namespace

namespace {

// The export of tests/labtest/data that holds elastic_new_merlin.raw's records with title
// rows, semicolons, decimal commas, kN and µε.
const char* const kSemicolonProfile = R"j({"name": "frame-b", "test": "uniaxial",
  "delimiter": "semicolon", "decimal": "comma",
  "columns": {"time": {"column": 1, "unit": "s"}, "stroke": {"column": 2, "unit": "mm"},
    "axial-strain": {"column": "Axial strain (µε)", "unit": "µε"},
    "circumferential-strain": {"column": 4, "unit": "µε"},
    "load": {"column": "Load (kN)", "unit": "kN"}}}
)j";

// The profile names some columns by number and others by their header title. The message reports
// the three title rows it skipped.
TEST(UniaxialCli, ReadsAnExportThroughAProfileFileOrASavedName) {
    ScratchDir dir;
    const std::string csv = dir.Copy("elastic_semicolon.csv", "e.csv");
    WriteFile(dir / "frame-b.json", kSemicolonProfile);
    const auto byFile = RunCli({"uniaxial", csv, "--profile", dir / "frame-b.json"});
    EXPECT_EQ(byFile.exitCode, 0) << byFile.err;
    EXPECT_EQ(byFile.out, Block(csv, dir / "e.plt was created; skipped 3 header lines"));
    EXPECT_EQ(ReadFile(dir / "e.plt"), ReadFile(Data("elastic_uniaxial.plt")));

    // A saved profile is NAME.json in profiles/ under the data folder, tamsu/tamsu in
    // XDG_DATA_HOME on Linux.
    std::filesystem::create_directories(dir / "data/tamsu/tamsu/profiles");
    // The data folder is set only for the call that names the profile, then unset, so later tests
    // do not find this profile.
    WriteFile(dir / "data/tamsu/tamsu/profiles/frame-b.json", kSemicolonProfile);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "data").string()));
    // The plot from the first run is removed, so the check below shows the by-name run wrote its
    // own plot.
    std::filesystem::remove(dir / "e.plt");
    const auto byName =
        RunCli({"uniaxial", csv, "--profile", "frame-b", "--summary", dir / "s.csv"});
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(ReadFile(dir / "e.plt"), ReadFile(Data("elastic_uniaxial.plt")));
    // For a run with a profile, the summary's layout column holds the profile's name.
    EXPECT_EQ(ReadCsv(ReadFile(dir / "s.csv")).at(1).at(2), "frame-b");  // the layout column
}

TEST(UniaxialCli, ColumnsAndTheAutomaticMapping) {
    ScratchDir dir;
    const std::string csv = dir.Copy("elastic_extra.csv", "x.csv");
    // Extra columns: the automatic mapping names those it could not place and writes nothing.
    const auto guessed = RunCli({"uniaxial", csv, "--profile", "auto"});
    EXPECT_EQ(guessed.exitCode, 1);
    EXPECT_EQ(guessed.out,
              "file\t" + csv +
                  "\nmessage\tx.csv: the columns can't all be mapped from the header; not placed: "
                  "column 2 \"Comment\", column 5 \"Temperature / C\". Give a profile (--profile) "
                  "or the columns (--columns).\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "x.plt"));

    // Each entry is NAME=COLUMN:UNIT, with "negated" as an optional third part. A column is given
    // by number or by its header title.
    const auto mapped = RunCli({"uniaxial", csv, "--columns",
                                "load=Load / N:N:negated,stroke=8:mm,axial-strain=6:%,"
                                "circumferential-strain=3+7:%,time=4:s"});
    EXPECT_EQ(mapped.exitCode, 0) << mapped.err;
    EXPECT_EQ(ReadFile(dir / "x.plt"), ReadFile(Data("elastic_uniaxial.plt")));

    // Giving both options is an error with exit code 1.
    const auto both = RunCli({"uniaxial", csv, "--columns", "load=1:N", "--profile", "auto"});
    EXPECT_EQ(both.exitCode, 1);
    EXPECT_EQ(both.err, "give --profile or --columns, not both\n");
}

// --guess-profile prints a profile as JSON. That text, saved as a file and given back with
// --profile, must read the same file to the reference plot.
TEST(UniaxialCli, GuessProfilePrintsAProfileThatReadsTheFile) {
    ScratchDir dir;
    const std::string csv = dir.Copy("elastic_utf16.txt", "u.txt");
    const auto guess = RunCli({"uniaxial", "--guess-profile", csv});
    EXPECT_EQ(guess.exitCode, 0) << guess.err;
    EXPECT_NE(guess.out.find("\"circumferential-strain\": {\"column\": \"Lateral strain [%]\", "
                             "\"unit\": \"%\"}"),
              std::string::npos)
        << guess.out;
    WriteFile(dir / "u.json", guess.out);
    const auto run = RunCli({"uniaxial", csv, "--profile", dir / "u.json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(dir / "u.plt"), ReadFile(Data("elastic_uniaxial.plt")));
}

}  // namespace
