#include "campaign/test_settings.h"

#include <algorithm>

#include "labtest/raw_file.h"
#include "numtext/field_reading.h"

namespace campaign {

namespace {

// kUniaxialOptions and kTriaxialOptions, made from commands.json when the build is configured.
#include "campaign/test_options.inc"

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
    labtest::RawLayout Layout() {
        const std::string layout = Text("layout");
        const auto known = labtest::LayoutNamed(layout);
        if (!known && error_.empty()) {
            error_ =
                Name("layout") + ": \"" + layout + "\" is not new-merlin, old-merlin or bluehill";
        }
        return known.value_or(labtest::RawLayout::NewMerlin);
    }
    const std::string& error() const { return error_; }

private:
    static std::string Name(std::string_view option) { return "column " + std::string(option); }
    template <class T>
    T Keep(const numtext::Result<T>& value, T otherwise) {
        if (value) return *value;
        if (error_.empty()) error_ = value.error();
        return otherwise;
    }

    TestKind kind_;
    const OptionText& text_;
    std::string error_;
};

}  // namespace

std::optional<TestKind> TestKindNamed(std::string_view text) {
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
    if (kind == TestKind::Uniaxial) return kUniaxialOptions;
    return kTriaxialOptions;
}

double TestSettings::diameter() const {
    return kind == TestKind::Uniaxial ? uniaxial.diameter : triaxial.settings.diameter;
}

double TestSettings::length() const {
    return kind == TestKind::Uniaxial ? uniaxial.length : triaxial.settings.length;
}

numtext::Result<TestSettings> ReadTestSettings(TestKind kind, const OptionText& text) {
    OptionReader read(kind, text);
    TestSettings settings;
    settings.kind = kind;
    if (kind == TestKind::Uniaxial) {
        labtest::UniaxialRun& run = settings.uniaxial;
        run.diameter = read.Single("diameter");
        run.length = read.Single("length");
        run.layout = read.Layout();
        run.fitRange = read.FitRange();
    } else {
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
    if (!read.error().empty()) return numtext::Failure{read.error()};
    return settings;
}

}  // namespace campaign
