// Fuzz target: the envelope's table of tests, as the window's Paste and Load… and tamsu-cli
// envelope take it: the bytes are pasted into rows of cells and read as σ3, σ1 pairs, and the
// same bytes are read as a plain pair file.
//
// Checked beyond the sanitizers: every pair read is finite with σ1 ≥ σ3; a pair's cell text
// reads back as the same number; every failure has a message.

#include <cstdint>
#include <string>
#include <vector>

#include "envelope/pair_file.h"
#include "envelope/pair_table.h"
#include "fuzz/fuzz_support.h"
#include "numtext/field_reading.h"

namespace {

void CheckPairs(const std::vector<envelope::StressPair>& pairs, const char* what) {
    for (const envelope::StressPair& pair : pairs) {
        fuzz::CheckFinite(pair.sigma3, what);
        fuzz::CheckFinite(pair.sigma1, what);
        fuzz::Check(pair.sigma1 >= pair.sigma3, "a pair with σ1 below σ3 was taken", what);
        for (const double value : {pair.sigma3, pair.sigma1}) {
            const std::string cell = envelope::CellText(value);
            const auto back = numtext::TextToDouble(cell, "cell");
            fuzz::Check(back.ok() && *back == value, "a cell text does not read back", cell);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<envelope::TableRow> rows;
    for (const std::vector<std::string>& cells : envelope::SplitPastedText(text)) {
        rows.push_back({cells.empty() ? "" : cells[0], cells.size() > 1 ? cells[1] : ""});
    }
    const auto pasted = envelope::ReadTableRows(rows);
    if (pasted) {
        CheckPairs(*pasted, "pasted rows");
    } else {
        fuzz::Check(!pasted.error().empty(), "pasted rows failed without a message");
    }

    const auto file = envelope::ReadPairText(text, "pairs.txt");
    if (file) {
        CheckPairs(file->pairs, "pair file");
    } else {
        fuzz::Check(!file.error().empty(), "a pair file failed without a message");
    }
    return 0;
}
