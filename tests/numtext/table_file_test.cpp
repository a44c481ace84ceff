#include "numtext/table_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "numtext/item_reader.h"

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
        {"1 2 3\n4 5 6\n7 8 9\n10 11 12", 12, 4, 3},  // last line without a line end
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
        {"\xEF\xBB\xBF"
         "1 2\n",
         2, 1, 2},
        {"\xEF\xBB\xBF", 0, 0, 0},  // a byte-order mark alone is no line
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
    const Result<TableFile> folder = ReadTableFile("data");
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), "cannot open \"data\": it is a folder");
}

// A long text is cut into pieces at line ends and the pieces are read on several threads.
// Whatever the cuts, the values, the line count and every failure must be those of reading
// value after value from the start, as ItemReader does.
Result<TableFile> ReadValueByValue(const std::string& text) {
    ItemReader reader(text, "t.txt");
    TableFile table;
    while (!reader.AtEnd()) {
        const auto value = reader.ReadSingle();
        if (!value) return Failure{value.error()};
        table.values.push_back(*value);
    }
    return table;
}

void ExpectPiecesReadAsOne(const std::string& text, std::size_t expectedLines) {
    const auto whole = ReadValueByValue(text);
    for (const std::size_t pieceBytes : {1, 2, 3, 5, 7, 16, 1000}) {
        for (const unsigned threads : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::PrintToString(text) + " in pieces of " +
                         std::to_string(pieceBytes) + " on " + std::to_string(threads));
            const auto table = ReadTableText(text, "t.txt", {{}, pieceBytes, threads});
            ASSERT_EQ(table.ok(), whole.ok()) << table.error();
            if (!whole.ok()) {
                EXPECT_EQ(table.error(), whole.error());
                continue;
            }
            EXPECT_EQ(table->values, whole->values);
            EXPECT_EQ(table->lineCount, expectedLines);
        }
    }
}

TEST(ReadTableText, PiecesReadAsOneText) {
    struct Case {
        const char* text;
        std::size_t lines;
    } cases[] = {
        {"1 2 3\n4 5 6\n", 2},                 // ends with a line end
        {"1 2 3\n4 5 6", 2},                   // and without one
        {"12345.678 -9.5e-3\n0.25 777\n", 2},  // cuts fall inside numbers
        {"1 2\r\n3 4\r\n", 2},                 // never between "\r" and "\n"
        {"1 2\r3 4\r", 2},                     // lone carriage returns
        {"1 2\n\n3 4\n\n\n", 5},               // blank lines count
        {"\n\n1 2\n", 3},                      // blank lines first
        {"1, 2,\n3,\n4 ,5\n", 3},              // a comma at a line end belongs to its value
        {"\xEF\xBB\xBF"
         "1 2\n3 4\n",
         2},                      // byte-order mark
        {"1 2\n3 x4\n5 6\n", 3},  // fails: the message names line 2
        {"1 2\n3,,4\n", 2},       // fails: an empty item in the middle
        {"1 2,\n,3\n", 2},        // fails: a comma starts the next line
        {"1 2\n3 4,,\n", 2},      // fails: an empty item after the last value
        {"1e 2\n", 1},            // fails: an exponent with no digits
    };
    for (const Case& c : cases) ExpectPiecesReadAsOne(c.text, c.lines);
}

TEST(ReadTableText, LongRandomTextsReadAsOneText) {
    // Numbers of mixed forms, separators of every kind and blank lines, cut anywhere.
    std::mt19937 random(3);
    const char* const numbers[] = {"1", "-2.5", "3.25E+02", "4e-3", ".5", "6.", "+7", "0"};
    const char* const separators[] = {" ", ", ", "\t", "\n", "\r\n", "\r", "\n\n", " ,\n"};
    for (int round = 0; round < 40; ++round) {
        std::string text;
        std::size_t lines = 0;
        const int count = 1 + static_cast<int>(random() % 300);
        for (int k = 0; k < count; ++k) {
            text += numbers[random() % 8];
            const std::string separator = separators[random() % 8];
            text += separator;
            lines += static_cast<std::size_t>(std::count(separator.begin(), separator.end(), '\n'));
            if (separator == "\r") ++lines;
        }
        if (random() % 2 == 0) text += "9";  // a last line without a line end
        if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
        ExpectPiecesReadAsOne(text, lines);
    }
}

TEST(ReadTableText, ProgressRunsUpToTheWholeOnTheCallingThread) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "1 2 3\n";  // 120,000 bytes: 30 pieces of 4096
    for (const unsigned threads : {1u, 2u}) {
        std::vector<double> reports;
        const std::thread::id caller = std::this_thread::get_id();
        bool elsewhere = false;
        TableReading reading;
        reading.pieceBytes = 4096;
        reading.threads = threads;
        reading.progress = [&](double fraction) {
            reports.push_back(fraction);
            elsewhere = elsewhere || std::this_thread::get_id() != caller;
        };
        const auto table = ReadTableText(text, "big.txt", reading);
        ASSERT_TRUE(table.ok());
        EXPECT_EQ(table->values.size(), 60000u);
        EXPECT_FALSE(elsewhere);
        // Alone, the calling thread reports after each piece; with helpers, after each of its
        // own, however few the helpers leave it.
        if (threads == 1) {
            EXPECT_EQ(reports.size(), 30u);
        }
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        EXPECT_GT(reports.front(), 0.0);
        EXPECT_EQ(reports.back(), 1.0);
    }
}

}  // namespace
}  // namespace numtext
