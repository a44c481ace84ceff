// tamsu-cli rma prints the texts of the RMA window's fields, and with --report and --picture what
// the window's report and plot show. The data are the regression tool's: these tests run in
// tests/regression.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/report_lines.h"
#include "tests/support/cli_runner.h"

namespace {

using namespace regression_cli;
using testing_support::RunCli;

// Each case gives the whole standard output, so a change in the order of the lines or in the
// number format fails it. The expected b of rising.txt and log.txt is zero, and their r is printed
// as "1.".
TEST(RmaCli, PrintsColumnsAndTheFit) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const Case cases[] = {
        {{"rma", "data/rma/rising.txt"}, "columns\t2\na\t2.000E+00\nb\t0.000E+00\nr\t1.\n"},
        {{"rma", "data/rma/falling.txt"}, "columns\t2\na\t-2.000E+00\nb\t8.000E+00\nr\t-1.\n"},
        {{"rma", "data/rma/ten_on_four.txt"}, "columns\t2\na\t1.000E+00\nb\t1.000E+00\nr\t1.\n"},
        {{"rma", "data/rma/three_columns.txt", "--y", "3"},
         "columns\t3\na\t-1.000E+00\nb\t1.000E+01\nr\t-1.\n"},
        {{"rma", "--log-x", "--log-y", "data/rma/log.txt"},
         "columns\t2\na\t2.000E+00\nb\t0.000E+00\nr\t1.\n"},
        {{"rma", "data/rma/weak.txt"}, "columns\t2\na\t1.000E+00\nb\t0.000E+00\nr\t.053\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The failure is tagged with arguments[1], which is the data file in most cases; in the
        // log case it is "--log-x".
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
    }
}

// A problem with the data or an option's value exits 1 with nothing on standard output and the
// exact message on standard error.
TEST(RmaCli, ProblemsGoToStandardError) {
    struct Case {
        std::vector<std::string> arguments;
        std::string err;
    };
    const Case cases[] = {
        {{"rma", "data/rma/three_columns.txt", "--x", "7"},
         "x column 7 is beyond the 3 columns loaded\n"},
        {{"rma", "data/rma/rising.txt", "--x", "abc"}, "--x: \"abc\" is not a number\n"},
        {{"rma", "data/rma/one_row.txt"}, "only 1 row is loaded; at least 2 are needed\n"},
        {{"rma", "data/rma/empty.txt"}, "empty.txt is empty\n"},
        {{"rma", "data/rma/same_x.txt"}, "all used x values are equal: the slope is undefined\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    // Usage errors exit 2, and their text is not checked: here there is no data file, and below
    // --x is left without its value.
    EXPECT_EQ(RunCli({"rma"}).exitCode, 2);
    EXPECT_EQ(RunCli({"rma", "data/rma/rising.txt", "--x"}).exitCode, 2);
}

TEST(RmaReport, AgreesWithValuesWorkedOutApartToSixDigits) {
    ExpectReportsAgree({
        {"data/rma", "report_log.expected"},
    });
}

TEST(RmaReport, LeavesTheLinesOfTheWindowAsTheyWere) {
    ExpectReportKeepsTheWindowLines({
        {"rma", "data/rma/falling.txt"},
        {"rma", "data/rma/three_columns.txt", "--y", "3"},
    });
}

TEST(RmaReport, ShowsADashForWhatCannotBeComputedAndSaysWhy) {
    const std::string tests =
        "y - B0*x and y + B0*x are perfectly correlated: the slope test "
        "is undefined";
    // These eleven fields are dashed when the fit itself is undefined. With same_y.txt the two OLS
    // fields keep their values, because its message says only r and the RMA line are undefined.
    const std::set<std::string> all{
        "r",          "r2",        "r-p",           "slope",        "intercept",   "slope-low",
        "slope-high", "ols-slope", "ols-intercept", "slope-test-f", "slope-test-p"};
    std::set<std::string> allButOls = all;
    allButOls.erase("ols-slope");
    allButOls.erase("ols-intercept");
    std::set<std::string> everything = all;
    // slope-test-r joins the dashes only where even it cannot be formed: with one row, and with
    // --test-slope 1e308, whose case lists it on its own.
    everything.insert("slope-test-r");
    // Each case holds the command line, the exit status, the set of fields that must show a dash
    // and the reason the report gives. One row and equal x or y fail the window's fit as well and
    // exit 1, while two rows and exact lines still exit 0.
    const DashCase cases[] = {
        // The window's fit fails too: its message on standard error, exit status 1.
        {{"rma", "data/rma/one_row.txt", "--report"},
         1,
         everything,
         "only 1 pair is used: r and both lines need at least 2, the tests at least 3"},
        {{"rma", "data/rma/two_rows.txt", "--report"},
         0,
         {"r-p", "slope-low", "slope-high", "slope-test-f", "slope-test-p"},
         "only 2 pairs are used: r-p, the slope interval and the slope test need at least 3"},
        {{"rma", "data/rma/same_x.txt", "--report"},
         1,
         all,
         "all used x values are equal: r and both slopes are undefined; " + tests},
        {{"rma", "data/rma/same_y.txt", "--report"},
         1,
         allButOls,
         "all used y values are equal: r and the RMA line are undefined; " + tests},
        {{"rma", "data/rma/rising.txt", "--report"},
         0,
         {"r-p", "slope-test-f", "slope-test-p"},
         "the points lie on a straight line (|r| = 1): r-p is undefined; " + tests},
        {{"rma", "data/rma/five.txt", "--report", "--test-slope", "0"},
         0,
         {"slope-test-f", "slope-test-p"},
         tests},
        {{"rma", "data/rma/five.txt", "--report", "--test-slope", "1e308"},
         0,
         {"slope-test-r", "slope-test-f", "slope-test-p"},
         "B0*x is too large for double precision: the slope test is undefined"},
    };
    for (const DashCase& c : cases) ExpectDashes(c, "n");
    // Where the window's fit fails, its fields stay empty and its message goes to standard
    // error, as without --report.
    const auto sameX = RunCli({"rma", "data/rma/same_x.txt", "--report"});
    // The first 23 characters are "columns\t2\n" (10), three empty fields "a\t\n", "b\t\n" and
    // "r\t\n" (9) and "n\t3\n" (4). The window's fields stay empty while the report's n line
    // follows them.
    EXPECT_EQ(sameX.out.substr(0, 23), "columns\t2\na\t\nb\t\nr\t\nn\t3\n");
    EXPECT_EQ(sameX.err, "all used x values are equal: the slope is undefined\n");
}

TEST(RmaCli, WritesThePlots) {
    // QTemporaryDir deletes the folder and the plots in it when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The plot is 6600 × 4800 twips: 440 × 320 pixels at 96 dpi, twice that at --scale 2.
    ExpectPlotSize(folder,
                   {"rma", "data/rma/report_log.txt", "--x", "2", "--y", "3", "--log-x", "--log-y",
                    "--scale", "2"},
                   {880, 640});
    // A fit that fails draws nothing.
    const QString none = folder.filePath("none.png");
    // same_x.txt makes the fit fail with exit 1, so the picture file must not be created at all,
    // not even as an empty file.
    EXPECT_EQ(RunCli({"rma", "data/rma/same_x.txt", "--picture", none.toStdString()}).exitCode, 1);
    EXPECT_FALSE(QFile::exists(none));
}

// Each entry holds the arguments, the exit status and the message. A bad value for --level or
// --test-slope exits 1, as other data problems do. An option used without the option it depends on
// (--test-slope without --report, --scale without --picture) is a usage error and exits 2.
TEST(RmaCli, RefusesOptionsThatCannotBeUsed) {
    ExpectRefusals({
        {{"rma", "data/rma/five.txt", "--report", "--level", "0"},
         1,
         "--level is 0; it must lie strictly between 0 and 1"},
        {{"rma", "data/rma/five.txt", "--report", "--test-slope", "x"},
         1,
         "--test-slope: \"x\" is not a number"},
        {{"rma", "data/rma/five.txt", "--test-slope", "2"},
         2,
         "tamsu-cli rma: option '--test-slope' needs --report"},
        {{"rma", "data/rma/five.txt", "--scale", "2"},
         2,
         "tamsu-cli rma: option '--scale' needs --picture"},
    });
}

}  // namespace
