#pragma once
// A table file: plain text of numbers only, one table row per line. It is read in two
// passes, all values, then whole lines (a blank line counts as a line), and cut into rows of
// (values ÷ lines, halves to even) values taken from the stream of values.

#include <cstddef>
#include <string>
#include <vector>

#include "numtext/item_reader.h"

namespace numtext {

struct TableFile {
    std::vector<float> values;  // every value in file order, held as single
    std::size_t lineCount = 0;  // L: whole lines, blank ones included
    // C: values per row, values ÷ lines rounded half to even; 0 for an empty file.
    std::size_t columns() const;
};

Result<TableFile> ReadTableFile(const std::string& path);
Result<TableFile> ReadTableText(std::string text, std::string name);

}  // namespace numtext
