#pragma once
// The lines that a reader of numbers passes over: header lines before the first line of
// numbers (column titles, units, a date) and comment lines, whose first character other than
// a blank is '#', anywhere in the text. Shared by every reader of tables and data files, so
// that each skips the same lines and says so in the same words.

#include <cstddef>
#include <string>
#include <string_view>

namespace numtext {

// True when the line's first item reads as a number, as the first item of a row must.
bool StartsWithNumber(std::string_view line);

struct PassedOverLines {
    // Lines before the first line whose first item is a number, '#' lines among them; blank
    // lines among them are passed over and not counted.
    std::size_t header = 0;
    std::size_t comments = 0;  // '#' lines after the first line of numbers
    std::size_t blank = 0;     // blank lines passed over among the header lines
    bool any() const { return header + comments > 0; }
    // Every line taken out of the text's line count: the counted ones and the blank ones.
    std::size_t removed() const { return header + comments + blank; }
};

// Blanks the passed-over lines in place: every character but the line end becomes a blank, so
// that a reading that follows sees blank lines and still counts lines from the text's first.
// A UTF-8 byte-order mark at the start is kept. Without header lines, leading blank lines are
// left as they are (a table counts them); with header lines, the blank lines among them are
// passed over too. A text of header lines only is blanked whole.
PassedOverLines BlankPassedOverLines(std::string& text);

// "3 header lines", "1 header line".
std::string HeaderLineCount(std::size_t count);

// What a reading says of the header lines it passed over: "skipped 3 header lines",
// "skipped 1 header line", and nothing for none.
std::string HeaderLinesNote(std::size_t count);

// The same with comment lines after the first line of numbers: "skipped 2 header lines",
// "skipped 1 header line and 2 comment lines", "skipped 1 comment line"; empty for none.
std::string PassedOverNote(const PassedOverLines& lines);

}  // namespace numtext
