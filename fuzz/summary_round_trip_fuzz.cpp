// Fuzz target: a series summary written and read back. The bytes are cut into rows (at 0x1E)
// and cells (at 0x1F): a file name, a message and the values. The summary is written as the
// lab-test commands write it and read back with the envelope's CSV reader.
//
// Checked beyond the sanitizers: the text is UTF-8 and every line ends in CRLF outside quoted
// cells; no cell of it starts a spreadsheet formula; when every cell was UTF-8, each comes
// back as it was written (a line end inside a cell reads back as "\n").

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "envelope/csv_records.h"
#include "envelope/pair_file.h"
#include "fuzz/fuzz_support.h"
#include "labtest/series_summary.h"
#include "numtext/field_reading.h"

namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// What the reader gives back for a cell: its line ends as "\n".
std::string ReadBack(const std::string& cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\r') {
            text += '\n';
            if (i + 1 < cell.size() && cell[i + 1] == '\n') ++i;
        } else {
            text += cell[i];
        }
    }
    return text;
}

bool IsFormulaStart(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r' || c == '\n';
}

// The cells of a CSV text as a spreadsheet takes them: quotes removed, nothing else changed.
std::vector<std::string> RawCells(const std::string& text) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// Whether the text is UTF-8 (RFC 3629: no overlong forms, no surrogates, up to U+10FFFF).
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto columns = labtest::UniaxialSummaryColumns();
    std::vector<labtest::SummaryRow> rows;
    for (const std::string& line : Split(input, '\x1e')) {
        std::vector<std::string> cells = Split(line, '\x1f');
        labtest::SummaryRow row;
        row.file = cells[0];
        if (cells.size() > 1) row.message = cells[1];
        if (cells.size() > 2) row.cells.assign(cells.begin() + 2, cells.end());
        row.cells.resize(std::min(row.cells.size(), columns.size()));
        rows.push_back(std::move(row));
    }
    const numtext::CsvText csv = labtest::SummaryCsv(columns, rows);
    const std::string& text = csv.text();
    fuzz::Check(text.size() >= 2 && text.ends_with("\r\n"), "the summary does not end in CRLF");

    const auto records = envelope::ReadCsvRecords(text, "summary.csv");
    fuzz::Check(records.ok(), "the summary written does not read back", records.error());
    fuzz::Check(records->size() == rows.size() + 1, "rows were lost or added");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& back = (*records)[r + 1].cells;
        fuzz::Check(back.size() == columns.size() + 2, "a row came back with other cells");
        std::vector<std::string> written = {rows[r].file, rows[r].message};
        written.insert(written.end(), rows[r].cells.begin(), rows[r].cells.end());
        written.resize(columns.size() + 2);
        for (std::size_t c = 0; c < written.size(); ++c) {
            if (!csv.replacedBytes()) {
                fuzz::Check(back[c] == ReadBack(written[c]), "a cell came back changed", back[c]);
            }
        }
    }
    fuzz::Check(IsUtf8(text), "the summary is not UTF-8");
    // No cell of the file, as a spreadsheet splits it, starts a formula unless it is a number.
    for (const std::string& cell : RawCells(text)) {
        double number = 0;
        fuzz::Check(cell.empty() || !IsFormulaStart(cell[0]) || numtext::ParseDouble(cell, number),
                    "a cell starts a formula", cell);
    }
    const auto pairs = envelope::ReadPairText(text, "summary.csv");
    if (!pairs) fuzz::Check(!pairs.error().empty(), "a summary failed without a message");
    return 0;
}
