// Fuzz target: a data file read free-format as a user's file is read. The bytes are written
// to a file, opened with ItemReader::Open and read value by value, by ReadItems in runs, item
// by item as text, line by line, and as a table file; the values are then shown in the
// general form and with a plot-file pattern on print lines of five, written as a plot file.
//
// Checked beyond the sanitizers: the ways of reading agree with one another (the same values,
// the same failure at the same place, the same message); line numbers only grow and stay
// within the file; a table's values per line are values ÷ lines, halves to even; no shown
// text is empty, "inf" or "nan".

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "numtext/item_reader.h"
#include "numtext/number_format.h"
#include "numtext/print_line.h"
#include "numtext/table_file.h"

namespace {

// What reading value by value until the end found: the values, and the failure if any.
template <class T>
struct OneByOne {
    std::vector<T> values;
    std::string failure;  // empty when the data ended
};

template <class T>
OneByOne<T> ReadOneByOne(numtext::ItemReader reader) {
    OneByOne<T> read;
    std::size_t line = reader.line();
    while (!reader.AtEnd()) {
        auto value = [&reader] {
            if constexpr (sizeof(T) == sizeof(double)) {
                return reader.ReadDouble();
            } else {
                return reader.ReadSingle();
            }
        }();
        fuzz::Check(reader.line() >= line, "the line number went back");
        line = reader.line();
        if (!value) {
            read.failure = value.error();
            fuzz::Check(!read.failure.empty(), "a failure without a message");
            break;
        }
        fuzz::CheckFinite(static_cast<double>(*value), "a value read is not finite");
        read.values.push_back(*value);
    }
    return read;
}

// ReadItems in runs of `run` values must find what value-by-value reading found.
template <class T>
void CheckRuns(const numtext::ItemReader& start, const OneByOne<T>& expected, std::size_t run) {
    numtext::ItemReader reader = start;
    std::vector<T> values;
    std::string failure;
    const std::size_t wanted = expected.values.size() + (expected.failure.empty() ? 0 : 1);
    while (values.size() < wanted) {
        const std::size_t count = std::min(run, wanted - values.size());
        constexpr T kUntouched = T(-7.25);
        std::vector<T> chunk(count, kUntouched);
        const numtext::Status read = numtext::ReadItems(reader, std::span<T>(chunk));
        if (!read) {
            failure = read.error();
            fuzz::Check(!failure.empty(), "ReadItems failed without a message");
            // The values before the failing one are stored, the rest are untouched.
            const std::size_t stored = std::min(
                count, expected.values.size() - std::min(expected.values.size(), values.size()));
            values.insert(values.end(), chunk.begin(), chunk.begin() + stored);
            for (std::size_t k = stored; k < count; ++k) {
                fuzz::Check(chunk[k] == kUntouched, "ReadItems changed a value after a failure");
            }
            break;
        }
        values.insert(values.end(), chunk.begin(), chunk.end());
    }
    if (expected.failure.empty()) {
        fuzz::Check(failure.empty(), "ReadItems failed where reading one by one did not", failure);
        fuzz::Check(reader.AtEnd(), "ReadItems did not reach the end");
    } else {
        fuzz::Check(failure == expected.failure, "ReadItems failed otherwise",
                    failure + " | " + expected.failure);
    }
    const std::size_t compared = std::min(values.size(), expected.values.size());
    for (std::size_t k = 0; k < compared; ++k) {
        const bool same = values[k] == expected.values[k];
        fuzz::Check(same, "ReadItems read another value");
    }
}

// Lines as line-by-line reading counts them.
std::size_t ReadAllLines(numtext::ItemReader reader) {
    std::size_t lines = 0;
    while (!reader.AtTextEnd()) {
        const std::size_t before = reader.line();
        const auto line = reader.ReadLine();
        fuzz::Check(line.ok(), "ReadLine failed before the end of the text", line.error());
        fuzz::Check(reader.line() == before || reader.line() == before + 1,
                    "ReadLine moved more than one line");
        ++lines;
    }
    fuzz::Check(!reader.ReadLine().ok(), "ReadLine read beyond the end");
    return lines;
}

// Reads every item as text and prints them on print lines, checked against a plain account
// of the zones: columns count UTF-8 characters, and a zone item is followed by blanks up to
// the first multiple of 14 beyond its end.
std::size_t ReadAndPrintTexts(numtext::ItemReader reader) {
    std::size_t items = 0;
    numtext::PrintLine line;
    std::string expected;
    int column = 0;
    while (!reader.AtEnd()) {
        const auto item = reader.ReadText();
        fuzz::Check(item.ok(), "ReadText failed before the end", item.error());
        ++items;
        const auto separator = static_cast<numtext::Separator>(items % 3);
        line.Print(*item, separator);
        expected.append(*item);
        for (const char c : *item) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
        }
        if (separator == numtext::Separator::Zone) {
            const int next = (column / numtext::kZoneWidth + 1) * numtext::kZoneWidth;
            expected.append(static_cast<std::size_t>(next - column), ' ');
            column = next;
        } else if (separator == numtext::Separator::LineEnd) {
            expected += "\r\n";
            column = 0;
        }
    }
    fuzz::Check(line.text() == expected, "a print line is not laid out in its zones");
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& scratch = fuzz::ScratchFolder::instance();
    const std::string path = scratch.Write("values.txt", data, size);
    auto opened = numtext::ItemReader::Open(path);
    fuzz::Check(opened.ok(), "a written file cannot be opened", opened.error());
    const numtext::ItemReader& start = *opened;
    fuzz::Check(start.text() == std::string(reinterpret_cast<const char*>(data), size),
                "the file was not read whole");

    const OneByOne<double> doubles = ReadOneByOne<double>(start);
    const OneByOne<float> singles = ReadOneByOne<float>(start);
    fuzz::Check(doubles.values.size() == singles.values.size() || !doubles.failure.empty() ||
                    !singles.failure.empty(),
                "doubles and singles ended at other places");
    for (const std::size_t run : {std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
        CheckRuns(start, doubles, run);
        CheckRuns(start, singles, run);
    }

    const std::size_t lines = ReadAllLines(start);
    const std::size_t texts = ReadAndPrintTexts(start);
    if (doubles.failure.empty()) {
        fuzz::Check(texts == doubles.values.size(), "items read as text and as numbers differ");
    }

    const auto table = numtext::ReadTableText(start.text(), start.name());
    if (singles.failure.empty()) {
        fuzz::Check(table.ok(), "a table of numbers was refused", table.error());
        fuzz::Check(table->values == singles.values, "the table holds other values");
        fuzz::Check(table->lineCount == lines, "the table counts other lines");
        const std::size_t columns = table->columns();
        if (lines == 0) {
            fuzz::Check(columns == 0, "a table without lines has columns");
        } else {
            // values ÷ lines, halves to even, by the definition: |columns - quotient| ≤ 1/2.
            const std::size_t twice = 2 * table->values.size();
            const std::size_t low = 2 * columns * lines;
            const bool nearest = (twice >= low ? twice - low : low - twice) <= lines;
            fuzz::Check(nearest, "the values per line are not the nearest whole number");
        }
    } else {
        fuzz::Check(!table.ok() && table.error() == singles.failure,
                    "the table reading failed otherwise");
    }
    // Cut into small pieces read on two threads, the table reads as one text.
    const auto pieces = numtext::ReadTableText(start.text(), start.name(), {{}, 7, 2});
    fuzz::Check(pieces.ok() == table.ok() && pieces.error() == table.error() &&
                    (!pieces.ok() ||
                     (pieces->values == table->values && pieces->lineCount == table->lineCount)),
                "the table read in pieces differs from the table read whole");

    // The values as a plot file shows them: rows of five in print zones.
    numtext::PrintLine plot;
    const std::size_t shown = std::min<std::size_t>(doubles.values.size(), 2000);
    for (std::size_t k = 0; k < shown; ++k) {
        const std::string general = numtext::NumberToText(doubles.values[k]);
        const std::string fixed = numtext::FormatNumber(doubles.values[k], "####0.0000000");
        fuzz::CheckShownNumber(general, "NumberToText");
        fuzz::CheckShownNumber(fixed, "FormatNumber");
        plot.Print(fixed, k % 5 == 4 ? numtext::Separator::LineEnd : numtext::Separator::Zone);
    }
    {
        std::ofstream out(scratch.File("values.plt"), std::ios::binary | std::ios::trunc);
        out << plot.text();
        fuzz::Check(static_cast<bool>(out), "the plot file cannot be written");
    }
    fuzz::Check(fuzz::ScratchFolder::Read(scratch.File("values.plt")) == plot.text(),
                "the plot file does not hold what was printed");
    return 0;
}
