#pragma once
// Counting the values and lines of a table's text in one quick pass, sixteen characters at a
// time where the processor allows.

#include <cstddef>
#include <string_view>

namespace numtext {

// The lines, and the items that are not empty: runs of characters other than blanks, tabs,
// commas and line ends. In a text that reads without error each item is one value. Every line
// end ("\r\n", "\n" or a lone "\r") ends a line, and text after the last line end makes one
// more; a blank line counts. A byte-order mark is counted as text: the caller skips it.
struct TextCounts {
    std::size_t items = 0;
    std::size_t lines = 0;
};
TextCounts CountItemsAndLines(std::string_view text);

}  // namespace numtext
