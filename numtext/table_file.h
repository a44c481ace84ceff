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
    // L: whole lines, blank ones included, as line-by-line reading counts them: every line end
    // closes a line and text after the last line end is one more. "1 2\n3 4\n" has 2 lines,
    // "1 2\n3 4\n\n" has 3 and "1 2\n3 4" has 2.
    std::size_t lineCount = 0;
    // C: values per row, values ÷ lines rounded half to even; 0 for an empty file.
    std::size_t columns() const;
};

// Values are read as ItemReader reads singles until only blanks and line ends remain. Failures
// name the file, and for a bad item its line and text. Memory grows with the file.
Result<TableFile> ReadTableFile(const std::string& path);
Result<TableFile> ReadTableText(std::string text, std::string name);

}  // namespace numtext
