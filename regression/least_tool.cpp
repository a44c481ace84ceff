/*
 * Runs the least-squares tool without its window: it reads the data file, solves by pivoted QR and
 * fills a LeastToolOutput with the message and the texts of the result fields. A file that cannot
 * be read returns at once with fileProblem set. A solve that ends neither Solved nor
 * SolvedWithoutErrors returns with only its status and message, and the note on passed-over lines
 * has already been added to that message. Otherwise the message also gathers the dependent columns
 * and an ill-condition warning, the fields are formatted, and the statistics are computed when a
 * level is given.
 */
#include "regression/least_tool.h"

#include <algorithm>

#include "numtext/number_format.h"
#include "regression/least_file.h"

namespace regression {

const char* NotationPattern(Notation notation) {
    return notation == Notation::Fixed ? "####0.00000" : "0.000e+00";
}

std::string DependentColumnMessage(std::size_t unknown) {
    const std::string name = "x" + std::to_string(unknown);
    return "column " + name + " depends on the columns before it: unknown " + name +
           " cannot be determined";
}

std::string IllConditionedMessage(double conditionNumber) {
    return "ill-conditioned (condition number " + ReportNumber(conditionNumber) +
           "): centre or scale the columns";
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
    const QrFit fit = SolveByPivotedQr(data->nline, data->ncol, data->a, data->b);
    const LeastSquaresResult& solution = fit.solution;
    output.status = solution.status;
    output.message = solution.message;
    auto addToMessage = [&](const std::string& more) {
        if (more.empty()) return;
        // A part is joined by "; " only after earlier text, and the check above drops empty parts,
        // so no message begins with or doubles the separator.
        output.message += (output.message.empty() ? "" : "; ") + more;
    };
    addToMessage(numtext::PassedOverNote(data->passedOver));
    if (solution.status != SolveStatus::Solved &&
        solution.status != SolveStatus::SolvedWithoutErrors) {
        return output;
    }
    // fit.dependent is 0-based and the message counts from 1, so index 2 gives "x3".
    for (const std::size_t column : fit.dependent) addToMessage(DependentColumnMessage(column + 1));
    const std::optional<double> conditionNumber = ConditionNumber(*data);
    // The ill-condition warning is added only when no column was dependent.
    if (fit.dependent.empty() && conditionNumber && *conditionNumber > kIllConditioned) {
        addToMessage(IllConditionedMessage(*conditionNumber));
    }
    // Fields beyond NCOL stay empty; a dependent unknown shows "-".
    const char* pattern = NotationPattern(notation);
    // solution.x has NCOL entries and the output has six fields, so with NCOL = 3 the last three
    // fields stay empty and their numbers stay unset.
    for (std::size_t j = 0; j < solution.x.size() && j < output.x.size(); ++j) {
        const bool dependent =
            std::find(fit.dependent.begin(), fit.dependent.end(), j) != fit.dependent.end();
        if (dependent) {
            // A dependent unknown gets "-" in both fields, and its xNumber and errNumber stay
            // unset.
            output.x[j] = output.err[j] = "-";
            continue;
        }
        output.x[j] = numtext::FormatNumber(solution.x[j], pattern);
        output.err[j] = numtext::FormatNumber(solution.e[j], pattern);
        output.xNumber[j] = solution.x[j];
        output.errNumber[j] = solution.e[j];
    }
    output.hasResults = true;
    if (reportLevel) output.statistics = ComputeLeastStatistics(*data, fit, *reportLevel);
    return output;
}

}  // namespace regression
