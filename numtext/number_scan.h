#pragma once
// The one place where number text is recognised, shared by field reading and data-file
// reading. Accepted: an optional sign, digits with an optional point (".5" and "5." are
// numbers), and an optional exponent (E or e, optional sign, digits). std::from_chars with the
// general format reads that grammar without looking at the process locale; what it would also
// take ("inf", "nan", a '+' before a '-') is refused before it is called, and a number that
// overflows to infinity is refused after. A number too small for the kind reads as zero.

#include <charconv>
#include <cstdint>
#include <system_error>

namespace numtext::detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when the digits in [first, last) (a number that from_chars found out of range) stand
// for a very small magnitude rather than a very large one.
inline bool TooSmallRatherThanTooLarge(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // Decimal magnitude of the first significant digit, from the mantissa.
    std::int64_t magnitude = 0;
    bool seenSignificant = false;
    bool afterPoint = false;
    for (; p != last && (IsDigit(*p) || *p == '.'); ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        if (!seenSignificant) {
            if (*p == '0') {
                if (afterPoint) --magnitude;
                continue;
            }
            seenSignificant = true;
            if (afterPoint) --magnitude;
        } else if (!afterPoint) {
            ++magnitude;
        }
    }
    std::int64_t exponent = 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p != last && (*p == '+' || *p == '-')) negative = (*p++ == '-');
        for (; p != last && IsDigit(*p); ++p) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
        }
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent < 0;
}

// Reads the number that starts at `first`. Returns the end of the number text, or nullptr when
// no number starts there or it overflows. The caller checks that the item ends where the
// number ends.
template <class T>
inline const char* ScanNumber(const char* first, const char* last, T& value) {
    const char* start = first;
    if (start != last && *start == '+') ++start;  // from_chars takes no '+'
    const char* body = start;
    if (body != last && *body == '-' && start == first) ++body;
    if (body == last || !(IsDigit(*body) || *body == '.')) return nullptr;
    const auto [end, error] = std::from_chars(start, last, value, std::chars_format::general);
    if (error == std::errc()) return end;
    if (error == std::errc::result_out_of_range && TooSmallRatherThanTooLarge(start, end)) {
        value = (*start == '-') ? -T(0) : T(0);
        return end;
    }
    return nullptr;
}

}  // namespace numtext::detail
