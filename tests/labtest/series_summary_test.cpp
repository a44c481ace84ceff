// The summary of a series as CSV: the header first, cells quoted as RFC 4180 says, a failed
// file's cells left empty, and numbers as the shortest text that reads back the same.

#include "labtest/series_summary.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(SeriesSummary, HeaderThenOneQuotedRowPerFile) {
    const char* const columns[] = {"ucs_mpa", "poisson"};
    const std::vector<labtest::SummaryRow> rows = {
        {"a.raw", "", {"99.5", "0.25"}},
        {"b, \"2\".raw", "line 3: \"x\" is not a number", {}},
        {"c.raw", "two\r\nlines", {"1"}},
    };
    EXPECT_EQ(labtest::SummaryCsv(columns, rows).text(),
              "file,message,ucs_mpa,poisson\r\n"
              "a.raw,,99.5,0.25\r\n"
              "\"b, \"\"2\"\".raw\",\"line 3: \"\"x\"\" is not a number\",,\r\n"
              "c.raw,\"two\r\nlines\",1,\r\n");
}

// A spreadsheet runs a cell that begins with =, +, -, @ (or a tab or carriage return) as a
// formula; such a cell gets a leading apostrophe unless it is a number. Bytes that are not
// UTF-8 become U+FFFD (EF BF BD), and the summary says so.
TEST(SeriesSummary, FormulaCellsAreWrittenAsTextAndNamesAsUtf8) {
    const char* const columns[] = {"ucs_mpa"};
    const std::vector<labtest::SummaryRow> rows = {
        {"=HYPERLINK(\"x\").raw", "+1+1", {"-0.5"}},
        {"@SUM(A1).raw", "-", {"+2e3"}},
        {"\tlead.raw", "\rx", {"-inf"}},
        {"試験.raw", "", {"1"}},
    };
    const numtext::CsvText csv = labtest::SummaryCsv(columns, rows);
    EXPECT_EQ(csv.text(),
              "file,message,ucs_mpa\r\n"
              "\"'=HYPERLINK(\"\"x\"\").raw\",'+1+1,-0.5\r\n"
              "'@SUM(A1).raw,'-,+2e3\r\n"
              "'\tlead.raw,\"'\rx\",'-inf\r\n"
              "試験.raw,,1\r\n");
    EXPECT_FALSE(csv.replacedBytes());

    const std::vector<labtest::SummaryRow> latin1 = {{"caf\xE9.raw", "", {}},
                                                     {"\xC0\xAF.raw", "", {}}};
    const numtext::CsvText replaced = labtest::SummaryCsv(columns, latin1);
    EXPECT_EQ(replaced.text(),
              "file,message,ucs_mpa\r\n"
              "caf\xEF\xBF\xBD.raw,,\r\n"
              "\xEF\xBF\xBD\xEF\xBF\xBD.raw,,\r\n");
    EXPECT_TRUE(replaced.replacedBytes());
}

TEST(SeriesSummary, TheColumnsOfEachTool) {
    const auto join = [](std::span<const char* const> columns) {
        std::string text;
        for (const char* c : columns) text += std::string(text.empty() ? "" : ",") + c;
        return text;
    };
    EXPECT_EQ(join(labtest::UniaxialSummaryColumns()),
              "layout,diameter_mm,length_mm,ucs_mpa,young_gpa,poisson,critical_compressive_pct,"
              "critical_tensile_pct,e_tangent_50_gpa,poisson_tangent_50,e_secant_50_gpa,"
              "crack_damage_mpa,crack_damage_ratio,more_message");
    EXPECT_EQ(join(labtest::TriaxialSummaryColumns()),
              "confining_pressure_mpa,peak_axial_stress_mpa,young_gpa,poisson,"
              "critical_compressive_pct,critical_extensile_pct,e_tangent_50_gpa,"
              "poisson_tangent_50,e_secant_50_gpa,crack_damage_mpa,crack_damage_ratio,"
              "more_message");
}

TEST(SeriesSummary, NumbersAreTheShortestTextThatReadsBackTheSame) {
    // 70000 N over 706.858425 mm² is 99.02973... MPa: all 16 digits are needed to read it back.
    const double ucs = 70000 / 706.858425;
    const struct {
        double value;
        const char* text;
    } doubles[] = {{0.1, "0.1"}, {50, "50"}, {-0.04951, "-0.04951"}, {1e-5, "1e-05"}, {0, "0"}};
    for (const auto& c : doubles) EXPECT_EQ(labtest::ShortestText(c.value), c.text) << c.text;
    const std::string text = labtest::ShortestText(ucs);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, ucs) << text;
    EXPECT_EQ(text, "99.02973144869851");
    // A single as a single: 0.1f is 0.1, not 0.10000000149011612.
    EXPECT_EQ(labtest::ShortestText(0.1f), "0.1");
    EXPECT_EQ(labtest::ShortestText(-0.04951f), "-0.04951");
    EXPECT_EQ(labtest::ShortestText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(labtest::ShortestText(std::nan("")), "");
}

}  // namespace
