#pragma once
// What a campaign row may set of its test: the options of tamsu-cli uniaxial or triaxial, by
// the names commands.json gives them (without their dashes), with their defaults.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "labtest/run_reduction.h"
#include "numtext/result.h"

namespace campaign {

enum class TestKind { Uniaxial, Triaxial };

// "uniaxial" or "triaxial", in any case, blanks at either end ignored.
std::optional<TestKind> TestKindNamed(std::string_view text);
const char* TestKindName(TestKind kind);

struct TestOption {
    const char* name;
    const char* defaultText;
};

// The command's own options, its fit range and its import profile, in the order of its help.
// The file names and the outputs of a series (--output, --summary, --curves, ...) are no
// setting of a row.
std::span<const TestOption> TestOptions(TestKind kind);

// A test's settings: the run of a file, without the file's names.
struct TestSettings {
    TestKind kind = TestKind::Uniaxial;
    labtest::UniaxialRun uniaxial;
    labtest::TriaxialRun triaxial;
    // `profile` is "auto": the file's header row proposes the profile when it is reduced.
    bool guessProfile = false;

    double diameter() const;  // mm
    double length() const;    // mm
};

// The text of an option in the row; empty takes the option's default.
using OptionText = std::function<std::string(std::string_view option)>;

// Where a row's profiles are found: a profile file (NAME.json) relative to the campaign's
// folder, a saved profile's NAME in the folder of saved profiles.
struct ProfilePlaces {
    std::string campaignFolder;
    std::string savedProfiles;
};

// Reads every option of the kind as the command reads it from its command line; `layout`
// (uniaxial) takes a legacy layout or a profile, `profile` (both) a profile or "auto". Fails
// on the first bad value, naming it as a column: column diameter: "abc" is not a number;
// column layout: "x" is no layout: ...; column fit-range: "60,40" must be LO,HI with
// 0 < LO < HI < 100.
numtext::Result<TestSettings> ReadTestSettings(TestKind kind, const OptionText& text,
                                               const ProfilePlaces& places = {});

}  // namespace campaign
