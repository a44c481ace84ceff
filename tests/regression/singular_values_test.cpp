// Singular values by one-sided Jacobi rotations, against values worked out by hand.

#include "regression/singular_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using regression::SingularValues;

struct Case {
    const char* name;
    std::size_t rows;
    std::size_t columns;
    std::vector<double> a;  // row by row
    std::vector<double> values;
    double tolerance;  // relative to each value
};

TEST(SingularValues, MatchValuesWorkedOutByHand) {
    const double golden = (1 + std::sqrt(5.0)) / 2;
    const double tiny = 1e-10;
    const Case cases[] = {
        // AᵀA = [25 20; 20 25] has eigenvalues 45 and 5.
        {"3 0 / 4 5", 2, 2, {3, 0, 4, 5}, {std::sqrt(45.0), std::sqrt(5.0)}, 1e-14},
        // AᵀA = [1 1; 1 2] has eigenvalues (3 ± √5) ÷ 2, the squares of φ and 1 ÷ φ.
        {"shear", 2, 2, {1, 1, 0, 1}, {golden, 1 / golden}, 1e-14},
        // A diagonal matrix: the magnitudes of its diagonal, largest first.
        {"diagonal", 3, 3, {2, 0, 0, 0, -7, 0, 0, 0, 0.5}, {7, 2, 0.5}, 1e-15},
        // Orthogonal columns of lengths 2 and 6.
        {"tall", 4, 2, {1, 3, 1, -3, 1, 3, 1, -3}, {6, 2}, 1e-15},
        // Läuchli: AᵀA = [1 + ε², 1; 1, 1 + ε²], eigenvalues 2 + ε² and ε². In doubles 1 + ε²
        // is 1 and AᵀA is singular; the rotation of the columns keeps ε.
        {"Läuchli", 3, 2, {1, 1, tiny, 0, 0, tiny}, {std::sqrt(2.0), tiny}, 1e-12},
        // Squares of 1e300 overflow; the matrix is scaled first.
        {"huge", 2, 2, {1e300, 0, 0, 2e300}, {2e300, 1e300}, 1e-15},
    };
    for (const Case& c : cases) {
        const std::vector<double> values = SingularValues(c.rows, c.columns, c.a);
        ASSERT_EQ(values.size(), c.values.size()) << c.name;
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i], c.values[i], c.tolerance * c.values[i]) << c.name << " " << i;
        }
    }
}

TEST(SingularValues, DependentColumnsGiveZero) {
    // The second column is twice the first: one singular value √(1 + 4 + 9)·√5 = √70, one 0.
    const std::vector<double> values = SingularValues(3, 2, std::vector<double>{1, 2, 2, 4, 3, 6});
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], std::sqrt(70.0), 1e-13);
    EXPECT_EQ(values[1], 0.0);
    EXPECT_EQ(SingularValues(2, 2, std::vector<double>{0, 0, 0, 0}), (std::vector<double>{0, 0}));
}

TEST(SingularValues, RefusesWhatIsNotAMatrix) {
    EXPECT_TRUE(SingularValues(2, 2, std::vector<double>{1, 2, 3}).empty());
    EXPECT_TRUE(SingularValues(1, 2, std::vector<double>{1, 2}).empty());
    EXPECT_TRUE(SingularValues(2, 0, std::vector<double>{}).empty());
    EXPECT_TRUE(SingularValues(2, 1, std::vector<double>{1, std::nan("")}).empty());
}

}  // namespace
