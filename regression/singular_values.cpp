#include "regression/singular_values.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace regression {

namespace {

constexpr int kMostSweeps = 60;

double Dot(const std::vector<double>& left, const std::vector<double>& right) {
    double sum = 0;
    for (std::size_t k = 0; k < left.size(); ++k) sum += left[k] * right[k];
    return sum;
}

// Turns columns p and q until they are orthogonal; false when they already were.
bool Orthogonalise(std::vector<double>& p, std::vector<double>& q) {
    const double alpha = Dot(p, p);
    const double beta = Dot(q, q);
    const double gamma = Dot(p, q);
    if (gamma == 0 || std::fabs(gamma) <= 1e-15 * std::sqrt(alpha) * std::sqrt(beta)) return false;
    // The rotation that zeroes the off-diagonal element of the 2 × 2 Gram matrix, the smaller
    // of its two angles.
    const double zeta = (beta - alpha) / (2 * gamma);
    const double t = std::fabs(zeta) > 1e150
                         ? 1 / (2 * zeta)
                         : std::copysign(1.0, zeta) / (std::fabs(zeta) + std::hypot(1.0, zeta));
    const double c = 1 / std::hypot(1.0, t);
    const double s = c * t;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const double left = p[k];
        const double right = q[k];
        p[k] = c * left - s * right;
        q[k] = s * left + c * right;
    }
    return true;
}

}  // namespace

std::vector<double> SingularValues(std::size_t rows, std::size_t columns,
                                   std::span<const double> a) {
    if (columns == 0 || rows < columns || a.size() / columns < rows) return {};
    // Scaled by the largest magnitude, so that no square overflows or underflows; the
    // singular values scale back at the end.
    double largest = 0;
    for (std::size_t i = 0; i < rows * columns; ++i) {
        if (!std::isfinite(a[i])) return {};
        largest = std::max(largest, std::fabs(a[i]));
    }
    if (largest == 0) return std::vector<double>(columns, 0.0);

    std::vector<std::vector<double>> column(columns, std::vector<double>(rows));
    for (std::size_t k = 0; k < rows; ++k) {
        for (std::size_t j = 0; j < columns; ++j) column[j][k] = a[k * columns + j] / largest;
    }
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
        bool turned = false;
        for (std::size_t p = 0; p + 1 < columns; ++p) {
            for (std::size_t q = p + 1; q < columns; ++q) {
                turned = Orthogonalise(column[p], column[q]) || turned;
            }
        }
        if (!turned) break;
    }
    std::vector<double> values;
    for (const std::vector<double>& c : column) values.push_back(std::sqrt(Dot(c, c)) * largest);
    std::sort(values.begin(), values.end(), std::greater<>());
    return values;
}

}  // namespace regression
