// Plane stress: principal stresses and turned components as the window shows them, and
// tamsu-cli sig2 printing the same texts.

#include "stress/plane_stress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "numtext/number_format.h"
#include "tests/support/cli_runner.h"

using testing_support::RunCli;

namespace {

std::string Shown(double value) { return numtext::FormatNumber(value, "####0.00"); }

struct PrincipalCase {
    double sigx, sigy, tauxy;
    const char* sig1;
    const char* sig2;
    const char* alpha;
};

const PrincipalCase kPrincipalCases[] = {
    {10, 20, 5, "22.07", "7.93", "67.50"},
    {30, 10, 10, "34.14", "5.86", "22.50"},
    {10, 10, 5, "15.00", "5.00", "45.00"},
    {10, 10, -5, "15.00", "5.00", "-45.00"},
    {10, 10, 0, "10.00", "10.00", "0.00"},
    {10, 20, 0, "20.00", "10.00", "90.00"},  // 90 stays 90, not -90
    {-0.001, 0.001, 0, "0.00", "-0.00", "90.00"},
};

TEST(PlaneStress, PrincipalStresses) {
    for (const PrincipalCase& c : kPrincipalCases) {
        const auto result = stress::PlanePrincipalStresses({c.sigx, c.sigy, c.tauxy});
        SCOPED_TRACE(testing::Message() << c.sigx << " " << c.sigy << " " << c.tauxy);
        EXPECT_EQ(Shown(result.sig1), c.sig1);
        EXPECT_EQ(Shown(result.sig2), c.sig2);
        EXPECT_EQ(Shown(result.alpha), c.alpha);
        EXPECT_GE(result.sig1, result.sig2);
    }
}

struct TurnCase {
    double sigx, sigy, tauxy, alpha;
    const char* sigxTurned;
    const char* sigyTurned;
    const char* tauxyTurned;
};

const TurnCase kTurnCases[] = {
    {10, 20, 5, 30, "16.83", "13.17", "6.83"},
    {30, 10, 10, 90, "10.00", "30.00", "-10.00"},
    {10, 20, 5, 0, "10.00", "20.00", "5.00"},
};

TEST(PlaneStress, TurnedComponents) {
    for (const TurnCase& c : kTurnCases) {
        const auto turned = stress::RotatePlaneStress({c.sigx, c.sigy, c.tauxy}, c.alpha);
        SCOPED_TRACE(testing::Message() << "Alpha " << c.alpha);
        EXPECT_EQ(Shown(turned.sigx), c.sigxTurned);
        EXPECT_EQ(Shown(turned.sigy), c.sigyTurned);
        EXPECT_EQ(Shown(turned.tauxy), c.tauxyTurned);
    }
}

TEST(PlaneStress, TurnUsesTheSixDecimalPi) {
    // With π = 3.141593 a turn by 90 degrees is not exact in the sixth digit.
    const auto turned = stress::RotatePlaneStress({30, 10, 10}, 90);
    EXPECT_NE(turned.sigx, 10.0);
    EXPECT_NEAR(turned.sigx, 10.0, 1e-4);
}

TEST(PlaneStress, Cli) {
    const auto run = RunCli({"sig2", "--sigx", "10", "--sigy", "20", "--tauxy", "5"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "sig1\t22.07\nsig2\t7.93\nalpha\t67.50\n");
    const auto turned =
        RunCli({"sig2", "--sigx", "10", "--sigy", "20", "--tauxy", "5", "--alpha", "30"});
    EXPECT_EQ(turned.out,
              "sig1\t22.07\nsig2\t7.93\nalpha\t67.50\nsigx'\t16.83\nsigy'\t13.17\n"
              "taux'y'\t6.83\n");
    const auto bad = RunCli({"sig2", "--sigx", "10", "--sigy", "nan", "--tauxy", "5"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("--sigy: \"nan\""), std::string::npos) << bad.err;
    const auto huge = RunCli({"sig2", "--sigx", "1e308", "--sigy", "-1e308", "--tauxy", "1e308"});
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_EQ(huge.out, "");
}

TEST(PlaneStress, CliWritesTheMohrCircle) {
    const std::string svg = testing::TempDir() + "sig2_mohr.svg";
    std::remove(svg.c_str());
    const auto run = RunCli(
        {"sig2", "--sigx", "10", "--sigy", "20", "--tauxy", "5", "--alpha", "30", "--mohr", svg});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "sig1\t22.07\nsig2\t7.93\nalpha\t67.50\nsigx'\t16.83\nsigy'\t13.17\n"
              "taux'y'\t6.83\n");
    std::ifstream file(svg);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    for (const char* label : {"pole", "2θ = 135.00°", "x' (16.83, 6.83)", "σ1 = 22.07"}) {
        EXPECT_NE(text.find(label), std::string::npos) << label;
    }

    const auto bad =
        RunCli({"sig2", "--sigx", "1", "--sigy", "2", "--tauxy", "3", "--mohr", "c.gif"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--mohr \"c.gif\": use .png, .svg or .pdf"), std::string::npos);
    const auto scale =
        RunCli({"sig2", "--sigx", "1", "--sigy", "2", "--tauxy", "3", "--scale", "2"});
    EXPECT_EQ(scale.exitCode, 2);
    EXPECT_NE(scale.err.find("'--scale' needs --mohr"), std::string::npos);
}

}  // namespace
