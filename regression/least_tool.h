#pragma once
// "Go!" of the least-squares tool without its window: read the data file, solve, and give the
// texts of the message field and of the twelve result fields.

#include <array>
#include <optional>
#include <string>

#include "regression/least_report.h"
#include "regression/least_squares.h"

namespace regression {

enum class Notation { Exponential, Fixed };

// "####0.00000" for Fixed, "0.000e+00" for Exponential.
const char* NotationPattern(Notation notation);

struct LeastToolOutput {
    // False when the result fields keep their texts: a file problem, too few observations,
    // or singular normal equations.
    bool hasResults = false;
    bool fileProblem = false;  // the file could not be read; `message` says why
    SolveStatus status = SolveStatus::NotSolved;
    std::array<std::string, 6> x;    // x1 … x6: X(j), or zero for j > NCOL
    std::array<std::string, 6> err;  // Err1 … Err6: E(j), or zero for j > NCOL
    std::string message;             // the Message field: empty, or the solver's or file's message
    // The report of the fit, when one was asked for and the fit has results.
    std::optional<LeastStatistics> statistics;
};

// With a `reportLevel` (0 < L < 1), the output also holds the report at that confidence level.
LeastToolOutput RunLeastSquaresTool(const std::string& path, Notation notation,
                                    std::optional<double> reportLevel = std::nullopt);

}  // namespace regression
