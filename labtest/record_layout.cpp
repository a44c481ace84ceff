/*
 * Turns a layout's text into a RecordLayout and reads a uniaxial file through it. ResolveLayout
 * tries a legacy layout name first, then a .json path, then a profile saved in the profiles
 * folder. ReadUniaxialFile then uses either the legacy raw reader or the profile reader, and
 * RawFileOf copies the profile reader's flat values into the numbered record table.
 */
#include "labtest/record_layout.h"

#include "numtext/quoted.h"

namespace labtest {

numtext::Result<RecordLayout> ResolveLayout(std::string_view text, TestKind test,
                                            const std::string& profilesFolder) {
    RecordLayout layout;
    // A legacy name counts only for a uniaxial test; for any other test the same text falls
    // through and is looked up as a profile.
    if (const auto legacy = LayoutNamed(text); legacy && test == TestKind::Uniaxial) {
        layout.legacy = *legacy;
        return layout;
    }
    std::string path(text);
    // Any text not ending in .json is taken as a saved profile's name, and the lookup's message
    // follows the quoted text.
    if (!text.ends_with(".json")) {
        const auto saved = SavedProfilePath(profilesFolder, text);
        if (!saved) {
            return numtext::Failure{numtext::Quoted(text) + " is no layout: " + saved.error()};
        }
        path = *saved;
    }
    auto profile = ReadProfileFile(path);
    if (!profile) return numtext::Failure{profile.error()};
    if (profile->test != test) {
        return numtext::Failure{profile->source + " is a profile of a " + TestName(profile->test) +
                                " test, not of a " + TestName(test) + " test"};
    }
    // A profile without a name of its own takes the layout text, so LayoutText always has a name
    // to show.
    if (profile->name.empty()) profile->name = std::string(text);
    layout.profile = std::move(*profile);
    return layout;
}

std::string LayoutText(const RecordLayout& layout) {
    return layout.profile ? layout.profile->name : LayoutName(layout.legacy);
}

RawFile RawFileOf(const ProfiledRecords& records) {
    // Starts with the all-zero slot 0, so that the record at values index n*stride lands at
    // element n+1.
    RawFile file{RawRecords(1), records.shape.headerRows};
    file.records.reserve(records.count() + 1);
    const std::size_t stride = records.stride;
    // Takes the first five values of each full stride; a tail shorter than a stride is dropped.
    // With stride 7 and 20 values, rows start at 0 and 7, and 14+7=21>20 stops the loop.
    for (std::size_t at = 0; at + stride <= records.values.size(); at += stride) {
        const float* v = records.values.data() + at;
        file.records.push_back({v[0], v[1], v[2], v[3], v[4]});
    }
    return file;
}

numtext::Result<RawFile> ReadUniaxialFile(const std::string& path, const RecordLayout& layout) {
    if (!layout.profile) return ReadRawFile(path, layout.legacy);
    if (layout.profile->test != TestKind::Uniaxial) {
        return numtext::Failure{layout.profile->source + " is not a profile of a uniaxial test"};
    }
    const auto records = ReadProfiledFile(path, *layout.profile);
    if (!records) return numtext::Failure{records.error()};
    return RawFileOf(*records);
}

}  // namespace labtest
