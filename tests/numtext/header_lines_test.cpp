// Header and comment lines that every reader of numbers passes over: which lines they are,
// what the reading that follows sees (the same lines, blank, so that messages keep the file's
// line numbers), how a table leaves them out of its line count, and what a reading says.

#include "numtext/header_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "numtext/item_reader.h"
#include "numtext/table_file.h"

namespace numtext {
namespace {

TEST(PassedOverLines, HeaderLinesLeadAndCommentLinesStandAnywhere) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t header, comments, blank;
        std::string after;  // the text as the reading that follows sees it
    };
    const Case cases[] = {
        {"column titles", "sigma3 sigma1\n1 2\n", 1, 0, 0, "             \n1 2\n"},
        {"none", "1 2\n3 4\n", 0, 0, 0, "1 2\n3 4\n"},
        // Without a header, a leading blank line stays: a table counts it as a line.
        {"leading blank line only", "\n1 2\n", 0, 0, 0, "\n1 2\n"},
        {"title, blank, units, then a comment among the rows",
         "# run 4\nx,y\n\nMPa,MPa\n1,2\n  # gap\n3,4\n", 3, 1, 1,
         "       \n   \n\n       \n1,2\n       \n3,4\n"},
        {"a '#' after a number is no comment line", "1 2 # tail\n", 0, 0, 0, "1 2 # tail\n"},
        {"a first item that only begins with digits", "1st test\n5 6\n", 1, 0, 0,
         "        \n5 6\n"},
        {"a number then text is a row", "1e3 x\n", 0, 0, 0, "1e3 x\n"},
        {"byte-order mark and CRLF kept",
         "\xEF\xBB\xBF"
         "depth,value\r\n1,2\r\n",
         1, 0, 0,
         "\xEF\xBB\xBF"
         "           \r\n1,2\r\n"},
        {"header lines only", "a\nb", 2, 0, 0, " \n "},
        {"comment at the end without a line end", "1 2\n#", 0, 1, 0, "1 2\n "},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        const PassedOverLines lines = BlankPassedOverLines(text);
        EXPECT_EQ(lines.header, c.header) << c.what;
        EXPECT_EQ(lines.comments, c.comments) << c.what;
        EXPECT_EQ(lines.blank, c.blank) << c.what;
        EXPECT_EQ(text, c.after) << c.what;
    }
}

TEST(PassedOverLines, MessagesKeepTheFileLineNumbers) {
    std::string text = "sigma3 sigma1\n# MPa\n1 2\n3 abc\n";
    (void)BlankPassedOverLines(text);
    ItemReader reader(text, "t.txt");
    double values[4];
    const Status read = ReadItems(reader, values);
    EXPECT_EQ(read.error(), "t.txt, line 4: \"abc\" is not a number");
}

// A table's L leaves the passed-over lines out, so that C = values ÷ L is the width of a row:
// here 6 values on 3 rows. Counting the 4 passed-over lines would give L = 7, C = 1.
TEST(PassedOverLines, TableLineCountLeavesThemOut) {
    const std::string text = "# run 4\nx y\n\n1 2\n# gap\n3 4\n5 6\n";
    TableReading reading;
    reading.passOverHeaders = true;
    const auto table = ReadTableText(text, "t.txt", reading);
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->lineCount, 3u);
    EXPECT_EQ(table->columns(), 2u);
    EXPECT_EQ(table->values, (std::vector<float>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(PassedOverNote(table->passedOver), "skipped 2 header lines and 1 comment line");

    // Without asking, a table reads as it always has: the header is not a number.
    EXPECT_EQ(ReadTableText(text, "t.txt").error(), "t.txt, line 1: \"#\" is not a number");
}

TEST(PassedOverLines, NotesSayWhatWasSkipped) {
    struct Case {
        std::size_t header, comments;
        const char* note;
    };
    const Case cases[] = {
        {0, 0, ""},
        {1, 0, "skipped 1 header line"},
        {3, 0, "skipped 3 header lines"},
        {1, 2, "skipped 1 header line and 2 comment lines"},
        {0, 1, "skipped 1 comment line"},
    };
    for (const Case& c : cases) {
        PassedOverLines lines;
        lines.header = c.header;
        lines.comments = c.comments;
        EXPECT_EQ(PassedOverNote(lines), c.note);
    }
}

}  // namespace
}  // namespace numtext
