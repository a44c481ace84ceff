#include "numtext/table_file.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>
#include <system_error>
#include <thread>

#include "numtext/item_reader.h"
#include "numtext/item_scan.h"
#include "numtext/mapped_file.h"
#include "numtext/rounding.h"
#include "numtext/text_counts.h"

namespace numtext {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Pieces of about `pieceBytes` that each end just after a line end (never between "\r" and
// "\n"), or at the end of the text. Before a line's first character the free-format reading
// stands in the same state whatever came before, so each piece reads on its own.
std::vector<std::string_view> CutIntoPieces(std::string_view text, std::size_t pieceBytes) {
    std::vector<std::string_view> pieces;
    const std::size_t size = text.size();
    for (std::size_t start = 0; start < size;) {
        std::size_t end =
            size - start > pieceBytes ? start + std::max<std::size_t>(pieceBytes, 1) : size;
        if (end < size) {
            const std::size_t lineEnd = text.find_first_of("\r\n", end - 1);
            end = lineEnd == std::string_view::npos ? size : lineEnd + 1;
            if (end < size && text[lineEnd] == '\r' && text[end] == '\n') ++end;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

// Runs work(i) for i from 0 to count − 1 on up to `threads` threads, the calling one among
// them; the calling thread calls `afterEach` each time it has done one.
template <class Work, class AfterEach>
void ForEachPiece(std::size_t count, unsigned threads, const Work& work,
                  const AfterEach& afterEach) {
    std::atomic<std::size_t> next{0};
    const auto run = [&](bool caller) {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) {
            work(i);
            if (caller) afterEach();
        }
    };
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads && t < count; ++t) {
        try {
            helpers.emplace_back(run, false);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running do the rest
        }
    }
    run(true);
}

// The failure that reading value after value meets first, worded as ItemReader words it; or
// the table that such reading gives, should it meet none.
Result<TableFile> ReadValueByValue(std::string_view text, std::string name, std::size_t lineCount) {
    ItemReader reader{std::string(text), std::move(name)};
    TableFile table;
    table.lineCount = lineCount;
    while (!reader.AtEnd()) {
        const auto value = reader.ReadSingle();
        if (!value) return Failure{value.error()};
        table.values.push_back(*value);
    }
    return table;
}

Result<TableFile> ReadTable(std::string_view whole, std::string name, const TableReading& reading) {
    const std::string_view text =
        whole.starts_with(kByteOrderMark) ? whole.substr(kByteOrderMark.size()) : whole;
    const std::vector<std::string_view> pieces = CutIntoPieces(text, reading.pieceBytes);
    const unsigned threads =
        reading.threads != 0 ? reading.threads : std::max(1u, std::thread::hardware_concurrency());

    // First every piece is counted, so that each knows where its values go.
    std::vector<TextCounts> counts(pieces.size());
    ForEachPiece(
        pieces.size(), threads, [&](std::size_t i) { counts[i] = CountItemsAndLines(pieces[i]); },
        [] {});
    std::vector<std::size_t> firstValue(pieces.size());
    TableFile table;
    std::size_t valueCount = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        firstValue[i] = valueCount;
        valueCount += counts[i].items;
        table.lineCount += counts[i].lines;
    }
    table.values.reserve(valueCount);
    AdviseLargePages(table.values.data(), valueCount * sizeof(float));
    table.values.resize(valueCount);

    // Then each piece is read into its place. A piece is sound when its items are all values
    // and nothing but blanks and line ends follows them.
    std::vector<std::uint8_t> sound(pieces.size(), 0);
    std::atomic<std::size_t> bytesRead{0};
    double reported = 0;
    ForEachPiece(
        pieces.size(), threads,
        [&](std::size_t i) {
            const char* at = pieces[i].data();
            const char* const last = at + pieces[i].size();
            std::size_t line = 0;
            const std::span<float> values(table.values.data() + firstValue[i], counts[i].items);
            const std::size_t read = detail::ScanValues(at, last, values, line);
            detail::SkipBlanksAndLineEnds(at, last, line);
            sound[i] = read == values.size() && at == last;
            bytesRead += pieces[i].size();
        },
        [&] {
            if (!reading.progress || text.empty()) return;
            reported = static_cast<double>(bytesRead.load()) / static_cast<double>(text.size());
            reading.progress(reported);
        });
    if (std::find(sound.begin(), sound.end(), 0) != sound.end()) {
        return ReadValueByValue(whole, std::move(name), table.lineCount);
    }
    if (reading.progress && reported < 1.0) reading.progress(1.0);
    return table;
}

Result<TableFile> ReadPassingOver(std::string_view whole, std::string name,
                                  const TableReading& reading) {
    if (!reading.passOverHeaders) return ReadTable(whole, std::move(name), reading);
    std::string text(whole);
    const PassedOverLines passed = BlankPassedOverLines(text);
    if (!passed.any()) return ReadTable(whole, std::move(name), reading);
    auto table = ReadTable(text, std::move(name), reading);
    if (table) {
        table->lineCount -= passed.removed();
        table->passedOver = passed;
    }
    return table;
}

}  // namespace

std::size_t TableFile::columns() const {
    if (lineCount == 0) return 0;
    return static_cast<std::size_t>(
        RoundHalfToEven(static_cast<double>(values.size()) / static_cast<double>(lineCount)));
}

Result<TableFile> ReadTableFile(const std::string& path, const TableReading& reading) {
    auto file = MappedFile::Open(path);
    if (!file) return Failure{file.error()};
    return ReadPassingOver(file->text(), file->name(), reading);
}

Result<TableFile> ReadTableText(std::string_view text, std::string name,
                                const TableReading& reading) {
    return ReadPassingOver(text, std::move(name), reading);
}

}  // namespace numtext
