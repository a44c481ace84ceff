// The messages of the data-file reader stay readable whatever the file or its name holds:
// the bytes of a binary file are quoted as \xNN, and a file name of thousands of characters
// is cut in its middle, so that the reason still shows.

#include <gtest/gtest.h>

#include <string>

#include "numtext/item_reader.h"

TEST(ReaderMessages, BinaryBytesAreQuotedReadably) {
    numtext::ItemReader reader(std::string("\x01\x00\x7F"
                                           "A\x1B",
                                           5),
                               "case.bin");
    const auto value = reader.ReadDouble();
    ASSERT_FALSE(value);
    EXPECT_EQ(value.error(), "case.bin, line 1: \"\\x01\\x00\\x7FA\\x1B\" is not a number");
}

TEST(ReaderMessages, AnEnormousFileNameIsCutInTheMiddle) {
    const std::string path = std::string(10000, '1') + "/end.txt";
    const auto file = numtext::ItemReader::Open(path);
    ASSERT_FALSE(file);
    const std::string& message = file.error();
    EXPECT_LT(message.size(), 300u) << message;
    EXPECT_EQ(message.rfind("cannot open \"1111", 0), 0u) << message;
    EXPECT_NE(message.find("...", 0), std::string::npos) << message;
    EXPECT_NE(message.find("/end.txt\": "), std::string::npos) << message;
}

TEST(ReaderMessages, AnOrdinaryPathIsQuotedWhole) {
    const std::string path = "/no/such/folder/" + std::string(150, 'a') + ".txt";
    const auto file = numtext::ItemReader::Open(path);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error().rfind("cannot open \"" + path + "\": ", 0), 0u) << file.error();
}
