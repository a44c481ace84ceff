#pragma once
// A report laid out as a table of text cells, shown in a fixed-width font with its columns
// aligned, and copied as tab-separated text that a spreadsheet takes cell by cell.

#include <string>
#include <vector>

namespace regression {

// Rows of cells; rows may differ in length, and an empty row is a blank line.
using ReportTable = std::vector<std::vector<std::string>>;

// The table with each column padded with blanks to its widest cell, two blanks between
// columns, no blanks at a line's end, and a line feed after every row. The rows between two
// empty rows are a block whose columns are aligned on their own. Widths count characters, not
// bytes, so "R²" is two wide.
std::string AlignedText(const ReportTable& table);

// The table as tab-separated text: cells joined by a tab, rows ended by a line feed.
std::string TabSeparatedText(const ReportTable& table);

}  // namespace regression
