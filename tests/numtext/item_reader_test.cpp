#include "numtext/item_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numtext {
namespace {

std::vector<double> ReadAll(const std::string& text, std::size_t count, Status* status = nullptr) {
    ItemReader reader(text, "data.txt");
    std::vector<double> values(count, -99.0);
    const Status read = ReadItems(reader, values);
    if (status) *status = read;
    EXPECT_TRUE(status || read.ok()) << text << ": " << read.error();
    return values;
}

TEST(ReadItems, SeparatorsMayBeCommasBlanksAndLineEndsInAnyMix) {
    const std::vector<double> oneToFive = {1, 2, 3, 4, 5};
    const char* const cases[] = {
        "1, 2\n3 4,5",  // rows spread over lines
        "1\n2\n3\n4\n5\n",      "1,2,3,4,5", "1 ,2 , 3\t4,\t5", "  1\n\n\n2\r\n3  \r\n\r\n4\r5\r",
        "1,\n2,\n3,\n4,\n5,\n",
        "\t 1 2 3 4 5 6 7",  // values after those asked for stay unread
        "+1 2.0 3e0 .4e1 5.",
    };
    for (const char* text : cases) EXPECT_EQ(ReadAll(text, 5), oneToFive) << text;
}

TEST(ReadItems, ValuesAreHeldAsTheKindAsked) {
    ItemReader reader("0.1 0.1", "data.txt");
    float single[1];
    double full[1];
    ASSERT_TRUE(ReadItems(reader, single).ok());
    ASSERT_TRUE(ReadItems(reader, full).ok());
    EXPECT_EQ(single[0], 0.1f);
    EXPECT_EQ(full[0], 0.1);
}

struct FailureCase {
    const char* text;
    std::size_t count;
    const char* message;
};

TEST(ReadItems, FailuresNameTheFileTheLineAndTheItem) {
    const FailureCase cases[] = {
        {"1 2\n3 abc\n", 4, "data.txt, line 2: \"abc\" is not a number"},
        {"1\r\n2\r\n1e", 3, "data.txt, line 3: \"1e\" is not a number"},
        {"1\r2\rinf", 3, "data.txt, line 3: \"inf\" is not a number"},
        {"1;2", 2, "data.txt, line 1: \"1;2\" is not a number"},
        {"1,5 nan", 3, "data.txt, line 1: \"nan\" is not a number"},
        {"1 2 1.5.2", 3, "data.txt, line 1: \"1.5.2\" is not a number"},
        {"1 2 --3", 3, "data.txt, line 1: \"--3\" is not a number"},
        {"1 2 1e999", 3, "data.txt, line 1: \"1e999\" is not a number"},
        {"1,,2", 3, "data.txt, line 1: empty item (nothing between two commas)"},
        {"1,\n\n ,2", 3, "data.txt, line 3: empty item (nothing between two commas)"},
        {"1 2\n3\n", 4, "data.txt ends at line 2 before all values were read"},
        {"1 2\n3", 4, "data.txt ends at line 2 before all values were read"},
        {"1 2\n3\n\n\n", 4, "data.txt ends at line 4 before all values were read"},
        {"", 1, "data.txt is empty"},
        {" \r\n\t\n", 1, "data.txt is empty"},
    };
    for (const FailureCase& c : cases) {
        Status status;
        ReadAll(c.text, c.count, &status);
        ASSERT_FALSE(status.ok()) << c.text;
        EXPECT_EQ(status.error(), c.message) << c.text;
    }
}

TEST(ReadItems, AFailureLeavesTheValuesAfterItUntouched) {
    Status status;
    const std::vector<double> values = ReadAll("1 2 x 4", 4, &status);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(values, (std::vector<double>{1, 2, -99, -99}));
}

TEST(ReadItems, ALongItemIsReportedShortly) {
    Status status;
    ReadAll("1 " + std::string(10000, 'z'), 2, &status);
    ASSERT_FALSE(status.ok());
    EXPECT_LT(status.error().size(), 120u);
    EXPECT_EQ(status.error().rfind("data.txt, line 1: \"zzz", 0), 0u);

    // A long run of digits is one valid number.
    EXPECT_EQ(ReadAll(std::string(9999, '0') + "7 8", 2), (std::vector<double>{7, 8}));
}

TEST(ItemReader, SkippedItemsAreTakenAsTextWhateverTheyHold) {
    // Records of five items, of which the first two are used (as a raw-file record is read).
    ItemReader reader("1 2 ok 1:05:00 -\r\n3,4,\"x\",n/a,5e\r\n", "data.txt");
    std::vector<double> used;
    std::vector<std::string> skipped;
    while (!reader.AtEnd()) {
        double pair[2];
        ASSERT_TRUE(ReadItems(reader, pair).ok());
        used.insert(used.end(), pair, pair + 2);
        for (int item = 0; item < 3; ++item) {
            const Result<std::string_view> text = reader.ReadText();
            ASSERT_TRUE(text.ok()) << text.error();
            skipped.emplace_back(*text);
        }
    }
    EXPECT_EQ(used, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(skipped, (std::vector<std::string>{"ok", "1:05:00", "-", "\"x\"", "n/a", "5e"}));
    EXPECT_FALSE(reader.ReadText().ok());
}

TEST(ItemReader, AnEmptySkippedItemIsAnEmptyText) {
    ItemReader reader("a,,b", "data.txt");
    EXPECT_EQ(*reader.ReadText(), "a");
    EXPECT_EQ(*reader.ReadText(), "");
    EXPECT_EQ(*reader.ReadText(), "b");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, SkipItemsStepsOverWhatReadTextWouldRead) {
    // Skipping and reading as text leave the reader at the same item and line, commas,
    // empty items and every kind of line end included; both fail when the text ends.
    const std::string text = "1 a,,b\r\n\r c \"x\"\n, 2 3 \n";
    ItemReader skipping(text, "data.txt");
    ItemReader reading(text, "data.txt");
    double value = 0;
    ASSERT_TRUE(ReadItems(skipping, std::span<double>(&value, 1)).ok());
    ASSERT_TRUE(ReadItems(reading, std::span<double>(&value, 1)).ok());
    ASSERT_TRUE(skipping.SkipItems(6).ok());
    for (int item = 0; item < 6; ++item) ASSERT_TRUE(reading.ReadText().ok());
    EXPECT_EQ(skipping.line(), reading.line());
    EXPECT_EQ(skipping.line(), 4u);
    ASSERT_TRUE(ReadItems(skipping, std::span<double>(&value, 1)).ok());
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(skipping.SkipItems(0).ok());
    const Status ended = skipping.SkipItems(2);
    ASSERT_FALSE(ended.ok());
    EXPECT_EQ(ended.error(), "data.txt ends at line 4 before all values were read");
}

TEST(ItemReader, AtEndSeesOnlyBlanksAndLineEndsWithoutMoving) {
    ItemReader reader("1 2 \r\n \n", "data.txt");
    EXPECT_FALSE(reader.AtEnd());
    double values[2];
    ASSERT_TRUE(ReadItems(reader, values).ok());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(reader.AtEnd());
    // AtEnd did not move: the rest of the first line and the blank line are still there.
    EXPECT_FALSE(reader.AtTextEnd());
    EXPECT_EQ(*reader.ReadLine(), "");
    EXPECT_EQ(*reader.ReadLine(), " ");
    EXPECT_TRUE(reader.AtTextEnd());
    EXPECT_FALSE(reader.ReadLine().ok());
}

TEST(ItemReader, ReadLineTakesWholeLinesWithAnyLineEnd) {
    ItemReader reader(
        "\xEF\xBB\xBF"
        "first line\r\nsecond\rthird\n\nlast",
        "data.txt");
    std::vector<std::string> lines;
    while (!reader.AtTextEnd()) {
        EXPECT_EQ(reader.line(), lines.size() + 1);
        lines.emplace_back(*reader.ReadLine());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"first line", "second", "third", "", "last"}));
    const Result<std::string_view> after = reader.ReadLine();
    ASSERT_FALSE(after.ok());
    EXPECT_EQ(after.error(), "data.txt ends at line 5 before all lines were read");
}

TEST(ItemReader, LineCountsTheLineOfTheNextItem) {
    ItemReader reader("1\r\n2\r3\n\n4", "data.txt");
    std::vector<std::size_t> lines;
    for (int item = 0; item < 4; ++item) {
        double value[1];
        ASSERT_TRUE(ReadItems(reader, value).ok());
        lines.push_back(reader.line());
    }
    // After an item the reader stands before its line end.
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 3, 5}));
}

TEST(ItemReader, OpensAFileAndNamesItByItsFileName) {
    Result<ItemReader> reader = ItemReader::Open("data/values_1_to_5.txt");
    ASSERT_TRUE(reader.ok()) << reader.error();
    EXPECT_EQ(reader->name(), "values_1_to_5.txt");
    double values[6];
    const Status status = ReadItems(*reader, values);
    EXPECT_EQ(status.error(), "values_1_to_5.txt ends at line 2 before all values were read");
    EXPECT_EQ((std::vector<double>(values, values + 5)), (std::vector<double>{1, 2, 3, 4, 5}));

    Result<ItemReader> bad = ItemReader::Open("data/item_not_a_number.txt");
    ASSERT_TRUE(bad.ok());
    double five[5];
    EXPECT_EQ(ReadItems(*bad, five).error(),
              "item_not_a_number.txt, line 5: \"abc\" is not a number");
}

TEST(ItemReader, OpenFailuresNameThePath) {
    const Result<ItemReader> missing = ItemReader::Open("data/no_such_file.txt");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().rfind("cannot open \"data/no_such_file.txt\": ", 0), 0u)
        << missing.error();

    const Result<ItemReader> folder = ItemReader::Open("data");
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), "cannot open \"data\": it is a folder");

    EXPECT_FALSE(ItemReader::Open("").ok());
}

}  // namespace
}  // namespace numtext
