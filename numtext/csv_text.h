#pragma once
// CSV as tamsu writes it, for spreadsheets: UTF-8, every line ended by "\r\n", cells holding a
// comma, a quote or a line break quoted with their quotes doubled (RFC 4180). A cell whose text
// begins with =, +, -, @, a tab or a line break and that is not a number gets a leading
// apostrophe, so that a spreadsheet shows it as text instead of running it as a formula (and so
// does a text whose leading apostrophes stand before such a character, so that each text reads
// back as it was written); bytes
// that are not UTF-8 are written as U+FFFD. Every CSV file that tamsu writes is made here, and
// every CSV reader takes a cell back through CsvCellText.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace numtext {

class CsvText {
public:
    void Row(std::span<const std::string> cells);
    void Row(std::initializer_list<std::string> cells) {
        Row(std::span<const std::string>(cells.begin(), cells.size()));
    }

    const std::string& text() const { return text_; }
    // True when some cell held bytes that are not UTF-8, written as U+FFFD.
    bool replacedBytes() const { return replacedBytes_; }

private:
    std::string text_;
    bool replacedBytes_ = false;
};

// A cell as CsvText writes it, without the quotes it may need.
std::string CsvCell(std::string_view text, bool& replacedBytes);

// The text of a cell that CsvText wrote: a leading apostrophe before =, +, -, @, a tab or a
// line break (after any further apostrophes) is dropped.
std::string_view CsvCellText(std::string_view cell);

}  // namespace numtext
