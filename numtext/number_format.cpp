/*
 * Turns a float or double into text, either through a format pattern or in a general form, without
 * using the process locale. Each value is first reduced by std::to_chars to its significant
 * decimal digits and a decimal exponent: 7 digits for a float, 15 for a double. Every later step
 * rounds and places those digit strings, not the binary value. A pattern string is parsed into
 * counts of integer, decimal and exponent placeholders; FormatFixed or FormatExponential then
 * builds the unsigned text, and Format adds the sign. NumberToText uses GeneralText, which picks
 * fixed or E notation from the exponent.
 */
#include "numtext/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace numtext {
namespace {

// A finite, non-zero magnitude as its significant decimal digits: |value| = d.ddd × 10^exponent.
struct DecimalDigits {
    std::string digits;  // the first is never '0'
    // The power of ten of the first digit: 1234.5 has exponent 3, and 0.004 has -3.
    int exponent = 0;
};

// Scientific to_chars with precision count - 1 writes exactly count digits, so digits keeps
// trailing zeros. For example, 1234.5 with 15 gives "1.23450000000000e+03", which becomes digits
// "123450000000000" and exponent 3.
template <class T>
DecimalDigits SignificantDigits(T magnitude, int count) {
    // to_chars gives the correctly rounded digits and never looks at the process locale.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                            std::chars_format::scientific, count - 1);
    DecimalDigits result;
    // On a conversion error the result has no digits and exponent 0.
    if (error != std::errc()) return result;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') result.digits += *p;
    }
    // from_chars accepts a leading '-' but not '+', so only a plus sign is stepped over.
    if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, result.exponent);
    return result;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
        if (*at != '9') {
            ++*at;
            return;
        }
        *at = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The digits kept when `digits` × 10^exponent is rounded to `keep` leading places, half away
// from zero on the decimal digits themselves.
std::string RoundedDigits(const std::string& digits, int keep) {
    // keep below 0 means the first digit lies at least two places below the last kept place, so
    // the value rounds to zero. For example, 0.0004 with two decimals gives keep -1.
    if (keep < 0) return std::string(1, '0');
    const auto size = static_cast<int>(digits.size());
    std::string kept = digits.substr(0, static_cast<std::size_t>(std::min(keep, size)));
    if (keep > size) kept.append(static_cast<std::size_t>(keep - size), '0');
    // Only the first dropped digit decides the rounding. For example, 0.005 with two decimals
    // gives keep 0, and the dropped '5' rounds "0" up to "1".
    const bool roundUp = keep < size && digits[static_cast<std::size_t>(keep)] >= '5';
    // With keep 0 nothing is kept, but a '0' must be there for the increment to produce "1".
    if (kept.empty()) kept.push_back('0');
    if (roundUp) IncrementDigits(kept);
    return kept;
}

// The pattern reduced to what the formatters use. Any character other than a placeholder, the
// point or the exponent part ends the parsing.
struct Pattern {
    std::string_view integerPart;  // placeholders before the point
    bool hasPoint = false;
    int minDecimals = 0;  // '0' placeholders after the point
    int maxDecimals = 0;  // all placeholders after the point
    bool exponential = false;
    char exponentLetter = 'E';
    bool exponentSignAlways = false;
    int exponentDigits = 0;
};

// For example, "0.000e+00" gives integerPart "0", three minimum and three maximum decimals, letter
// 'e', a sign always shown, and two exponent digits.
Pattern ParsePattern(std::string_view text) {
    Pattern pattern;
    std::size_t at = 0;
    while (at < text.size() && (text[at] == '#' || text[at] == '0')) ++at;
    pattern.integerPart = text.substr(0, at);
    if (at < text.size() && text[at] == '.') {
        pattern.hasPoint = true;
        for (++at; at < text.size() && (text[at] == '#' || text[at] == '0'); ++at) {
            ++pattern.maxDecimals;
            if (text[at] == '0') ++pattern.minDecimals;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        pattern.exponential = true;
        pattern.exponentLetter = text[at++];
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            // A '-' after the letter only marks the sign position, so a sign is then written for
            // negative exponents only.
            pattern.exponentSignAlways = text[at++] == '+';
        }
        for (; at < text.size() && (text[at] == '0' || text[at] == '#'); ++at) {
            // '#' placeholders in the exponent are skipped; only the '0's set its minimum width.
            if (text[at] == '0') ++pattern.exponentDigits;
        }
    }
    return pattern;
}

// Rounds the value to a whole count of units in the last decimal place, then splits it. For
// example, 1234.567 with "####0.00" keeps 3+1+2 = 6 digits; "123456" with a dropped '7' becomes
// "123457", giving "1234" and "57".
std::string FormatFixed(const DecimalDigits& value, bool zero, const Pattern& pattern) {
    const int decimals = pattern.maxDecimals;
    std::string scaled =
        zero ? std::string(1, '0') : RoundedDigits(value.digits, value.exponent + 1 + decimals);
    // Leading zeros ensure at least one integer digit: 0.005 rounds to "1", padded to "001", which
    // gives integer "0" and fraction "01".
    if (static_cast<int>(scaled.size()) < decimals + 1) {
        scaled.insert(0, static_cast<std::size_t>(decimals + 1) - scaled.size(), '0');
    }
    const std::size_t split = scaled.size() - static_cast<std::size_t>(decimals);
    std::string integer = scaled.substr(0, split);
    std::string fraction = scaled.substr(split);

    std::string text;
    // An integer part of zero is shown only when the pattern's last integer placeholder is '0', so
    // "#.###" prints 0.5 as ".5".
    if (integer.find_first_not_of('0') == std::string::npos) {
        if (!pattern.integerPart.empty() && pattern.integerPart.back() == '0') text.push_back('0');
    } else {
        text = integer.substr(integer.find_first_not_of('0'));
    }
    // Trailing zeros are cut down to the count of '0' placeholders. "#.###" prints 2 as "2.",
    // because the point is kept whenever the pattern has one.
    while (static_cast<int>(fraction.size()) > pattern.minDecimals && !fraction.empty() &&
           fraction.back() == '0') {
        fraction.pop_back();
    }
    if (pattern.hasPoint) text += '.';
    text += fraction;
    return text;
}

// For example, exponent 5 with minDigits 2 gives "05", or "+05" with signAlways. Wider exponents
// are never cut.
std::string ExponentText(int exponent, bool signAlways, int minDigits) {
    std::string text;
    if (exponent < 0) {
        text = "-";
    } else if (signAlways) {
        text = "+";
    }
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return text + digits;
}

// For example, 12345 with "0.000E+00" rounds to "1235" and gives "1.235E+04"; zero gives
// "0.000E+00".
std::string FormatExponential(const DecimalDigits& value, bool zero, const Pattern& pattern) {
    const int mantissaDigits = 1 + pattern.maxDecimals;
    std::string mantissa;
    int exponent = 0;
    if (zero) {
        mantissa.assign(static_cast<std::size_t>(mantissaDigits), '0');
    } else {
        mantissa = RoundedDigits(value.digits, mantissaDigits);
        exponent = value.exponent;
        if (static_cast<int>(mantissa.size()) > mantissaDigits) {  // 9.9996 became 10.000
            mantissa.pop_back();
            ++exponent;
        }
    }
    std::string text(1, mantissa[0]);
    if (pattern.hasPoint) text += '.';
    text.append(mantissa, 1);
    text += pattern.exponentLetter;
    text += ExponentText(exponent, pattern.exponentSignAlways, pattern.exponentDigits);
    return text;
}

template <class T>
std::string Format(T value, std::string_view patternText, int significantDigits) {
    // Callers check for these; an empty text is the safe answer and never shows "inf" or "nan".
    if (!std::isfinite(value)) return {};
    // Zero skips SignificantDigits, whose digit string would start with '0'. Negative zero
    // compares equal to zero and takes this path too.
    const bool zero = value == 0;
    const DecimalDigits digits =
        zero ? DecimalDigits{} : SignificantDigits(std::fabs(value), significantDigits);
    const Pattern pattern = ParsePattern(patternText);
    // The sign comes from the value, not from the rounded digits, so -0.004 stays "-0.00" while
    // -0.0 gets no sign.
    std::string text = value < 0 ? "-" : "";
    text += pattern.exponential ? FormatExponential(digits, zero, pattern)
                                : FormatFixed(digits, zero, pattern);
    return text;
}

// Uses fixed notation for exponents from -4 up to one less than the digit count, and otherwise E
// notation with a sign and at least two exponent digits. For example, 1.5e7 as a float has
// exponent 7, which is not below 7, so it gives "1.5E+07"; 0.0001 gives "0.0001".
template <class T>
std::string GeneralText(T value, int significantDigits) {
    if (!std::isfinite(value)) return {};
    if (value == 0) return "0";
    const DecimalDigits decimal = SignificantDigits(std::fabs(value), significantDigits);
    std::string digits = decimal.digits;
    const int exponent = decimal.exponent;
    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < significantDigits) {
        std::string integer;
        std::string fraction;
        if (exponent >= 0) {
            integer = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
            fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
        } else {
            integer = "0";
            // Places -exponent-1 zeros before the first digit: exponent -3 gives "00" and then the
            // digits, as in 0.00123.
            fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        text += integer;
        if (!fraction.empty()) text += "." + fraction;
    } else {
        std::string fraction = digits.substr(1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        text += digits[0];
        if (!fraction.empty()) text += "." + fraction;
        text += 'E';
        text += ExponentText(exponent, true, 2);
    }
    return text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return Format(value, pattern, 15);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return Format(value, pattern, 7);
}

std::string NumberToText(std::int16_t value) { return std::to_string(value); }

std::string NumberToText(float value) { return GeneralText(value, 7); }

std::string NumberToText(double value) { return GeneralText(value, 15); }

}  // namespace numtext
