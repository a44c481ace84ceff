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
// The rock mass of GSI 100: σ3max = σci ÷ 4 = 25, σcm = 100·(10 + 4 − 0.5·(10 − 8)) ·
// (10/4 + 1)^−½ ÷ (2·1.5·2.5) = 100·13 ÷ (7.5·√3.5) = 92.6506 MPa; the uniaxial summary's two
// tests give Ei = (40 + 42) ÷ 2 = 41 GPa, so Erm = 41000·(0.02 + 1 ÷ (1 + e^(−40/11))) =
// 41000·(0.02 + 1 ÷ 1.026348) = 40767.5 MPa. The tests lie on the curve: the intervals have
// no width and the residuals are 0.

#include <gtest/gtest.h>

#include <QImageReader>
#include <cmath>
#include <sstream>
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
                           "hb-friction-angle\t42.948\n"
                           "sigma3-max\t25\n"
                           "sigma-cm\t92.6506\n"
                           "erm\t40767.5\n"
                           "hb-sigci-low\t100\n"
                           "hb-sigci-high\t100\n"
                           "hb-mi-low\t10\n"
                           "hb-mi-high\t10\n"
                           "hb-sigci-se\t0\n"
                           "hb-mi-se\t0\n"
                           "ei\t41\n"
                           "ei-source\tmean E of 2 uniaxial tests\n"
                           "hb-residuals\t0 0 0 0\n");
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
    const auto rockMassLines = [](const std::string& out) {
        const auto from = out.find("hb-mb");
        return out.substr(from, out.find("sigma3-max") - from);
    };
    EXPECT_EQ(rockMassLines(gsi.out),
              "hb-mb\t1.67677\nhb-s\t0.00386592\nhb-a\t0.505734\nhb-ucs-mass\t6.02272\n"
              "hb-tensile\t-0.230557\nhb-cohesion\t4.98046\nhb-friction-angle\t30.5151\n");

    const auto disturbed =
        RunCli({"envelope", kUniaxial, kTriaxial, "--gsi=50", "--d", "0.7", "--sigma3-max", "40"});
    EXPECT_EQ(disturbed.exitCode, 0) << disturbed.err;
    EXPECT_EQ(rockMassLines(disturbed.out),
              "hb-mb\t0.641037\nhb-s\t0.000712752\nhb-a\t0.505734\nhb-ucs-mass\t2.56109\n"
              "hb-tensile\t-0.111187\nhb-cohesion\t4.69007\nhb-friction-angle\t19.5901\n");
}

// The rock mass of GSI 50 (mb = 1.67677, s = 0.00386592, a = 0.505734) has
// σcm = 100·0.8598771·1.529880 ÷ 7.545934 = 17.4333 MPa. Under a tunnel at 500 m, γH = 13.5 MPa
// and σ3max = 0.47·17.4333·(17.4333 ÷ 13.5)^−0.94 = 6.44309; in a slope 500 m high
// 0.72·17.4333·1.291359^−0.91 = 9.94628. Erm = Ei·(0.02 + 1 ÷ (1 + e^(10/11))) =
// Ei·0.3071857: 12594.6 MPa for the tests' 41 GPa, 15359.3 for Ei = 50 GPa typed or
// MR 500 × σci 100 MPa; without Ei (the plain table) 100000 ÷ (1 + e^(25/11)) = 9340.70.
TEST(EnvelopeCli, ApplicationAndModulusOptions) {
    const auto lines = [](const std::string& out, const char* first, const char* last) {
        const auto from = out.find(first);
        const auto to = out.find('\n', out.find(last));
        return out.substr(from, to + 1 - from);
    };
    const struct {
        std::vector<std::string> options;
        const char* file;
        const char* expected;  // sigma3-max to erm, then ei and ei-source
    } cases[] = {
        {{"--application", "tunnel", "--depth", "500"},
         kUniaxial,
         "sigma3-max\t6.44309\nsigma-cm\t17.4333\nerm\t12594.6\n"
         "ei\t41\nei-source\tmean E of 2 uniaxial tests\n"},
        {{"--application", "slope", "--height", "500", "--unit-weight", "27"},
         kUniaxial,
         "sigma3-max\t9.94628\nsigma-cm\t17.4333\nerm\t12594.6\n"
         "ei\t41\nei-source\tmean E of 2 uniaxial tests\n"},
        {{"--ei", "50"},
         kUniaxial,
         "sigma3-max\t25\nsigma-cm\t17.4333\nerm\t15359.3\nei\t50\nei-source\tEi typed\n"},
        {{"--mr", "500"},
         kUniaxial,
         "sigma3-max\t25\nsigma-cm\t17.4333\nerm\t15359.3\n"
         "ei\t50\nei-source\tMR × σci, MR = 500\n"},
        {{},
         "data/triaxial_tests.txt",
         "sigma3-max\t25\nsigma-cm\t17.4333\nerm\t9340.7\n"
         "ei\t\nei-source\tno Ei: Erm of GSI and D alone\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words{"envelope", kTriaxial, c.file, "--gsi", "50"};
        words.insert(words.end(), c.options.begin(), c.options.end());
        const auto run = RunCli(words);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::string shown =
            lines(run.out, "sigma3-max", "erm") + lines(run.out, "ei\t", "ei-source");
        EXPECT_EQ(shown, c.expected) << c.options.size();
    }
}

// σ3 = 0, 10, 20 with (σ1 − σ3)² = 10600, 18800, 30600, worked by hand in the intact fit's
// tests: σci = 100 ± 12.70620·6.708204 and mi = 10 ± 12.70620·1.615549 at 95 %, residuals
// 2.956301, −4.308264, 1.723476. Two tests give no interval: "-", and the reason.
TEST(EnvelopeCli, IntervalsAndResidualsOfTheIntactFit) {
    ScratchDir dir;
    const std::string three = Write(dir, "three.txt",
                                    "0 102.95630140987001\n10 147.11309200802089\n"
                                    "20 194.92855684535903\n");
    const auto run = RunCli({"envelope", three});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto from = run.out.find("hb-sigci-low");
    EXPECT_EQ(run.out.substr(from, run.out.find("ei\t") - from),
              "hb-sigci-low\t14.7642\nhb-sigci-high\t185.236\nhb-mi-low\t-10.5275\n"
              "hb-mi-high\t30.5275\nhb-sigci-se\t6.7082\nhb-mi-se\t1.61555\n");
    EXPECT_NE(run.out.find("hb-residuals\t2.9563 -4.30826 1.72348\n"), std::string::npos);

    // Under --json the numbers come in full precision: se σci = √1.8e6 ÷ 200 = 6.7082039325.
    const auto json = RunCli({"envelope", three, "--json"});
    const auto values = json.out.find("\"values\":");
    ASSERT_NE(values, std::string::npos) << json.out;
    const auto se = json.out.find("\"hb-sigci-se\":", values);
    ASSERT_NE(se, std::string::npos) << json.out;
    EXPECT_NEAR(std::stod(json.out.substr(se + 14)), std::sqrt(1.8e6) / 200, 1e-12);

    // The nonlinear fit of the same tests lowers the residuals' sum of squares below the
    // linear fit's 2.956301² + 4.308264² + 1.723476² = 30.27.
    const auto nonlinear = RunCli({"envelope", three, "--fit", "nonlinear", "--level=0.9"});
    EXPECT_EQ(nonlinear.exitCode, 0) << nonlinear.err;
    const auto at = nonlinear.out.find("hb-residuals\t") + 13;
    std::istringstream residuals(nonlinear.out.substr(at));
    double r, sum = 0;
    for (int i = 0; i < 3 && residuals >> r; ++i) sum += r * r;
    EXPECT_LT(sum, 30.27);

    const auto two = RunCli({"envelope", Write(dir, "two.txt", "0 100\n10 150\n")});
    EXPECT_EQ(two.exitCode, 0);
    EXPECT_NE(two.out.find("hb-sigci-low\t-\nhb-sigci-high\t-\nhb-mi-low\t-\nhb-mi-high\t-\n"
                           "hb-sigci-se\t-\nhb-mi-se\t-\n"),
              std::string::npos);
    EXPECT_EQ(two.err, "no intervals of σci and mi: 2 tests leave no degrees of freedom\n");
}

TEST(EnvelopeCli, FailedFitsPrintWhatTheyHaveAndExitWithOne) {
    ScratchDir dir;
    // σ1 = 2·σ3: k = 2 and a = 0; (σ1 − σ3)² = 100, 400 gives σci² = 100 − 30·10 = −200.
    const auto noHoekBrown = RunCli({"envelope", Write(dir, "hb.txt", "10 20\n20 40\n")});
    EXPECT_EQ(noHoekBrown.exitCode, 1);
    EXPECT_EQ(noHoekBrown.out,
              "tests\t2\nmc-intercept\t0\nmc-slope\t2\nmc-r2\t1\nfriction-angle\t19.4712\n"
              "cohesion\t0\nmc-tension-cutoff\t0\nhb-sigci\t\nhb-mi\t\nhb-r2\t\nhb-mb\t\nhb-s\t\n"
              "hb-a\t\nhb-ucs-mass\t\nhb-tensile\t\nhb-cohesion\t\nhb-friction-angle\t\n"
              "sigma3-max\t\nsigma-cm\t\nerm\t\nhb-sigci-low\t\nhb-sigci-high\t\nhb-mi-low\t\n"
              "hb-mi-high\t\nhb-sigci-se\t\nhb-mi-se\t\nei\t\nei-source\t\nhb-residuals\t\n");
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
        {{"envelope", kUniaxial, "--application", "cave"},
         2,
         "tamsu-cli envelope: --application \"cave\": use general, tunnel or slope"},
        {{"envelope", kUniaxial, "--application", "tunnel"},
         2,
         "tamsu-cli envelope: --application tunnel needs --depth"},
        {{"envelope", kUniaxial, "--depth", "500"},
         2,
         "tamsu-cli envelope: option '--depth' needs --application tunnel"},
        {{"envelope", kUniaxial, "--application", "tunnel", "--height", "5", "--depth", "5"},
         2,
         "tamsu-cli envelope: option '--height' needs --application slope"},
        {{"envelope", kUniaxial, "--application", "slope", "--height", "5", "--sigma3-max", "5"},
         2,
         "tamsu-cli envelope: option '--sigma3-max' needs --application general"},
        {{"envelope", kUniaxial, "--unit-weight", "20"},
         2,
         "tamsu-cli envelope: option '--unit-weight' needs --application tunnel or slope"},
        {{"envelope", kUniaxial, "--fit", "cubic"},
         2,
         "tamsu-cli envelope: --fit \"cubic\": use linear or nonlinear"},
        {{"envelope", kUniaxial, "--application", "tunnel", "--depth", "0"},
         1,
         "--depth: \"0\" must be greater than 0\n"},
        {{"envelope", kUniaxial, "--ei", "40", "--mr", "300"},
         1,
         "--mr: \"300\" is typed as well as --ei: Erm takes one of them\n"},
        {{"envelope", kUniaxial, "--level", "1"},
         1,
         "--level is 1; it must lie strictly between 0 and 1\n"},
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
