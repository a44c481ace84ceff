#pragma once
// The straight-line fits of the test reductions: the observed stresses against one strain
// series, design rows (x, 1.0), solved by SolveLeastSquares; only the slope is used.

#include <cstddef>
#include <span>
#include <string>

#include "numtext/result.h"

namespace labtest {

// The slope of `stress` against `abscissa` (same length, one value per record of the range
// `firstRecord`..`lastRecord`, used only in messages). Single abscissae have their squares
// formed in single precision by the solver.
//
// Fails, with the message to show, unless the solver's status is Solved: fewer than three
// records give the solver's own messages ("NLINE IS LESS THAN NCOL SOLUTION WAS NOT
// OBTAINED", "Can't calculate errors!"); a singular fit (all abscissae equal) and a slope of
// exactly zero get a message naming `what` and the records. `slopeUse` says what a zero
// slope prevents, e.g. "Young's modulus can't be computed".
numtext::Result<double> FitSlope(std::span<const float> abscissa, std::span<const double> stress,
                                 std::size_t firstRecord, std::size_t lastRecord,
                                 const std::string& what, const std::string& slopeUse);
numtext::Result<double> FitSlope(std::span<const double> abscissa, std::span<const double> stress,
                                 std::size_t firstRecord, std::size_t lastRecord,
                                 const std::string& what, const std::string& slopeUse);

}  // namespace labtest
