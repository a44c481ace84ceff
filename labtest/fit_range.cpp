/*
 * Checks, prints and parses the fit range's two percentages. ReadFitRange splits the text at its
 * first comma and reads each side as a number, then applies CheckFitRange's bounds.
 */
#include "labtest/fit_range.h"

#include "numtext/field_reading.h"
#include "numtext/number_format.h"

namespace labtest {

numtext::Status CheckFitRange(const FitRange& range) {
    // Written so that NaN fails as well.
    if (range.from > 0 && range.from < range.to && range.to < 100) return {};
    return numtext::Failure{"Fit from " + numtext::NumberToText(range.from) + " and to " +
                            numtext::NumberToText(range.to) +
                            ": the fit range needs 0 < Fit from < to < 100 (% of the peak)."};
}

std::string FitRangeText(const FitRange& range) {
    return numtext::NumberToText(range.from) + " % and " + numtext::NumberToText(range.to) + " %";
}

numtext::Result<FitRange> ReadFitRange(const std::string& text, const std::string& name) {
    // Only the first comma splits, so "40,50,60" leaves "50,60" as the HI text for the number
    // reading to judge.
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
        return numtext::Failure{name + ": \"" + text + "\" is not LO,HI"};
    }
    const auto from = numtext::TextToDouble(text.substr(0, comma), name + " LO");
    if (!from) return numtext::Failure{from.error()};
    const auto to = numtext::TextToDouble(text.substr(comma + 1), name + " HI");
    if (!to) return numtext::Failure{to.error()};
    const FitRange range{*from, *to};
    // A range out of bounds gets its own message in LO,HI terms, replacing CheckFitRange's message
    // that names the dialog fields.
    if (!CheckFitRange(range)) {
        return numtext::Failure{name + ": \"" + text + "\" must be LO,HI with 0 < LO < HI < 100"};
    }
    return range;
}

}  // namespace labtest
