#pragma once
// Reduced-major-axis regression Y = a·X + b of two columns of a table file: the slope is the
// ratio of the two standard deviations, signed like the correlation, and the line passes
// through the two means. The values are read as singles; everything after is computed in
// double precision from sums of centred values, as the report computes it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numtext/centred_moments.h"
#include "numtext/result.h"
#include "numtext/table_file.h"

namespace regression {

// What the window holds: 10000 rows of 200 columns, counted by a 16-bit value count.
inline constexpr std::size_t kMaxTableRows = 10000;
inline constexpr std::size_t kMaxTableColumns = 200;
inline constexpr std::size_t kMaxTableValues = 32767;

// The loaded table, rows and columns numbered from 1.
struct PointTable {
    std::size_t rowCount = 0;     // lines of the loaded file
    std::size_t columnCount = 0;  // values per line: values ÷ lines, halves to even
    std::vector<float> cells;     // row r, column c at cells[(r - 1) * columnCount + (c - 1)]
    // What the load passed over: "table.txt: skipped 1 header line", or empty.
    std::string passedOverNote;

    float at(std::size_t row, std::size_t column) const {
        return cells[(row - 1) * columnCount + (column - 1)];
    }
};

// Cuts the stream of values into `lineCount` rows of columns() values. A row that reaches
// beyond the last value of a ragged file is filled with 0. Fails, naming the file, when the
// file holds no number, or more values, lines or values per line than the window holds.
numtext::Result<PointTable> CutTable(const numtext::TableFile& file, const std::string& name);

// Reads a table file in two passes (all values, then whole lines) and cuts it into rows.
// Header lines and '#' comment lines are passed over and are no rows.
numtext::Result<PointTable> LoadPointTable(const std::string& path);

struct RmaInput {
    std::int16_t xColumn = 1;
    std::int16_t yColumn = 2;
    bool logX = false;  // use log10 of x; only rows with x > 0
    bool logY = false;  // use log10 of y; only rows with y > 0
};

// The values of the rows that a calculation uses, in row order: x and y of every row, or with
// Log ticked only of the rows whose value is above 0. The values are as loaded, before any log.
struct UsedPairs {
    std::vector<float> x;
    std::vector<float> y;
};

// Fails with a message naming the column when a column lies outside 1 to the loaded count.
numtext::Result<UsedPairs> SelectPairs(const PointTable& table, const RmaInput& input);

struct RmaFit {
    double a = 0;  // slope, negative when the correlation is
    double b = 0;  // intercept
    double r = 0;  // Pearson's correlation coefficient, signed like the slope
    std::size_t used = 0;
};

// The values as plotted and fitted: log10 (in double) of a column whose Log is ticked.
std::vector<double> PlottedValues(const std::vector<float>& values, bool log);

// Pearson's r of the moments, held within -1 to 1 against rounding; none when a variable does
// not vary.
std::optional<double> Correlation(const numtext::CentredMoments& moments);

// Fails with a message naming the problem: a column outside 1 to the loaded column count,
// fewer than two usable rows, or all used X (or Y) equal.
numtext::Result<RmaFit> FitReducedMajorAxis(const PointTable& table, const RmaInput& input);

// The texts of the result fields: a and b with "0.000E+00", r with "#.###".
struct RmaTexts {
    std::string a;
    std::string b;
    std::string r;
};
RmaTexts FormatRmaFit(const RmaFit& fit);

}  // namespace regression
