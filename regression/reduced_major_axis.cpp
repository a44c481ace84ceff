/*
 * Loads a table file into a grid of singles, picks an x and a y column, and fits a
 * reduced-major-axis line to them. LoadPointTable reads the file with headers passed over, and
 * CutTable checks the counts against the window's limits before copying the values into rows.
 * FitReducedMajorAxis goes through SelectPairs, which checks both column numbers and drops the
 * rows a ticked log cannot take. It then takes log10 where asked, checks that there are at least
 * two rows and that each variable varies, and derives r, the slope and the intercept from centred
 * moments. FormatRmaFit turns the fit into the three field texts.
 */
#include "regression/reduced_major_axis.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "numtext/number_format.h"

namespace regression {

namespace {

// Gives "1 column" for a count of one and "3 columns" for three.
std::string Plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Column numbers count from 1. The int16 can be 0 or negative, which gives the "not a column"
// message, for example "x column 0 is not a column: columns are numbered from 1 to 3".
numtext::Status CheckColumn(const char* axis, std::int16_t column, std::size_t columnCount) {
    const std::string loaded = "the " + Plural(columnCount, "column", "columns") + " loaded";
    if (column < 1) {
        return numtext::Failure{std::string(axis) + " column " + std::to_string(column) +
                                " is not a column: columns are numbered from 1 to " +
                                std::to_string(columnCount)};
    }
    if (static_cast<std::size_t>(column) > columnCount) {
        return numtext::Failure{std::string(axis) + " column " + std::to_string(column) +
                                " is beyond " + loaded};
    }
    return {};
}

}  // namespace

numtext::Result<PointTable> CutTable(const numtext::TableFile& file, const std::string& name) {
    const std::size_t values = file.values.size();
    // A file whose lines were all passed over reports its header count rather than being called
    // empty.
    if (file.lineCount == 0 && file.passedOver.any()) {
        return numtext::Failure{name + " holds " +
                                numtext::HeaderLineCount(file.passedOver.header) +
                                " and no numbers"};
    }
    if (file.lineCount == 0) return numtext::Failure{name + " is empty"};
    if (values == 0) return numtext::Failure{name + " holds no numbers"};
    // The limits are checked in this order: values, then lines, then values per line, so a file
    // over several limits names only the first one.
    if (values > kMaxTableValues) {
        return numtext::Failure{name + " holds " + std::to_string(values) +
                                " values; the window holds at most " +
                                std::to_string(kMaxTableValues)};
    }
    if (file.lineCount > kMaxTableRows) {
        return numtext::Failure{name + " has " + std::to_string(file.lineCount) +
                                " lines; the window holds at most " +
                                std::to_string(kMaxTableRows)};
    }
    const std::size_t columns = file.columns();
    if (columns > kMaxTableColumns) {
        return numtext::Failure{name + " has " + std::to_string(columns) +
                                " values per line; the window holds at most " +
                                std::to_string(kMaxTableColumns)};
    }
    PointTable table;
    if (file.passedOver.any()) {
        table.passedOverNote = name + ": " + numtext::PassedOverNote(file.passedOver);
    }
    table.rowCount = file.lineCount;
    table.columnCount = columns;
    table.cells.assign(table.rowCount * table.columnCount, 0.0f);
    // Rows are cut from the stream of values, whatever the line breaks; a position past the
    // last value (a ragged file rounded up) reads the empty buffer, 0.
    for (std::size_t position = 0; position < table.cells.size() && position < values; ++position) {
        table.cells[position] = file.values[position];
    }
    return table;
}

numtext::Result<PointTable> LoadPointTable(const std::string& path) {
    numtext::TableReading reading;
    reading.passOverHeaders = true;
    const auto file = numtext::ReadTableFile(path, reading);
    if (!file) return numtext::Failure{file.error()};
    // Only the file name, not its directory, appears in the messages and in the passed-over note.
    return CutTable(*file, std::filesystem::path(path).filename().string());
}

numtext::Result<UsedPairs> SelectPairs(const PointTable& table, const RmaInput& input) {
    if (numtext::Status x = CheckColumn("x", input.xColumn, table.columnCount); !x) {
        return numtext::Failure{x.error()};
    }
    if (numtext::Status y = CheckColumn("y", input.yColumn, table.columnCount); !y) {
        return numtext::Failure{y.error()};
    }
    UsedPairs pairs;
    for (std::size_t row = 1; row <= table.rowCount; ++row) {
        const float x = table.at(row, static_cast<std::size_t>(input.xColumn));
        const float y = table.at(row, static_cast<std::size_t>(input.yColumn));
        // !(x > 0) also rejects NaN. A row is dropped from both vectors together, so x[i] and y[i]
        // always come from the same row.
        if (input.logX && !(x > 0.0f)) continue;
        if (input.logY && !(y > 0.0f)) continue;
        pairs.x.push_back(x);
        pairs.y.push_back(y);
    }
    return pairs;
}

std::vector<double> PlottedValues(const std::vector<float>& values, bool log) {
    std::vector<double> plotted;
    for (const float value : values) {
        // The float is widened before log10, so the logarithm is taken in double.
        plotted.push_back(log ? std::log10(static_cast<double>(value)) : value);
    }
    return plotted;
}

std::optional<double> Correlation(const numtext::CentredMoments& m) {
    // A variance that is zero, negative or NaN gives no correlation.
    if (!(m.sxx > 0 && m.syy > 0)) return std::nullopt;
    // One root of the product, which keeps r = 1 exact for points exactly on a line, unless
    // the product overflows.
    const double product = m.sxx * m.syy;
    const double scale =
        std::isfinite(product) ? std::sqrt(product) : std::sqrt(m.sxx) * std::sqrt(m.syy);
    // Rounding can push the quotient just past ±1, and the clamp holds it to the range.
    return std::clamp(m.sxy / scale, -1.0, 1.0);
}

numtext::Result<RmaFit> FitReducedMajorAxis(const PointTable& table, const RmaInput& input) {
    const auto pairs = SelectPairs(table, input);
    if (!pairs) return numtext::Failure{pairs.error()};
    const std::vector<double> xs = PlottedValues(pairs->x, input.logX);
    const std::vector<double> ys = PlottedValues(pairs->y, input.logY);
    const std::size_t n = xs.size();
    // With only logX ticked and one usable row, the message reads "only 1 row has x > 0; at least
    // 2 are needed". With no rows and no log it reads "no rows are loaded; at least 2 are needed".
    if (n < 2) {
        std::string condition;
        if (input.logX && input.logY) {
            condition = n == 1 ? "has x > 0 and y > 0" : "have x > 0 and y > 0";
        } else if (input.logX) {
            condition = n == 1 ? "has x > 0" : "have x > 0";
        } else if (input.logY) {
            condition = n == 1 ? "has y > 0" : "have y > 0";
        } else {
            condition = n == 1 ? "is loaded" : "are loaded";
        }
        return numtext::Failure{(n == 1 ? "only 1 row " : "no rows ") + condition +
                                "; at least 2 are needed"};
    }
    const numtext::CentredMoments m = numtext::CentredMomentsOf(xs, ys);
    // These checks keep the division in the slope away from zero. The value_or(0) below then
    // applies only when a moment is NaN, and the finite check that follows catches that case.
    if (m.sxx == 0) return numtext::Failure{"all used x values are equal: the slope is undefined"};
    if (m.syy == 0) return numtext::Failure{"all used y values are equal: the slope is undefined"};
    RmaFit fit;
    fit.r = Correlation(m).value_or(0);
    // The slope takes the sign of the correlation; r = 0 counts as positive.
    fit.a = (fit.r < 0 ? -1 : 1) * std::sqrt(m.syy / m.sxx);
    // The line passes through the means: with meanX = 1, meanY = 3 and a = −2, b = 3 + 2 = 5.
    fit.b = m.meanY - fit.a * m.meanX;
    fit.used = n;
    if (!std::isfinite(fit.a) || !std::isfinite(fit.b)) {
        return numtext::Failure{"the values are too large for double precision"};
    }
    return fit;
}

RmaTexts FormatRmaFit(const RmaFit& fit) {
    return {numtext::FormatNumber(fit.a, "0.000E+00"), numtext::FormatNumber(fit.b, "0.000E+00"),
            numtext::FormatNumber(fit.r, "#.###")};
}

}  // namespace regression
