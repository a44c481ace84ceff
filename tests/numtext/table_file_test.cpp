#include "numtext/table_file.h"

#include <gtest/gtest.h>

namespace numtext {
namespace {

struct TableCase {
    const char* text;
    std::size_t values;
    std::size_t lines;
    std::size_t columns;
};

TEST(ReadTableText, CountsValuesLinesAndColumns) {
    const TableCase cases[] = {
        {"1 2 3\n4 5 6\n7 8 9\n10 11 12\n", 12, 4, 3},
        {"1 2 3\n4 5 6\n7 8 9\n10 11 12", 12, 4, 3},     // last line without a line end
        {"1 2 3\r\n4 5 6\r\n7 8 9\r\n10 11 12\r\n", 12, 4, 3},
        {"1 2 3\r4 5 6\r7 8 9\r10 11 12\r", 12, 4, 3},  // lone carriage returns
        {"1 2 3\n4 5 6 7\n8 9 10\n\n", 10, 4, 2},       // 2.5 rounds to 2; the blank line counts
        {"1 2 3 4\n5 6 7 8\n9 10 11 12\n13 14\n", 14, 4, 4},  // 3.5 rounds to 4
        {"1 2\n3 4\n", 4, 2, 2},
        {"1 2\n3 4\n\n", 4, 3, 1},  // 4 / 3 = 1.33
        {"1,2\n\n3,4\n", 4, 3, 1},
        {"", 0, 0, 0},
        {"\n", 0, 1, 0},
        {"  \n \n", 0, 2, 0},
        {"1 2 3 4 5 6", 6, 1, 6},
        {"\xEF\xBB\xBF" "1 2\n", 2, 1, 2},
    };
    for (const TableCase& c : cases) {
        const Result<TableFile> table = ReadTableText(c.text, "t.txt");
        ASSERT_TRUE(table.ok()) << c.text << ": " << table.error();
        EXPECT_EQ(table->values.size(), c.values) << c.text;
        EXPECT_EQ(table->lineCount, c.lines) << c.text;
        EXPECT_EQ(table->columns(), c.columns) << c.text;
    }
}

TEST(ReadTableText, ColumnsRoundHalvesToEven) {
    TableFile table;
    table.lineCount = 2;
    const std::size_t expected[] = {0, 0, 1, 2, 2, 2, 3, 4, 4};  // 0/2 ... 8/2 with halves even
    for (std::size_t values = 0; values < 9; ++values) {
        table.values.assign(values, 1.0f);
        EXPECT_EQ(table.columns(), expected[values]) << values;
    }
}

TEST(ReadTableText, ValuesAreSinglesInFileOrder) {
    const Result<TableFile> table = ReadTableText("0.1 -2.5e3\n7\n", "t.txt");
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table->values, (std::vector<float>{0.1f, -2500.0f, 7.0f}));
}

TEST(ReadTableText, AnItemThatIsNotANumberNamesFileAndLine) {
    const Result<TableFile> table = ReadTableText("1 2\n3 x\n", "t.txt");
    ASSERT_FALSE(table.ok());
    EXPECT_EQ(table.error(), "t.txt, line 2: \"x\" is not a number");
}

TEST(ReadTableFile, ReadsAFileFromDisk) {
    const Result<TableFile> table = ReadTableFile("data/table_4x3.txt");
    ASSERT_TRUE(table.ok()) << table.error();
    EXPECT_EQ(table->values.size(), 12u);
    EXPECT_EQ(table->lineCount, 4u);
    EXPECT_EQ(table->columns(), 3u);
    EXPECT_EQ(table->values[3], 4.0f);  // row 2 starts with the second line's first value

    const Result<TableFile> missing = ReadTableFile("data/missing_table.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().rfind("cannot open \"data/missing_table.txt\": ", 0), 0u);
}

}  // namespace
}  // namespace numtext
