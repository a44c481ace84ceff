// Import profiles: their JSON, the one-off --columns form, the unit factors, and the faults a
// profile can hold, each named with the profile, its line, the column and the text.

#include "labtest/import_profile.h"

#include <gtest/gtest.h>

#include "numtext/json_reader.h"

namespace {

using labtest::TestKind;

TEST(ImportProfile, TheIssuesExampleReads) {
    const auto profile = labtest::ProfileFromJson(R"j({
  "name": "frame-b",
  "test": "uniaxial",
  "delimiter": "semicolon",
  "decimal": "comma",
  "header_rows": "auto",
  "encoding": "auto",
  "columns": {
    "time": {"column": "Time (min)", "unit": "min"},
    "stroke": {"column": 2, "unit": "mm", "sign": "negated"},
    "axial-strain": {"column": "Axial strain (\u00b5\u03b5)", "unit": "µε", "sign": "negated"},
    "circumferential-strain": {"column": [6, 7], "unit": "µε"},
    "load": {"column": "Load (kN)", "unit": "kN", "sign": "negated"}
  }
})j",
                                                  "frame-b.json");
    ASSERT_TRUE(profile) << profile.error();
    EXPECT_EQ(profile->name, "frame-b");
    EXPECT_EQ(profile->delimiter, labtest::Delimiter::Semicolon);
    EXPECT_EQ(profile->decimal, labtest::DecimalSign::Comma);
    // "auto" for header_rows leaves headerRows empty, so the count is not fixed by the profile.
    EXPECT_FALSE(profile->headerRows);
    ASSERT_EQ(profile->columns.size(), 5u);
    EXPECT_EQ(profile->columns[2].columns[0].header, "Axial strain (µε)");  // \u escapes
    EXPECT_TRUE(profile->columns[2].negated);
    EXPECT_FALSE(profile->columns[3].negated);  // as-recorded when left out
    // A ColumnRef pairs a column number counted from 1 with a header text; a column given by
    // number has an empty header.
    EXPECT_EQ(profile->columns[3].columns, (std::vector<labtest::ColumnRef>{{6, ""}, {7, ""}}));
    EXPECT_EQ(profile->columns[4].line, 13u);

    // Written out and read again, it is the same profile.
    const auto again = labtest::ProfileFromJson(labtest::ProfileToJson(*profile), "again.json");
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(again->name, profile->name);
    EXPECT_EQ(again->delimiter, profile->delimiter);
    EXPECT_EQ(again->decimal, profile->decimal);
    ASSERT_EQ(again->columns.size(), profile->columns.size());
    for (std::size_t k = 0; k < again->columns.size(); ++k) {
        EXPECT_EQ(again->columns[k].columns, profile->columns[k].columns);
        EXPECT_EQ(again->columns[k].unit, profile->columns[k].unit);
        EXPECT_EQ(again->columns[k].negated, profile->columns[k].negated);
    }
}

TEST(ImportProfile, UnitFactorsByTheirDefinitions) {
    // Each unit's value in the table's unit, from the definitions: 1 min = 60 s, 1 µm =
    // 0.001 mm, 1 in = 25.4 mm, 1 µε = 10^-6 = 10^-4 %, 1 lbf = 4.4482216152605 N (NIST
    // SP 811), 1 kip = 1000 lbf, 1 bar = 0.1 MPa, 1 psi = 6894.757293168361 Pa.
    struct Case {
        TestKind test;
        const char* quantity;
        const char* unit;
        double inTableUnit;
    };
    const Case cases[] = {
        {TestKind::Uniaxial, "time", "min", 60},
        {TestKind::Uniaxial, "stroke", "µm", 0.001},
        {TestKind::Uniaxial, "stroke", "in", 25.4},
        {TestKind::Uniaxial, "axial-strain", "µε", 1e-4},
        {TestKind::Uniaxial, "axial-strain", "fraction", 100},
        {TestKind::Uniaxial, "load", "kip", 4448.2216152605},
        {TestKind::Uniaxial, "load", "MN", 1e6},
        {TestKind::Triaxial, "load", "N", 0.001},
        {TestKind::Triaxial, "load", "lbf", 0.0044482216152605},
        {TestKind::Triaxial, "radial-displacement", "in", 25.4},
        {TestKind::Triaxial, "confining-pressure", "bar", 0.1},
        {TestKind::Triaxial, "confining-pressure", "psi", 0.006894757293168361},
        {TestKind::Triaxial, "confining-pressure", "kPa", 0.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " in " + c.unit);
        // The factor comes back as the ratio multiply / divide. Uniaxial load is tabled in N, so
        // MN gives 10^6 and kip gives 1000 × 4.4482216152605 = 4448.2216152605. Triaxial load is
        // in kN, so N gives 0.001.
        const auto factor = labtest::UnitFactorOf(c.test, c.quantity, c.unit);
        ASSERT_TRUE(factor);
        // The tolerance scales with the expected value, so every factor must match to about one
        // part in 10^15.
        EXPECT_NEAR(factor->multiply / factor->divide, c.inTableUnit, c.inTableUnit * 1e-15);
    }
    // Strains are no triaxial quantity; pressure no uniaxial one.
    EXPECT_FALSE(labtest::UnitFactorOf(TestKind::Triaxial, "axial-strain", "%"));
    EXPECT_FALSE(labtest::UnitFactorOf(TestKind::Uniaxial, "confining-pressure", "MPa"));
}

// The option text is comma-separated quantity=column:unit with an optional :negated. A column may
// be a number or a header text, and + joins several of them, here column 6 and the header Lateral
// B.
TEST(ImportProfile, ColumnsOptionGivesAOneOffProfile) {
    const auto profile = labtest::ProfileFromColumnsOption(
        "load=3:kN,stroke=2:mm,axial-strain=5:%:negated,circumferential-strain=6+Lateral B:µε",
        TestKind::Uniaxial);
    ASSERT_TRUE(profile) << profile.error();
    ASSERT_EQ(profile->columns.size(), 4u);
    EXPECT_EQ(profile->columns[0].columns, (std::vector<labtest::ColumnRef>{{3, ""}}));
    EXPECT_TRUE(profile->columns[2].negated);
    EXPECT_EQ(profile->columns[3].columns,
              (std::vector<labtest::ColumnRef>{{6, ""}, {0, "Lateral B"}}));
    // The one-off form sets no delimiter, so it stays Auto.
    EXPECT_EQ(profile->delimiter, labtest::Delimiter::Auto);
}

TEST(ImportProfile, FaultsAreNamedWithTheirLineColumnAndText) {
    const std::string mapped = R"j("stroke": {"column": 2, "unit": "mm"},
    "axial-strain": {"column": 3, "unit": "%"},
    "circumferential-strain": {"column": 4, "unit": "%"})j";
    struct Case {
        const char* fault;
        std::string json;
        std::string message;
    };
    // Each message starts with the source name. Where one member is at fault it adds that member's
    // line, the quantity and the column as given. An unmapped quantity has no line to point at,
    // and broken JSON gives the line where the reader stopped.
    const Case cases[] = {
        {"an unknown unit", R"j({"test": "uniaxial", "columns": {)j" + mapped + R"j(,
    "load": {"column": "Load (kg)", "unit": "kg"}}})j",
         "p.json, line 4: load, column \"Load (kg)\": unit \"kg\" is not known; load takes N, "
         "kN, MN, lbf, kip"},
        {"a quantity mapped twice", R"j({"test": "uniaxial", "columns": {)j" + mapped + R"j(,
    "load": {"column": 5, "unit": "N"},
    "stroke": {"column": "Stroke 2 (mm)", "unit": "mm"}}})j",
         "p.json, line 5: stroke, column \"Stroke 2 (mm)\": stroke is mapped twice; it was "
         "column 2 on line 1"},
        {"an unmapped quantity", R"j({"test": "uniaxial", "columns": {)j" + mapped + "}}",
         "p.json: load is not mapped to a column"},
        {"an unknown quantity", R"j({"test": "triaxial", "columns": {
    "torque": {"column": 1, "unit": "N"}}})j",
         "p.json, line 2: \"torque\" is not a quantity of a triaxial test; they are load, "
         "stroke, radial-displacement, confining-pressure"},
        {"column 0", R"j({"test": "triaxial", "columns": {"load": {"column": 0, "unit": "N"}}})j",
         "p.json, line 1: load: a column is a number from 1 or a header name"},
        {"a bad decimal", R"j({"test": "uniaxial", "decimal": "auto"})j",
         "p.json, line 1: decimal is one of point, comma"},
        {"broken JSON", "{\"test\": \"uniaxial\",\n \"name\" \"x\"}",
         "p.json, line 2: expected ':' after a member's name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(labtest::ProfileFromJson(c.json, "p.json").error(), c.message);
    }
    // From --columns the message names the option in place of a file and line, and gives the
    // column by its number.
    EXPECT_EQ(
        labtest::ProfileFromColumnsOption("load=3:kg", TestKind::Uniaxial).error(),
        "--columns: load, column 3: unit \"kg\" is not known; load takes N, kN, MN, lbf, kip");
    // A mapping without a unit does not fit the pattern and is refused whole, quoting the mapping.
    EXPECT_EQ(labtest::ProfileFromColumnsOption("load=3", TestKind::Uniaxial).error(),
              "--columns: \"load=3\" is not quantity=column:unit[:negated]");
}

// SavedProfilePath joins the folder and the name plus .json. It refuses an empty name, "..", and
// any name holding a forward or backward slash, so a profile name cannot reach outside the folder.
TEST(ImportProfile, SavedProfilesStayInTheirFolder) {
    EXPECT_EQ(*labtest::SavedProfilePath("/p", "frame-b"), "/p/frame-b.json");
    for (const char* name : {"", "..", "../x", "a/b", "a\\b"}) {
        EXPECT_FALSE(labtest::SavedProfilePath("/p", name)) << name;
    }
}

TEST(JsonReader, NestingAndEscapes) {
    // 100 nested arrays exceed the reader's depth limit. The error carries the source name and
    // line, in the same form as the profile messages.
    const auto deep = numtext::ParseJson(std::string(100, '[') + std::string(100, ']'), "d");
    EXPECT_EQ(deep.error(), "d, line 1: values nested too deeply");
    const auto value = numtext::ParseJson(R"j({"a": [1.5e2, true, null, "\ud83d\ude00\n"]})j", "v");
    ASSERT_TRUE(value) << value.error();
    const auto& items = value->member("a")->items;
    EXPECT_EQ(items[0].number, 150.0);
    EXPECT_TRUE(items[1].boolean);
    EXPECT_TRUE(items[2].is(numtext::JsonValue::Kind::Null));
    EXPECT_EQ(items[3].string, "\xF0\x9F\x98\x80\n");  // U+1F600
    // Each text breaks strict JSON in one way: a leading zero, a bare point, a plus sign, a lone
    // high surrogate, a trailing comma, text after the value, and a number beyond double range.
    for (const char* bad : {"01", "1.", "+1", "\"\\ud800\"", "[1,]", "{} x", "1e999"}) {
        EXPECT_FALSE(numtext::ParseJson(bad, "b")) << bad;
    }
    EXPECT_EQ(numtext::JsonQuoted("a\"b\\\x01"), R"("a\"b\\\u0001")");
}

}  // namespace
