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
#include "regression/pivoted_qr.h"
#include "regression/report_lines.h"
#include "regression/report_table.h"

namespace regression {

struct UnknownStatistics {
    bool determined = true;     // false for a column dependent on the columns before it
    double estimate = 0;        // X(j)
    double error = 0;           // E(j)
    std::optional<double> t;    // X(j) ÷ E(j); none when E(j) is 0 or the fit is exact
    std::optional<double> p;    // two-sided, Student's t with dof degrees of freedom
    std::optional<double> low;  // X(j) ∓ t((1 + L) ÷ 2, dof) · E(j); none when dof is 0
    std::optional<double> high;
};

// Every optional is empty where the value would divide by zero or is not finite.
struct LeastStatistics {
    std::size_t n = 0;         // observations
    std::size_t unknowns = 0;  // m
    std::size_t rank = 0;      // unknowns determined, m less the dependent columns
    std::size_t dof = 0;       // n − rank
    bool centred = false;
    // Σv² at rounding level, at most (n·ε·‖B‖)²: the residuals are noise, so t, p and F
    // would measure nothing.
    bool exact = false;
    std::optional<double> sse;  // Σ(B − A·X)²
    std::optional<double> s;    // √(SSE ÷ dof)
    std::optional<double> r2;   // 1 − SSE ÷ SST, SST about the mean when centred, else about 0
    std::optional<double> r2Adjusted;  // 1 − (1 − R²)·(n − c) ÷ dof
    std::optional<double> f;           // ((SST − SSE) ÷ (rank − c)) ÷ (SSE ÷ dof)
    std::optional<double> fP;          // upper tail of F(rank − c, dof)
    std::vector<UnknownStatistics> unknown;
    // Largest ÷ smallest singular value of A with its columns as given: not centred, not scaled.
    std::optional<double> conditionNumber;
    std::vector<double> fitted;     // A·X, one value an observation
    std::vector<double> residuals;  // B − A·X
    // e ÷ (s·√(1 − hᵢᵢ)), the internally studentised residuals; none where s or 1 − hᵢᵢ is 0.
    std::vector<std::optional<double>> studentised;
};

// The statistics of `fit`, which must be Solved or SolvedWithoutErrors for `data`, at
// confidence level `level`, 0 < L < 1. A dependent unknown has no t, p or interval.
LeastStatistics ComputeLeastStatistics(const LeastSquaresData& data, const QrFit& fit,
                                       double level);

// The condition number of A as given, or none when a column is dependent or a value not finite.
std::optional<double> ConditionNumber(const LeastSquaresData& data);

// n, unknowns, dof, sse, s, r2, r2-adjusted, r2-kind, f, f-p, x1-t … xm-t, x1-p … xm-p,
// x1-low, x1-high … xm-low, xm-high, condition-number, condition-kind ("columns as given").
ReportLines LeastReportLines(const LeastStatistics& statistics);

// The report as a reviewer reads it: a header row and one row an unknown (estimate, standard
// error, t, p, and the confidence interval at `level`, 0 < L < 1), a blank row, then the fit's
// rows of name, value and what the value means or its unit: n, dof, s, R² with its kind,
// adjusted R², F, its p and the condition number. A value that cannot be computed is "-".
ReportTable LeastReportTable(const LeastStatistics& statistics, double level);

// A CSV file of the residuals: a header line "k,fitted,residual,studentised", then one line
// an observation, k from 1, with the shortest text that reads back as the same double. The
// studentised cell is empty where there is none. Lines end in "\r\n".
std::string ResidualsCsv(const LeastStatistics& statistics);

}  // namespace regression
