#pragma once
// The report of a fit as `name<TAB>value` lines: numbers with six significant digits, and "-"
// for a value that cannot be computed, so that a report never shows "nan" or "inf".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/result.h"

namespace regression {

struct ReportLine {
    std::string name;
    std::string value;
    std::optional<double> number;  // the value in full precision, when it is a finite number
};
using ReportLines = std::vector<ReportLine>;

// The value as printf's "%.6g" writes it in the C locale (negative zero as "0"), or "-" when
// there is none or it is not finite.
std::string ReportNumber(std::optional<double> value);

// A line of a number: its text as ReportNumber writes it, and the number itself.
ReportLine NumberLine(std::string name, std::optional<double> value);

// The lines as text: the name, a tab, the value and a line feed each.
std::string ReportText(const ReportLines& lines);

// The confidence level of a report, typed in `fieldName`: a number strictly between 0 and 1.
// Fails with a message naming the field, for example
//   Level is 1; it must lie strictly between 0 and 1
numtext::Result<double> ReadConfidenceLevel(std::string_view text, std::string_view fieldName);

}  // namespace regression
