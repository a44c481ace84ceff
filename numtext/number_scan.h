#pragma once
// The one place where number text is recognised, shared by field reading and data-file
// reading. Accepted: an optional sign, digits with an optional point (".5" and "5." are
// numbers), and an optional exponent (E or e, optional sign, digits). Nothing here looks at
// the process locale.
//
// The grammar is checked here, character by character. Most numbers in data files have at
// most 15 significant digits (7 for a single) and a small decimal exponent; such a number is a
// whole number and a power of ten that are both exact in the kind, and one multiplication or
// division of the two is correctly rounded (Clinger's fast path), which is the nearest value.
// Every other number goes to std::from_chars, which is also correctly rounded. A number that
// overflows to infinity is refused; one too small for the kind reads as zero.

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace numtext::detail {

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Exact powers of ten of each kind, as far as the fast path uses them.
template <class T>
struct FastPath;
template <>
struct FastPath<double> {
    static constexpr std::uint64_t kLargestWhole = std::uint64_t{1} << 53;
    static constexpr int kLargestPower = 22;
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
};
template <>
struct FastPath<float> {
    static constexpr std::uint64_t kLargestWhole = std::uint64_t{1} << 24;
    static constexpr int kLargestPower = 10;
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
};

// The fast path needs arithmetic done in the kind itself, not in a wider register.
inline constexpr bool kFastPathExact = FLT_EVAL_METHOD == 0;

// The decimal magnitude of the first significant digit of a checked number text; used only
// to tell a number too small for the kind from one too large.
inline std::int64_t DecimalMagnitude(const char* first, const char* last) {
    std::int64_t magnitude = 0;
    bool significant = false;
    bool afterPoint = false;
    const char* at = first;
    for (; at != last && *at != 'e' && *at != 'E'; ++at) {
        if (*at == '.') {
            afterPoint = true;
        } else if (IsDigit(*at)) {
            if (!significant && *at != '0') {
                significant = true;
                if (afterPoint) --magnitude;
            } else if (!significant) {
                if (afterPoint) --magnitude;
            } else if (!afterPoint) {
                ++magnitude;
            }
        }
    }
    std::int64_t exponent = 0;
    if (at != last) {
        ++at;
        bool negative = false;
        if (at != last && (*at == '+' || *at == '-')) negative = (*at++ == '-');
        for (; at != last && IsDigit(*at); ++at) {
            if (exponent < 100'000'000) exponent = exponent * 10 + (*at - '0');
        }
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent;
}

// Reads the number that starts at `first`. Returns the end of the number text, or nullptr when
// no number starts there or it overflows. The number ends before the first character that
// cannot continue it; the caller checks that the item ends there too (so "1e" and "1.5x" are
// refused by the caller, which sees 'e' or 'x' after "1" or "1.5").
template <class T>
const char* ScanNumber(const char* first, const char* last, T& value) {
    const char* at = first;
    bool negative = false;
    if (at != last && (*at == '+' || *at == '-')) negative = (*at++ == '-');
    const char* const unsignedStart = at;

    // All digits as one whole number; exact while there are at most 19 of them.
    std::uint64_t whole = 0;
    for (; at != last; ++at) {
        const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
        if (digit > 9) break;
        whole = whole * 10 + digit;
    }
    std::int64_t digits = at - unsignedStart;
    std::int64_t decimals = 0;
    if (at != last && *at == '.') {
        const char* const fractionStart = ++at;
        for (; at != last; ++at) {
            const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
            if (digit > 9) break;
            whole = whole * 10 + digit;
        }
        decimals = at - fractionStart;
        digits += decimals;
    }
    if (digits == 0) return nullptr;

    std::int64_t exponent = 0;
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* mark = at + 1;
        bool negativeExponent = false;
        if (mark != last && (*mark == '+' || *mark == '-')) negativeExponent = (*mark++ == '-');
        if (mark != last && IsDigit(*mark)) {
            for (; mark != last && IsDigit(*mark); ++mark) {
                if (exponent < 100'000'000) exponent = exponent * 10 + (*mark - '0');
            }
            if (negativeExponent) exponent = -exponent;
            at = mark;
        }
        // else: "1e" or "1e+" - the number is "1" and the caller finds the 'e' after it.
    }
    const char* const end = at;

    if (digits <= 19) {
        if (whole == 0) {
            value = negative ? -T(0) : T(0);
            return end;
        }
        const std::int64_t power = exponent - decimals;
        if (kFastPathExact && whole <= FastPath<T>::kLargestWhole &&
            power >= -FastPath<T>::kLargestPower && power <= FastPath<T>::kLargestPower) {
            const T mantissa = static_cast<T>(whole);
            const T result = power < 0 ? mantissa / FastPath<T>::kPowers[-power]
                                       : mantissa * FastPath<T>::kPowers[power];
            value = negative ? -result : result;
            return end;
        }
    }

    // from_chars takes no '+', and reads the text already checked above.
    const char* const start = negative ? unsignedStart - 1 : unsignedStart;
    T result{};
    const auto [stop, error] = std::from_chars(start, end, result, std::chars_format::general);
    if (error == std::errc() && stop == end) {
        value = result;
        return end;
    }
    // Out of range either way: a value too small for the kind is zero, one too large is no
    // number.
    if (error == std::errc::result_out_of_range && DecimalMagnitude(unsignedStart, end) < 0) {
        value = negative ? -T(0) : T(0);
        return end;
    }
    return nullptr;
}

}  // namespace numtext::detail
