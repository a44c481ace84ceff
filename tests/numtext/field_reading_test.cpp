/*
 * Tests for turning field text into numbers. TextToDouble, TextToSingle and TextToInteger each
 * take the text and a field name and return a Result that holds either the value or a message
 * naming the field. The message says whether the text was empty, was not a number, overflowed the
 * type, or fell outside 16 bits. ParseDouble and ParseSingle return a bool and write the value
 * through their second argument. Each is checked against std::from_chars on random texts.
 */
#include "numtext/field_reading.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace numtext {
namespace {

struct ValidCase {
    const char* text;
    double value;
};

TEST(TextToDouble, ReadsEveryAcceptedForm) {
    // Leading and trailing blanks, a lone leading or trailing point, a sign and leading zeros are
    // all accepted. Underflow such as "1e-400" reads as zero and is not refused, and the extremes
    // of double, largest and smallest subnormal, read back exactly.
    const ValidCase cases[] = {
        {"0.890e-3", 0.890e-3},
        {"-12", -12},
        {"1.5E+06", 1.5e6},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"+7", 7},
        {"  3.25\t", 3.25},
        {"1e5", 1e5},
        {"2.5e-3", 2.5e-3},
        {"5.e3", 5e3},
        {".5E-1", 0.05},
        {"007", 7},
        {"0", 0},
        {"-0", 0},
        {"1e-400", 0},
        {"0.1", 0.1},
        {"123456789012345678", 123456789012345678.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
    };
    for (const ValidCase& c : cases) {
        const Result<double> read = TextToDouble(c.text, "sigx");
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.error();
        EXPECT_EQ(*read, c.value) << c.text;
    }
}

TEST(TextToDouble, RefusesEveryOtherFormNamingFieldAndText) {
    // Hex, inf, nan, doubled signs, a comma or underscore, a Fortran-style "d" exponent and
    // trailing characters are all refused with the same "is not a number" message, which quotes
    // the text as given.
    const char* const cases[] = {"abc", "1,5",   "1e",       "1e+",  "inf", "-inf", "nan",
                                 "NaN", "0x10",  "--1",      "+-1",  "-+1", ".",    "-",
                                 "+",   "1 2",   "1.2.3",    "e5",   "1d5", "5-",   "1e5.5",
                                 ".e5", "12abc", "infinity", "1_000"};
    for (const char* text : cases) {
        const Result<double> read = TextToDouble(text, "sigx");
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_EQ(read.error(), std::string("sigx: \"") + text + "\" is not a number");
    }
}

TEST(TextToDouble, EmptyOrBlankTextIsReportedAsEmpty) {
    // Blank text gets its own message, without quotes, rather than "is not a number".
    for (const char* text : {"", " ", " \t "}) {
        const Result<double> read = TextToDouble(text, "sigx");
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), "sigx is empty");
    }
}

TEST(TextToDouble, HandlesTenThousandCharacterTexts) {
    // Leading zeros, then a number: a valid number however long.
    EXPECT_EQ(*TextToDouble(std::string(9990, '0') + "1.5", "f"), 1.5);
    // A tiny number written out in full reads as zero.
    EXPECT_EQ(*TextToDouble("0." + std::string(9990, '0') + "1", "f"), 0.0);
    // 10,000 digits overflow to infinity: out of range.
    EXPECT_FALSE(TextToDouble(std::string(10000, '9'), "f").ok());
    // 300 digits are a large but finite number.
    const std::string digits300(300, '7');
    // The expected value comes from std::from_chars, so the check needs no hand-written 300-digit
    // constant.
    double expected = 0;
    std::from_chars(digits300.data(), digits300.data() + digits300.size(), expected);
    EXPECT_EQ(*TextToDouble(digits300, "f"), expected);
    // Garbage is refused and the message stays short.
    const Result<double> garbage = TextToDouble(std::string(10000, 'x'), "f");
    ASSERT_FALSE(garbage.ok());
    // Even for a 10,000-character text the message stays under 120 characters, so the quoted text
    // must be shortened.
    EXPECT_LT(garbage.error().size(), 120u);
    EXPECT_NE(garbage.error().find("is not a number"), std::string::npos);
}

TEST(TextToSingle, GivesTheNearestSingleRoundedOnceFromTheText) {
    EXPECT_EQ(*TextToSingle("0.1", "qu"), 0.1f);
    EXPECT_EQ(*TextToSingle("-2.5e-3", "qu"), -2.5e-3f);
    // 16777217 is 2^24 + 1, which a single can't hold. It lies exactly between 16777216 and
    // 16777218 and rounds to the even one.
    EXPECT_EQ(*TextToSingle("16777217", "qu"), 16777216.0f);
    // Just above the midpoint between 1 and the next single. Through a double it would land
    // exactly on the midpoint and round to even (1); read directly it rounds up.
    EXPECT_EQ(*TextToSingle("1.0000000596046447753906250000000001", "qu"),
              std::nextafter(1.0f, 2.0f));
    // Underflow to zero is accepted for singles too, unlike overflow.
    EXPECT_EQ(*TextToSingle("1e-50", "qu"), 0.0f);
}

// The largest double is about 1.797e308 and the largest single about 3.403e38 (IEEE 754
// binary64 and binary32): numbers written beyond them are out of range, not "not a number".
TEST(FieldReading, NumbersBeyondTheKindAreOutOfRange) {
    const struct {
        const char* text;
        bool single;
        const char* message;
    } cases[] = {
        {"1e999", false, "f: \"1e999\" is out of range for double precision"},
        {"-1e400", false, "f: \"-1e400\" is out of range for double precision"},
        {" 1.8e308 ", false, "f: \" 1.8e308 \" is out of range for double precision"},
        {"3.5e38", true, "f: \"3.5e38\" is out of range for single precision"},
        {"-1e39", true, "f: \"-1e39\" is out of range for single precision"},
        {"1e39x", true, "f: \"1e39x\" is not a number"},
        {"inf", true, "f: \"inf\" is not a number"},
    };
    // A text with trailing garbage reports "not a number" even when its numeric part would
    // overflow, and inf is never treated as out of range.
    for (const auto& c : cases) {
        const std::string error =
            c.single ? TextToSingle(c.text, "f").error() : TextToDouble(c.text, "f").error();
        EXPECT_EQ(error, c.message);
    }
    // Just inside the ranges.
    EXPECT_TRUE(TextToSingle("3.4e38", "f").ok());
    EXPECT_TRUE(TextToDouble("1.7e308", "f").ok());
}

// Every text the reader accepts must give exactly what std::from_chars gives; this guards the
// short-number fast path against the general conversion.
TEST(ParseDouble, AgreesWithFromCharsOnRandomNumbers) {
    std::mt19937 random(12345);
    // The seed is fixed, so a failing text can be reproduced from the test log.
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int round = 0; round < 200000; ++round) {
        std::string text;
        if (pick(0, 3) == 0) text += '-';
        const int integerDigits = pick(0, 20);
        for (int i = 0; i < integerDigits; ++i) text += static_cast<char>('0' + pick(0, 9));
        // With no integer digits at least one fraction digit follows, so a bare "." or "-." is
        // never generated.
        const int fractionDigits = pick(integerDigits == 0 ? 1 : 0, 20);
        if (fractionDigits > 0 || pick(0, 1) == 0) text += '.';
        for (int i = 0; i < fractionDigits; ++i) text += static_cast<char>('0' + pick(0, 9));
        if (pick(0, 1) == 0) {
            text += pick(0, 1) ? 'e' : 'E';
            // A quarter of the exponents reach ±340, past both types' limits, so overflow and
            // underflow paths are hit. The rest stay in ±25, where the short fast path applies.
            const int exponent = pick(0, 3) == 0 ? pick(-340, 340) : pick(-25, 25);
            text += std::to_string(exponent);
        }

        double expectedDouble = 0;
        const auto doubleResult =
            std::from_chars(text.data(), text.data() + text.size(), expectedDouble);
        // Starting at -1 means an output left untouched by ParseDouble would show up as a
        // mismatch.
        double readDouble = -1;
        const bool doubleOk = ParseDouble(text, readDouble);
        // Only texts that from_chars accepts are compared. Out-of-range texts make from_chars fail
        // and are skipped.
        if (doubleResult.ec == std::errc()) {
            ASSERT_TRUE(doubleOk) << text;
            ASSERT_EQ(readDouble, expectedDouble) << text;
            // ASSERT_EQ treats -0 and 0 as equal, so the sign bit is checked separately, for
            // example on "-0.0".
            ASSERT_EQ(std::signbit(readDouble), std::signbit(expectedDouble)) << text;
        }

        float expectedSingle = 0;
        const auto singleResult =
            std::from_chars(text.data(), text.data() + text.size(), expectedSingle);
        float readSingle = -1;
        const bool singleOk = ParseSingle(text, readSingle);
        if (singleResult.ec == std::errc()) {
            ASSERT_TRUE(singleOk) << text;
            ASSERT_EQ(readSingle, expectedSingle) << text;
        }
    }
}

struct IntegerCase {
    const char* text;
    int value;
};

TEST(TextToInteger, RoundsHalvesToEven) {
    // Halves go to the even neighbour: "-32768.5" becomes -32768 and is accepted, "32766.5"
    // becomes 32766.
    const IntegerCase cases[] = {
        {"2.5", 2},         {"3.5", 4},         {"-2.5", -2},       {"-3.5", -4},
        {"0.5", 0},         {"1.5", 2},         {"2.4999", 2},      {"2.5001", 3},
        {"-0.5", 0},        {"7", 7},           {" 12 ", 12},       {"1e2", 100},
        {"32767", 32767},   {"-32768", -32768}, {"32767.4", 32767}, {"-32768.5", -32768},
        {"32766.5", 32766},
    };
    for (const IntegerCase& c : cases) {
        const Result<std::int16_t> read = TextToInteger(c.text, "Text4");
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.error();
        EXPECT_EQ(*read, c.value) << c.text;
    }
}

TEST(TextToInteger, RefusesWholeNumbersOutsideSixteenBits) {
    // "32767.5" rounds to 32768 by the same halves-to-even rule and is refused. So is "1e10",
    // which is read as a number first and only then range-checked.
    for (const char* text : {"32768", "40000", "-32769", "32767.5", "-32769.5", "1e10"}) {
        const Result<std::int16_t> read = TextToInteger(text, "Text4");
        ASSERT_FALSE(read.ok()) << text;
        EXPECT_EQ(read.error(), std::string("Text4: \"") + text + "\" is outside -32768 to 32767");
    }
    EXPECT_EQ(TextToInteger("abc", "Text4").error(), "Text4: \"abc\" is not a number");
    // Empty text gives the same "is empty" message as in TextToDouble.
    EXPECT_EQ(TextToInteger("", "Text4").error(), "Text4 is empty");
}

}  // namespace
}  // namespace numtext
