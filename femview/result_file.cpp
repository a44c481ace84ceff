/*
 * Reads a result table, from a file or from text, through numtext's table reader, then holds it to
 * the viewer's limits; both entry points share Checked. A read failure passes through unchanged. A
 * table with no values, or with more than kMaxColumns values a line, fails and names the input.
 * Otherwise the values move into the ResultFile.
 */
#include "femview/result_file.h"

#include <utility>

#include "numtext/mapped_file.h"
#include "numtext/table_file.h"

namespace femview {

namespace {

// The table file with the viewer's own limits: some values, and at most 50 a line.
numtext::Result<ResultFile> Checked(numtext::Result<numtext::TableFile> table,
                                    const std::string& name) {
    if (!table) return numtext::Failure{table.error()};
    // The empty test comes before the width test, so a table with no values never reaches the
    // column check.
    if (table->values.empty()) return numtext::Failure{name + " holds no values."};
    const std::size_t columns = table->columns();
    if (columns > static_cast<std::size_t>(kMaxColumns)) {
        return numtext::Failure{name + " has " + std::to_string(columns) + " values a line (" +
                                std::to_string(table->values.size()) + " values on " +
                                std::to_string(table->lineCount) + " lines); at most " +
                                std::to_string(kMaxColumns) + " can be read."};
    }
    ResultFile file;
    file.values = std::move(table->values);
    file.lineCount = table->lineCount;
    file.columns = static_cast<int>(columns);
    return file;
}

}  // namespace

numtext::Result<ResultFile> ReadResultFile(const std::string& path, const Progress& progress) {
    return Checked(numtext::ReadTableFile(path, {.progress = progress}), numtext::FileNameOf(path));
}

numtext::Result<ResultFile> ReadResultText(std::string_view text, std::string name,
                                           const Progress& progress) {
    return Checked(numtext::ReadTableText(text, name, {.progress = progress}), name);
}

}  // namespace femview
