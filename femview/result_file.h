#pragma once
// The finite-element result file: plain text of numbers only, one cell a line, every line
// holding the same number of values. The values are read one after another by the
// free-format reading (commas, blanks and line ends separate them) and held as single; the
// lines are counted as whole lines, a blank line counting as one. The values per line, C, is
// the value count divided by the line count, rounded half to even, and rows are cut from the
// stream of values in runs of C whatever the line ends were.
//
// The table holds what the file holds: no capacity is set aside beyond its values.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numtext/result.h"

namespace femview {

// The most values a line of a result file may hold: the table has columns 1 to 50.
inline constexpr int kMaxColumns = 50;

// Storage that is not cleared before the reading fills it.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
    template <class U>
    void construct(U* place) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

struct ResultFile {
    // N values in file order; value n of the file is values[n - 1].
    std::vector<float, UninitialisedAllocator<float>> values;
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

// Told now and then how far the reading has come, from 0 to 1.
using Progress = std::function<void(double fraction)>;

// Whole lines of the text: every line end ("\r\n", "\n" or a lone "\r") ends one, and text
// after the last line end makes one more. A blank line counts. A byte-order mark at the start
// is not part of the text.
std::size_t CountLines(std::string_view text);

// The lines, and the items that are not empty: runs of characters other than blanks, tabs,
// commas and line ends. In a file that reads without error each is one value.
struct TextCounts {
    std::size_t items = 0;
    std::size_t lines = 0;
};
TextCounts CountItemsAndLines(std::string_view text);

// N ÷ L rounded to the nearest whole number, a half to the even neighbour.
std::int64_t ValuesPerLine(std::size_t valueCount, std::size_t lineCount);

// Reads a result file. Fails, naming the file, when it cannot be opened, holds no values,
// holds an item that is not a number (with its line), or has more than kMaxColumns values a
// line.
numtext::Result<ResultFile> ReadResultFile(const std::string& path, const Progress& progress = {});
// The same for text in memory; `name` is what messages call it.
numtext::Result<ResultFile> ReadResultText(std::string text, std::string name,
                                           const Progress& progress = {});

}  // namespace femview
