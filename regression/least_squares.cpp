/*
 * Solves unweighted linear least squares through the normal equations. SolveLeastSquares checks
 * the counts, builds AᵀA and AᵀB as double sums, rejects them when any entry has overflowed, and
 * keeps a copy because EliminateAndSolve overwrites its matrix. One elimination gives X. When
 * there are more observations than unknowns, the residuals then overwrite B, and one further
 * elimination per unknown, each on a fresh copy, gives that unknown's diagonal element of the
 * inverse for its error. Failures come back as a status with a message built by the helpers here.
 */
#include "regression/least_squares.h"

#include <cmath>
#include <type_traits>

namespace regression {

namespace {

// The product of two elements of A as the normal equations add it: two singles give a
// single product, rounded before it joins the double sum.
template <class Element>
double ElementProduct(Element left, Element right) {
    // For two singles such as 3 and 5, the product 15 is formed and rounded in float and then
    // widened; for any other type both factors are widened first.
    if constexpr (std::is_same_v<Element, float>) {
        return static_cast<double>(static_cast<float>(left * right));
    } else {
        return static_cast<double>(left) * static_cast<double>(right);
    }
}

LeastSquaresResult NotSolved(std::string message) {
    LeastSquaresResult result;
    result.status = SolveStatus::NotSolved;
    result.message = std::move(message);
    return result;
}

LeastSquaresResult Singular(std::size_t unknown) {
    LeastSquaresResult result;
    result.status = SolveStatus::Singular;
    result.message = SingularMessage(unknown);
    return result;
}

// Overflow still reports the Singular status; only its message differs.
LeastSquaresResult Overflow(std::size_t unknown) {
    LeastSquaresResult result;
    result.status = SolveStatus::Singular;
    result.message = OverflowMessage(unknown);
    return result;
}

// The 1-based index of the first value that is not finite; 0 when all are.
std::size_t FirstNotFinite(const std::vector<double>& values) {
    for (std::size_t j = 0; j < values.size(); ++j) {
        if (!std::isfinite(values[j])) return j + 1;
    }
    return 0;
}

}  // namespace

std::string SingularMessage(std::size_t unknown) {
    return "The normal equations are singular: unknown x" + std::to_string(unknown) +
           " cannot be determined.";
}

std::string OverflowMessage(std::size_t unknown) {
    return "The normal equations overflow: unknown x" + std::to_string(unknown) +
           " cannot be determined.";
}

EliminationResult EliminateAndSolve(std::size_t n, std::span<double> normal,
                                    std::span<double> rhs) {
    auto at = [&](std::size_t row, std::size_t column) -> double& {
        return normal[row * n + column];
    };
    EliminationResult result;
    for (std::size_t p = 0; p + 1 < n; ++p) {
        // Row p to the right of the pivot is divided by it, so back substitution needs only one
        // division, for the last row.
        const double pivot = at(p, p);
        if (pivot == 0.0) {
            result.zeroPivot = p + 1;
            return result;
        }
        for (std::size_t q = p + 1; q < n; ++q) at(p, q) = at(p, q) / pivot;
        rhs[p] = rhs[p] / pivot;
        for (std::size_t i = p + 1; i < n; ++i) {
            // Only columns right of p change; the entries below the pivot keep their old values,
            // which back substitution never reads.
            for (std::size_t q = p + 1; q < n; ++q) at(i, q) = at(i, q) - at(i, p) * at(p, q);
            rhs[i] = rhs[i] - at(i, p) * rhs[p];
        }
    }
    // The loop above stops before the last row, so the last pivot is tested here.
    if (at(n - 1, n - 1) == 0.0) {
        result.zeroPivot = n;
        return result;
    }
    std::vector<double> x(n, 0.0);
    // With N = (2 4; 1 3) and R = (6, 5), row 1 becomes 2 right of the pivot with R 3, and row 2
    // becomes 3 − 1·2 = 1 with R 5 − 1·3 = 2, so x2 = 2 and x1 = 3 − 2·2 = −1.
    x[n - 1] = rhs[n - 1] / at(n - 1, n - 1);
    for (std::size_t i = n - 1; i-- > 0;) {
        x[i] = rhs[i];
        for (std::size_t q = i + 1; q < n; ++q) x[i] = x[i] - at(i, q) * x[q];
    }
    result.x = std::move(x);
    return result;
}

template <class Element>
LeastSquaresResult SolveLeastSquares(std::size_t nline, std::size_t ncol,
                                     std::span<const Element> a, std::span<double> b) {
    if (nline < ncol) return NotSolved(kNotSolvedMessage);
    if (ncol == 0) return NotSolved("NCOL IS LESS THAN 1 SOLUTION WAS NOT OBTAINED");
    // ncol is known to be non-zero here, so the division is defined: an a.size() of 11 with ncol 2
    // allows 5 rows, short of an nline of 6.
    if (a.size() / ncol < nline || b.size() < nline) {
        return NotSolved("FEWER VALUES THAN NLINE AND NCOL ANNOUNCE SOLUTION WAS NOT OBTAINED");
    }
    auto element = [&](std::size_t k, std::size_t j) { return a[k * ncol + j]; };

    std::vector<double> e(ncol, 0.0);
    std::vector<double> rhs(ncol, 0.0);
    std::vector<double> normal(ncol * ncol, 0.0);

    // Normal equations; every sum runs over the observations in increasing order.
    for (std::size_t j = 0; j < ncol; ++j) {
        for (std::size_t k = 0; k < nline; ++k) {
            // normal[j][l] sums A(k,l)·A(k,j) and rhs[j] sums B(k)·A(k,j), which are AᵀA and AᵀB
            // accumulated one observation at a time.
            rhs[j] = rhs[j] + b[k] * static_cast<double>(element(k, j));
            for (std::size_t l = 0; l < ncol; ++l) {
                normal[j * ncol + l] =
                    normal[j * ncol + l] + ElementProduct(element(k, l), element(k, j));
            }
        }
    }
    // Values so large that their products overflow leave nothing to eliminate; an infinite
    // pivot would quietly turn every estimate into 0.
    for (std::size_t j = 0; j < ncol; ++j) {
        bool finite = std::isfinite(rhs[j]);
        for (std::size_t l = 0; l < ncol; ++l)
            finite = finite && std::isfinite(normal[j * ncol + l]);
        if (!finite) return Overflow(j + 1);
    }
    // EliminateAndSolve overwrites normal, and each error column below needs the original again.
    const std::vector<double> saved = normal;

    EliminationResult solution = EliminateAndSolve(ncol, normal, rhs);
    if (solution.zeroPivot != 0) return Singular(solution.zeroPivot);
    // Non-zero pivots can still give an infinite or NaN estimate; that is also reported as
    // Singular, naming its unknown.
    if (std::size_t bad = FirstNotFinite(solution.x); bad != 0) return Singular(bad);

    LeastSquaresResult result;
    result.x = std::move(solution.x);
    // A square system fits exactly with no degrees of freedom left, so the errors stay 0 and the
    // message says they cannot be calculated.
    if (nline == ncol) {
        result.status = SolveStatus::SolvedWithoutErrors;
        result.e = std::move(e);
        result.message = kNoErrorsMessage;
        return result;
    }

    // Residuals v(k) replace B(k).
    for (std::size_t k = 0; k < nline; ++k) {
        for (std::size_t j = 0; j < ncol; ++j)
            b[k] = b[k] - result.x[j] * static_cast<double>(element(k, j));
    }
    double squares = 0.0;
    for (std::size_t k = 0; k < nline; ++k) squares = squares + b[k] * b[k];
    // nline > ncol here, so the divisor is at least 1: five observations, two unknowns and Σv² = 3
    // give sigma0 = 1.
    const double sigma0 = std::sqrt(squares / static_cast<double>(nline - ncol));

    // E(j) from the j-th diagonal element of the inverse of the normal matrix.
    for (std::size_t j = 0; j < ncol; ++j) {
        std::vector<double> unit(ncol, 0.0);
        unit[j] = 1.0;
        normal = saved;
        // Solving N u = e_j gives column j of the inverse, and u[j] is its diagonal element; fabs
        // keeps the square root defined even if that element comes out negative.
        EliminationResult column = EliminateAndSolve(ncol, normal, unit);
        if (column.zeroPivot != 0) return Singular(column.zeroPivot);
        e[j] = std::sqrt(std::fabs(column.x[j])) * sigma0;
    }
    if (std::size_t bad = FirstNotFinite(e); bad != 0) return Overflow(bad);

    result.status = SolveStatus::Solved;
    result.e = std::move(e);
    return result;
}

// These two element types, double and float, are the only ones instantiated.
template LeastSquaresResult SolveLeastSquares<double>(std::size_t, std::size_t,
                                                      std::span<const double>, std::span<double>);
template LeastSquaresResult SolveLeastSquares<float>(std::size_t, std::size_t,
                                                     std::span<const float>, std::span<double>);

}  // namespace regression
