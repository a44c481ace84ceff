#include "regression/report_lines.h"

#include <charconv>
#include <cmath>

#include "numtext/field_reading.h"
#include "numtext/number_format.h"

namespace regression {

std::string ReportNumber(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) return "-";
    // to_chars with a precision writes what printf's %.6g writes, whatever the locale. Adding
    // zero turns a negative zero into zero: no "-0" in a report.
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, *value + 0.0, std::chars_format::general, 6);
    return std::string(text, written.ptr);
}

ReportLine NumberLine(std::string name, std::optional<double> value) {
    if (value && !std::isfinite(*value)) value.reset();
    return {std::move(name), ReportNumber(value), value};
}

std::string ReportText(const ReportLines& lines) {
    std::string text;
    for (const ReportLine& line : lines) text += line.name + '\t' + line.value + '\n';
    return text;
}

numtext::Result<double> ReadConfidenceLevel(std::string_view text, std::string_view fieldName) {
    const numtext::Result<double> level = numtext::TextToDouble(text, fieldName);
    if (!level) return level;
    if (*level > 0 && *level < 1) return level;
    return numtext::Failure{std::string(fieldName) + " is " + numtext::NumberToText(*level) +
                            "; it must lie strictly between 0 and 1"};
}

}  // namespace regression
