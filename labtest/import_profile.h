#pragma once
// Import profiles: how to read one kind of delimited export (a CSV or tab-separated file with
// title and header rows, units and perhaps decimal commas) into the record table of a test.
// A profile is a small JSON file:
//   {"name": "frame-b", "test": "uniaxial", "delimiter": "semicolon", "decimal": "comma",
//    "header_rows": "auto", "encoding": "auto",
//    "columns": {"load": {"column": "Load (kN)", "unit": "kN", "sign": "negated"},
//                "circumferential-strain": {"column": [6, 7], "unit": "µε"}, ...}}
// A column is a 1-based number or a header name exactly as in the file; a list of two gives
// their mean. "sign" is "as-recorded" when left out.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/result.h"

namespace labtest {

enum class TestKind { Uniaxial, Triaxial };
enum class Delimiter { Auto, Comma, Semicolon, Tab, Blank };
enum class DecimalSign { Point, Comma };
enum class TextEncoding { Auto, Utf8, Utf16, Latin1 };

// A column of the file: its 1-based number, or (number 0) the header it has in the file.
struct ColumnRef {
    std::size_t number = 0;
    std::string header;
    bool operator==(const ColumnRef&) const = default;
};

// Where one quantity of the record table comes from.
struct QuantitySource {
    std::string quantity;            // "load", "axial-strain", ...
    std::vector<ColumnRef> columns;  // one, or two whose mean is taken
    std::string unit;
    bool negated = false;
    std::size_t line = 0;  // the profile's line that gives it; 0 when not from a file
    bool operator==(const QuantitySource&) const = default;
};

struct ImportProfile {
    std::string name;
    TestKind test = TestKind::Uniaxial;
    Delimiter delimiter = Delimiter::Auto;
    // A file's profile gives it; a one-off mapping (--columns) leaves it to be found.
    std::optional<DecimalSign> decimal = DecimalSign::Point;
    std::optional<std::size_t> headerRows;  // none: "auto"
    TextEncoding encoding = TextEncoding::Auto;
    std::vector<QuantitySource> columns;
    // What messages call the profile: its file name, or "--columns".
    std::string source;
};

// The quantities of a test's record table, in the table's order: uniaxial time, stroke,
// axial-strain, circumferential-strain, load (time may be left out: it is then the record
// number); triaxial load, stroke, radial-displacement, confining-pressure.
std::span<const char* const> QuantitiesOf(TestKind test);
// "uniaxial" or "triaxial".
const char* TestName(TestKind test);

// A unit's factor to the unit the record table holds: value × multiply ÷ divide, taken in
// double precision. Uniaxial: s, mm, %, %, N; triaxial: the channels' kN, mm, mm, MPa.
struct UnitFactor {
    double multiply = 1.0;
    double divide = 1.0;
};
std::optional<UnitFactor> UnitFactorOf(TestKind test, std::string_view quantity,
                                       std::string_view unit);
// The units a quantity takes, as a message lists them: "N, kN, MN, lbf, kip".
std::string UnitsOf(TestKind test, std::string_view quantity);

// How a column is called in messages: column 3, column "Load (kN)", columns 6 and 7.
std::string ColumnText(const QuantitySource& source);

// Checks what a profile asks for: known quantities and units, no quantity mapped twice, every
// quantity of the table mapped (but time), columns numbered from 1. Messages name the profile,
// its line, the quantity, its column and the text at fault, for example
//   frame-b.json, line 9: load, column "Load (kg)": unit "kg" is not known; load takes N, kN,
//   MN, lbf, kip
numtext::Status CheckProfile(const ImportProfile& profile);

// Reads a profile from its JSON text and checks it; `name` is what messages call the text.
numtext::Result<ImportProfile> ProfileFromJson(std::string_view text, const std::string& name);
// Reads a profile file through the shared file reading.
numtext::Result<ImportProfile> ReadProfileFile(const std::string& path);
// The profile as JSON, in the form ProfileFromJson reads, ending with a line end.
std::string ProfileToJson(const ImportProfile& profile);

// A one-off profile from a command line's mapping, "load=3:kN,stroke=2:mm,
// axial-strain=5:%:negated,circumferential-strain=6+7:µε": quantity=column:unit[:negated],
// a column being a number or a header name and two joined by '+' giving their mean. The file's
// other settings, the decimal sign too, are found from the file.
numtext::Result<ImportProfile> ProfileFromColumnsOption(std::string_view option, TestKind test);

// The file of a saved profile: FOLDER/NAME.json. A name is refused when it could step out of
// the folder or is empty.
numtext::Result<std::string> SavedProfilePath(const std::string& folder, std::string_view name);

}  // namespace labtest
