// Fuzz target: a data file of the least-squares tool, through "Go!" as the window and
// tamsu-cli least run it: the file is written to disk, read, solved, and the twelve result
// fields and the message are formatted in both notations.
//
// Checked beyond the sanitizers: a file problem always has a message; results exist exactly
// for the solved statuses and are finite; the fields of the NCOL unknowns show a number or "-",
// never an empty text, "inf" or "nan", and the fields beyond NCOL stay empty; the reader and
// the tool agree on whether the file can be read.

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "regression/least_file.h"
#include "regression/least_squares.h"
#include "regression/least_tool.h"

namespace {

void CheckOutput(const regression::LeastToolOutput& output, bool readable, std::size_t ncol) {
    fuzz::Check(output.fileProblem == !readable, "the tool and the reader disagree");
    if (output.fileProblem) {
        fuzz::Check(!output.message.empty(), "a file problem without a message");
        fuzz::Check(!output.hasResults, "results for a file that cannot be read");
        return;
    }
    const bool solved = output.status == regression::SolveStatus::Solved ||
                        output.status == regression::SolveStatus::SolvedWithoutErrors;
    fuzz::Check(output.hasResults == solved, "results do not follow the status");
    if (!solved) {
        fuzz::Check(!output.message.empty(), "no solution and no message");
        return;
    }
    for (std::size_t j = 0; j < output.x.size(); ++j) {
        if (j >= ncol) {
            fuzz::Check(output.x[j].empty() && output.err[j].empty(), "a field beyond NCOL");
        } else if (output.x[j] != "-" || output.err[j] != "-") {
            fuzz::CheckShownNumber(output.x[j], "x field");
            fuzz::CheckShownNumber(output.err[j], "Err field");
        }
    }
    fuzz::CheckShownText(output.message, "Message field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& scratch = fuzz::ScratchFolder::instance();
    const std::string path = scratch.Write("least.txt", data, size);

    const auto read = regression::ReadLeastSquaresFile(path);
    if (read) {
        fuzz::Check(read->ncol >= 1 && read->ncol <= regression::kMaxUnknowns, "NCOL out of range");
        fuzz::Check(read->nline >= 1 && read->nline <= regression::kMaxObservations,
                    "NLINE out of range");
        fuzz::Check(read->a.size() == read->nline * read->ncol && read->b.size() == read->nline,
                    "the rows were not read whole");
        // The solver straight from the data, as the reductions call it.
        std::vector<double> b = read->b;
        const auto solution = regression::SolveLeastSquares<double>(
            read->nline, read->ncol, std::span<const double>(read->a), std::span<double>(b));
        if (solution.status == regression::SolveStatus::Solved ||
            solution.status == regression::SolveStatus::SolvedWithoutErrors) {
            fuzz::Check(solution.x.size() == read->ncol && solution.e.size() == read->ncol,
                        "a solution of the wrong size");
            for (const double x : solution.x) fuzz::CheckFinite(x, "an estimate is not finite");
            for (const double e : solution.e) {
                fuzz::CheckFinite(e, "an error is not finite");
                fuzz::Check(e >= 0, "a negative error");
            }
        } else {
            fuzz::Check(solution.x.empty() && !solution.message.empty(),
                        "no solution, yet estimates or no message");
        }
    } else {
        fuzz::Check(!read.error().empty(), "a read failure without a message");
    }

    for (const auto notation : {regression::Notation::Exponential, regression::Notation::Fixed}) {
        CheckOutput(regression::RunLeastSquaresTool(path, notation), read.ok(),
                    read ? read->ncol : 0);
    }
    return 0;
}
