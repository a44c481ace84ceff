// The reports of least and rma without a window: their numbers against certified and
// hand-worked values, the distributions they take from Boost.Math, and their pictures as a
// recording surface sees them.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "picture/recording_surface.h"
#include "regression/distributions.h"
#include "regression/least_report.h"
#include "regression/least_tool.h"
#include "regression/report_lines.h"
#include "regression/residual_plot.h"
#include "regression/rma_plot.h"
#include "regression/rma_report.h"

namespace {

using picture::RecordingSurface;
using Kind = RecordingSurface::Kind;

TEST(ReportNumber, WritesSixSignificantDigitsAsPrintfDoes) {
    // What C's printf("%.6g") writes: trailing zeros dropped, exponent form below 1e-4 and from
    // 1e6 on, at least two exponent digits.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {2.5, "2.5"},
        {100000, "100000"},
        {1234567, "1.23457e+06"},
        {1e-5, "1e-05"},
        {-0.000123456789, "-0.000123457"},
        {0.999993745883712, "0.999994"},
        {4.65404085247e-90, "4.65404e-90"},
        {0, "0"},
        {-0.0, "0"},  // printf would write "-0"
    };
    for (const auto& c : cases) EXPECT_EQ(regression::ReportNumber(c.value), c.text);
}

TEST(ReportNumber, WritesADashForWhatIsNotThere) {
    EXPECT_EQ(regression::ReportNumber(std::nullopt), "-");
    EXPECT_EQ(regression::ReportNumber(std::nan("")), "-");
    EXPECT_EQ(regression::ReportNumber(HUGE_VAL), "-");
    EXPECT_EQ(regression::ReportNumber(-HUGE_VAL), "-");
}

TEST(ReportNumber, IgnoresADecimalCommaLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const std::string text = regression::ReportNumber(0.5);
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(text, "0.5");
}

TEST(ReadConfidenceLevel, TakesOnlyLevelsStrictlyBetweenZeroAndOne) {
    const struct {
        const char* text;
        const char* error;  // empty: accepted
    } cases[] = {
        {"0.95", ""},
        {" .5 ", ""},
        {"1e-300", ""},
        {"0", "Level is 0; it must lie strictly between 0 and 1"},
        {"1", "Level is 1; it must lie strictly between 0 and 1"},
        {"-0.5", "Level is -0.5; it must lie strictly between 0 and 1"},
        {"95", "Level is 95; it must lie strictly between 0 and 1"},
        {"abc", "Level: \"abc\" is not a number"},
        {"", "Level is empty"},
    };
    for (const auto& c : cases) {
        const auto level = regression::ReadConfidenceLevel(c.text, "Level");
        EXPECT_EQ(level.error(), c.error) << c.text;
    }
}

TEST(Distributions, MatchClosedFormsAndPublishedTables) {
    using namespace regression;
    const double pi = std::numbers::pi;
    // One degree of freedom is Cauchy's: T(t) = 1/2 + atan(t) ÷ π, so p(1) = 1/2 and the
    // 0.75 quantile is tan(π ÷ 4) = 1.
    EXPECT_NEAR(*StudentTwoSidedP(1, 1), 0.5, 1e-15);
    EXPECT_NEAR(*StudentTwoSidedP(-3, 1), 1 - 2 * std::atan(3.0) / pi, 1e-15);
    EXPECT_NEAR(*StudentQuantile(0.75, 1), 1, 1e-14);
    // Two: T(t) = 1/2 + t ÷ (2·√(2 + t²)), so p(1) = 1 − 1 ÷ √3.
    EXPECT_NEAR(*StudentTwoSidedP(1, 2), 1 - 1 / std::sqrt(3.0), 1e-15);
    // F with 2 and ν degrees of freedom: 1 − F(f) = (1 + 2f ÷ ν)^(−ν/2); at f = 1, ν = 4: 4/9.
    EXPECT_NEAR(*FisherUpperTail(1, 2, 4), 4.0 / 9, 1e-15);
    // Published tables: t(0.975; 10) = 2.228, t(0.975; 1) = 12.706, F(0.95; 2, 10) = 4.10,
    // F(0.95; 1, 3) = 10.13.
    EXPECT_NEAR(*StudentQuantile(0.975, 10), 2.228, 5e-4);
    EXPECT_NEAR(*StudentQuantile(0.975, 1), 12.706, 5e-4);
    EXPECT_NEAR(*FisherQuantile(0.95, 2, 10), 4.10, 5e-3);
    EXPECT_NEAR(*FisherQuantile(0.95, 1, 3), 10.13, 5e-3);
    // F(1, ν) is the square of t(ν): its upper tail at t² is t's two-sided p.
    EXPECT_NEAR(*FisherUpperTail(2.5 * 2.5, 1, 7), *StudentTwoSidedP(2.5, 7), 1e-15);
}

TEST(Distributions, GiveNothingOutsideTheirDomain) {
    using namespace regression;
    const double nan = std::nan("");
    EXPECT_FALSE(StudentTwoSidedP(1, 0));
    EXPECT_FALSE(StudentTwoSidedP(nan, 3));
    EXPECT_FALSE(StudentTwoSidedP(HUGE_VAL, 3));
    EXPECT_FALSE(StudentQuantile(1, 3));
    EXPECT_FALSE(StudentQuantile(0, 3));
    EXPECT_FALSE(StudentQuantile(0.5, -1));
    EXPECT_FALSE(FisherUpperTail(-1, 1, 3));
    EXPECT_FALSE(FisherUpperTail(1, 0, 3));
    EXPECT_FALSE(FisherQuantile(0.95, 1, 0));
    EXPECT_FALSE(FisherQuantile(nan, 1, 3));
}

// NIST StRD Norris, a straight line through 36 observations. The certified values:
//   B1 1.00211681802045      sd 4.29796848199937E-04
//   B0 -0.262323073774029    sd 0.232818234301152
//   residual SD 0.884796396144373, R-squared 0.999993745883712,
//   residual SS 26.6173985294224, F 5436385.54079785 (1 and 34 degrees of freedom).
// QR keeps the columns' condition number (about 855): twelve digits remain.
TEST(LeastReport, MatchesTheCertifiedValuesOfNorris) {
    const auto output = regression::RunLeastSquaresTool("data/least/norris.txt",
                                                        regression::Notation::Exponential, 0.95);
    ASSERT_TRUE(output.statistics) << output.message;
    const regression::LeastStatistics& s = *output.statistics;
    auto near = [](double value, double certified) {
        EXPECT_NEAR(value, certified, 1e-9 * std::fabs(certified));
    };
    EXPECT_EQ(s.n, 36u);
    EXPECT_EQ(s.dof, 34u);
    EXPECT_TRUE(s.centred);
    near(s.unknown[0].estimate, 1.00211681802045);
    near(s.unknown[1].estimate, -0.262323073774029);
    near(s.unknown[0].error, 4.29796848199937E-04);
    near(s.unknown[1].error, 0.232818234301152);
    near(*s.s, 0.884796396144373);
    near(*s.r2, 0.999993745883712);
    near(*s.sse, 26.6173985294224);
    near(*s.f, 5436385.54079785);
    // With one unknown beside the constant, F is the square of that unknown's t.
    near(*s.unknown[0].t * *s.unknown[0].t, 5436385.54079785);
    ASSERT_EQ(s.residuals.size(), 36u);
    // The first observation, x = 0.2 and y = 0.1: y − (B0 + B1·0.2).
    near(s.residuals[0], 0.1 - (-0.262323073774029 + 1.00211681802045 * 0.2));
}

TEST(LeastReport, HasNoConditionNumberForDependentColumns) {
    // The second column is twice the first: the smallest singular value is 0.
    regression::LeastSquaresData data;
    data.nline = 3;
    data.ncol = 2;
    data.a = {1, 2, 2, 4, 3, 6};
    data.b = {1, 2, 3};
    const regression::QrFit fit = regression::SolveByPivotedQr(3, 2, data.a, data.b);
    ASSERT_EQ(fit.dependent, std::vector<std::size_t>{1});
    const auto statistics = regression::ComputeLeastStatistics(data, fit, 0.95);
    EXPECT_FALSE(statistics.conditionNumber);
    const auto lines = regression::LeastReportLines(statistics);
    EXPECT_EQ(lines.at(lines.size() - 2).name, "condition-number");
    EXPECT_EQ(lines.at(lines.size() - 2).value, "-");
}

// The centre of each marker ring, in order, and the two-point lines, in order.
struct Drawn {
    std::vector<picture::Point> markers;
    std::vector<RecordingSurface::Call> lines;
    std::vector<std::string> texts;
    RecordingSurface::Call frame;
};

Drawn Paint(const picture::Drawing& drawing) {
    RecordingSurface surface;
    drawing.Paint(surface);
    Drawn drawn;
    for (const auto& call : surface.Of(Kind::Polyline)) {
        if (call.points.size() == 2) {
            drawn.lines.push_back(call);
            continue;
        }
        picture::Point centre;
        const std::size_t corners = call.points.size() - 1;  // the last closes the ring
        for (std::size_t i = 0; i < corners; ++i) {
            centre.x += call.points[i].x / corners;
            centre.y += call.points[i].y / corners;
        }
        drawn.markers.push_back(centre);
    }
    for (const auto& call : surface.Of(Kind::PlacedText)) drawn.texts.push_back(call.text);
    drawn.frame = surface.Of(Kind::Box).at(0);
    return drawn;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The report a reviewer reads, for the line through (1, 2), (2, 4), (3, 7) of data/least/line.txt
// at the 95 % level, worked by hand: AᵀA = [[14, 6], [6, 3]], whose inverse is
// [[3, −6], [−6, 14]] ÷ 6; X = (2.5, −2/3); residuals (−1/6, 1/3, −1/6), SSE = 1/6, dof 1,
// s = √(1/6) = 0.408248; E = s·√(3/6) = 0.288675 and s·√(14/6) = 0.62361; t = 8.66025 and
// −1.06904. With one degree of freedom Student's t is Cauchy's: p = 1 − (2/π)·atan|t| =
// 0.0731864 and 0.478764, and t(0.975) = tan(0.475π) = 12.7062, so the intervals are
// 2.5 ∓ 3.66797 and −0.666667 ∓ 7.92371. A's column of ones centres R²: SST about the mean
// 13/3 is 12.6667, R² = 1 − (1/6) ÷ 12.6667 = 0.986842, adjusted 1 − 0.0131579·2 = 0.973684,
// F = (12.6667 − 1/6) ÷ (1/6) = 75 whose p is t₁'s (F = t₁²). The eigenvalues of AᵀA are
// (17 ± √265) ÷ 2, so the condition number of A is √(16.6394 ÷ 0.360601) = 6.79301.
TEST(LeastReport, TableOfTheUnknownsAndTheFitMatchesTheHandWorkedLine) {
    const auto output = regression::RunLeastSquaresTool("data/least/line.txt",
                                                        regression::Notation::Exponential, 0.95);
    ASSERT_TRUE(output.statistics) << output.message;
    const regression::ReportTable table = regression::LeastReportTable(*output.statistics, 0.95);
    EXPECT_EQ(regression::AlignedText(table),
              "unknown  estimate   std. error  t         p          low 95 %  high 95 %\n"
              "x1       2.5        0.288675    8.66025   0.0731864  -1.16797  6.16797\n"
              "x2       -0.666667  0.62361     -1.06904  0.478764   -8.59038  7.25704\n"
              "\n"
              "n                 3          observations\n"
              "dof               1          n less the unknowns determined\n"
              "s                 0.408248   residual standard deviation, unit of B\n"
              "R²                0.986842   centred: about the mean of B\n"
              "adjusted R²       0.973684\n"
              "F                 75\n"
              "p of F            0.0731864\n"
              "condition number  6.79301    of A, columns as given\n");
    // The same cells, a tab between them, for a spreadsheet.
    EXPECT_EQ(regression::TabSeparatedText(table),
              "unknown\testimate\tstd. error\tt\tp\tlow 95 %\thigh 95 %\n"
              "x1\t2.5\t0.288675\t8.66025\t0.0731864\t-1.16797\t6.16797\n"
              "x2\t-0.666667\t0.62361\t-1.06904\t0.478764\t-8.59038\t7.25704\n"
              "\n"
              "n\t3\tobservations\n"
              "dof\t1\tn less the unknowns determined\n"
              "s\t0.408248\tresidual standard deviation, unit of B\n"
              "R²\t0.986842\tcentred: about the mean of B\n"
              "adjusted R²\t0.973684\n"
              "F\t75\n"
              "p of F\t0.0731864\n"
              "condition number\t6.79301\tof A, columns as given\n");
}

// A dependent unknown and what cannot be computed show "-" in their cells. The second column
// is twice the first, and B lies on the first: x1 = 1 exactly, x2 undetermined.
TEST(LeastReport, TableShowsADashForWhatCannotBeComputed) {
    regression::LeastSquaresData data;
    data.nline = 3;
    data.ncol = 2;
    data.a = {1, 2, 2, 4, 3, 6};
    data.b = {1, 2, 3};
    const regression::QrFit fit = regression::SolveByPivotedQr(3, 2, data.a, data.b);
    const auto statistics = regression::ComputeLeastStatistics(data, fit, 0.9);
    const std::string text =
        regression::TabSeparatedText(regression::LeastReportTable(statistics, 0.9));
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "unknown\testimate\tstd. error\tt\tp\tlow 90 %\thigh 90 %");
    EXPECT_NE(text.find("\nx2\t-\t-\t-\t-\t-\t-\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ncondition number\t-\t"), std::string::npos) << text;
}

TEST(ResidualPicture, PutsEachResidualAboutTheZeroLine) {
    // The straight line through (1, 2), (2, 4), (3, 7): fitted 2.5k − 2/3, residuals 1/6, −1/3
    // and 1/6 at fitted values 11/6, 26/6 and 41/6.
    const Drawn drawn = Paint(
        regression::ResidualPicture({11.0 / 6, 26.0 / 6, 41.0 / 6}, {1.0 / 6, -1.0 / 3, 1.0 / 6}));
    ASSERT_EQ(drawn.lines.size(), 1u);
    const auto& zero = drawn.lines[0].points;
    // The residual axis lies evenly about 0: the zero line halves the plot area.
    EXPECT_EQ(zero[0].y, zero[1].y);
    EXPECT_NEAR(zero[0].y, (drawn.frame.y1 + drawn.frame.y2) / 2, 0.01);
    EXPECT_EQ(zero[0].x, drawn.frame.x1);
    EXPECT_EQ(zero[1].x, drawn.frame.x2);
    ASSERT_EQ(drawn.markers.size(), 3u);
    const float above = zero[0].y - drawn.markers[0].y;
    EXPECT_GT(above, 0);
    EXPECT_NEAR(drawn.markers[2].y, drawn.markers[0].y, 0.01);
    EXPECT_NEAR(drawn.markers[1].y - zero[0].y, 2 * above, 0.01);
    // Equal steps of fitted value, equal steps across.
    EXPECT_NEAR(drawn.markers[1].x - drawn.markers[0].x, drawn.markers[2].x - drawn.markers[1].x,
                0.01);
    EXPECT_TRUE(Contains(drawn.texts, "Fitted value"));
    EXPECT_TRUE(Contains(drawn.texts, "Residual"));
}

// Five pairs worked out by hand: x = 1 … 5, y = 2, 1, 4, 3, 5.
//   x̄ = ȳ = 3, Sxx = Syy = 10, Sxy = 2 + 2 + 0 + 0 + 4 = 8: r = 0.8, r² = 0.64.
//   RMA: b = sign(r)·√(Syy ÷ Sxx) = 1, a = 3 − 3 = 0. OLS: 8 ÷ 10 = 0.8 and 3 − 2.4 = 0.6.
//   r-p: t = 0.8·√3 ÷ 0.6 = 4 ÷ √3. Student's t with 3 dof has
//     T(t) = 1/2 + (t/√3 ÷ (1 + t²/3) + atan(t/√3)) ÷ π = 1/2 + (0.48 + atan(4/3)) ÷ π
//          = 1/2 + (0.48 + 0.92729522) ÷ π = 0.94795598, so p = 2·(1 − T) = 0.10408804.
//   Interval at 95 %: F(0.95; 1, 3) = t(0.975; 3)² = 3.18244631² = 10.12796449;
//     Q = 10.12796449 · 0.36 ÷ 3 = 1.21535574, √Q = 1.10243174, √(Q + 1) = 1.48840712:
//     b·(√(Q+1) − √Q) = 0.38597538 and b·(√(Q+1) + √Q) = 2.59083886 (their product is b²).
//   Slope test against B0 = 1: y − x = 1, −1, 1, −1, 0 has no covariance with y + x = 3, 3, 7,
//     7, 10 (Σ(u − ū)(v − v̄) = −3 + 3 + 1 − 1 + 0 = 0): r = 0, F = 0, p = 1.
//   Against B0 = 0.5: deviations of y − x/2 are 0, −1.5, 1, −0.5, 1 and of y + x/2 are −2,
//     −2.5, 1, 0.5, 3; sums 7.5 of products, 4.5 and 20.5 of squares: r = 7.5 ÷ √92.25 =
//     0.78086881, F = 3·56.25 ÷ 36 = 4.6875, and with t = √4.6875 = 2.16506351 as above,
//     T = 1/2 + (1.25 ÷ 2.5625 + atan(1.25)) ÷ π = 0.94049640, p = 0.11900720.
const regression::UsedPairs kFive{{1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}};

TEST(RmaReport, MatchesTheFivePairsWorkedOutByHand) {
    const regression::RmaInput input;
    const auto s = regression::ComputeRmaStatistics(kFive, input, {0.95, 1.0});
    EXPECT_EQ(s.n, 5u);
    EXPECT_NEAR(*s.r, 0.8, 1e-15);
    EXPECT_NEAR(*s.r2, 0.64, 1e-15);
    EXPECT_NEAR(*s.rP, 0.10408804, 1e-8);
    EXPECT_NEAR(*s.slope, 1, 1e-15);
    EXPECT_NEAR(*s.intercept, 0, 1e-15);
    EXPECT_NEAR(*s.slopeLow, 0.38597538, 1e-8);
    EXPECT_NEAR(*s.slopeHigh, 2.59083886, 1e-8);
    EXPECT_NEAR(*s.olsSlope, 0.8, 1e-15);
    EXPECT_NEAR(*s.olsIntercept, 0.6, 1e-15);
    EXPECT_NEAR(*s.testR, 0, 1e-15);
    EXPECT_NEAR(*s.testF, 0, 1e-15);
    EXPECT_NEAR(*s.testP, 1, 1e-15);
    EXPECT_EQ(s.message, "");

    const auto half = regression::ComputeRmaStatistics(kFive, input, {0.95, 0.5});
    EXPECT_NEAR(*half.testR, 0.78086881, 1e-8);
    EXPECT_NEAR(*half.testF, 4.6875, 1e-12);
    EXPECT_NEAR(*half.testP, 0.11900720, 1e-7);
}

// The slope test compares |b| with |B0|: against −0.5 it would give the p of +0.5 (0.119,
// which reads as agreement with a slope of the other sign). It prints nothing instead.
TEST(RmaReport, SlopeTestRefusesAB0OfTheOtherSign) {
    const regression::RmaInput input;
    for (const double b0 : {-0.5, -1.0}) {
        const auto s = regression::ComputeRmaStatistics(kFive, input, {0.95, b0});
        EXPECT_FALSE(s.testR) << b0;
        EXPECT_FALSE(s.testF) << b0;
        EXPECT_FALSE(s.testP) << b0;
        EXPECT_EQ(s.message, regression::kOppositeSignMessage) << b0;
        // The rest of the report does not depend on B0.
        EXPECT_NEAR(*s.slopeLow, 0.38597538, 1e-8);
        EXPECT_NEAR(*s.rP, 0.10408804, 1e-8);
    }
    // A falling set (y mirrored) against a negative B0 is tested as the rising one against +B0.
    const regression::UsedPairs falling{{1, 2, 3, 4, 5}, {-2, -1, -4, -3, -5}};
    const auto mirrored = regression::ComputeRmaStatistics(falling, input, {0.95, -0.5});
    ASSERT_TRUE(mirrored.testP) << mirrored.message;
    EXPECT_NEAR(*mirrored.testP, 0.11900720, 1e-7);
}

// (1, 1), (2, 2), (3, 2), (4, 1): x̄ = 2.5, ȳ = 1.5, Sxy = 0.75 − 0.25 + 0.25 − 0.75 = 0.
TEST(RmaReport, ZeroCorrelationLeavesTheSlopeWithoutSign) {
    const regression::UsedPairs pairs{{1, 2, 3, 4}, {1, 2, 2, 1}};
    const auto s = regression::ComputeRmaStatistics(pairs, {}, {0.95, 1.0});
    ASSERT_TRUE(s.r);
    EXPECT_EQ(*s.r, 0);
    EXPECT_FALSE(s.slopeLow);
    EXPECT_FALSE(s.slopeHigh);
    EXPECT_FALSE(s.testR);
    EXPECT_FALSE(s.testP);
    EXPECT_EQ(s.message, "r is 0: the slope's sign is undefined, and so are its interval and test");
    // The test of r itself stands: t = 0, p = 1.
    EXPECT_NEAR(*s.rP, 1, 1e-15);
}

// Eight pairs far from the origin, x = 1000000 + k/8 and y = 2000000 + (1, 2, 3, 4, 3, 6, 5, 6)/4
// for k = 0 … 7, exact in single precision. By hand, in units of 1/64: Sxx = Σ(k − 3.5)² = 42,
// Syy = 94 and Sxy = 58, so r = 58 ÷ √(42·94) = 0.923080 and the RMA slope is √(94 ÷ 42) =
// 1.496026, through x̄ = 1000000.4375 and ȳ = 2000000.9375. Single-precision sums gave the
// window r = .741 and a slope of 1.595.
TEST(Rma, WindowAndReportAgreeOnDataFarFromTheOrigin) {
    const auto table = regression::LoadPointTable("data/rma/offset.txt");
    ASSERT_TRUE(table) << table.error();
    const regression::RmaInput input;
    const auto fit = regression::FitReducedMajorAxis(*table, input);
    ASSERT_TRUE(fit) << fit.error();
    const double r = 58 / std::sqrt(42.0 * 94);
    const double slope = std::sqrt(94.0 / 42);
    const double intercept = 2000000.9375 - slope * 1000000.4375;
    EXPECT_NEAR(fit->r, r, 1e-12);
    EXPECT_NEAR(fit->a, slope, 1e-12);
    EXPECT_NEAR(fit->b, intercept, 1e-6);
    const auto texts = regression::FormatRmaFit(*fit);
    EXPECT_EQ(texts.a, "1.496E+00");
    EXPECT_EQ(texts.b, "5.040E+05");
    EXPECT_EQ(texts.r, ".923");
    const auto pairs = regression::SelectPairs(*table, input);
    ASSERT_TRUE(pairs);
    const auto s = regression::ComputeRmaStatistics(*pairs, input, {});
    EXPECT_EQ(*s.r, fit->r);
    EXPECT_EQ(*s.slope, fit->a);
    EXPECT_EQ(*s.intercept, fit->b);
}

TEST(RmaReport, TakesLogsInDoublePrecision) {
    // log10 of 10, 100, 1000 and of 5, 50, 500 give the line y = x − 0.30103: r = 1, b = 1.
    const regression::UsedPairs pairs{{10, 100, 1000}, {5, 50, 500}};
    const auto s = regression::ComputeRmaStatistics(pairs, {1, 2, true, true}, {});
    EXPECT_EQ(s.x, (std::vector<double>{1, 2, 3}));
    EXPECT_NEAR(*s.slope, 1, 1e-14);
    EXPECT_NEAR(*s.intercept, -std::log10(2.0), 1e-14);
    // On a line the interval has no width: Q = 0.
    EXPECT_NEAR(*s.slopeLow, 1, 1e-14);
    EXPECT_NEAR(*s.slopeHigh, 1, 1e-14);
}

TEST(RmaPicture, DrawsThePairsTheRmaLineSolidAndTheOlsLineDashed) {
    const regression::RmaInput input;
    const auto s = regression::ComputeRmaStatistics(kFive, input, {});
    const Drawn drawn = Paint(regression::RmaPicture(s, input));
    ASSERT_EQ(drawn.markers.size(), 5u);
    // The lines first (OLS, RMA), then the legend's samples (RMA, OLS).
    ASSERT_EQ(drawn.lines.size(), 4u);
    const auto& ols = drawn.lines[0];
    const auto& rma = drawn.lines[1];
    EXPECT_TRUE(ols.stroke == picture::Stroke::Dashed);
    EXPECT_TRUE(rma.stroke == picture::Stroke::Solid);
    EXPECT_NE(rma.colour, ols.colour);
    const picture::Point one = drawn.markers[0];   // (1, 2)
    const picture::Point two = drawn.markers[1];   // (2, 1)
    const picture::Point five = drawn.markers[4];  // (5, 5)
    // RMA y = x runs from (1, 1) to (5, 5): across the x of the pairs, through (5, 5).
    EXPECT_NEAR(rma.points[0].x, one.x, 0.01);
    EXPECT_NEAR(rma.points[0].y, two.y, 0.01);
    EXPECT_NEAR(rma.points[1].x, five.x, 0.01);
    EXPECT_NEAR(rma.points[1].y, five.y, 0.01);
    // OLS y = 0.8x + 0.6 starts at 1.4: four tenths of the way from y = 1 up to y = 2.
    EXPECT_NEAR(ols.points[0].x, one.x, 0.01);
    EXPECT_NEAR(ols.points[0].y, two.y + 0.4 * (one.y - two.y), 0.01);
    EXPECT_TRUE(Contains(drawn.texts, "RMA: y = 1 x + 0"));
    EXPECT_TRUE(Contains(drawn.texts, "OLS: y = 0.8 x + 0.6"));
    EXPECT_TRUE(Contains(drawn.texts, "x (column 1)"));
    EXPECT_TRUE(Contains(drawn.texts, "y (column 2)"));
}

TEST(RmaPicture, LabelsLogAxesAsLogs) {
    const regression::RmaInput input{3, 7, true, false};
    const regression::UsedPairs pairs{{10, 100, 1000}, {1, 3, 2}};
    const Drawn drawn =
        Paint(regression::RmaPicture(regression::ComputeRmaStatistics(pairs, input, {}), input));
    EXPECT_TRUE(Contains(drawn.texts, "log10 x (column 3)"));
    EXPECT_TRUE(Contains(drawn.texts, "y (column 7)"));
}

TEST(RmaPicture, LeavesOutLinesThatCannotBeComputed) {
    // All y equal: no RMA line; the OLS line is level.
    const regression::RmaInput input;
    const regression::UsedPairs pairs{{1, 2, 3}, {5, 5, 5}};
    const Drawn drawn =
        Paint(regression::RmaPicture(regression::ComputeRmaStatistics(pairs, input, {}), input));
    EXPECT_EQ(drawn.markers.size(), 3u);
    ASSERT_EQ(drawn.lines.size(), 2u);  // the OLS line and its legend sample
    EXPECT_TRUE(drawn.lines[0].stroke == picture::Stroke::Dashed);
    EXPECT_EQ(drawn.lines[0].points[0].y, drawn.lines[0].points[1].y);
}

}  // namespace
