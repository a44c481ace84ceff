#include "labtest/plot_lines.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <future>

#include "numtext/number_format.h"

namespace labtest {

namespace {

// Room for the longest text of the shortcut (a sign, 14 digits, a point and 9 decimals), the
// widest zone padding and a line end.
constexpr std::size_t kNumberRoom = 64;

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
constexpr unsigned long long kIntPow10[] = {1ULL,         10ULL,         100ULL,        1000ULL,
                                            10000ULL,     100000ULL,     1000000ULL,    10000000ULL,
                                            100000000ULL, 1000000000ULL, 10000000000ULL};

std::string PatternFor(int decimals) {
    return "####0." + std::string(static_cast<std::size_t>(decimals), '0');
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes `count` digits of `value` ending just before `end`, two at a time.
template <class Unsigned>
void WriteDigits(char* end, Unsigned value, int count) {
    for (; count >= 2; count -= 2) {
        const auto pair = static_cast<unsigned>(value % 100);
        value /= 100;
        end -= 2;
        end[0] = kPairs[2 * pair];
        end[1] = kPairs[2 * pair + 1];
    }
    if (count == 1) end[-1] = static_cast<char>('0' + value % 10);
}

int DigitCount(unsigned long long value) {
    int count = 1;
    for (; value >= 100000000; value /= 100000000) count += 8;
    return count + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000) +
           (value >= 100000) + (value >= 1000000) + (value >= 10000000);
}

// The digits are assembled in 64-bit words whose lowest byte comes first in memory.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The eight decimal digits of `value` (below 10^8) as ASCII characters, the first digit in
// the lowest byte: the value is split into two lanes of four digits, then four of two, then
// eight of one, each step dividing every lane at once by a multiplication.
std::uint64_t EightDigits(std::uint32_t value) {
    std::uint64_t lanes = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    std::uint64_t quotients = ((lanes * 5243) >> 19) & 0x0000007F0000007FULL;  // ÷ 100
    lanes = quotients | ((lanes - 100 * quotients) << 16);
    quotients = ((lanes * 103) >> 10) & 0x000F000F000F000FULL;  // ÷ 10
    lanes = quotients | ((lanes - 10 * quotients) << 8);
    return lanes | 0x3030303030303030ULL;
}

// Writes the last `count` digits of `value` at `out` and returns their end. Eight bytes from
// `out` on may be written.
char* PutDigits(char* out, unsigned long long value, int count) {
    if (count == 1 && value < 10) {
        *out = static_cast<char>('0' + value);
    } else if (kLittleEndian && count >= 1 && count <= 8 && value < 100000000ULL) {
        const std::uint64_t digits =
            EightDigits(static_cast<std::uint32_t>(value)) >> (8 * (8 - count));
        std::memcpy(out, &digits, sizeof digits);
    } else if (value <= 0xffffffffULL) {
        WriteDigits(out + count, static_cast<std::uint32_t>(value), count);
    } else {
        WriteDigits(out + count, value, count);
    }
    return out + count;
}

// value ÷ 10^power, power 0 to 10: each case divides by a constant, which is a multiplication.
unsigned long long DivideByPow10(unsigned long long value, int power) {
    switch (power) {
        case 0:
            return value;
        case 1:
            return value / 10;
        case 2:
            return value / 100;
        case 3:
            return value / 1000;
        case 4:
            return value / 10000;
        case 5:
            return value / 100000;
        case 6:
            return value / 1000000;
        case 7:
            return value / 10000000;
        case 8:
            return value / 100000000;
        case 9:
            return value / 1000000000;
        default:
            return value / kIntPow10[power];
    }
}

// Writes ±integer.fraction of the value `scaled` ÷ 10^decimals at `out`; returns the end.
// Up to 24 bytes from `out` on may be written.
char* PutFixed(char* out, bool negative, unsigned long long scaled, int decimals) {
    *out = '-';
    out += negative;
    if (kLittleEndian && decimals >= 1 && decimals <= 7 && scaled < 100000000ULL) {
        // Most plot-file numbers: all digits from one conversion, the integer part (at least
        // "0") written, then the decimals written again one place further for the point.
        const int shown = std::max(DigitCount(scaled), decimals + 1);
        const int integerDigits = shown - decimals;
        const std::uint64_t digits =
            EightDigits(static_cast<std::uint32_t>(scaled)) >> (8 * (8 - shown));
        const std::uint64_t fraction = digits >> (8 * integerDigits);
        std::memcpy(out, &digits, sizeof digits);
        std::memcpy(out + integerDigits + 1, &fraction, sizeof fraction);
        out[integerDigits] = '.';
        return out + shown + 1;
    }
    // The plot files' decimal counts first, so that their divisions are by constants.
    unsigned long long integer;
    switch (decimals) {
        case 2:
            integer = scaled / 100;
            break;
        case 7:
            integer = scaled / 10000000;
            break;
        case 8:
            integer = scaled / 100000000;
            break;
        default:
            integer = DivideByPow10(scaled, decimals);
    }
    const unsigned long long fraction = scaled - integer * kIntPow10[decimals];
    out = PutDigits(out, integer, DigitCount(integer));
    *out++ = '.';
    return PutDigits(out, fraction, decimals);
}

struct Rounded {
    unsigned long long whole;  // the nearest whole number
    double offset;             // the value less `whole`, -0.5 to 0.5
};

// Rounds a value from 0 to below 2^52 to the nearest whole number without a conversion
// instruction: adding 2^52 leaves no bits for a fraction, so the sum is the whole number
// plus 2^52, and its low bits are the whole number itself. A tie (offset ±0.5) is rounded
// to even; callers leave ties to FormatNumber.
Rounded RoundToWhole(double value) {
    constexpr double kNoFraction = 0x1p52;
    const double sum = value + kNoFraction;
    return {std::bit_cast<std::uint64_t>(sum) - std::bit_cast<std::uint64_t>(kNoFraction),
            value - (sum - kNoFraction)};
}

// The shortcut for a double shown from its 15 significant digits; null when the value is
// left to FormatNumber.
char* PutShortcut(char* out, double value, int decimals) {
    if (decimals < 0 || decimals > 9 || !std::isfinite(value)) return nullptr;
    const double scaled = std::fabs(value) * kPow10[decimals];
    // Below 10^14 the 15 significant digits reach past the last decimal shown, and rounding
    // them first moves the value by at most 5e-15 of itself: only a value that close to a
    // half-way point could round differently.
    if (!(scaled < 1e14)) return nullptr;
    const Rounded rounded = RoundToWhole(scaled);
    if (std::fabs(std::fabs(rounded.offset) - 0.5) <= scaled * 1e-14 + 1e-300) return nullptr;
    return PutFixed(out, value < 0, rounded.whole, decimals);
}

// The shortcut for a single shown from its 7 significant digits.
char* PutShortcut(char* out, float value, int decimals) {
    if (decimals < 0 || decimals > 9 || !std::isfinite(value)) return nullptr;
    if (value == 0.0f) return PutFixed(out, false, 0, decimals);
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude < 1e-4 || magnitude >= 1e7) return nullptr;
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
    const Rounded rounded = RoundToWhole(scaled);
    if (std::fabs(rounded.offset) == 0.5) return nullptr;
    unsigned long long digits = rounded.whole;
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
        const int cut = places - decimals;
        shown = DivideByPow10(digits + kIntPow10[cut] / 2, cut);
    }
    return PutFixed(out, value < 0, shown, decimals);
}

}  // namespace

void PlotLines::Grow(std::size_t bytes) {
    buffer_.resize(std::max(2 * buffer_.size(), size_ + bytes));
}

char* PlotLines::PutFormatted(const std::string& text) {
    char* const out = Room(text.size() + kNumberRoom);
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

void PlotLines::Separate(char* end, numtext::Separator separator) {
    // Room() left space for the padding and the line end after the number.
    size_ = static_cast<std::size_t>(end - buffer_.data());
    switch (separator) {
        case numtext::Separator::None:
            break;
        case numtext::Separator::Zone: {
            // The texts are ASCII: a column is a byte.
            const auto column = static_cast<int>(size_ - lineStart_);
            const int padding = numtext::NextZoneColumn(column) - column;  // 1 to 14
            static constexpr char kSpaces[] = "                ";
            std::memcpy(end, kSpaces, 16);
            size_ += static_cast<std::size_t>(padding);
            break;
        }
        case numtext::Separator::LineEnd:
            std::memcpy(end, "\r\n", 2);
            size_ += 2;
            lineStart_ = size_;
            break;
    }
}

PlotLines& PlotLines::Print(double value, int decimals, numtext::Separator separator) {
    char* end = PutShortcut(Room(kNumberRoom), value, decimals);
    if (!end) end = PutFormatted(numtext::FormatNumber(value, PatternFor(decimals)));
    Separate(end, separator);
    return *this;
}

PlotLines& PlotLines::Print(float value, int decimals, numtext::Separator separator) {
    char* end = PutShortcut(Room(kNumberRoom), value, decimals);
    if (!end) end = PutFormatted(numtext::FormatNumber(value, PatternFor(decimals)));
    Separate(end, separator);
    return *this;
}

namespace {

constexpr std::size_t kBlockLines = 1024;
// Below this many lines a second thread gains less than it costs to start.
constexpr std::size_t kLinesForTwoThreads = 20000;

void PrintBlocks(std::size_t first, std::size_t end,
                 const std::function<void(PlotLines&, std::size_t)>& printLine,
                 const PlotSink& sink) {
    PlotLines lines;
    for (std::size_t block = first; block < end; block += kBlockLines) {
        lines.Clear();
        const std::size_t blockEnd = std::min(end, block + kBlockLines);
        for (std::size_t i = block; i < blockEnd; ++i) printLine(lines, i);
        sink(lines.text());
    }
}

}  // namespace

void PrintPlotLines(std::size_t first, std::size_t end,
                    const std::function<void(PlotLines&, std::size_t)>& printLine,
                    const PlotSink& sink) {
    if (end < first + kLinesForTwoThreads) return PrintBlocks(first, end, printLine, sink);
    const std::size_t middle = first + (end - first) / 2;
    // Where no thread can be started, the second half is printed here after the first.
    auto secondHalf = std::async(std::launch::async | std::launch::deferred, [&] {
        PlotLines lines;
        for (std::size_t i = middle; i < end; ++i) printLine(lines, i);
        return lines;
    });
    PrintBlocks(first, middle, printLine, sink);
    sink(secondHalf.get().text());
}

}  // namespace labtest
