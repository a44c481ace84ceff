/*
 * Lays out a ReportTable two ways. AlignedText splits the rows at each empty row and has
 * AlignedBlock pad each block's columns separately, counting characters rather than bytes.
 * TabSeparatedText ignores blocks and widths and simply joins the cells with tabs.
 */
#include "regression/report_table.h"

#include <algorithm>

#include "numtext/print_line.h"

namespace regression {

namespace {

// The rows from `first` to `last`, each column padded to its widest cell.
std::string AlignedBlock(ReportTable::const_iterator first, ReportTable::const_iterator last) {
    std::vector<int> widths;
    for (auto row = first; row != last; ++row) {
        // widths grows to the longest row of the block, and each column keeps the widest cell any
        // row has there.
        if (widths.size() < row->size()) widths.resize(row->size(), 0);
        for (std::size_t c = 0; c < row->size(); ++c) {
            widths[c] = std::max(widths[c], numtext::CharacterCount((*row)[c]));
        }
    }
    std::string text;
    for (auto each = first; each != last; ++each) {
        const auto& row = *each;
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line.append(2, ' ');
            line += row[c];
            // The last cell of a row is never padded. A column 5 wide holding "R²" gets 3 blanks,
            // because "R²" counts as 2 characters.
            if (c + 1 < row.size()) line.append(widths[c] - numtext::CharacterCount(row[c]), ' ');
        }
        // A line that is all blanks gives npos, and npos + 1 is 0, so the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}

}  // namespace

std::string AlignedText(const ReportTable& table) {
    std::string text;
    for (auto block = table.begin(); block != table.end();) {
        // An empty row ends a block and is written as one line feed. Two empty rows in a row make
        // an empty block and therefore two blank lines.
        const auto end =
            std::find_if(block, table.end(), [](const auto& row) { return row.empty(); });
        text += AlignedBlock(block, end);
        if (end == table.end()) break;
        text += '\n';
        block = end + 1;
    }
    return text;
}

std::string TabSeparatedText(const ReportTable& table) {
    std::string text;
    for (const auto& row : table) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += row[c];
        }
        text += '\n';
    }
    return text;
}

}  // namespace regression
