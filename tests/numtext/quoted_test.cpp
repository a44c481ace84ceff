// A message quotes the text it could not read the same way whether the text came from a field
// or from a data file: control bytes as \xNN, a long text cut short.

#include "numtext/quoted.h"

#include <gtest/gtest.h>

#include <string>

#include "numtext/field_reading.h"
#include "numtext/item_reader.h"

namespace numtext {
namespace {

struct QuotedCase {
    std::string text;
    std::string quoted;
};

TEST(Quoted, WritesControlBytesAsHexAndCutsLongTexts) {
    const QuotedCase cases[] = {
        {"abc", "\"abc\""},
        {"", "\"\""},
        // NUL, 0x01, a tab, a line feed, ESC, the last control byte 0x1F and DEL.
        {std::string("\0\x01\t\n\x1B\x1F\x7F", 7), "\"\\x00\\x01\\x09\\x0A\\x1B\\x1F\\x7F\""},
        // The space and the bytes of UTF-8 letters are not control bytes.
        {"a b\xC3\xA9", "\"a b\xC3\xA9\""},
        {std::string(60, 'x'), "\"" + std::string(60, 'x') + "\""},
        {std::string(61, 'x'), "\"" + std::string(60, 'x') + "...\""},
        // The cut counts bytes of the text, not of the \xNN written for them.
        {std::string(70, '\x01'),
         [] {
             std::string hex;
             for (int i = 0; i < 60; ++i) hex += "\\x01";
             return "\"" + hex + "...\"";
         }()},
    };
    for (const QuotedCase& c : cases) EXPECT_EQ(Quoted(c.text), c.quoted) << c.quoted;
}

TEST(Quoted, FieldAndDataFileMessagesQuoteControlBytesAlike) {
    const std::string text(
        "1\x01\x7F"
        "2",
        4);
    const Result<double> field = TextToDouble(text, "sigx");
    ASSERT_FALSE(field.ok());
    EXPECT_EQ(field.error(), "sigx: \"1\\x01\\x7F2\" is not a number");

    ItemReader file(text, "data.txt");
    const Result<double> item = file.ReadDouble();
    ASSERT_FALSE(item.ok());
    EXPECT_EQ(item.error(), "data.txt, line 1: \"1\\x01\\x7F2\" is not a number");

    const Result<std::int16_t> whole = TextToInteger("4e4\x1B", "NCOL");
    ASSERT_FALSE(whole.ok());
    EXPECT_EQ(whole.error(), "NCOL: \"4e4\\x1B\" is not a number");
}

}  // namespace
}  // namespace numtext
