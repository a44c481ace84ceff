// Reduced-major-axis regression without its window: loading a table file and the fit.

#include "regression/reduced_major_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using regression::FitReducedMajorAxis;
using regression::LoadPointTable;
using regression::PointTable;
using regression::RmaInput;

// Loads from data/rma/ and records a load failure without stopping, returning an empty table so
// that each caller's own checks then fail.
PointTable Load(const char* file) {
    auto table = LoadPointTable(std::string("data/rma/") + file);
    EXPECT_TRUE(table) << table.error();
    return table ? *table : PointTable{};
}

// input gives the x and y column numbers, counted from 1, and whether x and y are taken as log10;
// a, b and r are the texts expected for slope, intercept and correlation.
struct FitCase {
    const char* name;
    const char* file;
    RmaInput input;
    const char* a;
    const char* b;
    const char* r;
};

class RmaFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(RmaFits, ShowTheFieldsOfTheWindow) {
    const FitCase& c = GetParam();
    const auto fit = FitReducedMajorAxis(Load(c.file), c.input);
    ASSERT_TRUE(fit) << fit.error();
    // FormatRmaFit prints a and b with three decimals and a capital E, and prints r without a
    // leading zero, as in 1. and .053.
    const auto texts = regression::FormatRmaFit(*fit);
    EXPECT_EQ(texts.a, c.a);
    EXPECT_EQ(texts.b, c.b);
    EXPECT_EQ(texts.r, c.r);
}

// The reduced-major-axis slope is the ratio of the spreads, signed like r, so swapping the columns
// turns 2 into 0.5. ten_on_four.txt is cut into four rows of two, and three_columns.txt is fitted
// on its first and third columns.
INSTANTIATE_TEST_SUITE_P(
    Rma, RmaFits,
    ::testing::Values(
        // Collinear points give the correlation coefficient 1, signed like the slope.
        FitCase{"Rising", "rising.txt", {1, 2, false, false}, "2.000E+00", "0.000E+00", "1."},
        FitCase{"Falling", "falling.txt", {1, 2, false, false}, "-2.000E+00", "8.000E+00", "-1."},
        FitCase{
            "SwappedColumns", "rising.txt", {2, 1, false, false}, "5.000E-01", "0.000E+00", "1."},
        // A weak correlation: Sxy = 0.5, Sxx = Syy = 9.5, so r = 0.5 / 9.5.
        FitCase{"Weak", "weak.txt", {1, 2, false, false}, "1.000E+00", "0.000E+00", ".053"},
        FitCase{"RowsCutFromTheStream",
                "ten_on_four.txt",
                {1, 2, false, false},
                "1.000E+00",
                "1.000E+00",
                "1."},
        FitCase{"ThirdColumn",
                "three_columns.txt",
                {1, 3, false, false},
                "-1.000E+00",
                "1.000E+01",
                "-1."},
        // log10 of x and y: (1, 2), (2, 4), (3, 6) from the three rows with x > 0.
        FitCase{"BothLogs", "log.txt", {1, 2, true, true}, "2.000E+00", "0.000E+00", "1."}),
    [](const auto& info) { return std::string(info.param.name); });

// The correlation coefficient in double, for comparison.
double Pearson(const std::vector<double>& x, const std::vector<double>& y) {
    // Two passes, the means first and then the centred sums, give r = sxy / √(sxx·syy) without
    // subtracting large products.
    double mx = 0, my = 0;
    for (std::size_t k = 0; k < x.size(); ++k) mx += x[k], my += y[k];
    mx /= x.size();
    my /= y.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxy += (x[k] - mx) * (y[k] - my);
        sxx += (x[k] - mx) * (x[k] - mx);
        syy += (y[k] - my) * (y[k] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

TEST(Rma, LogBoxesLeaveOutTheRowsWithoutALogarithm) {
    const PointTable table = Load("log.txt");
    struct Case {
        RmaInput input;
        std::size_t used;
        std::vector<double> x, y;
    };
    // log.txt holds x = 0, −1, 10, 100, 1000 with y = 0.5, 7, 100, 10000, 1000000. Taking log x
    // drops the rows with x ≤ 0 and leaves 3, while every y is positive, so taking log y keeps all
    // 5.
    const Case cases[] = {
        {{1, 2, false, false}, 5, {0, -1, 10, 100, 1000}, {0.5, 7, 100, 10000, 1000000}},
        {{1, 2, true, false}, 3, {1, 2, 3}, {100, 10000, 1000000}},
        {{1, 2, false, true},
         5,
         {0, -1, 10, 100, 1000},
         {std::log10(0.5), std::log10(7.0), 2, 4, 6}},
    };
    for (const Case& c : cases) {
        const auto fit = FitReducedMajorAxis(table, c.input);
        ASSERT_TRUE(fit) << fit.error();
        EXPECT_EQ(fit->used, c.used);
        // Pearson recomputes r in double from the values the fit should use after the log choice,
        // so a wrong filter or log shows as a different r.
        EXPECT_NEAR(fit->r, Pearson(c.x, c.y), 1e-5);
    }
}

TEST(Rma, LoadRoundsTheColumnCountHalfToEven) {
    // 10 values on 4 lines give 2.5 values a line, rounded half to even to 2 columns; the table
    // keeps 4 rows of 2, so the last two values are not used.
    const PointTable table = Load("ten_on_four.txt");
    EXPECT_EQ(table.rowCount, 4u);
    EXPECT_EQ(table.columnCount, 2u);
    // Rows and columns count from 1 and the values fill the table row by row, so at(2, 1) is the
    // third value read and at(4, 2) the eighth.
    EXPECT_EQ(table.at(2, 1), 3.0f);
    EXPECT_EQ(table.at(4, 2), 8.0f);
}

TEST(Rma, ARowPastTheLastValueReadsZero) {
    // 11 values on 2 lines: 5.5 rounds to 6, so the second row wants a twelfth value.
    const auto file = numtext::ReadTableText("1 2 3 4 5 6\n7 8 9 10 11\n", "ragged.txt");
    ASSERT_TRUE(file);
    const auto table = regression::CutTable(*file, "ragged.txt");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->columnCount, 6u);
    EXPECT_EQ(table->at(2, 5), 11.0f);
    // at(2, 6) would be the twelfth value; only eleven were read, so it reads 0.
    EXPECT_EQ(table->at(2, 6), 0.0f);
}

struct LoadErrorCase {
    const char* name;
    const char* file;
    std::string message;
};

class RmaLoadErrors : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(RmaLoadErrors, NameTheFileAndTheProblem) {
    const auto table = LoadPointTable(std::string("data/rma/") + GetParam().file);
    ASSERT_FALSE(table);
    EXPECT_EQ(table.error(), GetParam().message);
}

// Only the missing-file text quotes the full path; the others name just the file, and a line wider
// than 200 values is refused.
INSTANTIATE_TEST_SUITE_P(
    Rma, RmaLoadErrors,
    ::testing::Values(
        LoadErrorCase{"Missing", "missing.txt",
                      "cannot open \"data/rma/missing.txt\": No such file or directory"},
        LoadErrorCase{"Empty", "empty.txt", "empty.txt is empty"},
        LoadErrorCase{"OnlyBlankLines", "blank_lines.txt", "blank_lines.txt holds no numbers"},
        LoadErrorCase{"NotANumber", "not_number.txt",
                      "not_number.txt, line 2: \"abc\" is not a number"},
        LoadErrorCase{"TooWide", "wide_201.txt",
                      "wide_201.txt has 201 values per line; the window holds at most 200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rma, MoreLinesOrValuesThanTheWindowHolds) {
    // CutTable is fed TableFile values directly, so the limits of 10000 lines and 32767 values are
    // tested without files. 32768 values on 8192 lines would make 4 columns, and the same table
    // cut to exactly 32767 values is accepted.
    numtext::TableFile lines;
    lines.values.assign(10001, 1.0f);
    lines.lineCount = 10001;
    EXPECT_EQ(regression::CutTable(lines, "long.txt").error(),
              "long.txt has 10001 lines; the window holds at most 10000");
    numtext::TableFile values;
    values.values.assign(32768, 1.0f);
    values.lineCount = 8192;
    EXPECT_EQ(regression::CutTable(values, "big.txt").error(),
              "big.txt holds 32768 values; the window holds at most 32767");
    values.values.resize(32767);
    EXPECT_TRUE(regression::CutTable(values, "big.txt"));
}

// text is table text parsed by ReadTableText under the name t.txt, so the fit errors are reached
// without files.
struct FitErrorCase {
    const char* name;
    const char* text;
    RmaInput input;
    std::string message;
};

class RmaFitErrors : public ::testing::TestWithParam<FitErrorCase> {};

TEST_P(RmaFitErrors, NameTheProblem) {
    const FitErrorCase& c = GetParam();
    const auto file = numtext::ReadTableText(c.text, "t.txt");
    ASSERT_TRUE(file);
    const auto table = regression::CutTable(*file, "t.txt");
    ASSERT_TRUE(table);
    const auto fit = FitReducedMajorAxis(*table, c.input);
    ASSERT_FALSE(fit);
    EXPECT_EQ(fit.error(), c.message);
}

// Column numbers are checked against the loaded column count, and zero or negative numbers get the
// range from 1 to that count. The row count is taken after the log filters, and at least 2 rows
// are needed. A zero spread in the used x or y leaves the slope undefined, as for log x in
// AllLogXEqual, where both rows with x > 0 give log10 10 = 1.
INSTANTIATE_TEST_SUITE_P(
    Rma, RmaFitErrors,
    ::testing::Values(FitErrorCase{"XColumnBeyond",
                                   "1 2 9\n2 4 8\n",
                                   {7, 2, false, false},
                                   "x column 7 is beyond the 3 columns loaded"},
                      FitErrorCase{"YColumnBeyondOne",
                                   "1\n2\n",
                                   {1, 2, false, false},
                                   "y column 2 is beyond the 1 column loaded"},
                      FitErrorCase{"ColumnZero",
                                   "1 2\n2 4\n",
                                   {0, 2, false, false},
                                   "x column 0 is not a column: columns are numbered from 1 to 2"},
                      FitErrorCase{"NegativeColumn",
                                   "1 2\n2 4\n",
                                   {1, -3, false, false},
                                   "y column -3 is not a column: columns are numbered from 1 to 2"},
                      FitErrorCase{"OneRow",
                                   "1 2\n",
                                   {1, 2, false, false},
                                   "only 1 row is loaded; at least 2 are needed"},
                      FitErrorCase{"OneRowWithPositiveX",
                                   "0 1\n-2 3\n5 6\n",
                                   {1, 2, true, false},
                                   "only 1 row has x > 0; at least 2 are needed"},
                      FitErrorCase{"NoRowWithPositiveY",
                                   "1 0\n2 -3\n",
                                   {1, 2, false, true},
                                   "no rows have y > 0; at least 2 are needed"},
                      FitErrorCase{"OneRowWithBothPositive",
                                   "1 0\n2 3\n-1 4\n",
                                   {1, 2, true, true},
                                   "only 1 row has x > 0 and y > 0; at least 2 are needed"},
                      FitErrorCase{"AllXEqual",
                                   "1 2\n1 4\n1 6\n",
                                   {1, 2, false, false},
                                   "all used x values are equal: the slope is undefined"},
                      FitErrorCase{"AllYEqual",
                                   "1 5\n2 5\n3 5\n",
                                   {1, 2, false, false},
                                   "all used y values are equal: the slope is undefined"},
                      FitErrorCase{"AllLogXEqual",
                                   "10 2\n10 4\n-10 6\n",
                                   {1, 2, true, false},
                                   "all used x values are equal: the slope is undefined"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
