// Fuzz target: a field's text read as a double, a single and a 16-bit integer, and every
// number read shown again with the eleven format patterns, in the general form and on a print
// line.
//
// Checked beyond the sanitizers: a text is read exactly when it has the form of a number and
// its value is finite in the kind; the value is the one that the C library's correctly
// rounded strtod and strtof give; the whole number is the nearest, halves to even; every text
// shown is a number that reads back close to the value, never empty, "inf" or "nan".

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "numtext/field_reading.h"
#include "numtext/number_format.h"
#include "numtext/print_line.h"

namespace {

constexpr std::array<std::string_view, 11> kPatterns{
    "####0.00",       "###0.00",   "####0.000", "####0.00000", "#0.00000", "####0.0000000",
    "####0.00000000", "0.000e+00", "0.000E+00", "#.###",       "####.####"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The form of a number: an optional sign, digits with an optional point and digits on at
// least one side of it, and an optional exponent of E or e, an optional sign and digits.
bool HasNumberForm(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) ++at, ++digits;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        std::size_t exponentDigits = 0;
        while (at < text.size() && IsDigit(text[at])) ++at, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return at == text.size();
}

// Reads back a shown text; a lone point (zero under "#.###") reads as zero.
bool ReadBack(const std::string& text, double& value) {
    if (text == "." || text == "-.") {
        value = 0.0;
        return true;
    }
    return numtext::ParseDouble(text, value);
}

// The largest error that showing `value` may make: rounding to the kind's significant digits,
// then to the pattern's places.
double AllowedError(double value, std::string_view pattern, double digitsError) {
    const double magnitude = std::fabs(value);
    double error = magnitude * digitsError;
    const std::size_t point = pattern.find('.');
    if (pattern.find_first_of("eE") != std::string_view::npos) {
        error += magnitude * 5.0e-4;
    } else {
        const auto places = static_cast<int>(pattern.size() - point - 1);
        error += 0.5 * std::pow(10.0, -places);
    }
    return error * (1.0 + 1e-9) + DBL_MIN;
}

template <class T>
void CheckShownValue(T value, double digitsError) {
    const double exact = static_cast<double>(value);
    // Near the ends of the kind the rounded digits may leave it; the texts are checked only.
    const bool roundTrips = std::fabs(exact) < 1e300 && (exact == 0 || std::fabs(exact) > 1e-300);
    for (const std::string_view pattern : kPatterns) {
        const std::string text = numtext::FormatNumber(value, pattern);
        fuzz::CheckShownNumber(text, "FormatNumber");
        double back = 0;
        const bool readable = ReadBack(text, back);
        // Beyond 1e300 the rounded digits may lie past the largest double: the text still has
        // the form of a number.
        fuzz::Check(readable || (!roundTrips && HasNumberForm(text)),
                    "FormatNumber gave a text that is not a number", text);
        if (roundTrips) {
            fuzz::Check(std::fabs(back - exact) <= AllowedError(exact, pattern, digitsError),
                        "FormatNumber is too far from the value", text);
        }
    }
    const std::string general = numtext::NumberToText(value);
    fuzz::CheckShownNumber(general, "NumberToText");
    double back = 0;
    const bool readable = numtext::ParseDouble(general, back);
    fuzz::Check(readable || (!roundTrips && HasNumberForm(general)), "NumberToText is not a number",
                general);
    if (roundTrips) {
        fuzz::Check(std::fabs(back - exact) <= std::fabs(exact) * digitsError * 1.0001 + DBL_MIN,
                    "NumberToText is too far from the value", general);
    }
}

// The value that a correctly rounded reading gives, compared with ours. Values in the range
// of the kind's subnormals may be read as zero.
template <class T>
void CheckAgainstLibrary(T ours, T library, T smallestNormal) {
    fuzz::CheckFinite(static_cast<double>(ours), "a read value is not finite");
    if (std::fabs(library) >= smallestNormal) {
        fuzz::Check(ours == library, "a read value is not the nearest",
                    std::to_string(ours) + " instead of " + std::to_string(library));
    } else {
        fuzz::Check(std::fabs(ours) < smallestNormal, "a tiny value was read as a large one");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view trimmed = Trimmed(text);
    const bool numberForm = HasNumberForm(trimmed);
    const std::string terminated(trimmed);  // for strtod; the form has no NUL in it

    const auto asDouble = numtext::TextToDouble(text, "sigx");
    const auto asSingle = numtext::TextToSingle(text, "qu");
    const auto asInteger = numtext::TextToInteger(text, "x");

    double parsed = 0;
    fuzz::Check(numtext::ParseDouble(text, parsed) == asDouble.ok(),
                "ParseDouble and TextToDouble disagree");
    float parsedSingle = 0;
    fuzz::Check(numtext::ParseSingle(text, parsedSingle) == asSingle.ok(),
                "ParseSingle and TextToSingle disagree");

    if (asDouble) {
        fuzz::Check(numberForm, "a text that is not a number was read", terminated);
        CheckAgainstLibrary(*asDouble, std::strtod(terminated.c_str(), nullptr), DBL_MIN);
        CheckShownValue(*asDouble, 1e-14);
    } else {
        fuzz::Check(asDouble.error().starts_with("sigx"), "the message does not name the field");
        if (numberForm) {
            fuzz::Check(std::isinf(std::strtod(terminated.c_str(), nullptr)),
                        "a finite number was refused", terminated);
        }
    }

    if (asSingle) {
        fuzz::Check(numberForm, "a text that is not a number was read as a single", terminated);
        CheckAgainstLibrary(*asSingle, std::strtof(terminated.c_str(), nullptr), FLT_MIN);
        CheckShownValue(*asSingle, 1e-6);
    } else {
        fuzz::Check(asSingle.error().starts_with("qu"), "the message does not name the field");
        if (numberForm) {
            fuzz::Check(std::isinf(std::strtof(terminated.c_str(), nullptr)),
                        "a finite single was refused", terminated);
        }
    }

    if (asDouble) {
        // The nearest whole number, halves to even: nearbyint in the default rounding mode.
        const double whole = std::nearbyint(*asDouble);
        if (whole >= -32768.0 && whole <= 32767.0) {
            fuzz::Check(asInteger.ok() && *asInteger == static_cast<std::int16_t>(whole),
                        "the whole number is not the nearest", terminated);
        } else {
            fuzz::Check(!asInteger.ok(), "a whole number out of range was read", terminated);
        }
    } else {
        fuzz::Check(!asInteger.ok(), "a whole number was read from no number");
    }
    if (asInteger) fuzz::CheckShownNumber(numtext::NumberToText(*asInteger), "NumberToText");

    // The numbers on a print line: items separated by zones start at multiples of 14.
    if (asDouble && asSingle) {
        numtext::PrintLine line;
        const std::string first = numtext::FormatNumber(*asDouble, "####0.00");
        const std::string second = numtext::FormatNumber(*asSingle, "####0.0000000");
        line.Print(first, numtext::Separator::Zone)
            .Print(second, numtext::Separator::Zone)
            .Print("x", numtext::Separator::LineEnd);
        const std::string& printed = line.text();
        const std::size_t secondAt =
            static_cast<std::size_t>(numtext::NextZoneColumn(static_cast<int>(first.size())));
        fuzz::Check(secondAt % 14 == 0 && secondAt > first.size() &&
                        printed.compare(secondAt, second.size(), second) == 0,
                    "a zone item is not at its zone", printed);
        fuzz::Check(printed.ends_with("x\r\n"), "the print line does not end its line", printed);
    }
    return 0;
}
