// tamsu-cli uniaxial and triaxial: several files in one call, the window's texts, a failing
// file that does not stop the batch, the command-line errors, --more and the fit range, the
// CSV summary, JSON output and the curves picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_dir.h"

using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::ScratchDir;
using testing_support::WriteFile;

namespace {

// Builds the expected text of one reduced uniaxial file: a file line, then name, tab, value lines,
// then the message. The fixtures it is used with all give these same constants.
std::string Block(const std::string& file, const std::string& message) {
    return "file\t" + file +
           "\nucs\t99.03\nyoung\t50.00\npoisson\t0.250\ncritical-compressive\t0.19806\n"
           "critical-tensile\t-0.04951\nmessage\t" +
           message + "\n";
}

// The bad file sits between two good ones. Its failure must give only a file-and-message block and
// no plot file, and the next file must still be reduced; exit code 1 reports that one file failed.
TEST(UniaxialCli, ReducesSeveralFilesAndGoesOnAfterAFailure) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string bad = dir.Copy("two_record_range.raw", "bad.raw");
    const std::string b = dir.Copy("three_record_range.raw", "b.raw");
    const auto run = RunCli({"uniaxial", a, bad, b});
    EXPECT_EQ(run.exitCode, 1);
    // A blank line separates blocks; the failing file's block holds just its name and message.
    EXPECT_EQ(run.out, Block(a, dir / "a.plt was created") + "\nfile\t" + bad +
                           "\nmessage\tCan't calculate errors!\n\n" +
                           Block(b, dir / "b.plt was created"));
    // Without --output the plot file takes the input's name with .raw replaced by .plt, in the
    // input's folder.
    EXPECT_EQ(ReadFile(dir / "a.plt"), ReadFile("data/elastic_uniaxial.plt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "b.plt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.plt"));
}

// Options are taken both as separate words and as --name=value. The bluehill data with a 30 by 60
// specimen must give the same plot file as the new-merlin data.
TEST(UniaxialCli, LayoutsAndOutputName) {
    ScratchDir dir;
    const auto run = RunCli({"uniaxial", "data/elastic_bluehill.raw", "--layout", "bluehill",
                             "--diameter", "30", "--length=60", "--output", dir / "x.plt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Block("data/elastic_bluehill.raw", dir / "x.plt was created"));
    EXPECT_EQ(ReadFile(dir / "x.plt"), ReadFile("data/elastic_uniaxial.plt"));
}

// Usage errors exit with 2 and start with the command name, while a bad option value exits with 1
// and names only the option. In every case standard output stays empty.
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
        // rfind from position 0 can only match at the start, so this checks that err begins with
        // the expected text.
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    }
}

// With a single DAT file the triaxial command prints no file line, unlike the uniaxial command.
TEST(TriaxialCli, PrintsTheWindowTextsAndTakesEveryField) {
    ScratchDir dir;
    const auto run = RunCli({"triaxial", "data/elastic.dat", "--output", dir / "t.plt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "peak-strength\t162.00\nyoung\t40.00\npoisson\t0.20\ncritical-compressive\t0.39500\n"
              "critical-extensile\t-0.06100\nmessage\tPlot file was created\n");
    EXPECT_EQ(ReadFile(dir / "t.plt"), ReadFile("data/elastic_triaxial.plt"));

    // Every option given with the window's initial text gives the same as the defaults.
    const auto swapped = RunCli({"triaxial",
                                 "data/elastic.dat",
                                 "--output",
                                 dir / "s.plt",
                                 "--diameter",
                                 "30",
                                 "--length",
                                 "60",
                                 "--piston",
                                 "50",
                                 "--a",
                                 "66.5",
                                 "--b",
                                 "0.856",
                                 "--c",
                                 "-1.712",
                                 "--epsl",
                                 "1",
                                 "--freq",
                                 "1",
                                 "--load-column",
                                 "1",
                                 "--load-cal",
                                 "-30",
                                 "--stroke-column",
                                 "2",
                                 "--stroke-cal",
                                 "-1",
                                 "--radial-column",
                                 "3",
                                 "--radial-cal",
                                 "0.04",
                                 "--pc-column",
                                 "4",
                                 "--pc-cal",
                                 "10"});
    // Only the printed results are compared; s.plt is not read back.
    EXPECT_EQ(swapped.out, run.out);

    // Column 5 lies past the four items of a DAT record. The run fails with exit code 1, and its
    // message is printed on standard output as a result line, not on standard error.
    const auto off =
        RunCli({"triaxial", "data/elastic.dat", "--output", dir / "o.plt", "--pc-column", "5"});
    EXPECT_EQ(off.exitCode, 1);
    EXPECT_EQ(
        off.out,
        "message\tThe column of Pc (MPa) is 5: a dat record holds items 1 to 4 (0 reads 0).\n");
}

TEST(TriaxialCli, NamesEachPlotFileAsTheUniaxialCommandDoes) {
    // Without --output each DAT file's plot file is its name less three characters, then plt;
    // several files each start with a file line.
    ScratchDir dir;
    const std::string a = dir.Copy("elastic.dat", "a.dat");
    const std::string b = dir.Copy("elastic.dat", "b.dat");
    const auto run = RunCli({"triaxial", a, b});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string results =
        "peak-strength\t162.00\nyoung\t40.00\npoisson\t0.20\ncritical-compressive\t0.39500\n"
        "critical-extensile\t-0.06100\nmessage\tPlot file was created\n";
    EXPECT_EQ(run.out, "file\t" + a + "\n" + results + "\nfile\t" + b + "\n" + results);
    EXPECT_EQ(ReadFile(dir / "a.plt"), ReadFile("data/elastic_triaxial.plt"));
    EXPECT_EQ(ReadFile(dir / "b.plt"), ReadFile("data/elastic_triaxial.plt"));

    // --output with two DAT files is a usage error, exit code 2, as for RAW files.
    const auto two = RunCli({"triaxial", a, b, "--output", dir / "x.plt"});
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_EQ(
        two.err.rfind("tamsu-cli triaxial: --output is allowed only with a single DAT file", 0), 0u)
        << two.err;
}

// --more adds five values and a more-message after the block. The two tangent values are left
// empty when too few records lie near 50 % of the peak, while the secant is still given.
TEST(UniaxialCli, MoreAndTheFitRange) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const auto run = RunCli({"uniaxial", a, "--more"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Block(a, dir / "a.plt was created") +
                           "e-tangent-50\t\npoisson-tangent-50\t\ne-secant-50\t50.00\n"
                           "crack-damage-stress\t99.03\ncrack-damage-ratio\t1.000\n"
                           "more-message\ttoo few records near 50 % of the peak\n");
    // The specimen is linear: 30 to 70 % gives the same constants.
    const auto wider = RunCli({"uniaxial", a, "--fit-range", "30,70"});
    EXPECT_EQ(wider.exitCode, 0) << wider.err;
    // The comparison stops at the first line naming critical, so the file, ucs, young and poisson
    // lines must be equal.
    EXPECT_EQ(wider.out.substr(0, wider.out.find("critical")),
              run.out.substr(0, run.out.find("critical")));

    // Each bad range exits with 1, prints nothing on standard output and gives an exact message. A
    // missing comma and a non-number have their own wording; a non-number names which end, LO or
    // HI.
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
    // No refused run writes r.plt.
    EXPECT_FALSE(std::filesystem::exists(dir / "r.plt"));
}

// The cells of a CSV file, read as RFC 4180 says: rows end at CR LF outside quotes, a quoted
// cell may hold commas, line breaks and doubled quotes.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one row of one empty cell, so the first character always has a cell to go into.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& cell = rows.back().back();
        if (quoted) {
            // Inside quotes a doubled quote adds one literal quote. A single quote only leaves
            // quoted mode, so any later characters still join the same cell.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            rows.emplace_back(1);
        } else {
            cell += c;
        }
    }
    // A text ending in CR LF opens one more row holding a single empty cell; that row is dropped.
    // For example, "a,b\r\n" gives the one row a, b.
    if (rows.back() == std::vector<std::string>(1)) rows.pop_back();
    return rows;
}

// The broken file's second record has abc as item 3, so it fails while a and b are reduced around
// it.
TEST(UniaxialCli, SummaryOfTwoGoodFilesAndABrokenOne) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string broken = dir / "broken.raw";
    WriteFile(
        broken,
        "1 2 3 4 -500 6 7 8 9 10 11 12 13 14 15\r\n1 2 abc 4 -900 6 7 8 9 10 11 12 13 14 15\r\n");
    const std::string b = dir.Copy("three_record_range.raw", "b.raw");
    const auto run = RunCli({"uniaxial", a, broken, b, "--summary", dir / "series.csv"});
    EXPECT_EQ(run.exitCode, 1);
    const std::string text = ReadFile(dir / "series.csv");
    // The first CSV line is the header, 15 names, each with its unit in the name.
    ASSERT_EQ(text.substr(0, text.find("\r\n")),
              "file,message,layout,diameter_mm,length_mm,ucs_mpa,young_gpa,poisson,"
              "critical_compressive_pct,critical_tensile_pct,e_tangent_50_gpa,poisson_tangent_50,"
              "e_secant_50_gpa,crack_damage_mpa,crack_damage_ratio");
    const auto rows = ReadCsv(text);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) ASSERT_EQ(row.size(), 15u);

    // 70 kN over 30² × 3.141593 ÷ 4 = 706.858425 mm², read back to the last bit.
    const double ucs = 70000 / 706.858425;
    // rows[1] and rows[3] are a and b; both inputs give the same results.
    for (const auto& row : {rows[1], rows[3]}) {
        EXPECT_EQ(row[1], "");
        EXPECT_EQ(row[2], "new-merlin");
        EXPECT_EQ(row[3], "30");
        EXPECT_EQ(row[4], "60");
        // Exact equality: the CSV must write enough digits for stod to give back the very same
        // double.
        EXPECT_EQ(std::stod(row[5]), ucs);
        EXPECT_NEAR(std::stod(row[6]), 50.0, 1e-4);       // E = 50 GPa
        EXPECT_NEAR(std::stod(row[7]), 0.25, 1e-5);       // ν = 0.25
        EXPECT_NEAR(std::stod(row[8]), ucs / 500, 1e-5);  // σ ÷ E at the peak, in %
        EXPECT_EQ(row[9], "-0.0495149");                  // the recorded single, all its digits
        EXPECT_NEAR(std::stod(row[13]), ucs, 1e-9);       // εv grows to the peak
        // A ratio of exactly one is written as 1, with no trailing zeros.
        EXPECT_EQ(row[14], "1");
    }
    EXPECT_EQ(rows[1][0], a);
    EXPECT_EQ(rows[3][0], b);
    EXPECT_EQ(rows[2][0], broken);
    // The message names the file's base name, the record, the item and the line.
    EXPECT_EQ(rows[2][1], "broken.raw, record 2, item 3, line 2: \"abc\" is not a number");
    // A failed file still gets all 15 cells; every cell after the message is empty.
    for (std::size_t c = 2; c < 15; ++c) EXPECT_EQ(rows[2][c], "") << c;
}

// The triaxial summary has 13 columns: no layout or specimen size, but the confining pressure and
// peak axial stress.
TEST(TriaxialCli, SummaryColumns) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic.dat", "a.dat");
    const std::string unloaded = dir.Copy("unloaded.dat", "u.dat");
    const auto run = RunCli({"triaxial", a, unloaded, "--summary", dir / "series.csv"});
    EXPECT_EQ(run.exitCode, 1);
    const auto rows = ReadCsv(ReadFile(dir / "series.csv"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{
                           "file", "message", "confining_pressure_mpa", "peak_axial_stress_mpa",
                           "young_gpa", "poisson", "critical_compressive_pct",
                           "critical_extensile_pct", "e_tangent_50_gpa", "poisson_tangent_50",
                           "e_secant_50_gpa", "crack_damage_mpa", "crack_damage_ratio"}));
    ASSERT_EQ(rows[1].size(), 13u);
    EXPECT_EQ(rows[1][0], a);
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[1][2], "10");                      // pc at the peak record
    EXPECT_NEAR(std::stod(rows[1][3]), 162.0, 1e-4);  // 10 MPa + a deviator of 152
    EXPECT_NEAR(std::stod(rows[1][4]), 40.0, 1e-3);
    EXPECT_NEAR(std::stod(rows[1][5]), 0.2, 1e-5);
    EXPECT_NEAR(std::stod(rows[1][8]), 40.0, 1e-3);    // tangent at 70, 75 and 80 MPa
    EXPECT_NEAR(std::stod(rows[1][11]), 152.0, 1e-4);  // the deviator at the peak
    EXPECT_EQ(rows[2][0], unloaded);
    // Only part of the message is matched; it must say the load does not exceed the confining
    // pressure.
    EXPECT_NE(rows[2][1].find("does not exceed the confining pressure"), std::string::npos);
    for (std::size_t c = 2; c < 13; ++c) EXPECT_EQ(rows[2][c], "") << c;
}

// Naming an input as the summary is refused with exit 1 before anything is read. The input keeps
// its bytes and no plot file is made.
TEST(LabtestCli, ASummaryNeverReplacesAnInput) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string before = ReadFile(a);
    const auto run = RunCli({"uniaxial", a, "--summary", a});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "--summary: \"" + a + "\" is " + a +
                           ", an input or plot file: choose another name. Nothing was read or "
                           "written.\n");
    EXPECT_EQ(ReadFile(a), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.plt"));
}

// The blocks of the text output: one map of name to text per result set.
std::vector<std::vector<std::pair<std::string, std::string>>> Blocks(const std::string& out) {
    // Starts with one empty block, and each blank line opens the next one.
    std::vector<std::vector<std::pair<std::string, std::string>>> blocks(1);
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            blocks.emplace_back();
            continue;
        }
        // Each line splits at its first tab into name and text.
        const std::size_t tab = line.find('\t');
        blocks.back().emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return blocks;
}

// For each command, the --json run must exit as the text run does. It must print one JSON object
// per line for each blank-line-separated block, with the same names and texts. The broken file's
// name holds quotes and its data a backslash, so both must be escaped.
TEST(LabtestCli, JsonHoldsTheSameNamesAndTextsAsTheLines) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string broken = dir / "broken \"1\".raw";
    WriteFile(
        broken,
        "1 2 3 4 -500 6 7 8 9 10 11 12 13 14 15\r\n1 2 abc\\ 4 -900 6 7 8 9 10 11 12 13 14 15\r\n");
    const std::vector<std::vector<std::string>> commands = {
        {"uniaxial", a, broken, "--more"},
        {"triaxial", "data/elastic.dat", "--output", dir / "t.plt", "--more"},
        {"sig2", "--sigx", "30", "--sigy", "10", "--tauxy", "10"},
        {"quadratic", "--a", "1", "--b", "-3", "--c", "2"},
    };
    for (const auto& words : commands) {
        const auto text = RunCli(words);
        std::vector<std::string> jsonWords = words;
        jsonWords.push_back("--json");
        const auto json = RunCli(jsonWords);
        EXPECT_EQ(json.exitCode, text.exitCode) << words[0] << json.err;
        const auto blocks = Blocks(text.out);
        // Empty lines are skipped so the count can match the number of blocks.
        QStringList lines = QString::fromStdString(json.out).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(blocks.size())) << words[0] << json.out;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(lines[k].toUtf8(), &error);
            ASSERT_EQ(error.error, QJsonParseError::NoError)
                << words[0] << ": " << error.errorString().toStdString() << " in "
                << lines[k].toStdString();
            const QJsonObject object = document.object();
            ASSERT_EQ(object.size(), static_cast<qsizetype>(blocks[k].size())) << words[0];
            for (const auto& [name, value] : blocks[k]) {
                // Every value is read as a JSON string, so numbers must appear as strings holding
                // exactly the printed text.
                EXPECT_EQ(object.value(QString::fromStdString(name)).toString().toStdString(),
                          value)
                    << words[0] << " " << name;
            }
        }
    }
}

TEST(LabtestCli, CurvesArePicturesOfTheirExtension) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const auto png = RunCli({"uniaxial", a, "--curves", dir / "c.png", "--scale", "2"});
    EXPECT_EQ(png.exitCode, 0) << png.err;
    const QImage image(QString::fromStdString(dir / "c.png"));
    // 6480 × 5040 twips at 15 twips a pixel, twice over.
    EXPECT_EQ(image.size(), QSize(864, 672));
    const auto svg = RunCli(
        {"triaxial", "data/elastic.dat", "--output", dir / "t.plt", "--curves", dir / "t.svg"});
    EXPECT_EQ(svg.exitCode, 0) << svg.err;
    // The SVG is only checked for an svg element.
    EXPECT_NE(ReadFile(dir / "t.svg").find("<svg"), std::string::npos);

    // An unknown extension, several inputs with --curves, and --scale without --curves are all
    // usage errors with exit code 2; the start of standard error is compared.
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
    // The input itself is named raw.png, so --curves pointing at it is refused with exit code 1
    // and the file keeps its bytes.
    const std::string asPng = dir.Copy("elastic_new_merlin.raw", "raw.png");
    const auto over = RunCli({"uniaxial", asPng, "--curves", asPng});
    EXPECT_EQ(over.exitCode, 1);
    EXPECT_EQ(ReadFile(asPng), before);
}

}  // namespace
