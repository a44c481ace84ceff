#include "labtest/raw_file.h"

#include <array>
#include <utility>

#include "labtest/record_reader.h"

namespace labtest {

std::size_t ItemsPerRecord(RawLayout layout) {
    switch (layout) {
        case RawLayout::NewMerlin:
            return 15;
        case RawLayout::OldMerlin:
            return 10;
        case RawLayout::Bluehill:
            return 21;
    }
    return 15;
}

namespace {
constexpr std::pair<RawLayout, const char*> kLayoutNames[] = {
    {RawLayout::NewMerlin, "new-merlin"},
    {RawLayout::OldMerlin, "old-merlin"},
    {RawLayout::Bluehill, "bluehill"},
};
}  // namespace

const char* LayoutName(RawLayout layout) {
    for (const auto& [known, name] : kLayoutNames) {
        if (known == layout) return name;
    }
    return kLayoutNames[0].second;
}

std::optional<RawLayout> LayoutNamed(std::string_view name) {
    for (const auto& [layout, known] : kLayoutNames) {
        if (name == known) return layout;
    }
    return std::nullopt;
}

numtext::Result<RawFile> ReadRawRecords(numtext::ItemReader& reader, RawLayout layout) {
    constexpr std::size_t kUsed = 5;
    const std::size_t skipped = ItemsPerRecord(layout) - kUsed;
    const auto headerLines = SkipHeaderLines(reader);
    if (!headerLines) return numtext::Failure{headerLines.error()};
    RawFile file{RawRecords(1), *headerLines};
    RawRecords& records = file.records;
    std::array<float, kUsed> items{};
    while (!reader.AtEnd()) {
        if (const numtext::Status read = ReadRecord(reader, items, skipped); !read) {
            return numtext::Failure{
                LocateFailure(reader.text(), reader.name(), kUsed, skipped, read.error())};
        }
        records.push_back({items[0], items[1], items[2], items[3], items[4]});
    }
    return file;
}

numtext::Result<RawFile> ReadRawFile(const std::string& path, RawLayout layout) {
    auto reader = numtext::ItemReader::Open(path);
    if (!reader) return numtext::Failure{reader.error()};
    return ReadRawRecords(*reader, layout);
}

std::string PlotFileNameFor(std::string_view rawFileName) {
    if (rawFileName.empty()) return {};
    // Three characters, not three bytes: a UTF-8 character's continuation bytes go with it.
    std::size_t end = rawFileName.size();
    for (int cut = 0; cut < 3 && end > 0; ++cut) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(rawFileName[end]) & 0xC0) == 0x80) --end;
    }
    // The cut keeps to the extension (test1.raw, run.data), where stored plot files have
    // always been named so. A name without such an extension keeps all of itself, so that its
    // plot file stays in its folder and two names that differ only at their end stay apart.
    const std::size_t dot = rawFileName.find_last_of("./");
    if (dot != std::string_view::npos && rawFileName[dot] == '.' && dot < end &&
        dot + 1 < rawFileName.size() && (dot == 0 || rawFileName[dot - 1] != '/')) {
        return std::string(rawFileName.substr(0, end)) + "plt";
    }
    return std::string(rawFileName) + ".plt";
}

}  // namespace labtest
