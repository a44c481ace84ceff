#include "labtest/fit_range.h"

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

}  // namespace labtest
