#pragma once
// Records of a comma-separated file as RFC 4180 writes them: cells separated by commas, records
// by line ends ("\r\n", "\n" or a lone "\r"); a cell in double quotes may hold commas, line
// ends and quotes written twice. A UTF-8 byte-order mark at the start is skipped, and so are
// lines with nothing on them. A cell's leading apostrophe before =, +, -, @, a tab or a
// line break, which tamsu writes against spreadsheet formulas, is dropped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/result.h"

namespace envelope {

struct CsvRecord {
    std::size_t line = 0;  // the 1-based line on which the record starts
    std::vector<std::string> cells;
};

// Fails, naming `name` and the line, on a quoted cell that is never closed or that is
// followed by something other than a comma or a line end.
numtext::Result<std::vector<CsvRecord>> ReadCsvRecords(std::string_view text,
                                                       const std::string& name);

// The first record only, or nothing when the text has none or it is not well formed.
std::vector<std::string> FirstCsvRecord(std::string_view text);

}  // namespace envelope
