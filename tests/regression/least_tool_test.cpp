// The least-squares tool without its window: the data file, the solver's statuses and the
// texts of the result fields.

#include "regression/least_tool.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "regression/least_file.h"

namespace {

using regression::Notation;
using regression::RunLeastSquaresTool;
using Texts = std::array<std::string, 6>;

// x and err hold the six result fields in order; fields past the fit's unknowns are expected
// empty.
struct FitCase {
    const char* name;
    const char* file;
    Notation notation;
    Texts x;
    Texts err;
    const char* message;
};

class LeastToolFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(LeastToolFits, ShowTheFieldsOfTheWindow) {
    const FitCase& c = GetParam();
    // Data files are looked up under data/least/, relative to the working directory.
    const auto output = RunLeastSquaresTool(std::string("data/least/") + c.file, c.notation);
    // On a failed run the message is streamed, so the cause shows in the test log.
    ASSERT_TRUE(output.hasResults) << output.message;
    EXPECT_FALSE(output.fileProblem);
    EXPECT_EQ(output.x, c.x);
    EXPECT_EQ(output.err, c.err);
    EXPECT_EQ(output.message, c.message);
}

// Fields beyond NCOL stay empty.
const Texts kExpZeros{"0.000e+00", "0.000e+00", "", "", "", ""};
// The straight-line fit of line.txt, 2.5 and −2/3 with errors 0.288675 and 0.623610, printed with
// three decimals in exponent form.
const Texts kLineX{"2.500e+00", "-6.667e-01", "", "", "", ""};
const Texts kLineErr{"2.887e-01", "6.236e-01", "", "", "", ""};

// Exponential prints three decimals and a signed two-digit exponent, while Fixed prints five
// decimals. The same fit reached from line_one_line.txt and line_trailing.txt shows that line
// breaks and values past the last row don't change the result.
INSTANTIATE_TEST_SUITE_P(
    Least, LeastToolFits,
    ::testing::Values(
        FitCase{"LineExponential", "line.txt", Notation::Exponential, kLineX, kLineErr, ""},
        FitCase{"LineFixed",
                "line.txt",
                Notation::Fixed,
                {"2.50000", "-0.66667", "", "", "", ""},
                {"0.28868", "0.62361", "", "", "", ""},
                ""},
        FitCase{"AllOnOneLine", "line_one_line.txt", Notation::Exponential, kLineX, kLineErr, ""},
        FitCase{"ValuesAfterTheLastRowAreNotRead", "line_trailing.txt", Notation::Exponential,
                kLineX, kLineErr, ""},
        FitCase{"AsManyRowsAsUnknowns",
                "square.txt",
                Notation::Exponential,
                {"2.000e+00", "1.000e+00", "", "", "", ""},
                kExpZeros,
                "Can't calculate errors!"},
        FitCase{"AsManyRowsAsUnknownsFixed",
                "square.txt",
                Notation::Fixed,
                {"2.00000", "1.00000", "", "", "", ""},
                {"0.00000", "0.00000", "", "", "", ""},
                "Can't calculate errors!"},
        FitCase{"ThreeUnknowns",
                "three_unknowns.txt",
                Notation::Exponential,
                {"1.125e+00", "2.125e+00", "3.125e+00", "", "", ""},
                {"2.165e-01", "2.165e-01", "2.165e-01", "", "", ""},
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

// fileProblem separates unreadable or malformed files (true) from data that reads but can't be
// solved, as with fewer rows than unknowns (false).
struct NoResultCase {
    const char* name;
    const char* file;
    bool fileProblem;
    std::string message;
};

class LeastToolWithoutResults : public ::testing::TestWithParam<NoResultCase> {};

TEST_P(LeastToolWithoutResults, GiveOnlyAMessage) {
    const NoResultCase& c = GetParam();
    const auto output = RunLeastSquaresTool(std::string("data/least/") + c.file, Notation::Fixed);
    EXPECT_FALSE(output.hasResults);
    EXPECT_EQ(output.fileProblem, c.fileProblem);
    EXPECT_EQ(output.message, c.message);
    // A default Texts is six empty strings, so no field may show a value.
    EXPECT_EQ(output.x, Texts{});
    EXPECT_EQ(output.err, Texts{});
}

// NCOL must be a whole number from 1 to 6 and NLINE a whole number from 1 to 10000. Only the
// missing-file text quotes the full path, and the others begin with the bare file name. Read
// errors give the line, the row and the item reached.
INSTANTIATE_TEST_SUITE_P(
    Least, LeastToolWithoutResults,
    ::testing::Values(
        NoResultCase{"FewerRowsThanUnknowns", "too_few.txt", false,
                     "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED"},
        NoResultCase{"MissingFile", "missing.txt", true,
                     "cannot open \"data/least/missing.txt\": No such file or directory"},
        NoResultCase{"EmptyFile", "empty.txt", true, "empty.txt is empty"},
        NoResultCase{"EndsBeforeTheAnnouncedValues", "short.txt", true,
                     "short.txt ends at line 4 before all values were read "
                     "(row 3 of 3, item 3 of 3)"},
        NoResultCase{"NotANumber", "not_number.txt", true,
                     "not_number.txt, line 3: \"x\" is not a number (row 2 of 3, item 2 of 3)"},
        NoResultCase{"SevenUnknowns", "ncol_7.txt", true,
                     "ncol_7.txt: NCOL is 7; it must be a whole number from 1 to 6"},
        NoResultCase{"NoUnknowns", "ncol_0.txt", true,
                     "ncol_0.txt: NCOL is 0; it must be a whole number from 1 to 6"},
        NoResultCase{"FractionOfAnUnknown", "ncol_fraction.txt", true,
                     "ncol_fraction.txt: NCOL is 1.5; it must be a whole number from 1 to 6"},
        NoResultCase{"TooManyObservations", "nline_10001.txt", true,
                     "nline_10001.txt: NLINE is 10001; it must be a whole number from 1 to 10000"},
        NoResultCase{"NoObservations", "nline_0.txt", true,
                     "nline_0.txt: NLINE is 0; it must be a whole number from 1 to 10000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeastSquaresFile, RowsMayBeSpreadOverLinesInAnyMix) {
    // After the counts NLINE = 2 and NCOL = 1, each row gives its A values and then its b value,
    // so 1, 3, 2, 4 read as a = (1, 2) and b = (3, 4); commas and line breaks separate values
    // alike.
    const auto data = regression::ReadLeastSquaresData("2 1\n1,\n3 2,\n4", "mixed.txt");
    ASSERT_TRUE(data) << data.error();
    EXPECT_EQ(data->nline, 2u);
    EXPECT_EQ(data->ncol, 1u);
    EXPECT_EQ(data->a, (std::vector<double>{1, 2}));
    EXPECT_EQ(data->b, (std::vector<double>{3, 4}));
}

}  // namespace
