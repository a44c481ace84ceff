// tamsu-cli triaxial, run as a program: the window's texts with every field as an option, plot
// files named as the uniaxial command names its own, several files in one call, the CSV summary
// and the curves picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/csv_reader.h"
#include "tests/support/scratch_dir.h"

using testing_support::ReadCsv;
using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::ScratchDir;

namespace {

// A fixture of tests/labtest/data, the folder TAMSU_TEST_DATA names for these tests.
std::string Data(const std::string& name) { return testing_support::Fixture(name).string(); }

TEST(TriaxialCli, PrintsTheWindowTextsAndTakesEveryField) {
    ScratchDir dir;
    const auto run = RunCli({"triaxial", Data("elastic.dat"), "--output", dir / "t.plt"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "peak-strength\t162.00\nyoung\t40.00\npoisson\t0.20\ncritical-compressive\t0.39500\n"
              "critical-extensile\t-0.06100\nmessage\tPlot file was created\n");
    EXPECT_EQ(ReadFile(dir / "t.plt"), ReadFile(Data("elastic_triaxial.plt")));

    // Every option given with the window's initial text gives the same as the defaults.
    const auto swapped = RunCli({"triaxial",
                                 Data("elastic.dat"),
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
    EXPECT_EQ(swapped.out, run.out);

    const auto off =
        RunCli({"triaxial", Data("elastic.dat"), "--output", dir / "o.plt", "--pc-column", "5"});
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
    EXPECT_EQ(ReadFile(dir / "a.plt"), ReadFile(Data("elastic_triaxial.plt")));
    EXPECT_EQ(ReadFile(dir / "b.plt"), ReadFile(Data("elastic_triaxial.plt")));

    const auto two = RunCli({"triaxial", a, b, "--output", dir / "x.plt"});
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_EQ(
        two.err.rfind("tamsu-cli triaxial: --output is allowed only with a single DAT file", 0), 0u)
        << two.err;
}

TEST(TriaxialCli, SummaryColumns) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic.dat", "a.dat");
    const std::string unloaded = dir.Copy("unloaded.dat", "u.dat");
    const auto run = RunCli({"triaxial", a, unloaded, "--summary", dir / "series.csv"});
    EXPECT_EQ(run.exitCode, 1);
    const auto rows = ReadCsv(ReadFile(dir / "series.csv"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"file", "message", "confining_pressure_mpa",
                                        "peak_axial_stress_mpa", "young_gpa", "poisson",
                                        "critical_compressive_pct", "critical_extensile_pct",
                                        "e_tangent_50_gpa", "poisson_tangent_50", "e_secant_50_gpa",
                                        "crack_damage_mpa", "crack_damage_ratio", "more_message"}));
    ASSERT_EQ(rows[1].size(), 14u);
    EXPECT_EQ(rows[1][0], a);
    EXPECT_EQ(rows[1][1], "");
    EXPECT_EQ(rows[1][2], "10");                      // pc at the peak record
    EXPECT_NEAR(std::stod(rows[1][3]), 162.0, 1e-4);  // 10 MPa + a deviator of 152
    EXPECT_NEAR(std::stod(rows[1][4]), 40.0, 1e-3);
    EXPECT_NEAR(std::stod(rows[1][5]), 0.2, 1e-5);
    EXPECT_NEAR(std::stod(rows[1][8]), 40.0, 1e-3);  // tangent at 70, 75 and 80 MPa
    // εv grows to the peak: no crack damage, and the message says why.
    EXPECT_EQ(rows[1][11], "");
    EXPECT_EQ(rows[1][13], "no volumetric strain reversal before the peak");
    EXPECT_EQ(rows[2][0], unloaded);
    EXPECT_NE(rows[2][1].find("does not exceed the confining pressure"), std::string::npos);
    for (std::size_t c = 2; c < 14; ++c) EXPECT_EQ(rows[2][c], "") << c;
}

TEST(TriaxialCli, CurvesAsAnSvgPage) {
    ScratchDir dir;
    const auto svg = RunCli(
        {"triaxial", Data("elastic.dat"), "--output", dir / "t.plt", "--curves", dir / "t.svg"});
    EXPECT_EQ(svg.exitCode, 0) << svg.err;
    EXPECT_NE(ReadFile(dir / "t.svg").find("<svg"), std::string::npos);
}

}  // namespace

namespace {

TEST(TriaxialCli, ReadsAnExportThroughItsColumnsWithTheCalibrationOnTop) {
    // Load in N and pressure in kPa become the labels' kN and MPa; the default calibrations
    // (-30, -1, 0.04, 10) then apply as to a dat file's readings.
    testing_support::ScratchDir dir;
    const std::string csv = dir.Copy("elastic_triaxial_semicolon.csv", "t.csv");
    const auto run = testing_support::RunCli(
        {"triaxial", csv, "--columns",
         "load=Load (N):N,stroke=2:µm,radial-displacement=3:mm,confining-pressure=Pc (kPa):kPa"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(testing_support::ReadFile(dir / "t.plt"),
              testing_support::ReadFile(testing_support::Fixture("elastic_triaxial.plt")));
}

}  // namespace
