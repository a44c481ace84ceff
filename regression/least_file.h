#pragma once
// The data file of the least-squares tool: NLINE and NCOL, then NLINE rows of NCOL values
// A(k, 1) … A(k, NCOL) and one observed value B(k), all read free-format as doubles. Values
// after the last row are not read. Header lines before NLINE and '#' comment lines anywhere are
// passed over.

#include <cstddef>
#include <string>
#include <vector>

#include "numtext/header_lines.h"
#include "numtext/result.h"

namespace regression {

// The tool's capacity: up to 6 unknowns and 10000 observations.
inline constexpr std::size_t kMaxUnknowns = 6;
inline constexpr std::size_t kMaxObservations = 10000;

struct LeastSquaresData {
    std::size_t nline = 0;
    std::size_t ncol = 0;
    std::vector<double> a;  // row by row: observation k, unknown j at a[k * ncol + j]
    std::vector<double> b;  // B(1..NLINE) as b[0..NLINE-1]
    numtext::PassedOverLines passedOver;
};

// Fails, naming the file, when it cannot be opened, when it ends before the announced values,
// when an item is not a number (with its line and its place in the row), or when NCOL is not
// a whole number from 1 to 6 or NLINE not a whole number from 1 to 10000.
numtext::Result<LeastSquaresData> ReadLeastSquaresFile(const std::string& path);
// The same for text in memory; `name` is what messages call it.
numtext::Result<LeastSquaresData> ReadLeastSquaresData(std::string text, std::string name);

}  // namespace regression
