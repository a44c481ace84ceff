#pragma once
// A table file: plain text of numbers only, one table row per line. It is read in two
// passes, all values, then whole lines (a blank line counts as a line), and cut into rows of
// (values ÷ lines, halves to even) values taken from the stream of values.
//
// A file is read where it lies, without a copy, and a long one on every core: the text is cut
// into pieces at line ends, and each piece is counted and read on its own. The values and the
// line count are those of reading value after value from the start.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/header_lines.h"
#include "numtext/result.h"

namespace numtext {

struct TableFile {
    std::vector<float> values;  // every value in file order, held as single
    // L: whole lines, blank ones included, as line-by-line reading counts them: every line end
    // closes a line and text after the last line end is one more. "1 2\n3 4\n" has 2 lines,
    // "1 2\n3 4\n\n" has 3 and "1 2\n3 4" has 2.
    std::size_t lineCount = 0;
    // With TableReading::passOverHeaders: the lines passed over, which L leaves out.
    PassedOverLines passedOver;
    // C: values per row, values ÷ lines rounded half to even; 0 for an empty file.
    std::size_t columns() const;
};

// How a table is read. The defaults suit every caller; tests make the pieces small.
struct TableReading {
    // Told now and then how far the reading has come, from above 0 up to 1, always on the
    // calling thread (so a window may repaint from it).
    std::function<void(double fraction)> progress;
    // The text is cut into pieces of about this many bytes, each ending at a line end.
    std::size_t pieceBytes = std::size_t{1} << 20;
    // Threads that read pieces, the calling one included; 0 means one for each core.
    unsigned threads = 0;
    // Pass over header lines and '#' comment lines (BlankPassedOverLines): they hold no values
    // and L leaves them out, while messages keep the file's own line numbers. A text with such
    // lines is read from a copy.
    bool passOverHeaders = false;
};

// Values are read as ItemReader reads singles until only blanks and line ends remain. Failures
// name the file, and for a bad item its line and text, exactly as ItemReader words them.
// A UTF-8 byte-order mark at the start is skipped. Memory: the file's values, 4 bytes each.
Result<TableFile> ReadTableFile(const std::string& path, const TableReading& reading = {});
Result<TableFile> ReadTableText(std::string_view text, std::string name,
                                const TableReading& reading = {});

}  // namespace numtext
