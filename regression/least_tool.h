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
    // or values that overflow.
    bool hasResults = false;
    bool fileProblem = false;  // the file could not be read; `message` says why
    SolveStatus status = SolveStatus::NotSolved;
    std::array<std::string, 6> x;    // x1 … x6: X(j); "-" when undetermined, empty for j > NCOL
    std::array<std::string, 6> err;  // Err1 … Err6: E(j), alike
    // X(j) and E(j) in full precision where the fields show them.
    std::array<std::optional<double>, 6> xNumber;
    std::array<std::optional<double>, 6> errNumber;
    // The Message field: empty, or the solver's or file's message, with the dependent columns
    // and an ill condition added, each after "; ".
    std::string message;
    // The report of the fit, when one was asked for and the fit has results.
    std::optional<LeastStatistics> statistics;
};

// Above this condition number of A the message asks for centred or scaled columns.
inline constexpr double kIllConditioned = 1e8;

// The message parts for a column dependent on the columns before it (1-based) and for a
// condition number above kIllConditioned.
std::string DependentColumnMessage(std::size_t unknown);
std::string IllConditionedMessage(double conditionNumber);

// Solves by pivoted QR. With a `reportLevel` (0 < L < 1), the output also holds the report at that
// confidence level.
LeastToolOutput RunLeastSquaresTool(const std::string& path, Notation notation,
                                    std::optional<double> reportLevel = std::nullopt);

}  // namespace regression
