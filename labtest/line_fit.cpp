/*
 * Fits a straight line of stress against one strain series by least squares and turns every
 * failure into a message that names the records concerned. The two public overloads differ only in
 * the element type of the strain, single or double. The template Fit refuses strains that never
 * change, builds rows (x, 1), calls the solver, maps its status to a message and refuses a slope
 * of exactly zero.
 */
#include "labtest/line_fit.h"

#include <vector>

#include "regression/least_squares.h"

namespace labtest {

namespace {

// Records(12, 40), for example, gives "records 12 to 40".
std::string Records(std::size_t first, std::size_t last) {
    return "records " + std::to_string(first) + " to " + std::to_string(last);
}

template <class Element>
numtext::Result<double> Fit(std::span<const Element> abscissa, std::span<const double> stress,
                            std::size_t firstRecord, std::size_t lastRecord,
                            const std::string& what, const std::string& slopeUse) {
    const std::size_t count = abscissa.size();
    // Equal abscissae make the normal matrix singular; with single abscissae its squares are
    // rounded, so the pivot need not come out exactly zero and the solver would return a
    // slope of noise. Two or more equal abscissae are therefore refused here.
    bool allEqual = count >= 2;
    // A single record leaves allEqual false, so the solver's own status decides that case.
    for (std::size_t k = 1; k < count && allEqual; ++k) allEqual = abscissa[k] == abscissa[0];
    if (allEqual) {
        return numtext::Failure{"Can't fit the stress against the " + what + " over " +
                                Records(firstRecord, lastRecord) +
                                ": the strain does not change there."};
    }
    // Row-major, count rows by 2 columns: the strain, then the constant, so x[0] is the slope and
    // x[1] the intercept.
    std::vector<Element> design(2 * count);
    for (std::size_t k = 0; k < count; ++k) {
        design[2 * k] = abscissa[k];
        design[2 * k + 1] = Element(1.0);
    }
    // A copy, because the solver takes the observations as a mutable span.
    std::vector<double> observed(stress.begin(), stress.end());
    const regression::LeastSquaresResult fit = regression::SolveLeastSquares<Element>(
        count, 2, std::span<const Element>(design), std::span<double>(observed));
    switch (fit.status) {
        case regression::SolveStatus::Solved:
            break;
        // These two pass the solver's message unchanged, while a singular fit gets `what` and the
        // records in front of it.
        case regression::SolveStatus::NotSolved:
        case regression::SolveStatus::SolvedWithoutErrors:
            return numtext::Failure{fit.message};
        case regression::SolveStatus::Singular:
            return numtext::Failure{"Can't fit the stress against the " + what + " over " +
                                    Records(firstRecord, lastRecord) + ": " + fit.message};
    }
    const double slope = fit.x[0];
    // Only an exactly zero slope is refused, and a tiny one is returned.
    if (slope == 0.0) {
        return numtext::Failure{"The slope of the stress against the " + what + " over " +
                                Records(firstRecord, lastRecord) + " is zero: " + slopeUse + "."};
    }
    return slope;
}

}  // namespace

numtext::Result<double> FitSlope(std::span<const float> abscissa, std::span<const double> stress,
                                 std::size_t firstRecord, std::size_t lastRecord,
                                 const std::string& what, const std::string& slopeUse) {
    return Fit(abscissa, stress, firstRecord, lastRecord, what, slopeUse);
}

numtext::Result<double> FitSlope(std::span<const double> abscissa, std::span<const double> stress,
                                 std::size_t firstRecord, std::size_t lastRecord,
                                 const std::string& what, const std::string& slopeUse) {
    return Fit(abscissa, stress, firstRecord, lastRecord, what, slopeUse);
}

}  // namespace labtest
