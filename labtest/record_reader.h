#pragma once
// One record of a free-format data file: a fixed number of items, of which the first few are
// numbers held as singles and the rest are skipped as text, whatever they hold. Shared by the
// raw files of the uniaxial tool and the dat files of the triaxial tool.

#include <cstddef>
#include <span>
#include <string>

#include "numtext/item_reader.h"
#include "numtext/result.h"

namespace labtest {

// Reads record `record` (1-based, for messages): `used.size()` numbers into `used`, then
// `skipped` items as text. The end of the data is tested before every item, so a file that
// ends inside a record is told apart from an item that is not a number. Every failure names
// the file, the record and the item.
numtext::Status ReadRecord(numtext::ItemReader& reader, std::size_t record,
                           std::span<float> used, std::size_t skipped);

}  // namespace labtest
