// The number lines of the plot files: exactly the text of FormatNumber in print zones, whole
// and in order however long the file.

#include "labtest/plot_lines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "numtext/number_format.h"
#include "numtext/print_line.h"

namespace {

TEST(PlotLines, GiveExactlyTheTextOfFormatNumberInPrintZones) {
    // The shortcut of the plot-file columns against FormatNumber itself: random values of
    // every magnitude, and values on or next to the half-way points where the two roundings
    // (to 15 or 7 digits, then to the decimals) could part.
    labtest::PlotLines lines;
    auto shown = [&lines](auto value, int decimals) {
        lines.Clear();
        return std::string(lines.Print(value, decimals, numtext::Separator::None).text());
    };
    std::mt19937_64 random(20240607);
    const int decimalsUsed[] = {2, 7, 8};
    auto pattern = [](int decimals) { return "####0." + std::string(decimals, '0'); };
    std::vector<double> doubles = {0.0,     -0.0,       1.005,       2.675,         -0.004,
                                   0.005,   123456.789, 1234567.891, 0.00123456789, -0.123456789,
                                   1e-300,  1e20,       0.000000015, 0.00000005,    99.995,
                                   -99.995, 1e14,       9.9999999995};
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 16);
    for (int i = 0; i < 100000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        doubles.push_back(i % 2 ? v : -v);
    }
    for (int d : decimalsUsed) {
        for (int k = 0; k < 3000; ++k) {  // k + 0.5 units of the last decimal, and neighbours
            const double tie = (k + 0.5) / std::pow(10.0, d);
            doubles.insert(doubles.end(),
                           {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1.0)});
        }
    }
    for (double v : doubles) {
        for (int d : decimalsUsed) {
            ASSERT_EQ(shown(v, d), numtext::FormatNumber(v, pattern(d))) << v << " " << d;
        }
    }
    std::vector<float> singles = {0.0f,       -0.0f,      0.445f,    12345675.0f,
                                  1234567.5f, 9999999.0f, 0.0001f,   0.00009999999f,
                                  1e-30f,     3e38f,      5000.005f, -0.125f};
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x7f7fffffu);
    std::uniform_real_distribution<float> plain(-20000.0f, 20000.0f);
    for (int i = 0; i < 100000; ++i) {
        singles.push_back(std::bit_cast<float>(bits(random) | (i % 2 ? 0x80000000u : 0u)));
        singles.push_back(plain(random));
    }
    for (float v : singles) {
        for (int d : decimalsUsed) {
            ASSERT_EQ(shown(v, d), numtext::FormatNumber(v, pattern(d))) << v << " " << d;
        }
    }

    // Whole lines of five, as PrintLine prints them: numbers longer than a zone (the texts of
    // 1e20) push the next one a zone further.
    lines.Clear();
    numtext::PrintLine expected;
    for (std::size_t i = 0; i + 5 <= doubles.size(); i += 997) {
        for (std::size_t k = 0; k < 5; ++k) {
            const auto separator = k < 4 ? numtext::Separator::Zone : numtext::Separator::LineEnd;
            const int d = decimalsUsed[k % 3];
            if (k % 2) {
                lines.Print(singles[i + k], d, separator);
                expected.Print(numtext::FormatNumber(singles[i + k], pattern(d)), separator);
            } else {
                lines.Print(doubles[i + k], d, separator);
                expected.Print(numtext::FormatNumber(doubles[i + k], pattern(d)), separator);
            }
        }
    }
    EXPECT_EQ(lines.text(), expected.text());
}

TEST(PlotLines, LongFilesComeOutWholeAndInOrder) {
    // Long files are printed in two halves at once; the text must be the one of printing
    // every line in turn, for a count on either side of the split and an empty range.
    const auto printLine = [](labtest::PlotLines& lines, std::size_t i) {
        lines.Print(static_cast<float>(i) * 0.05f, 2, numtext::Separator::Zone)
            .Print(-static_cast<double>(i) * 1.25e-7, 7, numtext::Separator::LineEnd);
    };
    for (const std::size_t count : {0u, 3u, 19999u, 20000u, 50001u}) {
        numtext::PrintLine expected;
        for (std::size_t i = 7; i < 7 + count; ++i) {
            expected.Print(numtext::FormatNumber(static_cast<float>(i) * 0.05f, "####0.00"),
                           numtext::Separator::Zone);
            expected.Print(
                numtext::FormatNumber(-static_cast<double>(i) * 1.25e-7, "####0.0000000"),
                numtext::Separator::LineEnd);
        }
        std::string printed;
        labtest::PrintPlotLines(7, 7 + count, printLine,
                                [&printed](std::string_view part) { printed += part; });
        EXPECT_EQ(printed, expected.text()) << count;
    }
}

}  // namespace
