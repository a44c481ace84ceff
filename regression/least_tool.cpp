#include "regression/least_tool.h"

#include "numtext/number_format.h"
#include "regression/least_file.h"

namespace regression {

const char* NotationPattern(Notation notation) {
    return notation == Notation::Fixed ? "####0.00000" : "0.000e+00";
}

LeastToolOutput RunLeastSquaresTool(const std::string& path, Notation notation,
                                    std::optional<double> reportLevel) {
    LeastToolOutput output;
    auto data = ReadLeastSquaresFile(path);
    if (!data) {
        output.fileProblem = true;
        output.message = data.error();
        return output;
    }
    // The solver turns B into the residuals; the report needs B as read.
    std::vector<double> workSpace = data->b;
    const LeastSquaresResult solution = SolveLeastSquares<double>(
        data->nline, data->ncol, std::span<const double>(data->a), std::span<double>(workSpace));
    output.status = solution.status;
    output.message = solution.message;
    if (solution.status != SolveStatus::Solved &&
        solution.status != SolveStatus::SolvedWithoutErrors) {
        return output;
    }
    // The six pairs always show j = 1 … 6; beyond NCOL the values are unset, shown as zero.
    const char* pattern = NotationPattern(notation);
    for (std::size_t j = 0; j < output.x.size(); ++j) {
        const bool solved = j < solution.x.size();
        output.x[j] = numtext::FormatNumber(solved ? solution.x[j] : 0.0, pattern);
        output.err[j] = numtext::FormatNumber(solved ? solution.e[j] : 0.0, pattern);
    }
    output.hasResults = true;
    if (reportLevel) output.statistics = ComputeLeastStatistics(*data, solution, *reportLevel);
    return output;
}

}  // namespace regression
