/*
 * Turns the text of a campaign row's option cells into the settings of a uniaxial or triaxial test
 * run. OptionReader reads each option in turn. A blank cell takes the default listed for the test
 * kind, and the text is parsed as a number, a fit range or a layout. A bad value yields a
 * placeholder and only the first failure is kept, so ReadTestSettings reads every option and
 * reports one error at the end. Relative NAME.json profiles and layouts are looked up in the
 * campaign's folder.
 */
#include "campaign/test_settings.h"

#include <algorithm>
#include <filesystem>

#include "labtest/raw_file.h"
#include "labtest/record_layout.h"
#include "numtext/field_reading.h"

namespace campaign {

namespace {

// kUniaxialOptions and kTriaxialOptions, made from commands.json when the build is configured.
#include "campaign/test_options.inc"

// Strips spaces and tabs, but no other white space, from both ends. All blanks give an empty
// string, which callers take as no value.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Reads the options in turn and keeps the first failure.
class OptionReader {
public:
    OptionReader(TestKind kind, const OptionText& text) : kind_(kind), text_(text) {}

    // A trimmed cell wins. A blank one takes the default of the option with that name in the
    // kind's table, and a name not in the table gives empty text.
    std::string Text(std::string_view option) const {
        std::string given = Trimmed(text_(option));
        if (!given.empty()) return given;
        for (const TestOption& known : TestOptions(kind_)) {
            if (option == known.name) return known.defaultText;
        }
        return {};
    }
    double Double(std::string_view option) {
        return Keep(numtext::TextToDouble(Text(option), Name(option)), 0.0);
    }
    float Single(std::string_view option) {
        return Keep(numtext::TextToSingle(Text(option), Name(option)), 0.0f);
    }
    labtest::FitRange FitRange() {
        return Keep(labtest::ReadFitRange(Text("fit-range"), Name("fit-range")),
                    labtest::FitRange{});
    }
    // A layout or a profile as `option` names it; a profile file relative to the campaign.
    std::optional<labtest::RecordLayout> Layout(std::string_view option,
                                                const ProfilePlaces& places) {
        // Only a relative NAME.json with a known campaign folder is joined to it, e.g. "soft.json"
        // becomes FOLDER/soft.json; absolute paths and other names reach ResolveLayout unchanged.
        std::string text = Text(option);
        if (text.ends_with(".json") && !places.campaignFolder.empty() &&
            std::filesystem::path(text).is_relative()) {
            text = (std::filesystem::path(places.campaignFolder) / text).string();
        }
        const auto test =
            kind_ == TestKind::Uniaxial ? labtest::TestKind::Uniaxial : labtest::TestKind::Triaxial;
        auto layout = labtest::ResolveLayout(text, test, places.savedProfiles);
        if (layout) return *layout;
        if (error_.empty()) error_ = Name(option) + ": " + layout.error();
        return std::nullopt;
    }
    const std::string& error() const { return error_; }

private:
    // Errors name the option as a column of the campaign table, e.g. "column diameter".
    static std::string Name(std::string_view option) { return "column " + std::string(option); }
    template <class T>
    T Keep(const numtext::Result<T>& value, T otherwise) {
        // On failure only the first error is kept, and the caller gets `otherwise` so that reading
        // can go on to the next option.
        if (value) return *value;
        if (error_.empty()) error_ = value.error();
        return otherwise;
    }

    TestKind kind_;
    // Held by reference, so the reader must not outlive the function it was given.
    const OptionText& text_;
    std::string error_;
};

}  // namespace

std::optional<TestKind> TestKindNamed(std::string_view text) {
    // Only ASCII A–Z are lowered, so " TriAxial " becomes "triaxial"; other bytes stay as they
    // are.
    std::string name = Trimmed(text);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    if (name == "uniaxial") return TestKind::Uniaxial;
    if (name == "triaxial") return TestKind::Triaxial;
    return std::nullopt;
}

const char* TestKindName(TestKind kind) {
    return kind == TestKind::Uniaxial ? "uniaxial" : "triaxial";
}

std::span<const TestOption> TestOptions(TestKind kind) {
    // Any kind other than Uniaxial gets the triaxial table.
    if (kind == TestKind::Uniaxial) return kUniaxialOptions;
    return kTriaxialOptions;
}

double TestSettings::diameter() const {
    // Reads the field of whichever run the kind selects; the other run's value is ignored.
    return kind == TestKind::Uniaxial ? uniaxial.diameter : triaxial.settings.diameter;
}

double TestSettings::length() const {
    return kind == TestKind::Uniaxial ? uniaxial.length : triaxial.settings.length;
}

numtext::Result<TestSettings> ReadTestSettings(TestKind kind, const OptionText& text,
                                               const ProfilePlaces& places) {
    OptionReader read(kind, text);
    TestSettings settings;
    settings.kind = kind;
    // A profile given in its own column: a file, a saved profile's name, or "auto".
    std::optional<labtest::ImportProfile> profile;
    // The profile text is compared after trimming but with its case as written, so only lowercase
    // "auto" asks for a guess.
    if (const std::string named = read.Text("profile"); named == "auto") {
        settings.guessProfile = true;
    } else if (!named.empty()) {
        if (const auto layout = read.Layout("profile", places)) {
            if (!layout->profile) {
                // Returns at once: a resolved layout without a profile is an error of its own and
                // is not left for the final check.
                return numtext::Failure{"column profile: \"" + named +
                                        "\" is a layout, not a profile; give it as the layout"};
            }
            profile = layout->profile;
        }
    }
    if (kind == TestKind::Uniaxial) {
        labtest::UniaxialRun& run = settings.uniaxial;
        run.diameter = read.Single("diameter");
        run.length = read.Single("length");
        // As resolved, the layout column may bring a legacy layout, a profile, or both.
        if (const auto layout = read.Layout("layout", places)) {
            run.layout = layout->legacy;
            run.profile = layout->profile;
        }
        // Set after the layout's profile, so a profile column overrides one that the layout column
        // brought.
        if (profile) run.profile = profile;
        run.fitRange = read.FitRange();
    } else {
        settings.triaxial.profile = profile;
        labtest::TriaxialSettings& s = settings.triaxial.settings;
        s.diameter = read.Double("diameter");
        s.length = read.Double("length");
        s.pistonDiameter = read.Double("piston");
        s.a = read.Double("a");
        s.b = read.Single("b");
        s.c = read.Double("c");
        s.epsl = read.Double("epsl");
        s.frequency = read.Single("freq");
        s.load = {read.Single("load-column"), read.Single("load-cal")};
        s.stroke = {read.Single("stroke-column"), read.Single("stroke-cal")};
        s.radial = {read.Single("radial-column"), read.Single("radial-cal")};
        s.confining = {read.Single("pc-column"), read.Single("pc-cal")};
        settings.triaxial.fitRange = read.FitRange();
    }
    // Every option has been read by now. Only the first failure, in the order of the reads above,
    // is returned, and the placeholders read after it are discarded.
    if (!read.error().empty()) return numtext::Failure{read.error()};
    return settings;
}

}  // namespace campaign
