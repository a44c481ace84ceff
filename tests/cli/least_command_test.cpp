// tamsu-cli least prints the texts of the least-squares window's fields, and with --report,
// --residuals and --picture what the window's report, residuals and plot show. The data are the
// regression tool's: these tests run in tests/regression.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/report_lines.h"
#include "tests/support/cli_runner.h"

namespace {

using namespace regression_cli;
using testing_support::RunCli;

TEST(LeastCli, PrintsTheTwelveFieldsAndTheMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string out;
    };
    const Case cases[] = {
        // The fields beyond NCOL stay empty.
        {{"least", "data/least/line.txt"},
         "x1\t2.500e+00\nx2\t-6.667e-01\nx3\t\nx4\t\nx5\t\nx6\t\nerr1\t2.887e-01\n"
         "err2\t6.236e-01\nerr3\t\nerr4\t\nerr5\t\nerr6\t\nmessage\t\n"},
        {{"least", "--fixed", "data/least/line_one_line.txt"},
         "x1\t2.50000\nx2\t-0.66667\nx3\t\nx4\t\nx5\t\nx6\t\nerr1\t0.28868\nerr2\t0.62361\n"
         "err3\t\nerr4\t\nerr5\t\nerr6\t\nmessage\t\n"},
        {{"least", "data/least/square.txt", "--fixed"},
         "x1\t2.00000\nx2\t1.00000\nx3\t\nx4\t\nx5\t\nx6\t\nerr1\t0.00000\nerr2\t0.00000\n"
         "err3\t\nerr4\t\nerr5\t\nerr6\t\nmessage\tCan't calculate errors!\n"},
        // An all-zero column: its unknown prints "-", B = 1, 2, 3 by x2 alone gives the mean 2
        // and the error √(2 ÷ 2) ÷ √3.
        {{"least", "data/least/zero_column.txt"},
         "x1\t-\nx2\t2.000e+00\nx3\t\nx4\t\nx5\t\nx6\t\nerr1\t-\nerr2\t5.774e-01\n"
         "err3\t\nerr4\t\nerr5\t\nerr6\t\nmessage\tcolumn x1 depends on the columns before "
         "it: unknown x1 cannot be determined\n"},
    };
    for (const Case& c : cases) {
        const auto run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments[1] << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
        EXPECT_EQ(run.err, "");
    }
}

TEST(LeastCli, SolverMessagesLeaveTheFieldsEmpty) {
    const std::string empty =
        "x1\t\nx2\t\nx3\t\nx4\t\nx5\t\nx6\t\nerr1\t\nerr2\t\nerr3\t\nerr4\t\nerr5\t\nerr6\t\n";
    const auto tooFew = RunCli({"least", "data/least/too_few.txt"});
    EXPECT_EQ(tooFew.exitCode, 1);
    EXPECT_EQ(tooFew.out, empty + "message\tNLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED\n");
}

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

TEST(LeastReport, AgreesWithValuesWorkedOutApartToSixDigits) {
    ExpectReportsAgree({
        {"data/least", "report_centred.expected"},
        {"data/least", "report_uncentred.expected"},
        {"data/least", "norris.expected"},
    });
}

TEST(LeastReport, LeavesTheLinesOfTheWindowAsTheyWere) {
    ExpectReportKeepsTheWindowLines({
        {"least", "data/least/line.txt"},
        {"least", "data/least/square.txt", "--fixed"},
        {"least", "data/least/too_few.txt"},
    });
    // Without results there is nothing to report.
    const auto tooFew = RunCli({"least", "data/least/too_few.txt", "--report"});
    EXPECT_EQ(Split(tooFew.out).back().first, "message");
}

TEST(LeastReport, ShowsADashForWhatCannotBeComputed) {
    const DashCase cases[] = {
        // As many observations as unknowns: no degrees of freedom, so no s, F, t or interval.
        {{"least", "data/least/square.txt", "--report"},
         0,
         {"s", "r2-adjusted", "f", "f-p", "x1-t", "x2-t", "x1-p", "x2-p", "x1-low", "x1-high",
          "x2-low", "x2-high"},
         ""},
        // Points on a line: errors of 0 give no t, and no residual gives no F; the intervals
        // shrink to the estimates.
        {{"least", "data/least/exact.txt", "--report"},
         0,
         {"f", "f-p", "x1-t", "x2-t", "x1-p", "x2-p"},
         ""},
        // The constant alone: m − c = 0, no F.
        {{"least", "data/least/mean_only.txt", "--report"}, 0, {"f", "f-p"}, ""},
        // B does not vary about its mean (centred) or about 0 (uncentred): no R², no F.
        {{"least", "data/least/constant.txt", "--report"},
         0,
         {"r2", "r2-adjusted", "f", "f-p", "x1-t", "x1-p"},
         ""},
        {{"least", "data/least/zero_b.txt", "--report"},
         0,
         {"r2", "r2-adjusted", "f", "f-p", "x1-t", "x1-p"},
         ""},
    };
    for (const DashCase& c : cases) ExpectDashes(c, "n");
    // The intervals of a fit on a line have no width beyond rounding.
    const Lines exact = Split(RunCli({"least", "data/least/exact.txt", "--report"}).out);
    const std::pair<const char*, double> wanted[] = {
        {"x1-low", 2}, {"x1-high", 2}, {"x2-low", 0}, {"x2-high", 0}};
    for (const auto& [name, value] : wanted) {
        const auto line = std::find_if(exact.begin(), exact.end(),
                                       [&](const auto& printed) { return printed.first == name; });
        ASSERT_NE(line, exact.end()) << name;
        const auto number = Number(line->second);
        ASSERT_TRUE(number) << name << " " << line->second;
        EXPECT_NEAR(*number, value, 1e-13) << name;
    }
}

TEST(LeastReport, WritesTheResidualsAsCsv) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string csv = folder.filePath("residuals.csv").toStdString();
    // The line through (1, 2), (2, 4), (3, 7): fitted 2.5k − 2/3 = 11/6, 26/6, 41/6; residuals
    // 1/6, −1/3, 1/6; s = √(1/6 ÷ 1) = 0.408248; leverage 1/3 + (k − 2)²/2 = 5/6, 1/3, 5/6,
    // so the studentised residuals e ÷ (s·√(1 − h)) are 1, −1 and 1.
    const auto run = RunCli({"least", "data/least/line.txt", "--residuals", csv});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("n\t"), std::string::npos);  // no report without --report
    std::ifstream in(csv);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "k,fitted,residual,studentised\r");
    const double wanted[3][4] = {
        {1, 11.0 / 6, 1.0 / 6, 1}, {2, 26.0 / 6, -1.0 / 3, -1}, {3, 41.0 / 6, 1.0 / 6, 1}};
    for (const auto& row : wanted) {
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        std::istringstream cells(line);
        for (const double value : row) {
            std::string cell;
            std::getline(cells, cell, ',');
            const auto number = Number(cell);
            ASSERT_TRUE(number) << line;
            EXPECT_NEAR(*number, value, 1e-12) << line;
        }
    }
    // No degrees of freedom, no s: the studentised cells stay empty.
    const auto square = RunCli({"least", "data/least/square.txt", "--residuals", csv});
    ASSERT_EQ(square.exitCode, 0) << square.err;
    std::ifstream squareIn(csv);
    std::string line;
    std::getline(squareIn, line);
    std::getline(squareIn, line);
    EXPECT_EQ(line.substr(line.size() - 2), ",\r");
}

TEST(LeastCli, NeverWritesOverTheDataFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Data files whose names would suit the residuals or the picture.
    for (const auto& [name, option] :
         {std::pair{"line.csv", "--residuals"}, std::pair{"line.png", "--picture"}}) {
        const QString data = folder.filePath(name);
        ASSERT_TRUE(QFile::copy("data/least/line.txt", data));
        const std::string path = data.toStdString();
        const auto run = RunCli({"least", path, option, path});
        EXPECT_EQ(run.exitCode, 2) << option;
        EXPECT_NE(run.err, "") << option;
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QFile original("data/least/line.txt");
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), original.readAll()) << option;
    }
    const std::string csv = folder.filePath("line.csv").toStdString();
    EXPECT_EQ(RunCli({"least", csv, "--residuals", csv}).err,
              "tamsu-cli least: --residuals \"" + csv + "\" is the input \"" + csv +
                  "\". Nothing was read or written.\n");
}

TEST(LeastCli, WritesThePlots) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The plot is 6600 × 4800 twips: 440 × 320 pixels at 96 dpi.
    ExpectPlotSize(folder, {"least", "data/least/norris.txt"}, {440, 320});
    // A fit that fails draws nothing.
    const QString none = folder.filePath("none.png");
    EXPECT_EQ(RunCli({"least", "data/least/too_few.txt", "--picture", none.toStdString()}).exitCode,
              1);
    EXPECT_FALSE(QFile::exists(none));
}

TEST(LeastCli, RefusesOptionsThatCannotBeUsed) {
    ExpectRefusals({
        {{"least", "data/least/line.txt", "--report", "--level", "1"},
         1,
         "--level is 1; it must lie strictly between 0 and 1"},
        {{"least", "data/least/line.txt", "--level", "0.9"},
         2,
         "tamsu-cli least: option '--level' needs --report"},
        {{"least", "data/least/line.txt", "--picture", "plot.bmp"},
         2,
         "tamsu-cli: --picture \"plot.bmp\": use .png, .svg or .pdf"},
        {{"least", "data/least/line.txt", "--picture", "plot.png", "--scale", "9"},
         1,
         "--scale: \"9\" must be from 1 to 8"},
    });
    EXPECT_FALSE(QFile::exists("plot.png"));
}

}  // namespace
