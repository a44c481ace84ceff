/*
 * Reads the least-squares data file as free-format numbers: the two counts NLINE and NCOL, then
 * NLINE rows of NCOL coefficients, each followed by one observed value, stored row by row in a and
 * b. Passed-over lines are found on the raw text first; an item reader then takes the text, and
 * each read yields either a double or an error that gains a note of what was being read.
 * ReadLeastSquaresFile opens a path and hands its text to ReadLeastSquaresData.
 */
#include "regression/least_file.h"

#include <cmath>

#include "numtext/item_reader.h"
#include "numtext/number_format.h"

namespace regression {

namespace {

// A count announced by the file: a whole number from 1 to `limit`.
numtext::Result<std::size_t> Count(const numtext::ItemReader& file, const char* name, double value,
                                   std::size_t limit) {
    // Both ends are inclusive and fractions fail: with limit 6, 6.0 passes while 0, 6.5 and 7
    // fail.
    if (value >= 1.0 && value <= static_cast<double>(limit) && std::floor(value) == value) {
        return static_cast<std::size_t>(value);
    }
    return numtext::Failure{file.name() + ": " + name + " is " + numtext::NumberToText(value) +
                            "; it must be a whole number from 1 to " + std::to_string(limit)};
}

}  // namespace

numtext::Result<LeastSquaresData> ReadLeastSquaresData(std::string text, std::string name) {
    const numtext::PassedOverLines passedOver = numtext::BlankPassedOverLines(text);
    numtext::ItemReader file(std::move(text), std::move(name));
    // A file holding only passed-over lines gets a message that counts them instead of calling the
    // file empty.
    if (file.AtEnd() && passedOver.any()) {
        return numtext::Failure{file.name() + " holds " +
                                numtext::HeaderLineCount(passedOver.header) + " and no numbers"};
    }
    if (file.AtEnd()) return numtext::Failure{file.name() + " is empty"};
    // Both counts are read before either is checked, so a non-number in either place fails with
    // its own NLINE or NCOL note.
    const auto nline = file.ReadDouble();
    if (!nline) return numtext::Failure{nline.error() + " (NLINE)"};
    const auto ncol = file.ReadDouble();
    if (!ncol) return numtext::Failure{ncol.error() + " (NCOL)"};
    const auto observations = Count(file, "NLINE", *nline, kMaxObservations);
    if (!observations) return numtext::Failure{observations.error()};
    const auto unknowns = Count(file, "NCOL", *ncol, kMaxUnknowns);
    if (!unknowns) return numtext::Failure{unknowns.error()};

    LeastSquaresData data;
    data.passedOver = passedOver;
    data.nline = *observations;
    data.ncol = *unknowns;
    data.a.reserve(data.nline * data.ncol);
    data.b.reserve(data.nline);
    for (std::size_t k = 1; k <= data.nline; ++k) {
        // Each row holds ncol + 1 items: with NCOL 2, items 1 and 2 go to a and item 3 to b.
        for (std::size_t item = 1; item <= data.ncol + 1; ++item) {
            const auto value = file.ReadDouble();
            if (!value) {
                return numtext::Failure{value.error() + " (row " + std::to_string(k) + " of " +
                                        std::to_string(data.nline) + ", item " +
                                        std::to_string(item) + " of " +
                                        std::to_string(data.ncol + 1) + ")"};
            }
            if (item <= data.ncol) {
                data.a.push_back(*value);
            } else {
                data.b.push_back(*value);
            }
        }
    }
    return data;
}

numtext::Result<LeastSquaresData> ReadLeastSquaresFile(const std::string& path) {
    auto file = numtext::ItemReader::Open(path);
    if (!file) return numtext::Failure{file.error()};
    return ReadLeastSquaresData(file->text(), file->name());
}

}  // namespace regression
