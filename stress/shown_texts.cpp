/*
 * Formats numbers as result fields show them, two decimals or six significant digits, pairing each
 * with its tamsu-cli name and full value.
 */
#include "stress/shown_texts.h"

#include <charconv>
#include <cmath>

#include "numtext/number_format.h"
#include "stress/messages.h"

namespace stress {

std::string ShownValue(double value) { return numtext::FormatNumber(value, "####0.00"); }

std::string ShownSixDigits(double value) {
    // %.6g without the locale's decimal comma, and 0 for a negative zero.
    if (value == 0) value = 0;
    char text[32];
    // General format with precision 6 matches %.6g but ignores the locale, so the point stays a
    // point.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, end.ptr);
}

NamedText Shown(std::string name, double value) {
    return {std::move(name), ShownValue(value), value, {}};
}

NamedText ShownToSixDigits(std::string name, double value) {
    return {std::move(name), ShownSixDigits(value), value, {}};
}

NamedText Undefined(std::string name, std::string why) {
    return {std::move(name), "-", std::nullopt, std::move(why)};
}

numtext::Result<NamedTexts> ShownValues(
    std::initializer_list<std::pair<const char*, double>> values) {
    NamedTexts texts;
    for (const auto& [name, value] : values) {
        // The first non-finite value fails the whole list; no partial texts come back.
        if (!std::isfinite(value)) return numtext::Failure{kTooLarge};
        texts.push_back(Shown(name, value));
    }
    return texts;
}

}  // namespace stress
