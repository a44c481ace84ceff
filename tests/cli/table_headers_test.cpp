// Every table reader of tamsu-cli (envelope, rma, least) passes over header lines before the
// first line of numbers and '#' comment lines anywhere, and says how many it skipped, as the
// raw-file reader of the lab tests does. Each file below would be refused, or cut into wrong
// rows, if those lines were read as data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_dir.h"

namespace {

using testing_support::RunCli;
using testing_support::ScratchDir;
using testing_support::WriteFile;

struct Case {
    const char* what;
    std::vector<std::string> command;  // the file's path is added last
    std::string file;
    int exitCode;
    std::string out;  // the lines expected at the start of standard output
    std::string err;  // a line expected in standard error; empty: none at all
};

// Envelope: σ3 = 0, 0, 10, 30 and σ1 = 100, 100, 151.4213562, 230. By hand: x̄ = 10, Sxx = 600,
// Sxy = 2600, so the Mohr–Coulomb slope k = 13/3 = 4.33333 and the intercept
// a = 145.355339 − 43.333333 = 102.022.
// Least: the line through (1, 2), (2, 4), (3, 7) of the solver's worked case: X = (2.5,
// −0.666667), E = (0.288675, 0.623610).
// Rma: y = 2x exactly, so a = 2, b = 0 and r = 1. Counting the three passed-over lines as
// table lines would make L = 6 and C = round(6 ÷ 6) = 1.
const Case kCases[] = {
    {"envelope: titles, units and a comment among the tests",
     {"envelope"},
     "sigma3,sigma1\n# MPa\n0,100\n0,100\n# repeated at 10 MPa\n10,151.4213562\n30,230\n",
     0,
     "tests\t4\nmc-intercept\t102.022\nmc-slope\t4.33333\n",
     "t.txt: skipped 2 header lines and 1 comment line\n"},
    {"envelope: a file of header lines only",
     {"envelope"},
     "sigma3 sigma1\n",
     1,
     "",
     "t.txt holds 1 header line and no tests\n"},
    {"least: a title line and a comment between the rows",
     {"least"},
     "NLINE NCOL\n3, 2\n# A(k,1), A(k,2), B(k)\n1, 1, 2\n2, 1, 4\n3, 1, 7\n",
     0,
     "x1\t2.500e+00\nx2\t-6.667e-01\n",
     ""},
    {"least: a file of header lines only",
     {"least"},
     "# nothing measured yet\n",
     1,
     "",
     "t.txt holds 1 header line and no numbers\n"},
    {"rma: a comment, column titles, a blank line and a late comment",
     {"rma"},
     "# specimen set 4\nx y\n\n1 2\n2 4\n# the last one\n3 6\n",
     0,
     "columns\t2\na\t2.000E+00\nb\t0.000E+00\nr\t1.\n",
     "t.txt: skipped 2 header lines and 1 comment line\n"},
    {"rma: a file of header lines only",
     {"rma"},
     "x y\nmm mm\n",
     1,
     "",
     "t.txt holds 2 header lines and no numbers\n"},
};

TEST(TableHeaders, EveryTableReaderSkipsHeaderAndCommentLines) {
    for (const Case& c : kCases) {
        const ScratchDir dir;
        WriteFile(dir / "t.txt", c.file);
        std::vector<std::string> arguments = c.command;
        arguments.push_back((dir / "t.txt").string());
        const auto run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.err;
        EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << c.what;
        if (c.err.empty()) {
            EXPECT_EQ(run.err, "") << c.what;
        } else {
            EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << "\n" << run.err;
        }
    }
}

// The least tool says it in its message, as the window's Message field does.
TEST(TableHeaders, LeastSaysWhatItSkippedInItsMessage) {
    const ScratchDir dir;
    WriteFile(dir / "t.txt",
              "NLINE NCOL\n3, 2\n# A(k,1), A(k,2), B(k)\n1, 1, 2\n2, 1, 4\n3, 1, 7\n");
    const auto run = RunCli({"least", (dir / "t.txt").string()});
    EXPECT_NE(run.out.find("\nmessage\tskipped 1 header line and 1 comment line\n"),
              std::string::npos)
        << run.out;
}

}  // namespace
