#pragma once
// Unweighted linear least squares B = AX with standard errors: NLINE observations of NCOL
// unknowns. Normal equations, Gaussian elimination without row exchanges, errors from the
// diagonal of the inverse of the normal matrix. One routine serves the least-squares tool and
// the uniaxial and triaxial reductions.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace regression {

enum class SolveStatus {
    NotSolved,            // NLINE < NCOL: nothing computed
    SolvedWithoutErrors,  // NLINE = NCOL: the solution, errors all 0
    Solved,               // NLINE > NCOL: estimates and errors
    Singular,             // a zero pivot or a result that is not finite: no numbers
};

struct LeastSquaresResult {
    SolveStatus status = SolveStatus::NotSolved;
    std::vector<double> x;  // X(1..NCOL) as x[0..NCOL-1]; empty unless solved
    std::vector<double> e;  // E(1..NCOL) as e[0..NCOL-1]
    std::string message;    // the message for the caller; empty for Solved
};

// `a` holds the design matrix row by row (observation k, unknown j at a[k * ncol + j]);
// `b` the observed values, which the call uses as work space for the residuals. When the
// elements of `a` are single precision, the product of two of them is rounded to single
// before it is added.
template <class Element>
LeastSquaresResult SolveLeastSquares(std::size_t nline, std::size_t ncol,
                                     std::span<const Element> a, std::span<double> b);

}  // namespace regression
