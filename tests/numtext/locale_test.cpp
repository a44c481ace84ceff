// Reading and writing numbers must not depend on the process locale: here everything runs
// under a locale whose decimal separator is a comma, as on a German or French desktop.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "numtext/field_reading.h"
#include "numtext/item_reader.h"
#include "numtext/number_format.h"
#include "numtext/print_line.h"
#include "numtext/table_file.h"

namespace numtext {
namespace {

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE",
                                 "fr_FR", "nl_NL.UTF-8", "es_ES.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::string(std::localeconv()->decimal_point) == ",") {
                try {
                    previous_ = std::locale::global(std::locale(name));
                } catch (const std::runtime_error&) {
                    // The C library has the locale; the C++ one is optional here.
                }
                active_ = name;
                return;
            }
        }
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed "
                        "(install the package locales and generate de_DE.UTF-8)";
    }
    void TearDown() override {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }

    std::string active_;
    std::locale previous_ = std::locale::classic();
};

TEST_F(CommaLocale, FieldsAreReadWithAPoint) {
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << active_;
    EXPECT_EQ(*TextToDouble("1.5", "sigx"), 1.5);
    EXPECT_EQ(*TextToDouble("0.890e-3", "sigx"), 0.890e-3);
    EXPECT_EQ(*TextToSingle("-2.25", "qu"), -2.25f);
    EXPECT_EQ(*TextToInteger("2.5", "Text4"), 2);
    // Long texts go through the general conversion rather than the short-number path.
    EXPECT_EQ(*TextToDouble("0.12345678901234567890123", "sigx"), 0.12345678901234567890123);
    EXPECT_EQ(*TextToSingle("1.0000000596046447753906250000000001", "qu"), 1.00000012f);
    EXPECT_EQ(TextToDouble("1,5", "sigx").error(), "sigx: \"1,5\" is not a number");
}

TEST_F(CommaLocale, DataFilesAreReadWithAPoint) {
    ItemReader reader("1.5,2.5\n3.25 4.0e1", "data.txt");
    double values[4];
    ASSERT_TRUE(ReadItems(reader, values).ok());
    EXPECT_EQ(values[0], 1.5);
    EXPECT_EQ(values[1], 2.5);
    EXPECT_EQ(values[2], 3.25);
    EXPECT_EQ(values[3], 40.0);

    const Result<TableFile> table = ReadTableText("0.5 1.5\n2.5 3.5\n", "t.txt");
    ASSERT_TRUE(table.ok());
    EXPECT_EQ(table->values, (std::vector<float>{0.5f, 1.5f, 2.5f, 3.5f}));
}

TEST_F(CommaLocale, NumbersAreWrittenWithAPoint) {
    EXPECT_EQ(FormatNumber(3.14159, "####0.00"), "3.14");
    EXPECT_EQ(FormatNumber(0.98765, "#.###"), ".988");
    EXPECT_EQ(FormatNumber(12345.678, "0.000e+00"), "1.235e+04");
    EXPECT_EQ(FormatNumber(0.445f, "####0.00"), "0.45");
    EXPECT_EQ(NumberToText(0.5f), "0.5");
    EXPECT_EQ(NumberToText(1.234567e-15f), "1.234567E-15");
    EXPECT_EQ(NumberToText(0.0001), "0.0001");
    EXPECT_EQ(NumberToText(std::int16_t{-12345}), "-12345");

    PrintLine line;
    line.Print(FormatNumber(50.0f, "###0.00"), Separator::Zone)
        .Print(FormatNumber(100.0f, "###0.00"), Separator::LineEnd);
    EXPECT_EQ(line.text(), "50.00         100.00\r\n");
}

}  // namespace
}  // namespace numtext
