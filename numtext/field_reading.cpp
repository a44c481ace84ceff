/*
 * Reads field text as numbers. Parse trims spaces and tabs and succeeds only when ScanNumber
 * consumes every remaining character. The Text-to functions wrap it, and on failure ReadFailure
 * picks the message: empty, out of range (the text has a number's shape but did not read), or not
 * a number. TextToInteger reads a double, rounds halves to even and checks the result against the
 * 16-bit range.
 */
#include "numtext/field_reading.h"

#include <string>

#include "numtext/number_scan.h"
#include "numtext/quoted.h"
#include "numtext/rounding.h"

namespace numtext {
namespace {

// Only the space and the tab count as blanks; any other whitespace makes the text fail.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <class T>
bool Parse(std::string_view text, T& value) {
    text = Trimmed(text);
    if (text.empty()) return false;
    const char* last = text.data() + text.size();
    // The number is read into a temporary, so `value` is left unchanged when the text fails.
    T read{};
    // Trailing characters fail the read, so "12abc" is not a number.
    if (detail::ScanNumber(text.data(), last, read) != last) return false;
    value = read;
    return true;
}

// Whether the text is written as a number (sign, digits with a point, exponent), whatever its
// size: such a text that does not read is too large for the kind.
bool WrittenAsNumber(std::string_view text) {
    text = Trimmed(text);
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - start;
    };
    // "-.5e3" passes this check. "." has no mantissa digits, and "1e" has no exponent digits, so
    // both fail.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    // Any text left over, as in "1.2.3", means the text is not written as a number.
    return at == text.size();
}

Failure ReadFailure(std::string_view text, std::string_view fieldName,
                    const char* precision = "double") {
    if (Trimmed(text).empty()) return Failure{std::string(fieldName) + " is empty"};
    // "1e400" has a number's shape but overflows, so it is reported as out of range.
    if (WrittenAsNumber(text)) {
        return Failure{std::string(fieldName) + ": " + Quoted(text) + " is out of range for " +
                       precision + " precision"};
    }
    return Failure{std::string(fieldName) + ": " + Quoted(text) + " is not a number"};
}

}  // namespace

bool ParseDouble(std::string_view text, double& value) { return Parse(text, value); }

bool ParseSingle(std::string_view text, float& value) { return Parse(text, value); }

Result<double> TextToDouble(std::string_view text, std::string_view fieldName) {
    double value = 0;
    // The integer path reads a double, so an overflowing text is reported as out of range for
    // double precision.
    if (!ParseDouble(text, value)) return ReadFailure(text, fieldName);
    return value;
}

Result<float> TextToSingle(std::string_view text, std::string_view fieldName) {
    float value = 0;
    if (!ParseSingle(text, value)) return ReadFailure(text, fieldName, "single");
    return value;
}

Result<std::int16_t> TextToInteger(std::string_view text, std::string_view fieldName) {
    double value = 0;
    if (!ParseDouble(text, value)) return ReadFailure(text, fieldName);
    // "32767.5" rounds to 32768 and is refused; "-32768.4" rounds to -32768 and is accepted.
    const double whole = RoundHalfToEven(value);
    if (whole < -32768.0 || whole > 32767.0) {
        return Failure{std::string(fieldName) + ": " + Quoted(text) +
                       " is outside -32768 to 32767"};
    }
    return static_cast<std::int16_t>(whole);
}

}  // namespace numtext
