/*
 * Checks the least-squares solver and its elimination step against hand-worked fits. A row-major
 * coefficient matrix A of nline rows and ncol columns, together with a right-hand side b, goes
 * through Solve, which wraps both in spans. The typed suite runs each of its fits once with double
 * elements and once with float elements. A solved fit overwrites b with its residuals, while the
 * no-errors and not-solved statuses leave b as given. Singular and overflowing systems are
 * parameter cases that must name the failing unknown and return no numbers, and EliminateAndSolve
 * is tested on its own with normal equations whose rows are never exchanged.
 */
#include "regression/least_squares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using regression::EliminateAndSolve;
using regression::SolveLeastSquares;
using regression::SolveStatus;

// b is taken by non-const reference and passed as a writable span because the solver may replace
// its values with residuals; A is only read.
template <class Element>
regression::LeastSquaresResult Solve(std::size_t nline, std::size_t ncol,
                                     const std::vector<Element>& a, std::vector<double>& b) {
    return SolveLeastSquares<Element>(nline, ncol, std::span<const Element>(a),
                                      std::span<double>(b));
}

// The same fits must come out of both element kinds when the data are exact in single.
template <class Element>
class SolverForBothKinds : public ::testing::Test {};
using ElementKinds = ::testing::Types<double, float>;
TYPED_TEST_SUITE(SolverForBothKinds, ElementKinds);

TYPED_TEST(SolverForBothKinds, StraightLineGivesEstimatesAndErrors) {
    // Rows (1,1), (2,1), (3,1) give AᵀA = [[14, 6], [6, 3]] with determinant 6 and Aᵀb = (31, 13),
    // so x0 = (3·31 − 6·13)/6 = 2.5 and x1 = (14·13 − 6·31)/6 = −2/3.
    std::vector<TypeParam> a{1, 1, 2, 1, 3, 1};
    std::vector<double> b{2, 4, 7};
    auto result = Solve(3, 2, a, b);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_TRUE(result.message.empty());
    ASSERT_EQ(result.x.size(), 2u);
    EXPECT_NEAR(result.x[0], 2.5, 1e-12);
    EXPECT_NEAR(result.x[1], -2.0 / 3.0, 1e-12);
    // sigma0 = sqrt(1/6) = 0.408248; E = sigma0 * sqrt(diag(inverse)) = (0.288675, 0.623610)
    EXPECT_NEAR(result.e[0], 0.288675, 1e-6);
    EXPECT_NEAR(result.e[1], 0.623610, 1e-6);
    // B now holds the residuals.
    EXPECT_NEAR(b[0], 1.0 / 6.0, 1e-12);
    EXPECT_NEAR(b[1], -1.0 / 3.0, 1e-12);
    EXPECT_NEAR(b[2], 1.0 / 6.0, 1e-12);
}

TYPED_TEST(SolverForBothKinds, OneUnknownThroughTheOrigin) {
    // A single column: x = Σab/Σa² = 31/14. The residuals are −3/14, −6/14 and 5/14, whose squares
    // sum to 5/14; over 2 degrees of freedom σ0² = 5/28, and E = √(5/28 ÷ 14) = 0.112938.
    std::vector<TypeParam> a{1, 2, 3};
    std::vector<double> b{2, 4, 7};
    auto result = Solve(3, 1, a, b);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_NEAR(result.x[0], 31.0 / 14.0, 1e-12);
    EXPECT_NEAR(result.e[0], 0.112938, 1e-6);
}

TYPED_TEST(SolverForBothKinds, AsManyObservationsAsUnknownsGiveNoErrors) {
    // x + y = 3 and 2x + y = 5 give (2, 1) exactly; with nline equal to ncol no degrees of freedom
    // remain, so the errors are zeros and the status carries a message.
    std::vector<TypeParam> a{1, 1, 2, 1};
    std::vector<double> b{3, 5};
    auto result = Solve(2, 2, a, b);
    ASSERT_EQ(result.status, SolveStatus::SolvedWithoutErrors);
    EXPECT_EQ(result.message, "Can't calculate errors!");
    EXPECT_NEAR(result.x[0], 2.0, 1e-12);
    EXPECT_NEAR(result.x[1], 1.0, 1e-12);
    EXPECT_EQ(result.e, (std::vector<double>{0.0, 0.0}));
    // No residuals are formed in this case.
    EXPECT_EQ(b, (std::vector<double>{3, 5}));
}

TYPED_TEST(SolverForBothKinds, FewerObservationsThanUnknownsComputeNothing) {
    std::vector<TypeParam> a{1, 1};
    std::vector<double> b{3};
    // With one row for two unknowns the solver returns without filling x or e and without writing
    // into b.
    auto result = Solve(1, 2, a, b);
    EXPECT_EQ(result.status, SolveStatus::NotSolved);
    EXPECT_EQ(result.message, "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED");
    EXPECT_TRUE(result.x.empty());
    EXPECT_TRUE(result.e.empty());
    EXPECT_EQ(b[0], 3.0);
}

// Points exactly on a line give zero errors where the elimination is exact in floating point;
// the solver never rounds to force zeros.
TEST(SolveLeastSquares, PointsExactlyOnALineGiveZeroErrors) {
    std::vector<double> a{1, 1, 2, 1, 3, 1};
    std::vector<double> b{2, 4, 6};
    auto result = Solve(3, 2, a, b);
    ASSERT_EQ(result.status, SolveStatus::Solved);
    EXPECT_EQ(result.x[0], 2.0);
    EXPECT_EQ(result.x[1], 0.0);
    EXPECT_EQ(result.e[0], 0.0);
    EXPECT_EQ(result.e[1], 0.0);
}

TEST(SolveLeastSquares, SingleElementsRoundTheirProductsToSingle) {
    // a = 1 + 2^-12: a*a = 1 + 2^-11 + 2^-24 in double, 1 + 2^-11 in single.
    const float element = 1.0f + 0x1p-12f;
    std::vector<float> single{element};
    std::vector<double> doubled{static_cast<double>(element)};
    std::vector<double> b1{1.0};
    std::vector<double> b2{1.0};
    auto fromSingle = Solve(1, 1, single, b1);
    auto fromDouble = Solve(1, 1, doubled, b2);
    // With one row the fit is a·b / (a·a); the numerator a·1 is exact in both kinds, so only the
    // single-rounded product in the denominator separates the two results.
    EXPECT_EQ(fromSingle.x[0], static_cast<double>(element) / (1.0 + 0x1p-11));
    EXPECT_EQ(fromDouble.x[0], static_cast<double>(element) /
                                   (static_cast<double>(element) * static_cast<double>(element)));
    EXPECT_NE(fromSingle.x[0], fromDouble.x[0]);
}

struct SingularCase {
    const char* name;
    std::size_t nline;
    std::size_t ncol;
    std::vector<double> a;
    std::vector<double> b;
    std::size_t unknown;
    // unknown is the 1-based number the message must name; overflow chooses the overflow text over
    // the singular one.
    bool overflow = false;
};

class SingularNormalEquations : public ::testing::TestWithParam<SingularCase> {};

TEST_P(SingularNormalEquations, ReportTheUnknownAndNoNumbers) {
    const SingularCase& c = GetParam();
    std::vector<double> b = c.b;
    auto result = Solve(c.nline, c.ncol, c.a, b);
    EXPECT_EQ(result.status, SolveStatus::Singular);
    EXPECT_EQ(result.message, c.overflow ? regression::OverflowMessage(c.unknown)
                                         : regression::SingularMessage(c.unknown));
    // The unknown appears in the message as x followed by its number, e.g. x2 for the second.
    EXPECT_NE(result.message.find("x" + std::to_string(c.unknown)), std::string::npos);
    EXPECT_TRUE(result.x.empty());
    EXPECT_TRUE(result.e.empty());
}

// Its square, 1e400, lies beyond the largest double, so products built from it overflow.
const double kHuge = 1e200;

// Each instance is named after its name field. RepeatedColumn and SquareSystemWithZeroRow give AᵀA
// = [[14,14],[14,14]] and [[1,2],[2,4]], both singular at the second unknown. In
// ResidualsOverflow, x is 1e200/3 and the squared residuals pass the double range.
INSTANTIATE_TEST_SUITE_P(
    SolveLeastSquares, SingularNormalEquations,
    ::testing::Values(SingularCase{"FirstColumnAllZero", 3, 2, {0, 1, 0, 1, 0, 1}, {1, 2, 3}, 1},
                      SingularCase{"SecondColumnAllZero", 3, 2, {1, 0, 2, 0, 3, 0}, {1, 2, 3}, 2},
                      SingularCase{"OneUnknownAllZero", 2, 1, {0, 0}, {1, 2}, 1},
                      SingularCase{"RepeatedColumn", 3, 2, {1, 1, 2, 2, 3, 3}, {1, 2, 3}, 2},
                      SingularCase{"SquareSystemWithZeroRow", 2, 2, {1, 2, 0, 0}, {1, 2}, 2},
                      SingularCase{"ProductsOverflow", 2, 1, {kHuge, kHuge}, {1, 1}, 1, true},
                      SingularCase{
                          "ResidualsOverflow", 3, 1, {1, 1, 1}, {kHuge, -kHuge, kHuge}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EliminateAndSolve, SolvesWithoutRowExchanges) {
    // 2x + y + z = 5, x + 3y + 2z = 10, x + 0y + 0z = 1  ->  (1, 1, 2)
    std::vector<double> normal{2, 1, 1, 1, 3, 2, 1, 0, 0};
    // x = (1, 1, 2) satisfies the three rows: 2+1+2 = 5, 1+3+4 = 8, 1 = 1. Eliminating in order
    // gives pivots 2, 2.5 and −0.2, none of them zero, so zeroPivot stays 0.
    std::vector<double> rhs{5, 8, 1};
    auto result = EliminateAndSolve(3, normal, rhs);
    EXPECT_EQ(result.zeroPivot, 0u);
    ASSERT_EQ(result.x.size(), 3u);
    EXPECT_NEAR(result.x[0], 1.0, 1e-12);
    EXPECT_NEAR(result.x[1], 1.0, 1e-12);
    EXPECT_NEAR(result.x[2], 2.0, 1e-12);
}

TEST(EliminateAndSolve, OneUnknownIsOneDivision) {
    std::vector<double> normal{4};
    std::vector<double> rhs{2};
    EXPECT_EQ(EliminateAndSolve(1, normal, rhs).x, std::vector<double>{0.5});
}

TEST(EliminateAndSolve, StopsAtAZeroPivotThatAnExchangeWouldAvoid) {
    // Regular system, but the first pivot is zero and rows are never exchanged.
    std::vector<double> normal{0, 1, 1, 0};
    std::vector<double> rhs{1, 2};
    auto result = EliminateAndSolve(2, normal, rhs);
    // zeroPivot is the 1-based number of the first zero pivot met, here the very first one.
    EXPECT_EQ(result.zeroPivot, 1u);
    EXPECT_TRUE(result.x.empty());
}

}  // namespace
