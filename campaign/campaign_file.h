#pragma once
// The campaign file: one row per specimen, the header first, as labs keep it in a
// spreadsheet. CSV as RFC 4180 writes it, in UTF-8 with or without a byte-order mark, its
// cells separated by commas or by semicolons (the header tells which), its records by "\r\n",
// "\n" or a lone "\r". A cell in double quotes may hold separators, line ends and quotes
// written twice. The file is kept as read, so that writing back a table nobody edited gives
// the same bytes; an edited row is written anew in the file's own separator and line end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/result.h"

namespace campaign {

struct CampaignRow {
    std::size_t line = 0;  // the 1-based line on which the row starts
    std::vector<std::string> cells;
    std::string source;  // the row's bytes as read, with its line end; empty once edited
};

struct CampaignTable {
    bool byteOrderMark = false;
    char separator = ',';
    std::string lineEnd = "\r\n";  // of the header; new and edited rows end with it
    std::vector<std::string> header;
    std::string headerSource;  // as read; empty for a new table
    std::vector<CampaignRow> rows;

    // The index of the column whose header is `name` by ColumnKey, or -1.
    int Column(std::string_view name) const;
    // The cell of a row in that column; empty when the column or the cell is missing.
    const std::string& Cell(std::size_t row, std::string_view name) const;
    // Sets a cell, adding the column when the table lacks it; the row is written anew.
    void SetCell(std::size_t row, std::string_view name, const std::string& text);
    // Appends an empty row, written anew.
    std::size_t AddRow();
};

// How headers match: ASCII letters in lower case, blanks at either end dropped, and each run
// of blanks, hyphens and underscores inside read as one underscore: "Rock Type", "rock_type"
// and " ROCK-TYPE " all name `rock_type`.
std::string ColumnKey(std::string_view header);

// Reads the text of a campaign file that messages call `name`. Fails, naming the line, on a
// quoted cell that is never closed or that is followed by something other than a separator
// or a line end, and on a file without a header.
numtext::Result<CampaignTable> ReadCampaignText(std::string_view text, const std::string& name);
numtext::Result<CampaignTable> ReadCampaignFile(const std::string& path);

// The text of the file: the rows read and not edited as they were, the others written with
// the table's separator, quoted where a cell holds the separator, a quote or a line end.
std::string CampaignText(const CampaignTable& table);

// A new table with the header of every column a campaign names, comma-separated.
CampaignTable NewCampaignTable();

}  // namespace campaign
