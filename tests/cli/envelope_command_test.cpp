// tamsu-cli envelope: the pooled tests of several files, the printed names in their order,
// the rock-mass options, the failures and their exit status, and the pictures.
//
// The series of the fixtures: σ3 = 0, 0, 10, 30 and σ1 = 100, 100, 151.4213562, 230, which
// lie on the Hoek–Brown curve of σci = 100 MPa, mi = 10 (σ1 = σ3 + 100·√(0.1·σ3 + 1)).
// Worked by hand: x̄ = 10, Sxx = 600, Sxy = 2600, so k = 13/3 = 4.33333 and
// a = 145.355339 − 43.333333 = 102.022; φ = asin(0.625) = 38.6822°, c = a ÷ (2·√k) = 24.5049,
// −a ÷ k = −23.5435; Syy = 11315.79, r² = 2600² ÷ (600·11315.79) = 0.995664. For intact rock
// c′ and φ′ over σt = −10 to σ3max = 25 MPa are 20.1678 MPa and 42.948° (s + mb·σ3n = 3.5,
// u = 30 ÷ √3.5 = 16.0357, c′ = 100·3.25 ÷ √3.5 ÷ (3.75·√(1 + u ÷ 3.75)), φ′ = asin(u ÷ (7.5 +
// u))).

#include <gtest/gtest.h>

#include <QImageReader>
#include <string>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_dir.h"

using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::ScratchDir;
using testing_support::WriteFile;

namespace {

const char* const kUniaxial = "data/uniaxial_summary.csv";
const char* const kTriaxial = "data/triaxial_summary.csv";

const std::string kMohrCoulombLines =
    "tests\t4\n"
    "mc-intercept\t102.022\n"
    "mc-slope\t4.33333\n"
    "mc-r2\t0.995664\n"
    "friction-angle\t38.6822\n"
    "cohesion\t24.5049\n"
    "mc-tension-cutoff\t-23.5435\n";

std::string Write(const ScratchDir& dir, const char* name, const char* text) {
    WriteFile(dir / name, text);
    return (dir / name).string();
}

}  // namespace

TEST(EnvelopeCli, PoolsTheSummariesOfASeries) {
    const auto run = RunCli({"envelope", kUniaxial, kTriaxial});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kMohrCoulombLines +
                           "hb-sigci\t100\n"
                           "hb-mi\t10\n"
                           "hb-r2\t1\n"
                           "hb-mb\t10\n"
                           "hb-s\t1\n"
                           "hb-a\t0.5\n"
                           "hb-ucs-mass\t100\n"
                           "hb-tensile\t-10\n"
                           "hb-cohesion\t20.1678\n"
                           "hb-friction-angle\t42.948\n");
    // The failed rows are counted and named on standard error.
    EXPECT_EQ(run.err,
              "uniaxial_summary.csv: 1 failed row skipped (line 3, u2.raw: Can't calculate "
              "errors!)\n"
              "triaxial_summary.csv: 1 failed row skipped (line 3, t2, second.dat: no peak: "
              "\"flat\" curve,\nsee the log)\n");

    // A plain table of the same triaxial tests gives the same fit.
    const auto plain = RunCli({"envelope", kUniaxial, "data/triaxial_tests.txt"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out, run.out);
}

// mb = mi·e^((GSI − 100)/(28 − 14D)), s = e^((GSI − 100)/(9 − 3D)),
// a = 1/2 + (e^(−GSI/15) − e^(−20/3))/6, worked out for σci = 100, mi = 10:
//   GSI 50:                     mb = 1.67677, s = 0.00386592, a = 0.505734,
//                               σci·s^a = 6.02272, −s·σci ÷ mb = −0.230557
//   GSI 50, D 0.7, σ3max 40:    mb = 0.641037, s = 0.000712752, σci·s^a = 2.56109,
//                               −s·σci ÷ mb = −0.111187
// and c′, φ′ from σ3n = σ3max ÷ σci as in the fit's test of the best line over the range.
TEST(EnvelopeCli, RockMassOptions) {
    const auto gsi = RunCli({"envelope", kUniaxial, kTriaxial, "--gsi", "50"});
    EXPECT_EQ(gsi.exitCode, 0) << gsi.err;
    EXPECT_EQ(gsi.out.substr(gsi.out.find("hb-mb")),
              "hb-mb\t1.67677\nhb-s\t0.00386592\nhb-a\t0.505734\nhb-ucs-mass\t6.02272\n"
              "hb-tensile\t-0.230557\nhb-cohesion\t4.98046\nhb-friction-angle\t30.5151\n");

    const auto disturbed =
        RunCli({"envelope", kUniaxial, kTriaxial, "--gsi=50", "--d", "0.7", "--sigma3-max", "40"});
    EXPECT_EQ(disturbed.exitCode, 0) << disturbed.err;
    EXPECT_EQ(disturbed.out.substr(disturbed.out.find("hb-mb")),
              "hb-mb\t0.641037\nhb-s\t0.000712752\nhb-a\t0.505734\nhb-ucs-mass\t2.56109\n"
              "hb-tensile\t-0.111187\nhb-cohesion\t4.69007\nhb-friction-angle\t19.5901\n");
}

TEST(EnvelopeCli, FailedFitsPrintWhatTheyHaveAndExitWithOne) {
    ScratchDir dir;
    // σ1 = 2·σ3: k = 2 and a = 0; (σ1 − σ3)² = 100, 400 gives σci² = 100 − 30·10 = −200.
    const auto noHoekBrown = RunCli({"envelope", Write(dir, "hb.txt", "10 20\n20 40\n")});
    EXPECT_EQ(noHoekBrown.exitCode, 1);
    EXPECT_EQ(noHoekBrown.out,
              "tests\t2\nmc-intercept\t0\nmc-slope\t2\nmc-r2\t1\nfriction-angle\t19.4712\n"
              "cohesion\t0\nmc-tension-cutoff\t0\nhb-sigci\t\nhb-mi\t\nhb-r2\t\nhb-mb\t\nhb-s\t\n"
              "hb-a\t\nhb-ucs-mass\t\nhb-tensile\t\nhb-cohesion\t\nhb-friction-angle\t\n");
    EXPECT_EQ(noHoekBrown.err, "no Hoek–Brown fit: σci² = -200 ≤ 0\n");

    const auto flat = RunCli({"envelope", Write(dir, "flat.txt", "0 10\n10 15\n")});
    EXPECT_EQ(flat.exitCode, 1);
    EXPECT_EQ(flat.out.substr(0, flat.out.find("friction-angle")),
              "tests\t2\nmc-intercept\t10\nmc-slope\t0.5\nmc-r2\t1\n");
    EXPECT_EQ(flat.err,
              "slope k = 0.5 ≤ 1: no positive friction angle\nno Hoek–Brown fit: mi = -0.75 ≤ 0\n");
}

TEST(EnvelopeCli, RefusedInputsPrintNothing) {
    ScratchDir dir;
    const std::string bad = Write(dir, "bad.txt", "0 100\n10 5\n");
    const struct {
        std::vector<std::string> words;
        int exitCode;
        std::string err;  // the start of standard error
    } cases[] = {
        {{"envelope"}, 2, "tamsu-cli envelope: give at least one FILE"},
        {{"envelope", kUniaxial, "--gsi", "5"}, 1, "--gsi: \"5\" must be from 10 to 100\n"},
        {{"envelope", kUniaxial, "--d", "2"}, 1, "--d: \"2\" must be from 0 to 1\n"},
        {{"envelope", kUniaxial, "--sigma3-max", "0"},
         1,
         "--sigma3-max: \"0\" must be greater than 0\n"},
        {{"envelope", kUniaxial, bad}, 1, "bad.txt, line 2: σ1 = 5 is less than σ3 = 10\n"},
        {{"envelope", kUniaxial, "data/none.csv"}, 1, "cannot open \"data/none.csv\""},
        {{"envelope", kUniaxial, "--picture", "x.txt"},
         2,
         "tamsu-cli: --picture \"x.txt\": use .png, .svg or .pdf\n"},
        {{"envelope", kUniaxial, "--mohr", "x"},
         2,
         "tamsu-cli: --mohr \"x\": use .png, .svg or .pdf\n"},
        {{"envelope", kUniaxial, "--scale", "2"},
         2,
         "tamsu-cli envelope: option '--scale' needs --picture or --mohr"},
        {{"envelope", kUniaxial, "--picture", "a.png", "--mohr", "./a.png"},
         2,
         "tamsu-cli envelope: --picture \"a.png\" and --mohr \"./a.png\" are one file. Nothing was "
         "read or written.\n"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.words);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(run.out, "") << c.err;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << run.err;
    }
}

TEST(EnvelopeCli, WritesBothPicturesSideBySideAndTheMohrCirclesAlone) {
    ScratchDir dir;
    const std::string both = (dir / "both.png").string();
    const std::string mohr = (dir / "mohr.svg").string();
    const auto run = RunCli({"envelope", kUniaxial, kTriaxial, "--picture", both, "--mohr", mohr});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // 2 × 7200 by 5040 twips at 15 twips a pixel.
    EXPECT_EQ(QImageReader(QString::fromStdString(both)).size(), QSize(960, 336));
    const std::string page = ReadFile(mohr);
    EXPECT_NE(page.find("Shear stress"), std::string::npos);
    EXPECT_EQ(page.find("σ1 (MPa)"), std::string::npos);

    const auto scaled = RunCli({"envelope", kTriaxial, kUniaxial, "--mohr", both, "--scale", "2"});
    EXPECT_EQ(scaled.exitCode, 0) << scaled.err;
    EXPECT_EQ(QImageReader(QString::fromStdString(both)).size(), QSize(960, 672));

    // A picture never replaces an input.
    const std::string input = Write(dir, "series.png", "0 100\n10 151.4213562373095\n30 230\n");
    const auto refused = RunCli({"envelope", input, "--picture", input});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(ReadFile(input), "0 100\n10 151.4213562373095\n30 230\n");
}
