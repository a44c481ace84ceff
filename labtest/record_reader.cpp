/*
 * Reads the header lines and the records of free-format data files through an ItemReader, and
 * builds the messages for their failures. SkipHeaderLines runs before the first ReadRecord.
 * ReadRecord passes on only the reader's own message and keeps no count of records or items. On a
 * failure, LocateFailure reads the whole text again in a fresh reader, counting records and items,
 * to say where it failed.
 */
#include "labtest/record_reader.h"

#include <string_view>
#include <vector>

#include "numtext/header_lines.h"

namespace labtest {

namespace {

std::string EndsInside(const numtext::ItemReader& reader, std::size_t record, std::size_t item,
                       std::size_t items) {
    // Record and item are counted from 1, as in "run.raw ends inside record 4: item 3 of 15 is
    // missing."
    return reader.name() + " ends inside record " + std::to_string(record) + ": item " +
           std::to_string(item) + " of " + std::to_string(items) + " is missing.";
}

// The reader's message ("run.raw, line 12: "abc" is not a number") with the record and the
// item put after the file's name.
std::string NotANumber(const numtext::ItemReader& reader, const std::string& message,
                       std::size_t record, std::size_t item) {
    const std::string where = "record " + std::to_string(record) + ", item " + std::to_string(item);
    const std::string prefix = reader.name() + ", ";
    if (message.starts_with(prefix)) return prefix + where + ", " + message.substr(prefix.size());
    return reader.name() + ", " + where + ": " + message;
}

}  // namespace

numtext::Result<std::size_t> SkipHeaderLines(numtext::ItemReader& reader) {
    std::size_t headerLines = 0;
    while (!reader.AtTextEnd()) {
        const std::string_view line = reader.PeekLine();
        const bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
        // The first non-blank line that starts with a number ends the header and is left unread.
        // Blank lines before it are read but not counted.
        if (!blank && numtext::StartsWithNumber(line)) break;
        if (!blank) ++headerLines;
        (void)reader.ReadLine();
    }
    // Fails only when there were header lines and the text ended. An empty or all-blank text
    // returns 0, and the caller's loop finds no records.
    if (headerLines > 0 && reader.AtTextEnd()) {
        return numtext::Failure{reader.name() + " holds " + numtext::HeaderLineCount(headerLines) +
                                " and no records."};
    }
    return headerLines;
}

numtext::Status ReadRecord(numtext::ItemReader& reader, std::span<float> used,
                           std::size_t skipped) {
    // A failure among the numbers returns before any item is skipped.
    if (const numtext::Status read = numtext::ReadItems(reader, used); !read) return read;
    return reader.SkipItems(skipped);
}

std::string LocateFailure(const std::string& text, const std::string& name, std::size_t usedCount,
                          std::size_t skipped, const std::string& fallback) {
    numtext::ItemReader reader(text, name);
    (void)SkipHeaderLines(reader);
    const std::size_t items = usedCount + skipped;
    float value = 0.0f;
    for (std::size_t record = 1; !reader.AtEnd(); ++record) {
        for (std::size_t k = 0; k < items; ++k) {
            if (reader.AtEnd()) return EndsInside(reader, record, k + 1, items);
            // Used items are read one at a time into a scratch value so that a failure names its
            // item. The rest are read as text, and failing to read text means the data ended
            // inside the record.
            if (k < usedCount) {
                const numtext::Status read =
                    numtext::ReadItems(reader, std::span<float>(&value, 1));
                if (!read) return NotANumber(reader, read.error(), record, k + 1);
            } else if (!reader.ReadText()) {
                return EndsInside(reader, record, k + 1, items);
            }
        }
    }
    // The second reading found nothing wrong, so the caller's own message is returned.
    return fallback;
}

}  // namespace labtest
