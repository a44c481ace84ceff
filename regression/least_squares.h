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

// The solver's messages, exactly as the callers show them.
inline constexpr const char* kNotSolvedMessage =
    "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED";
inline constexpr const char* kNoErrorsMessage = "Can't calculate errors!";

// `a` holds the design matrix row by row (observation k, unknown j at a[k * ncol + j]);
// `b` the observed values, which the call uses as work space for the residuals. When the
// elements of `a` are single precision, the product of two of them is rounded to single
// before it is added.
//
// Statuses: NotSolved when nline < ncol (also when ncol is 0 or the spans are shorter than
// nline × ncol and nline; then the message says so), SolvedWithoutErrors when nline = ncol,
// Solved when nline > ncol, Singular when the elimination meets a pivot that is exactly zero
// or a result is not finite (also when the normal equations or the errors overflow); the
// message then names the unknown (x1 … xNCOL) concerned and x and e are empty.
template <class Element>
LeastSquaresResult SolveLeastSquares(std::size_t nline, std::size_t ncol,
                                     std::span<const Element> a, std::span<double> b);

struct EliminationResult {
    std::vector<double> x;      // x[0..n-1]; empty when a pivot was zero
    std::size_t zeroPivot = 0;  // the 1-based row whose pivot is exactly zero; 0 when none
};

// Solves the n × n system N x = R in place, without row exchanges: `normal` holds N row by
// row (row p, column q at normal[p * n + q]) and `rhs` holds R; both are changed. Stops at
// the first pivot that is exactly zero instead of dividing by it. n must be at least 1.
EliminationResult EliminateAndSolve(std::size_t n, std::span<double> normal, std::span<double> rhs);

// The Singular messages for the 1-based unknown `unknown`: a zero pivot or an estimate that is
// not finite, and normal equations or errors that overflow.
std::string SingularMessage(std::size_t unknown);
std::string OverflowMessage(std::size_t unknown);

}  // namespace regression
