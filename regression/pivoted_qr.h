#pragma once
// Least squares B = AX by Householder QR with limited column pivoting: the columns are taken in
// the order given, and a column whose part left after the columns before it is below a
// relative tolerance of its own length is moved to the end and left undetermined. The
// normal equations square the condition number of A; the triangle R of A = QR keeps it, so
// the estimates stay accurate for columns far from orthogonal (polynomials in raw units).

#include <cstddef>
#include <span>
#include <vector>

#include "regression/least_squares.h"

namespace regression {

// A column is dependent on the columns before it when what remains of its length after
// them is at most this share of its length as given.
inline constexpr double kRankTolerance = 1e-7;

struct QrFit {
    LeastSquaresResult solution;         // x and e of the dependent columns hold 0
    std::vector<std::size_t> dependent;  // 0-based dependent columns, in increasing order
    std::size_t rank = 0;                // columns determined
    std::vector<double> leverage;  // hᵢᵢ, the diagonal of the hat matrix, one an observation
};

// `a` holds A row by row (observation k, unknown j at a[k * ncol + j]), `b` the observed values.
// Statuses as SolveLeastSquares gives them: NotSolved when nline < ncol or the spans are short,
// SolvedWithoutErrors when nline = ncol (errors 0), Solved otherwise; Singular with the
// overflow message when a result is not finite. A dependent column leaves the others solved.
// The errors are σ0 times the row lengths of R⁻¹, σ0² = Σv² ÷ (nline − rank).
QrFit SolveByPivotedQr(std::size_t nline, std::size_t ncol, std::span<const double> a,
                       std::span<const double> b);

}  // namespace regression
