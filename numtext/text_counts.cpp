#include "numtext/text_counts.h"

#include "numtext/item_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace numtext {

TextCounts CountItemsAndLines(std::string_view text) {
    TextCounts counts;
    const std::size_t size = text.size();
    // An item starts where a character that separates nothing follows a separator (or the
    // start); a line ends at every "\n" and at every "\r" that no "\n" follows.
    std::size_t items = 0;
    std::size_t lineFeeds = 0;
    std::size_t returns = 0;  // "\r" not followed by "\n"
    bool afterSeparator = true;
    std::size_t i = 0;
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
        const bool separator = detail::EndsItem(c);
        items += static_cast<std::size_t>(afterSeparator & !separator);
        afterSeparator = separator;
        lineFeeds += static_cast<std::size_t>(c == '\n');
        returns += static_cast<std::size_t>(c == '\r' && (i + 1 == size || text[i + 1] != '\n'));
    }
    counts.items = items;
    counts.lines = lineFeeds + returns;
    if (size > 0 && text[size - 1] != '\n' && text[size - 1] != '\r') ++counts.lines;
    return counts;
}

}  // namespace numtext
