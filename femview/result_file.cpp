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
    // Sixteen characters at a time. Each mask holds 0xff in the bytes where it holds; byte
    // counters add them up (subtracting −1) and are emptied into the totals before they can
    // overflow.
    std::size_t pairedReturns = 0;  // "\r" followed by "\n"
    const auto equal = [](__m128i block, char c) {
        return _mm_cmpeq_epi8(block, _mm_set1_epi8(c));
    };
    const __m128i zero = _mm_setzero_si128();
    const auto total = [&zero](__m128i counters) {
        const __m128i sums = _mm_sad_epu8(counters, zero);
        return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    };
    __m128i separatorBefore = _mm_cvtsi32_si128(0xff);  // the start counts as a separator
    __m128i returnBefore = zero;
    while (i + 16 <= size) {
        __m128i itemCounter = zero, feedCounter = zero, returnCounter = zero, pairCounter = zero;
        for (int round = 0; round < 255 && i + 16 <= size; ++round, i += 16) {
            const __m128i block =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            const __m128i feeds = equal(block, '\n');
            const __m128i returns16 = equal(block, '\r');
            const __m128i separators =
                _mm_or_si128(_mm_or_si128(_mm_or_si128(equal(block, ' '), equal(block, '\t')),
                                          _mm_or_si128(equal(block, ','), feeds)),
                             returns16);
            const __m128i starts = _mm_andnot_si128(
                separators, _mm_or_si128(_mm_slli_si128(separators, 1), separatorBefore));
            const __m128i pairs =
                _mm_and_si128(feeds, _mm_or_si128(_mm_slli_si128(returns16, 1), returnBefore));
            itemCounter = _mm_sub_epi8(itemCounter, starts);
            feedCounter = _mm_sub_epi8(feedCounter, feeds);
            returnCounter = _mm_sub_epi8(returnCounter, returns16);
            pairCounter = _mm_sub_epi8(pairCounter, pairs);
            separatorBefore = _mm_srli_si128(separators, 15);
            returnBefore = _mm_srli_si128(returns16, 15);
        }
        items += total(itemCounter);
        lineFeeds += total(feedCounter);
        returns += total(returnCounter);
        pairedReturns += total(pairCounter);
    }
    afterSeparator = (_mm_cvtsi128_si32(separatorBefore) & 0xff) != 0;
    // A "\r" closing the last block and followed by "\n" ends no line of its own either.
    if ((_mm_cvtsi128_si32(returnBefore) & 0xff) != 0 && i < size && text[i] == '\n') {
        ++pairedReturns;
    }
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
