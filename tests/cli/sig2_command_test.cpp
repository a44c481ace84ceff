// tamsu-cli sig2 prints the texts of the plane-stress window and draws its Mohr circle.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_dir.h"

using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::ScratchDir;

namespace {

// The expected texts follow from the plane-stress formulas: centre (10 + 20) / 2 = 15 and radius
// √(5² + 5²) = 7.07 give sig1 = 22.07 and sig2 = 7.93; turning by alpha = 30 gives sigx' = 15 − 5
// cos 60° + 5 sin 60° = 16.83, sigy' = 13.17 and taux'y' = 5 sin 60° + 5 cos 60° = 6.83.
TEST(Sig2Command, PrintsTheWindowTexts) {
    const auto run = RunCli({"sig2", "--sigx", "10", "--sigy", "20", "--tauxy", "5"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "sig1\t22.07\nsig2\t7.93\nalpha\t67.50\n");
    const auto turned =
        RunCli({"sig2", "--sigx", "10", "--sigy", "20", "--tauxy", "5", "--alpha", "30"});
    EXPECT_EQ(turned.out,
              "sig1\t22.07\nsig2\t7.93\nalpha\t67.50\nsigx'\t16.83\nsigy'\t13.17\n"
              "taux'y'\t6.83\n");
    // A value that reads as NaN is refused with exit code 1 and no standard output, and the error
    // names both the option and its text.
    const auto bad = RunCli({"sig2", "--sigx", "10", "--sigy", "nan", "--tauxy", "5"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("--sigy: \"nan\""), std::string::npos) << bad.err;
    // Inputs near the limit of a double also end with exit code 1 and print none of the lines.
    const auto huge = RunCli({"sig2", "--sigx", "1e308", "--sigy", "-1e308", "--tauxy", "1e308"});
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_EQ(huge.out, "");
}

TEST(Sig2Command, WritesTheMohrCircle) {
    const ScratchDir dir;
    const std::string svg = (dir / "sig2_mohr.svg").string();
    const auto run = RunCli(
        {"sig2", "--sigx", "10", "--sigy", "20", "--tauxy", "5", "--alpha", "30", "--mohr", svg});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "sig1\t22.07\nsig2\t7.93\nalpha\t67.50\nsigx'\t16.83\nsigy'\t13.17\n"
              "taux'y'\t6.83\n");
    const std::string text = ReadFile(svg);
    // The heading ends in ", 2θ = 135.00°"; the SVG breaks its text where the script changes.
    for (const char* label : {"pole", "θ = 135.00°", "x' (16.83, 6.83)", "σ1 = 22.07"}) {
        EXPECT_NE(text.find(label), std::string::npos) << label;
    }

    // A wrong picture extension is a usage error with exit code 2, unlike the value errors above,
    // which exit with 1.
    const auto bad =
        RunCli({"sig2", "--sigx", "1", "--sigy", "2", "--tauxy", "3", "--mohr", "c.gif"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--mohr \"c.gif\": use .png, .svg or .pdf"), std::string::npos);
    // --scale is accepted only together with --mohr; given alone it exits with 2.
    const auto scale =
        RunCli({"sig2", "--sigx", "1", "--sigy", "2", "--tauxy", "3", "--scale", "2"});
    EXPECT_EQ(scale.exitCode, 2);
    EXPECT_NE(scale.err.find("'--scale' needs --mohr"), std::string::npos);
}

}  // namespace
