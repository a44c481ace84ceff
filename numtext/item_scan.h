#pragma once
// The free-format reading's walk over raw text, shared by ItemReader and the table reader:
// values separated by commas, blanks or line ends; after a value, following blanks and at most
// one comma belong to it. Internal to numtext.

#include <cstddef>
#include <span>

#include "numtext/number_scan.h"

namespace numtext::detail {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
inline bool EndsItem(char c) { return c == ',' || IsBlank(c) || IsLineEnd(c); }

// Steps `at` over blanks and line ends, counting the line ends in `line`; "\r\n" is one.
inline void SkipBlanksAndLineEnds(const char*& at, const char* last, std::size_t& line) {
    for (; at != last; ++at) {
        const char c = *at;
        if (IsBlank(c)) continue;
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c != '\r') break;
        ++line;
        if (at + 1 != last && at[1] == '\n') ++at;
    }
}

// Reads values one after another from `at` into `values`. Returns how many were read: all of
// them, or fewer when an item is not a number or the text ends first; then `at` stands at the
// start of that item (or at `last`), the blanks and line ends before it skipped and counted.
template <class T>
std::size_t ScanValues(const char*& at, const char* last, std::span<T> values, std::size_t& line) {
    std::size_t count = 0;
    for (T& value : values) {
        SkipBlanksAndLineEnds(at, last, line);
        T read;
        const char* end = at == last ? nullptr : ScanNumber(at, last, read);
        if (end == nullptr || (end != last && !EndsItem(*end))) return count;
        value = read;
        ++count;
        at = end;
        while (at != last && IsBlank(*at)) ++at;
        if (at != last && *at == ',') ++at;
    }
    return count;
}

}  // namespace numtext::detail
