#pragma once
// The summary of a series of tests: one row per test file, as CSV (numtext/csv_text.h), the
// header first. Each row holds the file, a message (why the file failed; empty for a file that
// reduced) and, for a file that reduced, its values as numbers in full precision.

#include <span>
#include <string>
#include <vector>

#include "numtext/csv_text.h"

namespace labtest {

// The columns after "file" and "message", in order.
std::span<const char* const> UniaxialSummaryColumns();
std::span<const char* const> TriaxialSummaryColumns();

struct SummaryRow {
    std::string file;
    std::string message;
    std::vector<std::string> cells;  // one per column; none for a failed file
};

// The whole file: the header "file,message,..." and one line per row, each ended by "\r\n";
// cells that a row lacks are left empty. replacedBytes() tells whether a file name or message
// was not UTF-8.
numtext::CsvText SummaryCsv(std::span<const char* const> columns, std::span<const SummaryRow> rows);

// The shortest text that reads back as the same number; empty for infinity and NaN.
std::string ShortestText(double value);
std::string ShortestText(float value);

}  // namespace labtest
