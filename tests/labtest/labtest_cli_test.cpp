// tamsu-cli uniaxial and triaxial: several raw files in one call, the window's texts, a
// failing file that does not stop the batch, and the command-line errors.

#include <gtest/gtest.h>

#include <filesystem>

#include "scratch_dir.h"
#include "tests/support/cli_runner.h"

using labtest_testing::ReadFile;
using labtest_testing::ScratchDir;
using testing_support::RunCli;

namespace {

std::string Block(const std::string& file, const std::string& message) {
    return "file\t" + file +
           "\nucs\t99.03\nyoung\t50.00\npoisson\t0.250\ncritical-compressive\t0.19806\n"
           "critical-tensile\t-0.04951\nmessage\t" + message + "\n";
}

TEST(UniaxialCli, ReducesSeveralFilesAndGoesOnAfterAFailure) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string bad = dir.Copy("two_record_range.raw", "bad.raw");
    const std::string b = dir.Copy("three_record_range.raw", "b.raw");
    const auto run = RunCli({"uniaxial", a, bad, b});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, Block(a, dir / "a.plt was created") + "\nfile\t" + bad +
                           "\nmessage\tCan't calculate errors!\n\n" +
                           Block(b, dir / "b.plt was created"));
    EXPECT_EQ(ReadFile(dir / "a.plt"), ReadFile("data/elastic_uniaxial.plt"));
    EXPECT_TRUE(std::filesystem::exists(dir / "b.plt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.plt"));
}

TEST(UniaxialCli, LayoutsAndOutputName) {
    ScratchDir dir;
    const auto run = RunCli({"uniaxial", "data/elastic_bluehill.raw", "--layout", "bluehill",
                             "--diameter", "30", "--length=60", "--output", dir / "x.plt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Block("data/elastic_bluehill.raw", dir / "x.plt was created"));
    EXPECT_EQ(ReadFile(dir / "x.plt"), ReadFile("data/elastic_uniaxial.plt"));
}

TEST(UniaxialCli, CommandLineErrors) {
    const struct {
        std::vector<std::string> words;
        int exitCode;
        const char* err;  // start of standard error
    } cases[] = {
        {{"uniaxial"}, 2, "tamsu-cli uniaxial: give at least one RAW file"},
        {{"uniaxial", "a.raw", "b.raw", "--output", "x.plt"}, 2,
         "tamsu-cli uniaxial: --output is allowed only with a single RAW file"},
        {{"uniaxial", "a.raw", "--layout", "merlin"}, 1,
         "--layout: \"merlin\" is not new-merlin, old-merlin or bluehill\n"},
        {{"uniaxial", "a.raw", "--diameter", "abc"}, 1, "--diameter: \"abc\" is not a number\n"},
        {{"uniaxial", "a.raw", "--width", "3"}, 2, "tamsu-cli uniaxial: unknown option"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.words);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(run.out, "") << c.err;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    }
}

TEST(TriaxialCli, PrintsTheWindowTextsAndTakesEveryField) {
    ScratchDir dir;
    const auto run = RunCli({"triaxial", "data/elastic.dat", "--output", dir / "t.plt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "peak-strength\t162.00\nyoung\t40.00\npoisson\t0.20\ncritical-compressive\t0.39500\n"
              "critical-extensile\t-0.06100\nmessage\tPlot file was created\n");
    EXPECT_EQ(ReadFile(dir / "t.plt"), ReadFile("data/elastic_triaxial.plt"));

    // Every option given with the window's initial text gives the same as the defaults.
    const auto swapped = RunCli({"triaxial", "data/elastic.dat", "--output", dir / "s.plt",
                                 "--diameter", "30", "--length", "60", "--piston", "50", "--a",
                                 "66.5", "--b", "0.856", "--c", "-1.712", "--epsl", "1", "--freq",
                                 "1", "--load-column", "1", "--load-cal", "-30",
                                 "--stroke-column", "2", "--stroke-cal", "-1", "--radial-column",
                                 "3", "--radial-cal", "0.04", "--pc-column", "4", "--pc-cal", "10"});
    EXPECT_EQ(swapped.out, run.out);

    const auto off = RunCli({"triaxial", "data/elastic.dat", "--output", dir / "o.plt",
                             "--pc-column", "5"});
    EXPECT_EQ(off.exitCode, 1);
    EXPECT_EQ(off.out,
              "message\tThe column of Pc (MPa) is 5: a dat record holds items 1 to 4 (0 reads 0).\n");

    const auto noOutput = RunCli({"triaxial", "data/elastic.dat"});
    EXPECT_EQ(noOutput.exitCode, 2);
}

}  // namespace
