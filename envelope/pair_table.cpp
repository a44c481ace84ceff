/*
 * Reads the window's table cells and pasted text into stress pairs or rows of cells, and writes a
 * stress back as cell text. ReadTableRows parses each row with TextToDouble and checks its order,
 * gathering every fault before it fails. SplitPastedText picks a separator line by line and splits
 * with SplitAt or SplitAtBlanks.
 */
#include "envelope/pair_table.h"

#include <charconv>

#include "envelope/fault_list.h"
#include "numtext/field_reading.h"

namespace envelope {

namespace {

// Only spaces and tabs count as blank; an empty view is blank.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == text.npos; }

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    // An all-blank text gives an empty view rather than a substring.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Every separator ends a cell, so "1,,2" gives three cells with an empty middle one, and a
// trailing comma gives a trailing empty cell.
std::vector<std::string> SplitAt(std::string_view line, char separator) {
    std::vector<std::string> cells;
    for (;;) {
        const auto end = line.find(separator);
        cells.emplace_back(Trimmed(line.substr(0, end)));
        if (end == line.npos) return cells;
        line.remove_prefix(end + 1);
    }
}

// A run of blanks counts as one separator, so no cell is empty.
std::vector<std::string> SplitAtBlanks(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != line.npos) {
        const auto end = line.find_first_of(" \t", at);
        cells.emplace_back(line.substr(at, end == line.npos ? line.npos : end - at));
        at = end;
    }
    return cells;
}

}  // namespace

numtext::Result<std::vector<StressPair>> ReadTableRows(std::span<const TableRow> rows) {
    std::vector<StressPair> pairs;
    FaultList faults;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TableRow& row = rows[i];
        if (IsBlank(row.sigma3) && IsBlank(row.sigma1)) continue;
        // Rows are numbered by their place in the table, blank rows included, so the names match
        // what the user sees.
        const std::string name = "row " + std::to_string(i + 1);
        const auto sigma3 = numtext::TextToDouble(row.sigma3, name + ", σ3");
        const auto sigma1 = numtext::TextToDouble(row.sigma1, name + ", σ1");
        if (!sigma3) faults.Add(sigma3.error());
        if (!sigma1) faults.Add(sigma1.error());
        // A row with an unreadable cell gets no order check.
        if (!sigma3 || !sigma1) continue;
        const StressPair pair{*sigma3, *sigma1};
        if (const std::string fault = OrderFault(pair); !fault.empty()) {
            faults.Add(name + ": " + fault);
        }
        pairs.push_back(pair);
    }
    if (!faults.empty()) return faults.Failure();
    if (pairs.empty()) {
        return numtext::Failure{
            "The table holds no test: type σ3 and σ1, paste them or load a file."};
    }
    return pairs;
}

std::vector<std::vector<std::string>> SplitPastedText(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    while (!text.empty()) {
        // Lines end at \r or \n; a \r\n pair leaves an empty line between them, which is dropped
        // as blank.
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        if (IsBlank(line)) continue;
        // A tab anywhere in the line wins over commas, and commas win over blanks, so "1,5\t30"
        // splits at the tab only.
        if (line.find('\t') != line.npos) {
            rows.push_back(SplitAt(line, '\t'));
        } else if (line.find(',') != line.npos) {
            rows.push_back(SplitAt(line, ','));
        } else {
            rows.push_back(SplitAtBlanks(line));
        }
    }
    return rows;
}

PastedRows ReadPastedText(std::string text) {
    PastedRows pasted;
    // Called on the whole text before splitting, as ReadPlainTable does for a table file.
    pasted.passedOver = numtext::BlankPassedOverLines(text);
    pasted.rows = SplitPastedText(text);
    return pasted;
}

std::string CellText(double value) {
    // 32 chars hold the shortest round-trip form of any double; the longest, such as
    // -2.2250738585072014e-308, has 24.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

}  // namespace envelope
