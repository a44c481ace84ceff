#pragma once
// The summary of a series of tests: one row per test file, as CSV (RFC 4180, UTF-8), the
// header first. Each row holds the file, a message (why the file failed; empty for a file that
// reduced) and, for a file that reduced, its values as numbers in full precision.

#include <span>
#include <string>
#include <vector>

namespace labtest {

// The columns after "file" and "message", in order.
std::span<const char* const> UniaxialSummaryColumns();
std::span<const char* const> TriaxialSummaryColumns();

struct SummaryRow {
    std::string file;
    std::string message;
    std::vector<std::string> cells;  // one per column; none for a failed file
};

// The whole file: the header "file,message,..." and one line per row, each ended by "\r\n".
// Cells holding a comma, a quote or a line break are quoted, their quotes doubled; cells that a
// row lacks are left empty.
std::string SummaryCsv(std::span<const char* const> columns, std::span<const SummaryRow> rows);

// One line of such a file: the cells separated by commas, quoted as above, ended by "\r\n".
std::string CsvLine(std::span<const std::string> cells);

// The shortest text that reads back as the same number; empty for infinity and NaN.
std::string ShortestText(double value);
std::string ShortestText(float value);

}  // namespace labtest
