#include "numtext/header_lines.h"

#include <span>

#include "numtext/item_reader.h"

namespace numtext {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The end of the line that starts at `start`: the position of its line end, or the text's end.
std::size_t LineEnd(std::string_view text, std::size_t start) {
    const std::size_t end = text.find_first_of("\r\n", start);
    return end == std::string_view::npos ? text.size() : end;
}

// The start of the line after the one that ends at `end` ("\r\n" is one line end).
std::size_t NextLine(std::string_view text, std::size_t end) {
    if (end >= text.size()) return text.size();
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') return end + 2;
    return end + 1;
}

// Line ends are kept, so that the lines keep their numbers.
void Blank(std::string& text, std::size_t start, std::size_t end) {
    for (std::size_t i = start; i < end; ++i) {
        if (text[i] != '\r' && text[i] != '\n') text[i] = ' ';
    }
}

}  // namespace

bool StartsWithNumber(std::string_view line) {
    ItemReader first{std::string(line), std::string()};
    double value = 0;
    return ReadItems(first, std::span<double>(&value, 1)).ok();
}

PassedOverLines BlankPassedOverLines(std::string& text) {
    PassedOverLines lines;
    const std::string_view view = text;
    const std::size_t begin = view.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;

    // The leading lines, up to the first whose first item is a number.
    std::size_t dataStart = begin;
    std::size_t blankLines = 0;
    while (dataStart < view.size()) {
        const std::size_t end = LineEnd(view, dataStart);
        const std::string_view line = view.substr(dataStart, end - dataStart);
        if (IsBlankLine(line)) {
            ++blankLines;
        } else if (StartsWithNumber(line)) {
            break;
        } else {
            ++lines.header;
        }
        dataStart = NextLine(view, end);
    }

    // Comment lines further on. A '#' starts one only when nothing but blanks stands before it
    // on its line; the search jumps from '#' to '#', so a text without any costs one scan.
    for (std::size_t hash = view.find('#', dataStart); hash != std::string_view::npos;
         hash = view.find('#', hash + 1)) {
        const std::size_t lineStart = view.find_last_of("\r\n", hash);
        const std::size_t start = lineStart == std::string_view::npos ? 0 : lineStart + 1;
        if (start < dataStart || !IsBlankLine(view.substr(start, hash - start))) continue;
        ++lines.comments;
        const std::size_t end = LineEnd(view, hash);
        Blank(text, start, end);
        hash = end;
        if (hash >= text.size()) break;
    }
    if (lines.header == 0) return lines;
    lines.blank = blankLines;
    Blank(text, begin, dataStart);
    return lines;
}

std::string HeaderLineCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " header line" : " header lines");
}

std::string HeaderLinesNote(std::size_t count) {
    return count == 0 ? std::string() : "skipped " + HeaderLineCount(count);
}

std::string PassedOverNote(const PassedOverLines& lines) {
    if (lines.comments == 0) return HeaderLinesNote(lines.header);
    const std::string comments =
        std::to_string(lines.comments) + (lines.comments == 1 ? " comment line" : " comment lines");
    if (lines.header == 0) return "skipped " + comments;
    return HeaderLinesNote(lines.header) + " and " + comments;
}

}  // namespace numtext
