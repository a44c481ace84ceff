/*
 * Turns a file's text into stress pairs using one of two readers, chosen by ReadPairText from the
 * first CSV record. A header with a `message` column sends the text to FindSummaryColumns and
 * ReadSummary; anything else goes to ReadPlainTable. Both readers check each pair with OrderFault
 * and gather those faults in a FaultList, so one failure names every out-of-order test. In a plain
 * table, a misshapen line or an unreadable number stops the read at once instead. ReadPairFile
 * only loads the file and hands its text on, and SkippedNote turns what either reader left out
 * into one line for the user.
 */
#include "envelope/pair_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "envelope/csv_records.h"
#include "envelope/fault_list.h"
#include "numtext/field_reading.h"
#include "numtext/item_reader.h"

namespace envelope {

namespace {

using numtext::Failure;
using numtext::Result;

constexpr const char* kPerLine = "each line holds σ3 and σ1";

std::string AtLine(const std::string& name, std::size_t line) {
    return name + ", line " + std::to_string(line) + ": ";
}

Result<PairFile> ReadPlainTable(std::string text, std::string name) {
    PairFile file;
    // This runs on the text before it is moved into the reader below; after that move `text` is no
    // longer usable here.
    file.passedOver = numtext::BlankPassedOverLines(text);
    numtext::ItemReader reader(std::move(text), std::move(name));
    file.name = reader.name();
    // A text that held only passed-over lines reports what was passed over, rather than being
    // called empty.
    if (reader.AtEnd() && file.passedOver.any()) {
        return Failure{file.name + " holds " + numtext::HeaderLineCount(file.passedOver.header) +
                       " and no tests"};
    }
    if (reader.AtEnd()) return Failure{file.name + " is empty"};
    FaultList faults;
    std::size_t previousLine = 0;
    // Each turn reads one pair value by value, and compares the reader's line numbers to tell how
    // many values each line held.
    while (!reader.AtEnd()) {
        std::array<double, 2> values{};
        if (auto read = numtext::ReadItems(reader, std::span(values).first(1)); !read) {
            return Failure{read.error()};
        }
        const std::size_t line = reader.line();
        // A pair whose first value is on the line that gave the previous pair's σ1 means that line
        // has a third value: "1 2 3" gives (1, 2) and then stops here at 3.
        if (line == previousLine) {
            return Failure{AtLine(file.name, line) + "more than two values; " + kPerLine};
        }
        // A first value that ends the text stood alone on its line.
        if (reader.AtEnd()) return Failure{AtLine(file.name, line) + "one value; " + kPerLine};
        if (auto read = numtext::ReadItems(reader, std::span(values).last(1)); !read) {
            return Failure{read.error()};
        }
        // The second value came from a later line, so this line held only one value.
        if (reader.line() != line) {
            return Failure{AtLine(file.name, line) + "one value; " + kPerLine};
        }
        previousLine = line;
        const StressPair pair{values[0], values[1]};
        // An out-of-order pair is noted and still kept, so every such line is named together; any
        // fault still fails the read after the loop.
        if (const std::string fault = OrderFault(pair); !fault.empty()) {
            faults.Add(AtLine(file.name, line) + fault);
        }
        file.pairs.push_back(pair);
    }
    if (!faults.empty()) return faults.Failure();
    return file;
}

// Where the columns of a summary stand; nothing when the header is not one of a summary.
struct SummaryColumns {
    // Always set, because FindSummaryColumns is called only once a `message` column has been
    // found.
    std::size_t message = 0;
    std::optional<std::size_t> file;
    std::optional<std::size_t> ucs, young;       // uniaxial
    std::optional<std::size_t> confining, peak;  // triaxial
};

// Gives the index of the first header cell that equals `name` exactly; this function does no
// trimming or case folding.
std::optional<std::size_t> ColumnOf(const std::vector<std::string>& header, const char* name) {
    const auto at = std::find(header.begin(), header.end(), name);
    if (at == header.end()) return std::nullopt;
    return static_cast<std::size_t>(at - header.begin());
}

// Called for a header that has a `message` column.
Result<SummaryColumns> FindSummaryColumns(const std::vector<std::string>& header,
                                          const std::string& name) {
    SummaryColumns columns;
    // Dereferenced without a check, relying on the caller having found `message`.
    columns.message = *ColumnOf(header, "message");
    columns.file = ColumnOf(header, "file");
    columns.ucs = ColumnOf(header, "ucs_mpa");
    columns.young = ColumnOf(header, "young_gpa");
    columns.confining = ColumnOf(header, "confining_pressure_mpa");
    columns.peak = ColumnOf(header, "peak_axial_stress_mpa");
    // A summary needs the uniaxial column or both triaxial ones. When ucs_mpa is present, the rows
    // are read as uniaxial even if the triaxial columns exist too.
    if (!columns.ucs && !(columns.confining && columns.peak)) {
        return Failure{name +
                       ": a summary with neither ucs_mpa nor confining_pressure_mpa and "
                       "peak_axial_stress_mpa"};
    }
    return columns;
}

Result<PairFile> ReadSummary(const std::string& text, const std::string& name,
                             const SummaryColumns& columns) {
    auto records = ReadCsvRecords(text, name);
    if (!records) return Failure{records.error()};
    PairFile file;
    file.name = name;
    file.summary = true;
    FaultList faults;
    // Record 0 is the header, so data rows start at 1; record.line gives the file line for
    // messages.
    for (std::size_t r = 1; r < records->size(); ++r) {
        const CsvRecord& record = (*records)[r];
        // A missing column, or a row shorter than the header, reads as an empty cell.
        const auto cell = [&](std::optional<std::size_t> column) -> std::string {
            return column && *column < record.cells.size() ? record.cells[*column] : "";
        };
        const std::string testFile = cell(columns.file);
        // A failed test is recorded with its message and none of its numbers are read, so its
        // empty or bad cells raise no fault.
        if (const std::string message = cell(columns.message); !message.empty()) {
            file.skipped.push_back({record.line, testFile, message});
            continue;
        }
        const std::string where = name + ", line " + std::to_string(record.line) +
                                  (testFile.empty() ? "" : " (" + testFile + ")") + ": ";
        bool numbers = true;
        // Each bad number becomes a fault and clears `numbers`. It returns 0 so reading goes on
        // and the row's other columns get reported too.
        const auto read = [&](std::optional<std::size_t> column, const char* columnName) {
            const auto value = numtext::TextToDouble(cell(column), columnName);
            if (!value) faults.Add(where + value.error());
            numbers = numbers && value;
            return value ? *value : 0.0;
        };
        const bool uniaxial = columns.ucs.has_value();
        StressPair pair;
        // A uniaxial row sets only σ1; σ3 keeps the StressPair default.
        if (uniaxial) {
            pair.sigma1 = read(columns.ucs, "ucs_mpa");
        } else {
            pair.sigma3 = read(columns.confining, "confining_pressure_mpa");
            pair.sigma1 = read(columns.peak, "peak_axial_stress_mpa");
        }
        // E of a uniaxial test is kept for the rock mass's Erm; an empty cell gives none.
        if (uniaxial && !cell(columns.young).empty()) {
            const double young = read(columns.young, "young_gpa");
            // E is kept only when the stresses also read and E is positive. A zero or negative E
            // is dropped without a fault, so youngModuli need not line up with pairs.
            if (numbers && young > 0) file.youngModuli.push_back(young);
        }
        // A row with an unreadable number gives no pair and no order check; its faults already
        // make the read fail.
        if (!numbers) continue;
        if (const std::string fault = OrderFault(pair); !fault.empty()) faults.Add(where + fault);
        file.pairs.push_back(pair);
    }
    if (!faults.empty()) return faults.Failure();
    // Reached when every row carried a message or there were no rows. The added SkippedNote begins
    // with the file's name itself.
    if (file.pairs.empty()) {
        return Failure{name + " holds no test without a message" +
                       (file.skipped.empty() ? "" : " (" + SkippedNote(file) + ")")};
    }
    return file;
}

}  // namespace

Result<PairFile> ReadPairText(std::string text, std::string name) {
    // Only a first record naming a `message` column makes a summary; every other text is read as a
    // plain table.
    if (const auto header = FirstCsvRecord(text); ColumnOf(header, "message")) {
        const auto columns = FindSummaryColumns(header, name);
        if (!columns) return Failure{columns.error()};
        return ReadSummary(text, name, *columns);
    }
    return ReadPlainTable(std::move(text), std::move(name));
}

Result<PairFile> ReadPairFile(const std::string& path) {
    // ItemReader is used here only to get the text and name; parsing then runs through
    // ReadPairText.
    auto reader = numtext::ItemReader::Open(path);
    if (!reader) return Failure{reader.error()};
    return ReadPairText(reader->text(), reader->name());
}

std::string SkippedNote(const PairFile& file) {
    // passedOver is filled only by the plain-table reader and skipped only by the summary reader,
    // so at most one of these two returns carries anything.
    if (file.passedOver.any()) return file.name + ": " + numtext::PassedOverNote(file.passedOver);
    if (file.skipped.empty()) return {};
    const std::size_t count = file.skipped.size();
    std::string note = file.name + ": " + std::to_string(count) +
                       (count == 1 ? " failed row skipped (" : " failed rows skipped (");
    for (std::size_t i = 0; i < count; ++i) {
        const SkippedRow& row = file.skipped[i];
        if (i > 0) note += "; ";
        note += "line " + std::to_string(row.line);
        if (!row.file.empty()) note += ", " + row.file;
        note += ": " + row.message;
    }
    return note + ")";
}

}  // namespace envelope
