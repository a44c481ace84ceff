#include "labtest/plot_number.h"

#include <cmath>
#include <cstdint>

#include "numtext/number_format.h"

namespace labtest {

namespace {

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
constexpr unsigned long long kIntPow10[] = {1ULL,        10ULL,        100ULL,
                                            1000ULL,     10000ULL,     100000ULL,
                                            1000000ULL,  10000000ULL,  100000000ULL,
                                            1000000000ULL, 10000000000ULL};

std::string PatternFor(int decimals) {
    return "####0." + std::string(static_cast<std::size_t>(decimals), '0');
}

}  // namespace

std::string_view PlotNumber::Fallback(double value, int decimals) {
    fallback_ = numtext::FormatNumber(value, PatternFor(decimals));
    return fallback_;
}

std::string_view PlotNumber::Fallback(float value, int decimals) {
    fallback_ = numtext::FormatNumber(value, PatternFor(decimals));
    return fallback_;
}

namespace {

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes `count` digits of `value` ending just before `at`, two at a time; returns the start.
template <class Unsigned>
char* WriteDigits(char* at, Unsigned value, int count) {
    for (; count >= 2; count -= 2) {
        const auto pair = static_cast<unsigned>(value % 100);
        value /= 100;
        at -= 2;
        at[0] = kPairs[2 * pair];
        at[1] = kPairs[2 * pair + 1];
    }
    if (count == 1) *--at = static_cast<char>('0' + value % 10);
    return at;
}

int DigitCount(unsigned long long value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

}  // namespace

std::string_view PlotNumber::Digits(bool negative, unsigned long long scaled, int decimals) {
    // The decimals, the point, then the integer part (at least "0"), written from the right.
    // The divisions by the plot files' decimal counts are by constants.
    unsigned long long integer;
    unsigned long long fraction;
    switch (decimals) {
        case 2: integer = scaled / 100; fraction = scaled % 100; break;
        case 7: integer = scaled / 10000000; fraction = scaled % 10000000; break;
        case 8: integer = scaled / 100000000; fraction = scaled % 100000000; break;
        default: integer = scaled / kIntPow10[decimals]; fraction = scaled % kIntPow10[decimals];
    }
    char* const end = buffer_ + sizeof buffer_;
    char* at = WriteDigits(end, static_cast<std::uint32_t>(fraction), decimals);
    *--at = '.';
    if (integer <= 0xffffffffULL) {
        at = WriteDigits(at, static_cast<std::uint32_t>(integer), DigitCount(integer));
    } else {
        at = WriteDigits(at, integer, DigitCount(integer));
    }
    if (negative) *--at = '-';
    return std::string_view(at, static_cast<std::size_t>(end - at));
}

std::string_view PlotNumber::Format(double value, int decimals) {
    if (decimals < 0 || decimals > 9 || !std::isfinite(value)) return Fallback(value, decimals);
    const double magnitude = std::fabs(value);
    const double scaled = magnitude * kPow10[decimals];
    // Below 10^14 the 15 significant digits reach past the last decimal shown, and rounding
    // them first moves the value by at most 5e-15 of itself: only a value that close to a
    // half-way point could round differently.
    if (!(scaled < 1e14)) return Fallback(value, decimals);
    const auto whole = static_cast<unsigned long long>(scaled);  // floor: scaled is not negative
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= scaled * 1e-14 + 1e-300) return Fallback(value, decimals);
    const auto rounded = whole + (fraction > 0.5 ? 1 : 0);
    return Digits(value < 0, rounded, decimals);
}

std::string_view PlotNumber::Format(float value, int decimals) {
    if (decimals < 0 || decimals > 9 || !std::isfinite(value)) return Fallback(value, decimals);
    if (value == 0.0f) return Digits(false, 0, decimals);
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude < 1e-4 || magnitude >= 1e7) return Fallback(value, decimals);
    // magnitude = d.dddddd × 10^exponent. The bounds from 1 up are exact and those below 1
    // are no singles, so the comparisons place every single exactly.
    constexpr double kBounds[] = {1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    int exponent = -4;
    while (exponent < 6 && magnitude >= kBounds[exponent + 4]) ++exponent;
    // The seven significant digits: magnitude × 10^(6 - exponent) is exact in a double (a
    // 24-bit mantissa times 5^k × 2^k with k ≤ 10), so its rounding is the true one; an exact
    // tie is left to FormatNumber.
    const int shift = 6 - exponent;
    const double scaled = magnitude * kPow10[shift];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (fraction == 0.5) return Fallback(value, decimals);
    unsigned long long digits = static_cast<unsigned long long>(whole) + (fraction > 0.5 ? 1 : 0);
    int places = shift;  // the value is digits ÷ 10^places
    if (digits == 10000000ULL) {
        digits = 1000000ULL;
        --places;
    }
    unsigned long long shown;
    if (decimals >= places) {
        shown = digits * kIntPow10[decimals - places];
    } else {
        // Half away from zero on the decimal digits themselves.
        const unsigned long long unit = kIntPow10[places - decimals];
        shown = (digits + unit / 2) / unit;
    }
    return Digits(value < 0, shown, decimals);
}

}  // namespace labtest
