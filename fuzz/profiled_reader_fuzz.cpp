// Fuzz target: delimited exports and import profiles. The input is read three ways:
// - as a profile's JSON: a profile that reads writes out as JSON that reads again as the same
//   profile;
// - as an export, through the profile that its header row proposes (for both tests), when the
//   proposal is complete;
// - as an export, through each of a few fixed profiles: semicolons with decimal commas and
//   header names, commas with the mean of two columns, tabs in UTF-16 by number, and the
//   triaxial channels.
//
// Checked beyond the sanitizers: a reading gives whole records of finite values, or a message
// that names the file.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "labtest/delimited_file.h"
#include "labtest/import_profile.h"

namespace {

const char* const kProfiles[] = {
    R"j({"test": "uniaxial", "delimiter": "semicolon", "decimal": "comma", "columns": {
        "time": {"column": "Time (s)", "unit": "min"}, "stroke": {"column": 2, "unit": "µm"},
        "axial-strain": {"column": "Axial strain (µε)", "unit": "µε", "sign": "negated"},
        "circumferential-strain": {"column": 4, "unit": "fraction"},
        "load": {"column": "Load (kN)", "unit": "kN"}}})j",
    R"j({"test": "uniaxial", "delimiter": "auto", "header_rows": 2, "columns": {
        "stroke": {"column": 1, "unit": "in"}, "axial-strain": {"column": 2, "unit": "%"},
        "circumferential-strain": {"column": [3, "Lateral B"], "unit": "%"},
        "load": {"column": 5, "unit": "kip", "sign": "negated"}}})j",
    R"j({"test": "uniaxial", "delimiter": "tab", "encoding": "utf-16", "columns": {
        "stroke": {"column": 1, "unit": "mm"}, "axial-strain": {"column": 2, "unit": "%"},
        "circumferential-strain": {"column": 3, "unit": "%"},
        "load": {"column": 4, "unit": "N"}}})j",
    R"j({"test": "triaxial", "delimiter": "blank", "encoding": "latin-1", "columns": {
        "load": {"column": 1, "unit": "lbf"}, "stroke": {"column": 2, "unit": "mm"},
        "radial-displacement": {"column": 3, "unit": "mm"},
        "confining-pressure": {"column": 4, "unit": "psi"}}})j",
};

void CheckRecords(const numtext::Result<labtest::ProfiledRecords>& records,
                  const labtest::ImportProfile& profile) {
    if (!records) {
        fuzz::Check(records.error().starts_with("fuzz.csv"), "a failure that names no file",
                    records.error());
        return;
    }
    fuzz::Check(records->stride == labtest::QuantitiesOf(profile.test).size(),
                "records of the wrong width");
    fuzz::Check(records->count() > 0 && records->values.size() % records->stride == 0,
                "no whole records");
    for (const float value : records->values) fuzz::CheckFinite(value, "a record's value");
}

void CheckProfileJson(std::string_view text) {
    const auto profile = labtest::ProfileFromJson(text, "fuzz.json");
    if (!profile) {
        fuzz::Check(profile.error().starts_with("fuzz.json"), "a failure that names no file",
                    profile.error());
        return;
    }
    const auto again = labtest::ProfileFromJson(labtest::ProfileToJson(*profile), "again.json");
    fuzz::Check(again.ok(), "a profile's JSON does not read again", again.error());
    fuzz::Check(again->columns.size() == profile->columns.size(), "columns lost in the JSON");
    for (std::size_t k = 0; k < again->columns.size(); ++k) {
        fuzz::Check(again->columns[k].columns == profile->columns[k].columns &&
                        again->columns[k].unit == profile->columns[k].unit &&
                        again->columns[k].negated == profile->columns[k].negated,
                    "a column changed in the JSON", again->columns[k].quantity);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckProfileJson(bytes);
    for (const labtest::TestKind test :
         {labtest::TestKind::Uniaxial, labtest::TestKind::Triaxial}) {
        const labtest::ProfileGuess guess = labtest::GuessProfile(bytes, test);
        if (labtest::CheckGuess(guess, "fuzz.csv")) {
            CheckRecords(labtest::ReadProfiledText(bytes, "fuzz.csv", guess.profile),
                         guess.profile);
        }
    }
    static const std::vector<labtest::ImportProfile> profiles = [] {
        std::vector<labtest::ImportProfile> all;
        for (const char* text : kProfiles) {
            auto profile = labtest::ProfileFromJson(text, "fixed.json");
            fuzz::Check(profile.ok(), "a fixed profile does not read", profile.error());
            all.push_back(*profile);
        }
        return all;
    }();
    for (const labtest::ImportProfile& profile : profiles) {
        CheckRecords(labtest::ReadProfiledText(bytes, "fuzz.csv", profile), profile);
    }
    return 0;
}
