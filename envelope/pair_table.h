#pragma once
// The tests of an envelope as the window's table holds them: one row a test, σ3 and σ1 in
// MPa as typed, pasted or loaded.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "envelope/envelope_fit.h"
#include "numtext/header_lines.h"
#include "numtext/result.h"

namespace envelope {

struct TableRow {
    std::string sigma3;
    std::string sigma1;
};

// The pairs of the rows, in order; rows whose cells are both blank are passed over. Fails
// naming every bad row (rows count from 1), one a line:
//   row 2, σ3 is empty
//   row 3, σ1: "abc" is not a number
//   row 4: σ1 = 5 is less than σ3 = 10
// and on a table without a single test.
numtext::Result<std::vector<StressPair>> ReadTableRows(std::span<const TableRow> rows);

// Text copied from a spreadsheet or a text file, as rows of cells: one row a line (blank lines
// left out), cells separated by tabs, or else by commas, or else by blanks; each cell trimmed.
std::vector<std::vector<std::string>> SplitPastedText(std::string_view text);

// Pasted text as rows, its header lines and '#' comment lines passed over as a table file's are.
struct PastedRows {
    std::vector<std::vector<std::string>> rows;
    numtext::PassedOverLines passedOver;
};
PastedRows ReadPastedText(std::string text);

// A stress as a table cell: the shortest text that reads back as the same double.
std::string CellText(double value);

}  // namespace envelope
