/*
 * Holds the quantity and unit tables of both tests, and reads, checks and writes import profiles
 * with them. ProfileFromJson parses the JSON and fills an ImportProfile through JsonReading, which
 * keeps only the first failure's message; it then hands the result to CheckProfile.
 * ProfileFromColumnsOption builds a profile from the command line's mapping and checks it the same
 * way. ProfileToJson writes the form that ProfileFromJson reads back. UnitFactorOf and UnitsOf
 * both go through UnitsTable, so a unit is accepted exactly when it can also be listed in a
 * message.
 */
#include "labtest/import_profile.h"

#include <algorithm>
#include <cmath>

#include "numtext/item_reader.h"
#include "numtext/json_reader.h"
#include "numtext/quoted.h"

namespace labtest {

namespace {

using numtext::Failure;
using numtext::JsonValue;

// Kept in the record table's order, since QuantitiesOf hands these arrays out as they are;
// CheckProfile requires every entry except "time" to be mapped.
constexpr const char* kUniaxialQuantities[] = {"time", "stroke", "axial-strain",
                                               "circumferential-strain", "load"};
constexpr const char* kTriaxialQuantities[] = {"load", "stroke", "radial-displacement",
                                               "confining-pressure"};

// A unit's spelling, as matched after CanonicalUnit, and its factor to the unit that the
// quantity's table holds.
struct UnitRow {
    const char* unit;
    UnitFactor factor;
};

// International foot-pound units by their definitions: 1 in = 25.4 mm, 1 lbf = 4.4482216152605 N
// and 1 psi = 1 lbf/in² = 6894.757293168361 Pa.
constexpr double kLbf = 4.4482216152605;
// Given in kPa so that the psi row reaches MPa by dividing by 1000: 1 psi = 6.894757…/1000 ≈
// 0.0068948 MPa.
constexpr double kPsiInKPa = 6.894757293168361;

// To seconds: 2 min × 60 = 120 s.
constexpr UnitRow kTimeUnits[] = {{"s", {1, 1}}, {"min", {60, 1}}};
// To millimetres: 500 µm ÷ 1000 = 0.5 mm, and 2 in × 25.4 = 50.8 mm.
constexpr UnitRow kLengthUnits[] = {{"mm", {1, 1}}, {"µm", {1, 1000}}, {"in", {25.4, 1}}};
// To percent: a fraction of 0.002 × 100 = 0.2 %, and 2000 µε ÷ 10000 = 0.2 %.
constexpr UnitRow kStrainUnits[] = {{"%", {1, 1}}, {"fraction", {100, 1}}, {"µε", {1, 10000}}};
// Uniaxial load goes to newtons; dividing by 1e-3 multiplies by 1000, so 1 kip = 1000 lbf ≈
// 4448.22 N.
constexpr UnitRow kNewtonUnits[] = {
    {"N", {1, 1}}, {"kN", {1000, 1}}, {"MN", {1e6, 1}}, {"lbf", {kLbf, 1}}, {"kip", {kLbf, 1e-3}}};
// Triaxial load goes to kilonewtons: 1 lbf = 4.448…/1000 ≈ 0.004448 kN, and 1 kip ≈ 4.448 kN.
constexpr UnitRow kKiloNewtonUnits[] = {
    {"N", {1, 1000}}, {"kN", {1, 1}}, {"MN", {1000, 1}}, {"lbf", {kLbf, 1000}}, {"kip", {kLbf, 1}}};
// To MPa: 25 bar ÷ 10 = 2.5 MPa, and 250 kPa ÷ 1000 = 0.25 MPa.
constexpr UnitRow kPressureUnits[] = {
    {"MPa", {1, 1}}, {"kPa", {1, 1000}}, {"bar", {1, 10}}, {"psi", {kPsiInKPa, 1000}}};

// An empty span means the test has no such quantity; UnitFactorOf then finds nothing and UnitsOf
// gives "". Time and the strains are uniaxial only, and confining pressure is triaxial only. The
// length table is returned for either test, so KnownQuantity is what rejects radial-displacement
// in a uniaxial profile.
std::span<const UnitRow> UnitsTable(TestKind test, std::string_view quantity) {
    if (quantity == "time" && test == TestKind::Uniaxial) return kTimeUnits;
    if (quantity == "stroke" || quantity == "radial-displacement") return kLengthUnits;
    if (quantity == "axial-strain" || quantity == "circumferential-strain") {
        return test == TestKind::Uniaxial ? std::span<const UnitRow>(kStrainUnits)
                                          : std::span<const UnitRow>();
    }
    if (quantity == "load") return test == TestKind::Uniaxial ? kNewtonUnits : kKiloNewtonUnits;
    if (quantity == "confining-pressure" && test == TestKind::Triaxial) return kPressureUnits;
    return {};
}

// Other spellings of the units that exports use: the Greek mu for the micro sign, plain "u".
std::string_view CanonicalUnit(std::string_view unit) {
    // Only these exact spellings are mapped, and the match is case-sensitive; any other text, "KN"
    // for example, is returned as it is and is then unknown.
    if (unit == "με" || unit == "ue" || unit == "microstrain" || unit == "µstrain") return "µε";
    if (unit == "μm" || unit == "um") return "µm";
    if (unit == "sec") return "s";
    return unit;
}

bool KnownQuantity(TestKind test, std::string_view quantity) {
    const auto names = QuantitiesOf(test);
    return std::find(names.begin(), names.end(), quantity) != names.end();
}

std::string Where(const ImportProfile& profile, std::size_t line) {
    std::string where = profile.source.empty() ? std::string("profile") : profile.source;
    if (line > 0) where += ", line " + std::to_string(line);
    return where + ": ";
}

// Column numbers start from 1, so number 0 marks a column given by its header, which is then
// quoted.
std::string ColumnRefText(const ColumnRef& column) {
    return column.number > 0 ? std::to_string(column.number) : numtext::Quoted(column.header);
}

// ---- JSON ------------------------------------------------------------------------------

struct JsonReading {
    // A reference only, so a JsonReading must not outlive the name it is given.
    const std::string& name;
    std::string message;

    // Always returns false, so callers can return it directly. Only the first message is kept, so
    // failures further up the call chain cannot overwrite the cause.
    bool Fail(const JsonValue& at, const std::string& what) {
        if (message.empty()) message = name + ", line " + std::to_string(at.line) + ": " + what;
        return false;
    }

    // A non-empty string is a header; otherwise the value must be a whole number from 1 to 1e6, so
    // 0 and 2.5 both fail. The caller has already appended `column`, so on failure it stays in the
    // list with its default values.
    bool ColumnFrom(const JsonValue& value, ColumnRef& column, const std::string& quantity) {
        if (value.is(JsonValue::Kind::String) && !value.string.empty()) {
            column.header = value.string;
            return true;
        }
        if (value.is(JsonValue::Kind::Number) && value.number >= 1 && value.number <= 1e6 &&
            value.number == std::floor(value.number)) {
            column.number = static_cast<std::size_t>(value.number);
            return true;
        }
        return Fail(value, quantity + ": a column is a number from 1 or a header name");
    }

    // The line is recorded before any check, so CheckProfile's later messages can point at this
    // entry.
    bool SourceFrom(const std::string& quantity, const JsonValue& value, QuantitySource& source) {
        source.quantity = quantity;
        source.line = value.line;
        if (!value.is(JsonValue::Kind::Object)) {
            return Fail(value, quantity + ": expected {\"column\": ..., \"unit\": ...}");
        }
        for (const auto& [key, member] : value.members) {
            if (key == "column") {
                if (member.is(JsonValue::Kind::Array)) {
                    // A list is only ever a pair to average; a list of one or of three is refused
                    // here and not read as a single column.
                    if (member.items.size() != 2) {
                        return Fail(member,
                                    quantity + ": a list of columns holds two, for their mean");
                    }
                    for (const JsonValue& item : member.items) {
                        if (!ColumnFrom(item, source.columns.emplace_back(), quantity))
                            return false;
                    }
                } else if (!ColumnFrom(member, source.columns.emplace_back(), quantity)) {
                    return false;
                }
            } else if (key == "unit" && member.is(JsonValue::Kind::String)) {
                source.unit = member.string;
            } else if (key == "sign" && member.is(JsonValue::Kind::String) &&
                       (member.string == "as-recorded" || member.string == "negated")) {
                source.negated = member.string == "negated";
            } else if (key == "sign") {
                return Fail(member, quantity + ": sign is \"as-recorded\" or \"negated\"");
            } else {
                return Fail(member, quantity + ": \"" + key + "\" is not column, unit or sign");
            }
        }
        // Checked after every member is read, so the members may come in any order; a missing sign
        // leaves negated false, which is "as-recorded".
        if (source.columns.empty()) return Fail(value, quantity + " names no column");
        if (source.unit.empty()) return Fail(value, quantity + " names no unit");
        return true;
    }

    // Matches the whole string exactly; a value that is not a string, or is unknown, fails with a
    // list of every name, for example "decimal is one of point, comma".
    template <class Enum, std::size_t N>
    bool Choice(const JsonValue& value, const char* key,
                const std::pair<const char*, Enum> (&choices)[N], Enum& out) {
        if (value.is(JsonValue::Kind::String)) {
            for (const auto& [text, choice] : choices) {
                if (value.string == text) {
                    out = choice;
                    return true;
                }
            }
        }
        std::string known;
        for (const auto& [text, choice] : choices) {
            known += (known.empty() ? "" : ", ") + std::string(text);
        }
        return Fail(value, std::string(key) + " is one of " + known);
    }
};

// Each of these tables serves both reading (Choice) and writing (NameOf); the first entry is also
// NameOf's fallback.
constexpr std::pair<const char*, TestKind> kTests[] = {{"uniaxial", TestKind::Uniaxial},
                                                       {"triaxial", TestKind::Triaxial}};
constexpr std::pair<const char*, Delimiter> kDelimiters[] = {{"auto", Delimiter::Auto},
                                                             {"comma", Delimiter::Comma},
                                                             {"semicolon", Delimiter::Semicolon},
                                                             {"tab", Delimiter::Tab},
                                                             {"blank", Delimiter::Blank}};
constexpr std::pair<const char*, DecimalSign> kDecimals[] = {{"point", DecimalSign::Point},
                                                             {"comma", DecimalSign::Comma}};
constexpr std::pair<const char*, TextEncoding> kEncodings[] = {{"auto", TextEncoding::Auto},
                                                               {"utf-8", TextEncoding::Utf8},
                                                               {"utf-16", TextEncoding::Utf16},
                                                               {"latin-1", TextEncoding::Latin1}};

// Looks up a value's name; a value missing from the table gets the first entry's name.
template <class Enum, std::size_t N>
const char* NameOf(const std::pair<const char*, Enum> (&choices)[N], Enum value) {
    for (const auto& [text, choice] : choices) {
        if (choice == value) return text;
    }
    return choices[0].first;
}

}  // namespace

// Any test kind other than Uniaxial gets the triaxial list.
std::span<const char* const> QuantitiesOf(TestKind test) {
    if (test == TestKind::Uniaxial) return kUniaxialQuantities;
    return kTriaxialQuantities;
}

const char* TestName(TestKind test) { return NameOf(kTests, test); }

// The unit is canonicalised first, so "ue" finds the "µε" row and yields the factor {1, 10000}.
std::optional<UnitFactor> UnitFactorOf(TestKind test, std::string_view quantity,
                                       std::string_view unit) {
    unit = CanonicalUnit(unit);
    for (const UnitRow& row : UnitsTable(test, quantity)) {
        if (unit == row.unit) return row.factor;
    }
    return std::nullopt;
}

// Joins the table's spellings, for example "MPa, kPa, bar, psi" for confining pressure; gives ""
// when the test has no such quantity.
std::string UnitsOf(TestKind test, std::string_view quantity) {
    std::string units;
    for (const UnitRow& row : UnitsTable(test, quantity)) {
        units += (units.empty() ? "" : ", ") + std::string(row.unit);
    }
    return units;
}

// Exactly two columns are named together; any other count shows only the first, or "no column"
// when there are none.
std::string ColumnText(const QuantitySource& source) {
    if (source.columns.size() == 2) {
        return "columns " + ColumnRefText(source.columns[0]) + " and " +
               ColumnRefText(source.columns[1]);
    }
    return source.columns.empty() ? std::string("no column")
                                  : "column " + ColumnRefText(source.columns[0]);
}

// Goes through the sources in order and returns the first failure. Per source it checks a known
// quantity, one or two columns, each with a number or a header, and a known unit. Then it checks
// that no earlier source has the same quantity. Only after the loop does it look for quantities
// that are not mapped.
numtext::Status CheckProfile(const ImportProfile& profile) {
    const TestKind test = profile.test;
    for (std::size_t k = 0; k < profile.columns.size(); ++k) {
        const QuantitySource& source = profile.columns[k];
        const std::string where = Where(profile, source.line);
        if (!KnownQuantity(test, source.quantity)) {
            std::string known;
            for (const char* name : QuantitiesOf(test))
                known += (known.empty() ? "" : ", ") + std::string(name);
            return Failure{where + numtext::Quoted(source.quantity) + " is not a quantity of a " +
                           TestName(test) + " test; they are " + known};
        }
        const std::string what = source.quantity + ", " + ColumnText(source) + ": ";
        if (source.columns.empty() || source.columns.size() > 2) {
            return Failure{where + what + "give one column, or two for their mean"};
        }
        for (const ColumnRef& column : source.columns) {
            if (column.number == 0 && column.header.empty()) {
                return Failure{where + what + "columns are numbered from 1"};
            }
        }
        if (!UnitFactorOf(test, source.quantity, source.unit)) {
            return Failure{where + what + "unit " + numtext::Quoted(source.unit) +
                           " is not known; " + source.quantity + " takes " +
                           UnitsOf(test, source.quantity)};
        }
        for (std::size_t before = 0; before < k; ++before) {
            const QuantitySource& first = profile.columns[before];
            if (first.quantity != source.quantity) continue;
            std::string firstAt = ColumnText(first);
            if (first.line > 0) firstAt += " on line " + std::to_string(first.line);
            return Failure{where + what + source.quantity + " is mapped twice; it was " + firstAt};
        }
    }
    // Time is the one quantity that may be left out; with it missing, the record number stands in.
    for (const char* quantity : QuantitiesOf(test)) {
        if (std::string_view(quantity) == "time") continue;
        const bool mapped = std::any_of(profile.columns.begin(), profile.columns.end(),
                                        [&](const auto& s) { return s.quantity == quantity; });
        if (!mapped)
            return Failure{Where(profile, 0) + std::string(quantity) +
                           " is not mapped to a column"};
    }
    return {};
}

// A JSON parse failure is passed on as it is. The test is read before the loop and skipped inside
// it, so a bad test is the failure reported whatever the key order. A missing test gives a message
// with no line number.
numtext::Result<ImportProfile> ProfileFromJson(std::string_view text, const std::string& name) {
    const auto json = numtext::ParseJson(text, name);
    if (!json) return Failure{json.error()};
    JsonReading reading{name, {}};
    ImportProfile profile;
    profile.source = name;
    if (!json->is(JsonValue::Kind::Object)) {
        reading.Fail(*json, "a profile is a JSON object");
        return Failure{reading.message};
    }
    const JsonValue* test = json->member("test");
    if (test == nullptr)
        return Failure{name + ": the profile names no test (uniaxial or triaxial)"};
    bool ok = reading.Choice(*test, "test", kTests, profile.test);
    // Checked at the top of each pass, so the loop stops after the first failing member.
    for (const auto& [key, value] : json->members) {
        if (!ok) break;
        if (key == "name" && value.is(JsonValue::Kind::String)) {
            profile.name = value.string;
        } else if (key == "test") {
            continue;
        } else if (key == "delimiter") {
            ok = reading.Choice(value, "delimiter", kDelimiters, profile.delimiter);
        } else if (key == "decimal") {
            // Read into a local because profile.decimal is optional while Choice needs the plain
            // enum; a failed read still overwrites decimal, but ok is then false and the profile
            // is thrown away.
            DecimalSign decimal = DecimalSign::Point;
            ok = reading.Choice(value, "decimal", kDecimals, decimal);
            profile.decimal = decimal;
        } else if (key == "encoding") {
            ok = reading.Choice(value, "encoding", kEncodings, profile.encoding);
        } else if (key == "header_rows") {
            // "auto" means finding the header rows in the file; otherwise a whole number from 0 to
            // 1e6.
            if (value.is(JsonValue::Kind::String) && value.string == "auto") {
                profile.headerRows.reset();
            } else if (value.is(JsonValue::Kind::Number) && value.number >= 0 &&
                       value.number <= 1e6 && value.number == std::floor(value.number)) {
                profile.headerRows = static_cast<std::size_t>(value.number);
            } else {
                ok = reading.Fail(value, "header_rows is a number from 0, or \"auto\"");
            }
        } else if (key == "columns" && value.is(JsonValue::Kind::Object)) {
            // Sources are appended in the file's order; CheckProfile's duplicate check and
            // ProfileToJson both keep that order.
            for (const auto& [quantity, source] : value.members) {
                if (!reading.SourceFrom(quantity, source, profile.columns.emplace_back())) {
                    ok = false;
                    break;
                }
            }
        } else {
            ok = reading.Fail(value, "\"" + key + "\" is not a setting of a profile");
        }
    }
    if (!ok) return Failure{reading.message};
    if (const numtext::Status valid = CheckProfile(profile); !valid) return Failure{valid.error()};
    return profile;
}

// The reader's name, not the bare path, is what messages then call the profile.
numtext::Result<ImportProfile> ReadProfileFile(const std::string& path) {
    const auto reader = numtext::ItemReader::Open(path);
    if (!reader) return Failure{reader.error()};
    return ProfileFromJson(reader->text(), reader->name());
}

// Writes keys in a fixed order with two-space indents. A profile with no decimal sign, such as one
// built from --columns, is written as "point". A sign is written only when negated, because a
// missing sign reads back as "as-recorded".
std::string ProfileToJson(const ImportProfile& profile) {
    std::string json = "{\n";
    json += "  \"name\": " + numtext::JsonQuoted(profile.name) + ",\n";
    json += "  \"test\": \"" + std::string(TestName(profile.test)) + "\",\n";
    json += "  \"delimiter\": \"" + std::string(NameOf(kDelimiters, profile.delimiter)) + "\",\n";
    json += "  \"decimal\": \"" +
            std::string(NameOf(kDecimals, profile.decimal.value_or(DecimalSign::Point))) + "\",\n";
    json += "  \"header_rows\": " +
            (profile.headerRows ? std::to_string(*profile.headerRows) : std::string("\"auto\"")) +
            ",\n";
    json += "  \"encoding\": \"" + std::string(NameOf(kEncodings, profile.encoding)) + "\",\n";
    json += "  \"columns\": {";
    // A column given by number is written as a bare number and a column given by header as a JSON
    // string, matching what ColumnFrom accepts.
    const auto columnJson = [](const ColumnRef& column) {
        return column.number > 0 ? std::to_string(column.number)
                                 : numtext::JsonQuoted(column.header);
    };
    for (std::size_t k = 0; k < profile.columns.size(); ++k) {
        const QuantitySource& source = profile.columns[k];
        json += k == 0 ? "\n" : ",\n";
        json += "    " + numtext::JsonQuoted(source.quantity) + ": {\"column\": ";
        if (source.columns.size() == 2) {
            json +=
                "[" + columnJson(source.columns[0]) + ", " + columnJson(source.columns[1]) + "]";
        } else if (!source.columns.empty()) {
            json += columnJson(source.columns[0]);
        }
        json += ", \"unit\": " + numtext::JsonQuoted(source.unit);
        if (source.negated) json += ", \"sign\": \"negated\"";
        json += "}";
    }
    // With no sources the columns object closes on the same line, as "columns": {}.
    json += profile.columns.empty() ? "}\n}\n" : "\n  }\n}\n";
    return json;
}

// The decimal sign is cleared so that it is found from the file; source is "--columns" so that
// messages name the option.
numtext::Result<ImportProfile> ProfileFromColumnsOption(std::string_view option, TestKind test) {
    ImportProfile profile;
    profile.test = test;
    profile.source = "--columns";
    profile.decimal.reset();
    // Text of up to six digits becomes a column number, which keeps std::stoul in range. Longer
    // digit strings become header names. Both "0" and empty text leave the reference without a
    // number or a header, and CheckProfile rejects them.
    const auto refOf = [](std::string_view text) {
        ColumnRef column;
        const bool number = !text.empty() && text.size() <= 6 &&
                            text.find_first_not_of("0123456789") == std::string_view::npos;
        if (number) {
            column.number = static_cast<std::size_t>(std::stoul(std::string(text)));
        } else {
            column.header = std::string(text);
        }
        return column;
    };
    // Splits entries on commas, so a header name given here cannot contain a comma; a trailing
    // comma ends the loop without adding an entry.
    while (!option.empty()) {
        const std::size_t comma = option.find(',');
        const std::string_view entry = option.substr(0, comma);
        option = comma == std::string_view::npos ? std::string_view() : option.substr(comma + 1);
        const std::size_t equals = entry.find('=');
        // The colon is searched for from the '=' onward. In "load=3:kN:negated", '=' is at 4 and
        // ':' at 6, giving column "3" and unit "kN:negated", whose suffix is then split off.
        const std::size_t colon = entry.find(':', equals == std::string_view::npos ? 0 : equals);
        if (equals == std::string_view::npos || colon == std::string_view::npos) {
            return Failure{"--columns: " + numtext::Quoted(entry) +
                           " is not quantity=column:unit[:negated]"};
        }
        QuantitySource& source = profile.columns.emplace_back();
        source.quantity = std::string(entry.substr(0, equals));
        const std::string_view columns = entry.substr(equals + 1, colon - equals - 1);
        std::string_view unit = entry.substr(colon + 1);
        // Only the first '+' splits, so "6+7+8" gives column 6 and a header named "7+8".
        if (const std::size_t plus = columns.find('+'); plus != std::string_view::npos) {
            source.columns = {refOf(columns.substr(0, plus)), refOf(columns.substr(plus + 1))};
        } else {
            source.columns = {refOf(columns)};
        }
        // The suffix lengths 8 and 12 are those of ":negated" and ":as-recorded".
        if (unit.ends_with(":negated")) {
            source.negated = true;
            unit.remove_suffix(8);
        } else if (unit.ends_with(":as-recorded")) {
            unit.remove_suffix(12);
        }
        source.unit = std::string(unit);
    }
    if (const numtext::Status valid = CheckProfile(profile); !valid) return Failure{valid.error()};
    return profile;
}

// Refuses names that are empty, ".", "..", or hold a path separator or a NUL; otherwise "frame-b"
// gives FOLDER/frame-b.json.
numtext::Result<std::string> SavedProfilePath(const std::string& folder, std::string_view name) {
    const bool unsafe = name.empty() || name == "." || name == ".." ||
                        name.find_first_of("/\\") != std::string_view::npos ||
                        name.find('\0') != std::string_view::npos;
    if (unsafe) return Failure{"a profile's name may not be empty or hold / or \\"};
    return folder + "/" + std::string(name) + ".json";
}

}  // namespace labtest
