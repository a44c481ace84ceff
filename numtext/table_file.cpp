#include "numtext/table_file.h"

namespace numtext {
namespace {

// Whole lines as line-by-line reading counts them: every line end closes a line, and text
// after the last line end is one more line. So "1 2\n3 4\n" has 2 lines, "1 2\n3 4\n\n" has 3
// (the blank line counts) and "1 2\n3 4" has 2. "\r\n" is one line end, as is a lone "\r".
std::size_t CountLines(const std::string& text, std::size_t start) {
    std::size_t lines = 0;
    const std::size_t size = text.size();
    for (std::size_t at = start; at < size; ++at) {
        if (text[at] == '\n') {
            ++lines;
        } else if (text[at] == '\r') {
            ++lines;
            if (at + 1 < size && text[at + 1] == '\n') ++at;
        }
    }
    if (size > start && text[size - 1] != '\n' && text[size - 1] != '\r') ++lines;
    return lines;
}

Result<TableFile> ReadTable(ItemReader reader) {
    TableFile table;
    while (!reader.AtEnd()) {
        auto value = reader.ReadSingle();
        if (!value) return Failure{value.error()};
        table.values.push_back(*value);
    }
    const std::string& text = reader.text();
    table.lineCount = CountLines(text, text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    return table;
}

}  // namespace

std::size_t TableFile::columns() const {
    if (lineCount == 0) return 0;
    const std::size_t whole = values.size() / lineCount;
    const std::size_t twiceRest = 2 * (values.size() % lineCount);
    if (twiceRest > lineCount || (twiceRest == lineCount && whole % 2 == 1)) return whole + 1;
    return whole;
}

Result<TableFile> ReadTableFile(const std::string& path) {
    auto reader = ItemReader::Open(path);
    if (!reader) return Failure{reader.error()};
    return ReadTable(std::move(*reader));
}

Result<TableFile> ReadTableText(std::string text, std::string name) {
    return ReadTable(ItemReader(std::move(text), std::move(name)));
}

}  // namespace numtext
