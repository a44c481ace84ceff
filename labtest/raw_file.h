#pragma once
// The raw files that an Instron load frame's software exports, in three layouts, and the
// record table they are read into.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/item_reader.h"
#include "numtext/result.h"

namespace labtest {

enum class RawLayout {
    NewMerlin,  // 15 items a record
    OldMerlin,  // 10 items a record
    Bluehill,   // 21 items a record
};

std::size_t ItemsPerRecord(RawLayout layout);

// The layout's name in tamsu-cli and in series summaries: "new-merlin", "old-merlin",
// "bluehill"; and the layout of such a name, or none.
const char* LayoutName(RawLayout layout);
std::optional<RawLayout> LayoutNamed(std::string_view name);

// Items 1 to 5 of a raw record, as recorded: negative stroke, axial strain and load in
// compression.
struct RawRecord {
    float time = 0.0f;                   // s
    float stroke = 0.0f;                 // mm
    float axialStrain = 0.0f;            // %
    float circumferentialStrain = 0.0f;  // %
    float load = 0.0f;                   // N
};

// Records 1 to N at their numbers; element 0 is the empty slot 0, all zeros. The table has
// no fixed capacity.
using RawRecords = std::vector<RawRecord>;

inline std::size_t RecordCount(const RawRecords& records) {
    return records.empty() ? 0 : records.size() - 1;
}

// A raw file as read: its records and the header lines passed over before them.
struct RawFile {
    RawRecords records;
    std::size_t headerLines = 0;
};

// Passes over the header lines (SkipHeaderLines), then reads records of the layout until the
// data ends; items 6 and later of each record are skipped as text. Failures name the file, the
// record and the item.
numtext::Result<RawFile> ReadRawRecords(numtext::ItemReader& reader, RawLayout layout);
numtext::Result<RawFile> ReadRawFile(const std::string& path, RawLayout layout);

// The plot-file name that "..." derives from a raw-file name: the name without its last three
// characters, followed by "plt" (run.raw gives run.plt, run.data gives run.dplt), where those
// three characters lie after the file name's last dot; any other name followed by ".plt"
// (S1-01 gives S1-01.plt, d/ab gives d/ab.plt), so that the plot file stays beside its input
// and keeps all of the input's own name. An empty name gives an empty name.
std::string PlotFileNameFor(std::string_view rawFileName);

}  // namespace labtest
