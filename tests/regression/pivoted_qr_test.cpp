// Least squares by pivoted QR in the least-squares tool: accuracy where the normal equations
// lose it, dependent columns, residuals at rounding level and studentised residuals.

#include "regression/pivoted_qr.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "regression/least_report.h"
#include "regression/least_tool.h"

namespace {

using regression::Notation;
using regression::RunLeastSquaresTool;

// name → value of a reference file: "name<TAB>value" lines, "#" lines are comments.
std::map<std::string, double> ReadReference(const std::string& path) {
    std::ifstream file(path);
    std::map<std::string, double> values;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        double value = 0;
        fields >> name >> value;
        values[name] = value;
    }
    return values;
}

// Sets whose normal equations have a condition number beyond 1e13 (the square of the
// columns'): the estimates, errors and t values against exact solutions kept beside them.
// The normal equations lost whole digits on both.
TEST(PivotedQr, AgreesWithExactSolutionsOfIllConditionedSets) {
    const struct {
        const char* name;
        bool illConditioned;  // columns' condition number above 1e8
    } cases[] = {{"collinear", false}, {"raw_years", true}};
    for (const auto& [name, illConditioned] : cases) {
        const std::string base = std::string("data/least/") + name;
        const auto reference = ReadReference(base + ".expected");
        ASSERT_EQ(reference.size(), 9u) << name;
        const auto output = RunLeastSquaresTool(base + ".txt", Notation::Exponential, 0.95);
        ASSERT_TRUE(output.statistics) << name << ": " << output.message;
        const regression::LeastStatistics& s = *output.statistics;
        for (std::size_t j = 0; j < 3; ++j) {
            const std::string unknown = std::to_string(j + 1);
            auto expectClose = [&](double value, const std::string& key) {
                const double exact = reference.at(key);
                EXPECT_NEAR(value, exact, 1e-8 * std::fabs(exact)) << name << " " << key;
            };
            expectClose(s.unknown[j].estimate, "x" + unknown);
            expectClose(s.unknown[j].error, "err" + unknown);
            ASSERT_TRUE(s.unknown[j].t) << name;
            expectClose(*s.unknown[j].t, "t" + unknown);
        }
        // Above 1e8 the fit is still shown, with the advice.
        ASSERT_TRUE(s.conditionNumber);
        EXPECT_EQ(*s.conditionNumber > 1e8, illConditioned) << name << " " << *s.conditionNumber;
        EXPECT_EQ(output.message,
                  illConditioned ? regression::IllConditionedMessage(*s.conditionNumber) : "")
            << name;
    }
}

TEST(PivotedQr, WellConditionedFitKeepsItsTextsAndAddsNoMessage) {
    // The straight line through (1, 2), (2, 4), (3, 7): x = (2.5, −2/3), σ0 = √(1/6),
    // E = σ0·√diag((AᵀA)⁻¹) = (0.288675, 0.623610).
    const auto output = RunLeastSquaresTool("data/least/line.txt", Notation::Exponential);
    EXPECT_EQ(output.x[0], "2.500e+00");
    EXPECT_EQ(output.x[1], "-6.667e-01");
    EXPECT_EQ(output.err[0], "2.887e-01");
    EXPECT_EQ(output.err[1], "6.236e-01");
    EXPECT_EQ(output.message, "");
}

// A column that adds nothing to the columns before it is named; its unknown and error print
// "-", and the other unknowns are solved without it.
TEST(PivotedQr, NamesADependentColumnAndSolvesTheRest) {
    const struct {
        const char* file;
        std::array<std::string, 6> x;
        std::array<std::string, 6> err;
        const char* message;
    } cases[] = {
        // The third column repeats the second: B = 0.5 + 1.4·x fitted by x1 + x2·x, by hand
        // x̄ = 2.5, Sxx = 5, Sxy = 7, so x2 = 1.4 and x1 = 4 − 1.4·2.5 = 0.5; residuals
        // 0.1, −0.3, 0.3, −0.1, σ0² = 0.2 ÷ 2, err2 = √(0.1 ÷ 5) = 0.141421,
        // err1 = √(0.1·(1/4 + 6.25/5)) = 0.387298.
        {"repeated_column.txt",
         {"5.000e-01", "1.400e+00", "-", "", "", ""},
         {"3.873e-01", "1.414e-01", "-", "", "", ""},
         "column x3 depends on the columns before it: unknown x3 cannot be determined"},
        // An all-zero first column: B = 1, 2, 3 by x2 alone, x2 = 2 and err2 = √(2 ÷ 2) ÷ √3.
        {"zero_column.txt",
         {"-", "2.000e+00", "", "", "", ""},
         {"-", "5.774e-01", "", "", "", ""},
         "column x1 depends on the columns before it: unknown x1 cannot be determined"},
    };
    for (const auto& c : cases) {
        const auto output =
            RunLeastSquaresTool(std::string("data/least/") + c.file, Notation::Exponential, 0.95);
        ASSERT_TRUE(output.hasResults) << c.file << ": " << output.message;
        EXPECT_EQ(output.x, c.x) << c.file;
        EXPECT_EQ(output.err, c.err) << c.file;
        EXPECT_EQ(output.message, c.message) << c.file;
        // The dependent unknown has no t, p or interval, and the degrees of freedom count the
        // unknowns determined.
        const regression::LeastStatistics& s = *output.statistics;
        EXPECT_EQ(s.dof, s.n - (s.unknowns - 1)) << c.file;
        for (const auto& line : regression::LeastReportLines(s)) {
            const bool ofDependent = line.name.starts_with(c.x[0] == "-" ? "x1-" : "x3-");
            if (ofDependent) {
                EXPECT_EQ(line.value, "-") << c.file << " " << line.name;
            }
        }
    }
}

// Residuals at rounding level are noise: t, p and F print "-", as for an exact fit.
TEST(PivotedQr, ResidualsAtRoundingLevelHaveNoTestStatistics) {
    // B = 2x + 1 at x = 1 … 4, and B = 2x at x = 1 … 3: points exactly on a line, solved
    // exactly up to rounding.
    const struct {
        const char* file;
        double x1, x2;
    } cases[] = {{"near_line.txt", 2, 1}, {"exact.txt", 2, 0}};
    for (const auto& [file, x1, x2] : cases) {
        const auto output =
            RunLeastSquaresTool(std::string("data/least/") + file, Notation::Exponential, 0.95);
        ASSERT_TRUE(output.statistics) << file;
        const auto& unknown = output.statistics->unknown;
        EXPECT_NEAR(unknown[0].estimate, x1, 1e-14) << file;
        EXPECT_NEAR(unknown[1].estimate, x2, 1e-14) << file;
        EXPECT_LT(unknown[0].error, 1e-14) << file;
        EXPECT_LT(unknown[1].error, 1e-14) << file;
        EXPECT_TRUE(output.statistics->exact) << file;
        for (const auto& line : regression::LeastReportLines(*output.statistics)) {
            if (line.name == "f" || line.name == "f-p" || line.name.ends_with("-t") ||
                line.name.ends_with("-p")) {
                EXPECT_EQ(line.value, "-") << file << " " << line.name;
            }
        }
    }
}

TEST(PivotedQr, StudentisedResidualsMatchAHandWorkedLine) {
    // (0, 0), (1, 1), (2, 1), (3, 3): x̄ = 1.5, Sxx = 5, Sxy = 4.5, slope 0.9, intercept −0.1;
    // residuals 0.1, 0.2, −0.7, 0.4; SSE 0.7, s² = 0.35; leverage 1/4 + (x − x̄)²/Sxx =
    // 0.7, 0.3, 0.3, 0.7. e ÷ (s·√(1 − h)): 0.1/√0.105, 0.2/√0.245, −0.7/√0.245 = −√2,
    // 0.4/√0.105.
    const auto output =
        RunLeastSquaresTool("data/least/studentised.txt", Notation::Exponential, 0.95);
    ASSERT_TRUE(output.statistics) << output.message;
    const auto& studentised = output.statistics->studentised;
    const double expected[] = {0.1 / std::sqrt(0.105), 0.2 / std::sqrt(0.245), -std::sqrt(2.0),
                               0.4 / std::sqrt(0.105)};
    ASSERT_EQ(studentised.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        ASSERT_TRUE(studentised[k]);
        EXPECT_NEAR(*studentised[k], expected[k], 1e-12) << k;
    }
    const std::string csv = regression::ResidualsCsv(*output.statistics);
    EXPECT_TRUE(csv.starts_with("k,fitted,residual,studentised\r\n")) << csv;
    // The line (1, 2), (2, 4), (3, 7): residuals 1/6, −1/3, 1/6, s = √(1/6), leverage 5/6,
    // 1/3, 5/6, so the studentised residuals are 1, −1, 1 (residual ÷ s would be 0.41, −0.82).
    const auto line = RunLeastSquaresTool("data/least/line.txt", Notation::Exponential, 0.95);
    ASSERT_TRUE(line.statistics);
    const double lineExpected[] = {1, -1, 1};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(line.statistics->studentised[k].value_or(0), lineExpected[k], 1e-12) << k;
    }
}

}  // namespace
