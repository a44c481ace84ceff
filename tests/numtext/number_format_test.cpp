#include "numtext/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace numtext {
namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

// The examples of the pattern table, one row each, then the edge cases around them.
TEST(FormatNumber, ShowsDoublesWithEveryPattern) {
    const PatternCase cases[] = {
        {3.14159, "####0.00", "3.14"},
        {2.675, "####0.00", "2.68"},
        {0.005, "####0.00", "0.01"},
        {-0.004, "####0.00", "-0.00"},
        {123456.789, "####0.00", "123456.79"},
        {0.0, "####0.00", "0.00"},  // unset
        {50, "###0.00", "50.00"},
        {0.12345, "####0.000", "0.123"},
        {1.0 / 3.0, "####0.00000", "0.33333"},
        {-2, "####0.00000", "-2.00000"},
        {0.0, "####0.00000", "0.00000"},  // unset
        {0.25, "#0.00000", "0.25000"},
        {0.00123456789, "####0.0000000", "0.0012346"},
        {-0.123456789, "####0.00000000", "-0.12345679"},
        {12345.678, "0.000e+00", "1.235e+04"},
        {0.000123456, "0.000e+00", "1.235e-04"},
        {-9.9996, "0.000e+00", "-1.000e+01"},
        {0, "0.000e+00", "0.000e+00"},
        {1.5, "0.000E+00", "1.500E+00"},
        {0.98765, "#.###", ".988"},
        {0.5, "#.###", ".5"},
        {1, "#.###", "1."},
        {-0.25, "#.###", "-.25"},
        {0, "#.###", "."},
        {1234.5, "####.####", "1234.5"},
        {0.125, "####.####", ".125"},
        {10, "####.####", "10."},
        {-2.5, "####.####", "-2.5"},
        // Edge cases.
        {1.005, "####0.00", "1.01"},  // rounding works on the 15 decimal digits
        {-0.000000001, "####0.00", "-0.00"},
        {-0.0, "####0.00", "0.00"},
        {1234567.891, "####0.00", "1234567.89"},
        {1e20, "####0.00", "100000000000000000000.00"},
        {0.995, "####0.00", "1.00"},
        {99.995, "####0.00", "100.00"},
        {-99.995, "###0.00", "-100.00"},
        {0.9996, "#.###", "1."},
        {-0.0004, "#.###", "-."},
        {0.0004, "####.####", ".0004"},
        {0.00004, "####.####", "."},
        {0.00005, "####.####", ".0001"},
        {9.9995, "0.000E+00", "1.000E+01"},
        {1e100, "0.000e+00", "1.000e+100"},
        {-1.23456e-100, "0.000e+00", "-1.235e-100"},
        {0.00015, "0.000E+00", "1.500E-04"},
        {5e-324, "0.000e+00", "4.941e-324"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
    }
}

TEST(FormatNumber, TakesSinglesToSevenDigits) {
    // The single nearest to 0.445 lies below it, but its 7 digits are 0.4450000.
    EXPECT_EQ(FormatNumber(0.445f, "####0.00"), "0.45");
    EXPECT_EQ(FormatNumber(0.445, "####0.00"), "0.45");  // 15 digits: 0.445000000000000
    EXPECT_EQ(FormatNumber(3.14159274f, "####0.00000000"), "3.14159300");
    EXPECT_EQ(FormatNumber(3.14159274, "####0.00000000"), "3.14159274");
    EXPECT_EQ(FormatNumber(0.1f, "####0.00000000"), "0.10000000");
    EXPECT_EQ(FormatNumber(30.0f, "###0.00"), "30.00");
    EXPECT_EQ(FormatNumber(-0.004f, "####0.00"), "-0.00");
    EXPECT_EQ(FormatNumber(1.5f, "0.000E+00"), "1.500E+00");
    EXPECT_EQ(FormatNumber(0.0f, "#.###"), ".");
    EXPECT_EQ(FormatNumber(16777216.0f, "####0.00"), "16777220.00");  // 7 digits: 1.677722E+07
}

TEST(FormatNumber, NeverShowsInfinityOrNan) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* pattern : {"####0.00", "0.000e+00", "#.###"}) {
        EXPECT_EQ(FormatNumber(inf, pattern), "");
        EXPECT_EQ(FormatNumber(-inf, pattern), "");
        EXPECT_EQ(FormatNumber(nan, pattern), "");
        EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity(), pattern), "");
    }
}

TEST(NumberToText, GeneralFormOfSinglesDoublesAndIntegers) {
    EXPECT_EQ(NumberToText(0.5f), "0.5");
    EXPECT_EQ(NumberToText(1234567.0f), "1234567");
    EXPECT_EQ(NumberToText(1.0e7f), "1E+07");
    EXPECT_EQ(NumberToText(1.234567e-15f), "1.234567E-15");
    EXPECT_EQ(NumberToText(0.0001), "0.0001");
    EXPECT_EQ(NumberToText(0.00001), "1E-05");
    EXPECT_EQ(NumberToText(1e30), "1E+30");
    EXPECT_EQ(NumberToText(123456789012345.0), "123456789012345");

    EXPECT_EQ(NumberToText(0.0), "0");
    EXPECT_EQ(NumberToText(-0.0), "0");
    EXPECT_EQ(NumberToText(-0.0f), "0");
    EXPECT_EQ(NumberToText(-0.5f), "-0.5");
    EXPECT_EQ(NumberToText(100.0f), "100");
    EXPECT_EQ(NumberToText(0.1f), "0.1");
    EXPECT_EQ(NumberToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberToText(1e15), "1E+15");
    EXPECT_EQ(NumberToText(123456789012345.6), "123456789012346");
    EXPECT_EQ(NumberToText(999999999999999.9), "1E+15");  // rounds up to 16 digits
    EXPECT_EQ(NumberToText(9999999.6f), "1E+07");
    EXPECT_EQ(NumberToText(0.00001f), "1E-05");
    EXPECT_EQ(NumberToText(-1.5e-7), "-1.5E-07");
    EXPECT_EQ(NumberToText(1e100), "1E+100");
    EXPECT_EQ(NumberToText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(NumberToText(std::numeric_limits<float>::quiet_NaN()), "");

    EXPECT_EQ(NumberToText(std::int16_t{0}), "0");
    EXPECT_EQ(NumberToText(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(NumberToText(std::int16_t{32767}), "32767");
}

}  // namespace
}  // namespace numtext
