#pragma once
// What a report of a least-squares fit adds to the estimates and their errors: the fit's
// residuals, R² and F, and for each unknown its t value, p value and confidence interval,
// with the condition number of the design matrix.
//
// The model is centred when some column of A is constant and not zero; R² then measures the
// fit against the mean of B, otherwise against zero.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "regression/least_file.h"
#include "regression/least_squares.h"
#include "regression/report_lines.h"

namespace regression {

struct UnknownStatistics {
    double estimate = 0;        // X(j)
    double error = 0;           // E(j)
    std::optional<double> t;    // X(j) ÷ E(j); none when E(j) is 0
    std::optional<double> p;    // two-sided, Student's t with dof degrees of freedom
    std::optional<double> low;  // X(j) ∓ t((1 + L) ÷ 2, dof) · E(j); none when dof is 0
    std::optional<double> high;
};

// Every optional is empty where the value would divide by zero or is not finite.
struct LeastStatistics {
    std::size_t n = 0;         // observations
    std::size_t unknowns = 0;  // m
    std::size_t dof = 0;       // n − m
    bool centred = false;
    std::optional<double> sse;  // Σ(B − A·X)²
    std::optional<double> s;    // √(SSE ÷ dof)
    std::optional<double> r2;   // 1 − SSE ÷ SST, SST about the mean when centred, else about 0
    std::optional<double> r2Adjusted;  // 1 − (1 − R²)·(n − c) ÷ dof
    std::optional<double> f;           // ((SST − SSE) ÷ (m − c)) ÷ (SSE ÷ dof)
    std::optional<double> fP;          // upper tail of F(m − c, dof)
    std::vector<UnknownStatistics> unknown;
    std::optional<double> conditionNumber;  // largest ÷ smallest singular value of A
    std::vector<double> fitted;             // A·X, one value an observation
    std::vector<double> residuals;          // B − A·X
};

// The statistics of `fit`, which must be Solved or SolvedWithoutErrors for `data` (the data
// as read, before the solver used B as work space), at confidence level `level`, 0 < L < 1.
LeastStatistics ComputeLeastStatistics(const LeastSquaresData& data, const LeastSquaresResult& fit,
                                       double level);

// n, unknowns, dof, sse, s, r2, r2-adjusted, r2-kind, f, f-p, x1-t … xm-t, x1-p … xm-p,
// x1-low, x1-high … xm-low, xm-high, condition-number.
ReportLines LeastReportLines(const LeastStatistics& statistics);

// A CSV file of the residuals: a header line "k,fitted,residual,standardised", then one line
// an observation, k from 1, with the shortest text that reads back as the same double. The
// standardised residual is residual ÷ s; its cell is empty when s is 0 or cannot be computed.
// Lines end in "\r\n".
std::string ResidualsCsv(const LeastStatistics& statistics);

}  // namespace regression
