#pragma once
// The finite-element result file: a table file (numtext/table_file.h) of one cell a line,
// every line holding the same number of values, at most 50. The values per line, C, is the
// value count divided by the line count, rounded half to even, and rows are cut from the
// stream of values in runs of C whatever the line ends were.
//
// The table holds what the file holds: no capacity is set aside beyond its values.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/result.h"

namespace femview {

// The most values a line of a result file may hold: the table has columns 1 to 50.
inline constexpr int kMaxColumns = 50;

struct ResultFile {
    // N values in file order; value n of the file is values[n - 1].
    std::vector<float> values;
    std::size_t lineCount = 0;  // L
    int columns = 0;            // C, 0 to kMaxColumns

    std::size_t rowCount() const { return lineCount; }
    // Cell (row, column) of the table, rows 1 to L: value (row − 1) × C + column of the
    // stream, or 0 for column 0, a column beyond C, or a position beyond the values read.
    float At(std::size_t row, int column) const {
        if (column < 1 || column > columns) return 0.0f;
        const std::size_t position =
            (row - 1) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column) - 1;
        return position < values.size() ? values[position] : 0.0f;
    }
    // The rows whose columns 1 to C all lie among the values read, and the first value of
    // such a row: for them the quick way to a cell needs no check beyond the column's.
    std::size_t completeRows() const {
        return columns == 0 ? 0 : std::min(lineCount, values.size() / columns);
    }
    const float* Row(std::size_t row) const { return values.data() + (row - 1) * columns; }
};

// Calls visit(x, y, third) for the rows `first` to `last` in order, with the values of three
// columns as At() gives them (0 for a column of 0 or beyond C), the quick way where the row is
// complete.
template <class Visit>
void ForRows(const ResultFile& table, std::size_t first, std::size_t last, int xColumn, int yColumn,
             int thirdColumn, const Visit& visit) {
    const auto inTable = [&table](int column) { return column >= 1 && column <= table.columns; };
    const bool x = inTable(xColumn), y = inTable(yColumn), third = inTable(thirdColumn);
    const std::size_t complete = std::min(last, table.completeRows());
    std::size_t r = first;
    for (; r <= complete; ++r) {
        const float* row = table.Row(r);
        visit(x ? row[xColumn - 1] : 0.0f, y ? row[yColumn - 1] : 0.0f,
              third ? row[thirdColumn - 1] : 0.0f);
    }
    for (; r <= last; ++r) {
        visit(table.At(r, xColumn), table.At(r, yColumn), table.At(r, thirdColumn));
    }
}

// Told now and then, on the calling thread, how far the reading has come, from 0 to 1.
using Progress = std::function<void(double fraction)>;

// Reads a result file. Fails, naming the file, when it cannot be opened, holds no values,
// holds an item that is not a number (with its line), or has more than kMaxColumns values a
// line.
numtext::Result<ResultFile> ReadResultFile(const std::string& path, const Progress& progress = {});
// The same for text in memory; `name` is what messages call it.
numtext::Result<ResultFile> ReadResultText(std::string_view text, std::string name,
                                           const Progress& progress = {});

}  // namespace femview
