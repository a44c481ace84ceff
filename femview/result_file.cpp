#include "femview/result_file.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "numtext/item_reader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace femview {

namespace {

// Values read between two reports of progress.
constexpr std::size_t kProgressStep = 1 << 18;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

std::size_t ByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

numtext::Result<ResultFile> ReadValues(numtext::ItemReader& reader, const Progress& progress) {
    ResultFile file;
    const TextCounts counts = CountItemsAndLines(reader.text());
    file.lineCount = counts.lines;
    // Each item that is not empty is one value of the free-format reading, in order, so the
    // first counts.items values are read in runs; whatever follows them (nothing, in a sound
    // file) is read one by one, where an empty item or a stray comma gives its message.
    file.values.resize(counts.items);
    for (std::size_t done = 0; done < counts.items;) {
        const std::size_t run = std::min(kProgressStep, counts.items - done);
        const numtext::Status read =
            numtext::ReadItems(reader, std::span<float>(file.values).subspan(done, run));
        if (!read) return numtext::Failure{read.error()};
        done += run;
        if (progress) progress(static_cast<double>(done) / static_cast<double>(counts.items));
    }
    while (!reader.AtEnd()) {
        const auto value = reader.ReadSingle();
        if (!value) return numtext::Failure{value.error()};
        file.values.push_back(*value);
    }
    if (file.values.empty()) {
        return numtext::Failure{reader.name() + " holds no values."};
    }
    const std::int64_t columns = ValuesPerLine(file.values.size(), file.lineCount);
    if (columns > kMaxColumns) {
        return numtext::Failure{
            reader.name() + " has " + std::to_string(columns) + " values a line (" +
            std::to_string(file.values.size()) + " values on " + std::to_string(file.lineCount) +
            " lines); at most " + std::to_string(kMaxColumns) + " can be read."};
    }
    file.columns = static_cast<int>(columns);
    return file;
}

}  // namespace

TextCounts CountItemsAndLines(std::string_view text) {
    TextCounts counts;
    const std::size_t start = ByteOrderMark(text);
    const std::size_t size = text.size();
    // An item starts where a character that separates nothing follows a separator (or the
    // start); a line ends at every "\n" and at every "\r" that no "\n" follows.
    std::size_t items = 0;
    std::size_t lineFeeds = 0;
    std::size_t returns = 0;  // "\r" not followed by "\n"
    bool afterSeparator = true;
    std::size_t i = start;
#if defined(__SSE2__)
    // Sixteen characters at a time, as bit masks.
    bool afterReturn = false;  // the character before this block was "\r"
    std::size_t pairedReturns = 0;
    const auto equal = [](__m128i block, char c) {
        return _mm_cmpeq_epi8(block, _mm_set1_epi8(c));
    };
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i feeds = equal(block, '\n');
        const __m128i carriage = equal(block, '\r');
        const __m128i separators =
            _mm_or_si128(_mm_or_si128(_mm_or_si128(equal(block, ' '), equal(block, '\t')),
                                      _mm_or_si128(equal(block, ','), feeds)),
                         carriage);
        const unsigned separatorBits = static_cast<unsigned>(_mm_movemask_epi8(separators));
        const unsigned feedBits = static_cast<unsigned>(_mm_movemask_epi8(feeds));
        const unsigned returnBits = static_cast<unsigned>(_mm_movemask_epi8(carriage));
        const unsigned before = ((separatorBits << 1) | (afterSeparator ? 1u : 0u)) & 0xffffu;
        items += static_cast<std::size_t>(__builtin_popcount(before & ~separatorBits & 0xffffu));
        lineFeeds += static_cast<std::size_t>(__builtin_popcount(feedBits));
        // A "\r" whose next character is "\n" ends no line of its own; the next character of
        // the block's last one is the first of the next block.
        const unsigned pairs = ((returnBits << 1) | (afterReturn ? 1u : 0u)) & feedBits;
        returns += static_cast<std::size_t>(__builtin_popcount(returnBits));
        pairedReturns += static_cast<std::size_t>(__builtin_popcount(pairs));
        afterSeparator = (separatorBits >> 15) & 1u;
        afterReturn = (returnBits >> 15) & 1u;
    }
    // A "\r" closing the last block, followed by "\n", was counted as a line of its own.
    if (afterReturn && i < size && text[i] == '\n') ++pairedReturns;
    returns -= pairedReturns;
#endif
    for (; i < size; ++i) {
        const char c = text[i];
        const bool separator = IsSeparator(c);
        items += static_cast<std::size_t>(afterSeparator & !separator);
        afterSeparator = separator;
        lineFeeds += static_cast<std::size_t>(c == '\n');
        returns += static_cast<std::size_t>(c == '\r' && (i + 1 == size || text[i + 1] != '\n'));
    }
    counts.items = items;
    counts.lines = lineFeeds + returns;
    if (size > start && text[size - 1] != '\n' && text[size - 1] != '\r') ++counts.lines;
    return counts;
}

std::size_t CountLines(std::string_view text) { return CountItemsAndLines(text).lines; }

std::int64_t ValuesPerLine(std::size_t valueCount, std::size_t lineCount) {
    if (lineCount == 0) return 0;
    const double quotient = static_cast<double>(valueCount) / static_cast<double>(lineCount);
    const double whole = std::floor(quotient);
    const double fraction = quotient - whole;
    double rounded = whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1;
    return static_cast<std::int64_t>(rounded);
}

numtext::Result<ResultFile> ReadResultFile(const std::string& path, const Progress& progress) {
    auto reader = numtext::ItemReader::Open(path);
    if (!reader) return numtext::Failure{reader.error()};
    return ReadValues(*reader, progress);
}

numtext::Result<ResultFile> ReadResultText(std::string text, std::string name,
                                           const Progress& progress) {
    numtext::ItemReader reader(std::move(text), std::move(name));
    return ReadValues(reader, progress);
}

}  // namespace femview
