#pragma once
// How a test file's records are laid out: one of the legacy raw layouts, or an import profile
// for a delimited export. One place turns a layout's text (a command's option, a campaign's
// cell) into what reads the file.

#include <optional>
#include <string>
#include <string_view>

#include "labtest/delimited_file.h"
#include "labtest/import_profile.h"
#include "labtest/raw_file.h"
#include "numtext/result.h"

namespace labtest {

struct RecordLayout {
    RawLayout legacy = RawLayout::NewMerlin;  // used when there is no profile
    std::optional<ImportProfile> profile;
};

// A layout's text: a legacy layout's name (new-merlin, old-merlin, bluehill; uniaxial only),
// a profile file (a name ending in .json), or the name of a profile saved in
// `profilesFolder` (FOLDER/NAME.json). The profile must be one of the test's. Fails with the
// profile's own message, or names the text that is none of these.
numtext::Result<RecordLayout> ResolveLayout(std::string_view text, TestKind test,
                                            const std::string& profilesFolder);

// The name a summary gives the layout: the legacy layout's, or the profile's.
std::string LayoutText(const RecordLayout& layout);

// The record table of a uniaxial test read through a profile; the header rows it passed over
// are counted as header lines.
RawFile RawFileOf(const ProfiledRecords& records);

// Reads a uniaxial test's file in its layout.
numtext::Result<RawFile> ReadUniaxialFile(const std::string& path, const RecordLayout& layout);

}  // namespace labtest
