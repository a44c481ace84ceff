#pragma once
// The finite-element result file: a table file (numtext/table_file.h) of one cell a line,
// every line holding the same number of values, at most 50. The values per line, C, is the
// value count divided by the line count, rounded half to even, and rows are cut from the
// stream of values in runs of C whatever the line ends were.
//
// The table holds what the file holds: no capacity is set aside beyond its values.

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
};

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
