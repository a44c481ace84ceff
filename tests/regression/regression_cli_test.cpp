// tamsu-cli least and rma print the texts of the windows' fields.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cli_runner.h"

namespace {

using testing_support::RunCli;

// Each case runs least and compares its whole standard output: thirteen lines, each a name, a tab
// and a value, for x1 to x6, err1 to err6 and message. By default the values are in exponent form
// with three decimals; --fixed gives five fixed decimals and may come before or after the file.
// Unknowns beyond the file's columns print as zero. The line.txt errors 0.288675 and 0.62361 are
// the ones worked by hand in the report test.
TEST(LeastCli, PrintsTheTwelveFieldsAndTheMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    // square.txt has as many rows as unknowns, so the run still succeeds and prints its estimates,
    // but the errors stay zero and the message line gives the reason.
    const Case cases[] = {
        {{"least", "data/least/line.txt"},
         "x1\t2.500e+00\nx2\t-6.667e-01\nx3\t0.000e+00\nx4\t0.000e+00\nx5\t0.000e+00\n"
         "x6\t0.000e+00\nerr1\t2.887e-01\nerr2\t6.236e-01\nerr3\t0.000e+00\nerr4\t0.000e+00\n"
         "err5\t0.000e+00\nerr6\t0.000e+00\nmessage\t\n"},
        {{"least", "--fixed", "data/least/line_one_line.txt"},
         "x1\t2.50000\nx2\t-0.66667\nx3\t0.00000\nx4\t0.00000\nx5\t0.00000\nx6\t0.00000\n"
         "err1\t0.28868\nerr2\t0.62361\nerr3\t0.00000\nerr4\t0.00000\nerr5\t0.00000\n"
         "err6\t0.00000\nmessage\t\n"},
        {{"least", "data/least/square.txt", "--fixed"},
         "x1\t2.00000\nx2\t1.00000\nx3\t0.00000\nx4\t0.00000\nx5\t0.00000\nx6\t0.00000\n"
         "err1\t0.00000\nerr2\t0.00000\nerr3\t0.00000\nerr4\t0.00000\nerr5\t0.00000\n"
         "err6\t0.00000\nmessage\tCan't calculate errors!\n"},
        {{"least", "data/least/exact.txt"},
         "x1\t2.000e+00\nx2\t0.000e+00\nx3\t0.000e+00\nx4\t0.000e+00\nx5\t0.000e+00\n"
         "x6\t0.000e+00\nerr1\t0.000e+00\nerr2\t0.000e+00\nerr3\t0.000e+00\nerr4\t0.000e+00\n"
         "err5\t0.000e+00\nerr6\t0.000e+00\nmessage\t\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.arguments);
        // On failure the second argument is printed to tell the cases apart; in one case it is the
        // flag, not the file. Standard error is printed too, so a failed run shows what the tool
        // said.
        EXPECT_EQ(run.exitCode, 0) << c.arguments[1] << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
        EXPECT_EQ(run.err, "");
    }
}

// When the solver gives no solution, the twelve value lines keep their names and tabs but have no
// value. The message line holds the solver's words and the exit code is 1. too_few.txt has fewer
// rows than unknowns; zero_column.txt has an all-zero first column.
TEST(LeastCli, SolverMessagesLeaveTheFieldsEmpty) {
    const std::string empty =
        "x1\t\nx2\t\nx3\t\nx4\t\nx5\t\nx6\t\nerr1\t\nerr2\t\nerr3\t\nerr4\t\nerr5\t\nerr6\t\n";
    const auto tooFew = RunCli({"least", "data/least/too_few.txt"});
    EXPECT_EQ(tooFew.exitCode, 1);
    EXPECT_EQ(tooFew.out, empty + "message\tNLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED\n");
    const auto singular = RunCli({"least", "data/least/zero_column.txt"});
    EXPECT_EQ(singular.exitCode, 1);
    EXPECT_EQ(singular.out, empty +
                                "message\tThe normal equations are singular: unknown x1 "
                                "cannot be determined.\n");
}

// A file that cannot be read leaves standard output empty, exits with 1 and writes one line naming
// the base name, the file line and the position in the matrix. A missing file argument or an
// unknown flag exits with 2 instead.
TEST(LeastCli, FileProblemsGoToStandardError) {
    const auto run = RunCli({"least", "data/least/not_number.txt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "not_number.txt, line 3: \"x\" is not a number (row 2 of 3, item 2 of 3)\n");
    const auto noFile = RunCli({"least"});
    EXPECT_EQ(noFile.exitCode, 2);
    EXPECT_EQ(noFile.out, "");
    const auto unknown = RunCli({"least", "data/least/line.txt", "--exponential"});
    EXPECT_EQ(unknown.exitCode, 2);
}

// rma prints the loaded column count, the slope a, the intercept b, and r with no leading zero and
// a bare point when whole, as in 1. and .053. --y picks the y column; --log-x and --log-y fit
// logs, so log.txt gives rising.txt's line.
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
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
    }
}

// Each refused run exits with 1, prints nothing on standard output and exactly one line on
// standard error.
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
    // A missing file, or --x with no value after it, is a usage error with exit code 2.
    EXPECT_EQ(RunCli({"rma"}).exitCode, 2);
    EXPECT_EQ(RunCli({"rma", "data/rma/rising.txt", "--x"}).exitCode, 2);
}

}  // namespace
