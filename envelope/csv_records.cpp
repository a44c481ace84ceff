/*
 * Splits CSV text into records of cells, each with the line it began on. CsvScanner walks the text
 * once, keeping a position and a line count. It skips a UTF-8 byte order mark and blank lines,
 * reads plain and double-quoted cells, and turns line ends inside quotes into \n. At the first
 * malformed quote it stops with a message naming the file and line. ReadCsvRecords returns every
 * record or that message; FirstCsvRecord returns only the first record's cells.
 */
#include "envelope/csv_records.h"

#include "numtext/csv_text.h"

namespace envelope {

namespace {

class CsvScanner {
public:
    // The text is a view and the name is held by reference, so both must outlive the scanner.
    CsvScanner(std::string_view text, const std::string& name) : text_(text), name_(name) {
        if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    }

    // The next record into `record`; false at the end of the text or on a fault (then
    // `fault` says what is wrong).
    bool Next(CsvRecord& record, std::string& fault) {
        while (pos_ < text_.size() && IsLineEnd(text_[pos_])) StepOverLineEnd();
        // Blank lines make no record but are still counted, so record.line is the line the record
        // starts on.
        if (pos_ >= text_.size()) return false;
        record.line = line_;
        record.cells.clear();
        for (;;) {
            std::string cell;
            // A quote opens a quoted cell only as the cell's first character; inside a plain cell,
            // quotes stay as text.
            if (text_[pos_] == '"') {
                if (!ReadQuoted(cell, fault)) return false;
            } else {
                while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
                    cell += text_[pos_++];
                }
            }
            // A cell that tamsu wrote with an apostrophe against formulas reads as its text.
            const std::string_view kept = numtext::CsvCellText(cell);
            // When CsvCellText gives a shorter cell, only its first character is dropped.
            if (kept.size() != cell.size()) cell.erase(0, 1);
            record.cells.push_back(std::move(cell));
            if (pos_ >= text_.size()) return true;
            if (text_[pos_] == ',') {
                ++pos_;
                // A comma at the end of a line or of the text means one more, empty cell: "a,b,"
                // gives "a", "b" and "".
                if (pos_ >= text_.size() || IsLineEnd(text_[pos_])) {
                    record.cells.emplace_back();
                    if (pos_ < text_.size()) StepOverLineEnd();
                    return true;
                }
                continue;
            }
            StepOverLineEnd();
            return true;
        }
    }

private:
    static bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

    void StepOverLineEnd() {
        // CR LF counts as one line end; a lone CR or LF also ends a line.
        if (text_[pos_++] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        ++line_;
    }

    bool ReadQuoted(std::string& cell, std::string& fault) {
        // An unclosed cell is reported at the line where it opened, which may be many lines before
        // the end.
        const std::size_t opened = line_;
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size()) {
                fault =
                    name_ + ", line " + std::to_string(opened) + ": a quoted cell is not closed";
                return false;
            }
            const char c = text_[pos_];
            if (c == '"') {
                // A doubled quote inside the cell is one quote character.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    cell += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                if (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) {
                    fault = name_ + ", line " + std::to_string(line_) +
                            ": a quoted cell is followed by more than a comma";
                    return false;
                }
                return true;
            }
            // Line ends inside quotes become a single \n whatever their form, and still advance
            // the line count.
            if (IsLineEnd(c)) {
                cell += '\n';
                StepOverLineEnd();
                continue;
            }
            cell += c;
            ++pos_;
        }
    }

    std::string_view text_;
    const std::string& name_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

}  // namespace

numtext::Result<std::vector<CsvRecord>> ReadCsvRecords(std::string_view text,
                                                       const std::string& name) {
    CsvScanner scanner(text, name);
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string fault;
    while (scanner.Next(record, fault)) records.push_back(record);
    // Next returns false both at the end and on a fault, and only the fault message tells them
    // apart. Records read before a fault are dropped.
    if (!fault.empty()) return numtext::Failure{fault};
    return records;
}

std::vector<std::string> FirstCsvRecord(std::string_view text) {
    // The name appears only in fault messages, which are dropped here, so a fault or a text with
    // no record gives an empty list.
    const std::string name;
    CsvScanner scanner(text, name);
    CsvRecord record;
    std::string fault;
    if (!scanner.Next(record, fault)) return {};
    return record.cells;
}

}  // namespace envelope
