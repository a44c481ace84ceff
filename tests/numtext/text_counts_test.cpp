// Items and lines are counted sixteen characters at a time where the processor allows; the
// counts must be those of a plain walk through the characters, across block edges too.

#include "numtext/text_counts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace numtext {
namespace {

TEST(CountItemsAndLines, CountsAsAPlainWalkWould) {
    const std::string alphabet = "12 ,\r\n\t.e-";
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Some texts run past the 255 blocks that a byte counter can hold.
        const std::size_t length = round % 50 == 0 ? 9000 + random() % 100 : random() % 70;
        for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        std::size_t items = 0, lines = 0;
        bool afterSeparator = true;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool separator = std::string_view(" ,\r\n\t").find(text[i]) != std::string::npos;
            if (afterSeparator && !separator) ++items;
            afterSeparator = separator;
            if (text[i] == '\n' ||
                (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
                ++lines;
            }
        }
        if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
        const TextCounts counts = CountItemsAndLines(text);
        ASSERT_EQ(counts.items, items) << testing::PrintToString(text);
        ASSERT_EQ(counts.lines, lines) << testing::PrintToString(text);
    }
}

TEST(CountItemsAndLines, KnownTexts) {
    struct Case {
        const char* text;
        std::size_t items, lines;
    } cases[] = {
        {"", 0, 0},         {"\n", 0, 1},         {"1 2\n3 4\n", 4, 2}, {"1 2\n3 4", 4, 2},
        {"1,,2\r\n", 2, 1}, {"1\r\r\n2\r", 2, 3}, {"  \t,", 0, 1},
    };
    for (const Case& c : cases) {
        const TextCounts counts = CountItemsAndLines(c.text);
        EXPECT_EQ(counts.items, c.items) << testing::PrintToString(c.text);
        EXPECT_EQ(counts.lines, c.lines) << testing::PrintToString(c.text);
    }
}

}  // namespace
}  // namespace numtext
