#pragma once
// Records of a free-format data file: a fixed number of items each, of which the first few
// are numbers held as singles and the rest are skipped as text, whatever they hold. Shared by
// the raw files of the uniaxial tool and the dat files of the triaxial tool.

#include <cstddef>
#include <span>
#include <string>

#include "numtext/header_lines.h"
#include "numtext/item_reader.h"
#include "numtext/result.h"

namespace labtest {

// Passes over the header lines that lab software writes before the first record (column
// titles, units, a date): every line whose first item is not a number, up to the first line
// whose first item is. Blank lines among them are passed over and not counted. The reader then
// stands at the first record, its line numbers still counting from the file's first line.
// Returns the number of header lines; fails when they are all the file holds:
//   run.raw holds 3 header lines and no records.
numtext::Result<std::size_t> SkipHeaderLines(numtext::ItemReader& reader);

// What a run says of the header lines it passed over: "skipped 3 header lines", "skipped 1
// header line", and nothing for none. Every reader of numbers says it in these words.
using numtext::HeaderLinesNote;

// Reads the next record: `used.size()` numbers into `used`, then `skipped` items as text.
// The end of the data is tested by the caller before the record. On failure the message is
// the reader's own; LocateFailure then tells which record and item failed.
numtext::Status ReadRecord(numtext::ItemReader& reader, std::span<float> used, std::size_t skipped);

// Reads `text` again from its start, past its header lines, record by record and item by
// item, and returns the message for the first failure: the file, the record and the item, and
// whether the file ends inside the record or the item is not a number. `fallback` is returned
// when the second reading finds no failure.
std::string LocateFailure(const std::string& text, const std::string& name, std::size_t usedCount,
                          std::size_t skipped, const std::string& fallback);

}  // namespace labtest
