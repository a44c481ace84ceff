/*
 * Reads a campaign's delimited text into a CampaignTable and writes it back so that unchanged rows
 * come out exactly as read. ReadCampaignText detects a byte order mark and the separator, then
 * reads one record at a time with ReadRecord, keeping each row's source text together with the
 * blank lines after it. Lookups go through ColumnKey, so headers that differ in case, spaces,
 * hyphens or underscores name the same column. SetCell and AddRow leave the rows they change
 * without source, and CampaignText writes only those anew with the table's separator and line end.
 */
#include "campaign/campaign_file.h"

#include "numtext/csv_text.h"
#include "numtext/mapped_file.h"

namespace campaign {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The length of the line end at `at` ("\r\n", "\n" or "\r"), 0 when there is none.
std::size_t LineEndLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || !IsLineEnd(text[at])) return 0;
    // A "\r\n" pair is one line end of length 2, so such files are not counted as two lines per
    // row.
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// The separator of the file: the one of ',' and ';' that the header holds more often outside
// quotes; a comma when it holds neither.
char SeparatorOf(std::string_view text) {
    // Only the header line is scanned, and text inside quotes, line ends included, is skipped:
    // a;b;"c,d" has two semicolons and no counted comma, giving ';'. A tie, including none of
    // either, gives ','.
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (IsLineEnd(c)) break;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > commas ? ';' : ',';
}

// begin and end bound the record's exact text, including line ends inside quoted cells, so the
// caller can keep it as the row's source.
struct Record {
    std::size_t line = 0;
    std::vector<std::string> cells;
    std::size_t begin = 0;
    std::size_t end = 0;  // past its line end
    std::string lineEnd;  // empty for a last record without one
};

// Reads one record from `at`. Lines are counted on in `line`.
numtext::Result<Record> ReadRecord(std::string_view text, std::size_t& at, std::size_t& line,
                                   char separator, const std::string& name) {
    Record record;
    record.line = line;
    record.begin = at;
    std::string cell;
    while (true) {
        // A cell is quoted only when its first character is a quote; a quote later in an unquoted
        // cell is kept as text.
        if (at < text.size() && text[at] == '"') {
            const std::size_t quoteLine = line;
            ++at;
            while (true) {
                if (at >= text.size()) {
                    return numtext::Failure{name + ", line " + std::to_string(quoteLine) +
                                            ": a quoted cell is never closed"};
                }
                if (text[at] == '"') {
                    // A doubled quote inside quotes stands for one quote, so "a""b" reads as a"b.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        cell += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                // Line ends inside quotes stay in the cell as written and still advance the line
                // count, so later errors name the right line.
                if (const std::size_t end = LineEndLength(text, at); end > 0) {
                    cell.append(text.substr(at, end));
                    at += end;
                    ++line;
                    continue;
                }
                cell += text[at++];
            }
            // After the closing quote only a separator, a line end or the end of text may follow;
            // even a space fails the read.
            if (at < text.size() && text[at] != separator && !IsLineEnd(text[at])) {
                return numtext::Failure{name + ", line " + std::to_string(line) +
                                        ": a quoted cell is followed by \"" +
                                        std::string(1, text[at]) + "\", not by \"" +
                                        std::string(1, separator) + "\" or a line end"};
            }
        } else {
            while (at < text.size() && text[at] != separator && !IsLineEnd(text[at])) {
                cell += text[at++];
            }
        }
        // A cell that a spreadsheet would run as a formula is kept with an apostrophe before
        // it; the apostrophe is not part of the text.
        record.cells.emplace_back(numtext::CsvCellText(cell));
        cell.clear();
        if (at < text.size() && text[at] == separator) {
            ++at;
            continue;
        }
        // No separator follows, so the record ends; its line end is kept as written, and a last
        // record without one gets an empty one.
        const std::size_t end = LineEndLength(text, at);
        record.lineEnd = std::string(text.substr(at, end));
        at += end;
        if (end > 0) ++line;
        record.end = at;
        return record;
    }
}

// Only spaces and tabs make a record blank; an empty line reads as one empty cell and so counts as
// blank.
bool IsBlank(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        if (cell.find_first_not_of(" \t") != std::string::npos) return false;
    }
    return true;
}

void AppendCell(std::string& line, const std::string& text, char separator) {
    bool replacedBytes = false;
    const std::string cell = numtext::CsvCell(text, replacedBytes);
    // A cell is quoted only when it holds the separator, a quote or a line end, and its quotes are
    // then doubled, the reverse of ReadRecord.
    if (cell.find_first_of(std::string(1, separator) + "\"\r\n") == std::string::npos) {
        line += cell;
        return;
    }
    line += '"';
    for (char c : cell) {
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

std::string LineOf(const std::vector<std::string>& cells, char separator,
                   const std::string& lineEnd) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) line += separator;
        AppendCell(line, cells[c], separator);
    }
    return line + lineEnd;
}

}  // namespace

// Lowercases ASCII letters and turns each run of spaces, tabs, hyphens and underscores into one
// underscore, dropping runs at either end: " Rock-Type " and "rock_type" both give "rock_type".
std::string ColumnKey(std::string_view header) {
    std::string key;
    bool gap = false;
    for (char c : header) {
        if (c == ' ' || c == '\t' || c == '-' || c == '_') {
            gap = true;
            continue;
        }
        if (gap && !key.empty()) key += '_';
        gap = false;
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

// Returns the first header whose key matches, or -1; headers with equal keys resolve to the first
// of them.
int CampaignTable::Column(std::string_view name) const {
    const std::string key = ColumnKey(name);
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (ColumnKey(header[c]) == key) return static_cast<int>(c);
    }
    return -1;
}

const std::string& CampaignTable::Cell(std::size_t row, std::string_view name) const {
    // The shared empty string answers an unknown column, a row past the end or a row shorter than
    // the header.
    static const std::string none;
    const int column = Column(name);
    if (column < 0 || row >= rows.size()) return none;
    const auto& cells = rows[row].cells;
    return static_cast<std::size_t>(column) < cells.size() ? cells[column] : none;
}

void CampaignTable::SetCell(std::size_t row, std::string_view name, const std::string& text) {
    int column = Column(name);
    // A missing column is appended to the header, and every source is cleared so the whole file is
    // written anew, each line gaining a cell.
    if (column < 0) {
        header.emplace_back(name);
        headerSource.clear();
        // Every row is written anew with a cell in the new column, as RFC 4180 wants.
        for (CampaignRow& each : rows) {
            each.source.clear();
            if (each.cells.size() < header.size()) each.cells.resize(header.size());
        }
        column = static_cast<int>(header.size()) - 1;
    }
    // at() throws std::out_of_range for a row past the end.
    CampaignRow& target = rows.at(row);
    if (target.cells.size() <= static_cast<std::size_t>(column)) target.cells.resize(column + 1);
    target.cells[column] = text;
    // With no source, CampaignText writes this row from its cells instead of the text it was read
    // from.
    target.source.clear();
}

std::size_t CampaignTable::AddRow() {
    rows.push_back({0, std::vector<std::string>(header.size()), {}});
    return rows.size() - 1;
}

numtext::Result<CampaignTable> ReadCampaignText(std::string_view text, const std::string& name) {
    CampaignTable table;
    std::size_t at = 0;
    if (text.starts_with(kByteOrderMark)) {
        table.byteOrderMark = true;
        at = kByteOrderMark.size();
    }
    table.separator = SeparatorOf(text.substr(at));
    std::size_t line = 1;
    bool headerRead = false;
    std::string* lastSource = nullptr;  // blank lines stay with the record before them
    while (at < text.size()) {
        auto record = ReadRecord(text, at, line, table.separator, name);
        if (!record) return numtext::Failure{record.error()};
        const std::string_view source = text.substr(record->begin, record->end - record->begin);
        // Blank records are not rows: their text joins the previous record's source so a rewrite
        // keeps them, and blank lines before the header are dropped.
        if (IsBlank(record->cells)) {
            if (lastSource) lastSource->append(source);
            continue;
        }
        if (!headerRead) {
            headerRead = true;
            table.header = std::move(record->cells);
            table.headerSource = std::string(source);
            // The header's line end is the one new lines are written with; a header without one
            // keeps the table's default.
            if (!record->lineEnd.empty()) table.lineEnd = record->lineEnd;
            lastSource = &table.headerSource;
            continue;
        }
        table.rows.push_back({record->line, std::move(record->cells), std::string(source)});
        // lastSource is pointed at the new back after each push_back, since a push_back may move
        // the rows.
        lastSource = &table.rows.back().source;
    }
    // An empty text, or one of only blank lines, has no header and fails.
    if (!headerRead) {
        return numtext::Failure{name + ": no header; the first line names the columns"};
    }
    return table;
}

numtext::Result<CampaignTable> ReadCampaignFile(const std::string& path) {
    auto file = numtext::MappedFile::Open(path);
    if (!file) return numtext::Failure{file.error()};
    return ReadCampaignText(file->text(), file->name());
}

std::string CampaignText(const CampaignTable& table) {
    std::string text = table.byteOrderMark ? std::string(kByteOrderMark) : std::string();
    // The header is written as read unless a new column cleared its source.
    text += table.headerSource.empty() ? LineOf(table.header, table.separator, table.lineEnd)
                                       : table.headerSource;
    for (const CampaignRow& row : table.rows) {
        if (!row.source.empty()) {
            text += row.source;
            continue;
        }
        // A last line read without a line end gets one when a row follows it.
        if (!text.empty() && !IsLineEnd(text.back())) text += table.lineEnd;
        text += LineOf(row.cells, table.separator, table.lineEnd);
    }
    return text;
}

CampaignTable NewCampaignTable() {
    CampaignTable table;
    table.header = {"specimen",   "test",      "file",   "borehole",     "depth_from_m",
                    "depth_to_m", "rock_type", "mass_g", "failure_mode", "tested_on",
                    "include",    "diameter",  "length", "notes"};
    return table;
}

}  // namespace campaign
