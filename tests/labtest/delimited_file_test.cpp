// Delimited exports read through import profiles: the legacy fixtures re-expressed as such
// exports give the legacy results and plot files byte for byte; the shape of a text is found;
// the header names map onto the quantities; and each reading fault is named.

#include "labtest/delimited_file.h"

#include <algorithm>
#include <span>
#include <sstream>

#include "labtest_fixtures.h"

using namespace labtest_testing;
using labtest::DecimalSign;
using labtest::Delimiter;
using labtest::ImportProfile;
using labtest::TestKind;

namespace {

// Parses the profile under the name "test.json". A parse failure is recorded as a non-fatal test
// failure showing the parser's message, and a default ImportProfile is returned so the caller
// never dereferences an empty result.
ImportProfile Profile(const std::string& json) {
    auto profile = labtest::ProfileFromJson(json, "test.json");
    EXPECT_TRUE(profile) << profile.error();
    return profile ? *profile : ImportProfile{};
}

// The exports of make_profile_fixtures.py with the profiles that read them.
struct UniaxialExport {
    const char* file;
    const char* profile;
};

// Each export, read through its profile, must give the legacy results and the same plot bytes. The
// profiles cover columns found by header text or by number, semicolons with decimal commas, UTF-16
// tabs, units in µε, % and N, a negated load, and one lateral quantity taken as the mean of a
// named column and column 7.
const UniaxialExport kUniaxialExports[] = {
    {"elastic_semicolon.csv",
     R"j({"name": "frame-b", "test": "uniaxial", "delimiter": "semicolon", "decimal": "comma",
         "header_rows": "auto", "encoding": "auto", "columns": {
           "time": {"column": "Time (s)", "unit": "s"},
           "stroke": {"column": 2, "unit": "mm"},
           "axial-strain": {"column": "Axial strain (µε)", "unit": "µε"},
           "circumferential-strain": {"column": 4, "unit": "µε"},
           "load": {"column": "Load (kN)", "unit": "kN"}}})j"},
    {"elastic_utf16.txt",
     R"j({"test": "uniaxial", "delimiter": "tab", "encoding": "utf-16", "header_rows": 1,
         "columns": {"time": {"column": 1, "unit": "s"}, "stroke": {"column": 2, "unit": "mm"},
           "axial-strain": {"column": 3, "unit": "%"},
           "circumferential-strain": {"column": 4, "unit": "%"},
           "load": {"column": 5, "unit": "N"}}})j"},
    // Load positive in compression; the two lateral gauges are 0.00002 % either side of the
    // recorded strain, so their mean is it.
    {"elastic_extra.csv",
     R"j({"test": "uniaxial", "columns": {
           "load": {"column": "Load / N", "unit": "N", "sign": "negated"},
           "circumferential-strain": {"column": ["Lateral A / %", 7], "unit": "%"},
           "time": {"column": 4, "unit": "s"}, "stroke": {"column": 8, "unit": "mm"},
           "axial-strain": {"column": "Axial strain / %", "unit": "%"}}})j"},
};

TEST(ProfiledExports, UniaxialExportsGiveTheLegacyResultsAndPlotFile) {
    for (const auto& [file, json] : kUniaxialExports) {
        SCOPED_TRACE(file);
        ScratchDir dir;
        labtest::UniaxialRun run;
        // A relative path, so the test must run from a directory that holds data/.
        run.rawFile = "data/" + std::string(file);
        run.plotFile = dir / "out.plt";
        run.profile = Profile(json);
        const auto outcome = labtest::RunUniaxialTest(run);
        // ASSERT returns from the whole test, so a failing export stops the exports after it from
        // being checked.
        ASSERT_TRUE(outcome.plotWritten) << outcome.message;
        EXPECT_EQ(outcome.results, kElasticUniaxial);
        EXPECT_EQ(ReadFile(dir / "out.plt"), ReadFile("data/elastic_uniaxial.plt"));
    }
}

TEST(ProfiledExports, TriaxialExportsGiveTheLegacyResultsAndPlotFile) {
    // The channels' calibration fields keep their initial values and apply on top of the
    // profile's units: a load column in N is divided by 1000 to the label's kN first.
    const UniaxialExport exports[] = {
        {"elastic_triaxial_semicolon.csv",
         R"j({"test": "triaxial", "delimiter": "semicolon", "decimal": "comma", "columns": {
               "load": {"column": "Load (N)", "unit": "N"},
               "stroke": {"column": "Stroke (µm)", "unit": "µm"},
               "radial-displacement": {"column": 3, "unit": "mm"},
               "confining-pressure": {"column": "Pc (kPa)", "unit": "kPa"}}})j"},
        {"elastic_triaxial_utf16.txt",
         R"j({"test": "triaxial", "columns": {"load": {"column": 1, "unit": "kN"},
               "stroke": {"column": 2, "unit": "mm"},
               "radial-displacement": {"column": 3, "unit": "mm"},
               "confining-pressure": {"column": 4, "unit": "MPa"}}})j"},
        {"elastic_triaxial_extra.csv",
         R"j({"test": "triaxial", "columns": {"load": {"column": "Load (kN)", "unit": "kN"},
               "stroke": {"column": 6, "unit": "mm"},
               "radial-displacement": {"column": "Radial (mm)", "unit": "mm"},
               "confining-pressure": {"column": 1, "unit": "MPa"}}})j"},
    };
    for (const auto& [file, json] : exports) {
        SCOPED_TRACE(file);
        ScratchDir dir;
        // Positional aggregate initialisation: raw file, plot file, two members left
        // value-initialised by {}, then the profile.
        labtest::TriaxialRun run{
            "data/" + std::string(file), dir / "out.plt", {}, {}, Profile(json)};
        const auto outcome = labtest::RunTriaxialTest(run);
        ASSERT_TRUE(outcome.plotWritten) << outcome.message;
        EXPECT_EQ(outcome.results, kElasticTriaxial);
        EXPECT_EQ(ReadFile(dir / "out.plt"), ReadFile("data/elastic_triaxial.plt"));
    }
}

// A legacy record file written again as a semicolon export with decimal commas: its first
// `columns` items of each record, the point turned into a comma. The text is the same
// decimal, so the records read are the same floats.
std::string AsSemicolonExport(const std::string& legacyText, std::size_t columns) {
    // Each line is split on whitespace, and at most `columns` items are kept. Points become commas
    // and the items are joined with ';'. For example, "0.5 1.25 3" with columns = 2 gives
    // "0,5;1,25"; items beyond `columns` are dropped.
    std::istringstream lines(legacyText);
    std::string line;
    std::string text;
    while (std::getline(lines, line)) {
        std::istringstream items(line);
        std::string item;
        std::string row;
        for (std::size_t i = 0; i < columns && items >> item; ++i) {
            std::replace(item.begin(), item.end(), '.', ',');
            row += (i ? ";" : "") + item;
        }
        // Lines with no items, blank lines included, produce no row, so the export has no empty
        // lines.
        if (!row.empty()) text += row + "\n";
    }
    return text;
}

// The message names the file read; the export's name stands where the legacy file's did.
std::string NamingLegacy(std::string message, const std::string& exportName,
                         const std::string& legacyName) {
    for (auto at = message.find(exportName); at != std::string::npos;
         at = message.find(exportName, at + legacyName.size()))
        message.replace(at, exportName.size(), legacyName);
    return message;
}

// The profile's header_rows 0 and its five numbered columns match what AsSemicolonExport(…, 5)
// writes: no header line and the legacy items in their order.
TEST(ProfiledExports, EveryLegacyFixtureGivesTheLegacyOutcome) {
    // The edge cases too: a fit range of two or three records, a start in the first slot,
    // a lateral channel of the other sign, no start record, a flat axial channel, and a
    // triaxial file that is never loaded. Each gives the same results, message and plot file
    // (or none) as its legacy file.
    const auto uniaxial = Profile(R"j({"test": "uniaxial", "delimiter": "semicolon",
        "decimal": "comma", "header_rows": 0, "columns": {
          "time": {"column": 1, "unit": "s"}, "stroke": {"column": 2, "unit": "mm"},
          "axial-strain": {"column": 3, "unit": "%"},
          "circumferential-strain": {"column": 4, "unit": "%"},
          "load": {"column": 5, "unit": "N"}}})j");
    for (const char* file : {"two_record_range.raw", "three_record_range.raw", "slot0_start.raw",
                             "opposite_sign.raw", "no_start.raw", "flat_axial.raw"}) {
        SCOPED_TRACE(file);
        ScratchDir dir;
        const std::string legacyName = dir / file;
        const std::string exportName = dir / "export.csv";
        WriteFile(legacyName, ReadFile("data/" + std::string(file)));
        WriteFile(exportName, AsSemicolonExport(ReadFile(legacyName), 5));
        labtest::UniaxialRun legacy;
        legacy.rawFile = legacyName;
        legacy.plotFile = dir / "legacy.plt";
        // Copying the legacy run keeps every other setting equal, so only the raw file, the plot
        // file and the profile differ between the two runs.
        labtest::UniaxialRun profiled = legacy;
        profiled.rawFile = exportName;
        profiled.plotFile = dir / "export.plt";
        profiled.profile = uniaxial;
        // The legacy run is the reference. Its outcome, whether success or failure, is what the
        // profiled run must reproduce.
        const auto expected = labtest::RunUniaxialTest(legacy);
        const auto outcome = labtest::RunUniaxialTest(profiled);
        EXPECT_EQ(outcome.resultsReady, expected.resultsReady);
        EXPECT_EQ(outcome.results, expected.results);
        EXPECT_EQ(outcome.moreResults, expected.moreResults);
        // Both file names the message may mention are mapped back to the legacy ones before
        // comparing: first the plot file, then the export.
        EXPECT_EQ(NamingLegacy(NamingLegacy(outcome.message, profiled.plotFile, legacy.plotFile),
                               exportName, legacyName),
                  expected.message);
        // ASSERT here ends the test on disagreement, so the byte comparison below only reads plot
        // files that both runs were expected to write.
        ASSERT_EQ(outcome.plotWritten, expected.plotWritten);
        if (expected.plotWritten) {
            EXPECT_EQ(ReadFile(profiled.plotFile), ReadFile(legacy.plotFile));
        }
    }

    // Four numbered columns, matching AsSemicolonExport(…, 4) on the dat fixtures: load, stroke,
    // radial displacement, confining pressure.
    const auto triaxial = Profile(R"j({"test": "triaxial", "delimiter": "semicolon",
        "decimal": "comma", "header_rows": 0, "columns": {
          "load": {"column": 1, "unit": "kN"}, "stroke": {"column": 2, "unit": "mm"},
          "radial-displacement": {"column": 3, "unit": "mm"},
          "confining-pressure": {"column": 4, "unit": "MPa"}}})j");
    for (const char* file : {"unloaded.dat", "elastic.dat"}) {
        SCOPED_TRACE(file);
        ScratchDir dir;
        const std::string legacyName = dir / file;
        const std::string exportName = dir / "export.csv";
        WriteFile(legacyName, ReadFile("data/" + std::string(file)));
        WriteFile(exportName, AsSemicolonExport(ReadFile(legacyName), 4));
        // std::nullopt as the profile makes the legacy run read the file in the dat format.
        const labtest::TriaxialRun legacy{legacyName, dir / "legacy.plt", {}, {}, std::nullopt};
        const labtest::TriaxialRun profiled{exportName, dir / "export.plt", {}, {}, triaxial};
        const auto expected = labtest::RunTriaxialTest(legacy);
        const auto outcome = labtest::RunTriaxialTest(profiled);
        EXPECT_EQ(outcome.resultsReady, expected.resultsReady);
        EXPECT_EQ(outcome.results, expected.results);
        EXPECT_EQ(outcome.moreResults, expected.moreResults);
        EXPECT_EQ(NamingLegacy(NamingLegacy(outcome.message, profiled.plotFile, legacy.plotFile),
                               exportName, legacyName),
                  expected.message);
        ASSERT_EQ(outcome.plotWritten, expected.plotWritten);
        if (expected.plotWritten) {
            EXPECT_EQ(ReadFile(profiled.plotFile), ReadFile(legacy.plotFile));
        }
    }
}

// Two columns are averaged, so five quantities come from six cells.
TEST(ProfiledExports, UnitsSignAndMeanAreConvertedInDouble) {
    // One record by hand: 1.5 min = 90 s; 12.7 µm = 0.0127 mm; -2500 µε = -0.25 %; the mean of
    // 0.001 and 0.002 as fractions is 0.15 %; 12.3 kN negated is -12300 N.
    const std::string text = "t;s;ea;g1;g2;F\n1,5;12,7;-2500;0,001;0,002;12,3\n";
    // The header line "t;s;ea;..." is not named in the profile; the columns are taken by number.
    const auto records = labtest::ReadProfiledText(
        text, "one.csv",
        Profile(R"j({"test": "uniaxial", "delimiter": "semicolon", "decimal": "comma", "columns": {
            "time": {"column": 1, "unit": "min"}, "stroke": {"column": 2, "unit": "µm"},
            "axial-strain": {"column": 3, "unit": "µε"},
            "circumferential-strain": {"column": [4, 5], "unit": "fraction"},
            "load": {"column": 6, "unit": "kN", "sign": "negated"}}})j"));
    ASSERT_TRUE(records) << records.error();
    ASSERT_EQ(records->count(), 1u);
    // The values are flat, five per record, in quantity order: time, stroke, axial,
    // circumferential, load. They are compared exactly, so each converted value must round to the
    // same float as the literal; 0.0127f, for example, must come out of the µm-to-mm conversion
    // bit for bit.
    EXPECT_EQ(records->values, (std::vector<float>{90.0f, 0.0127f, -0.25f, 0.15f, -12300.0f}));
}

// Stroke and radial displacement both read column 1, the time cell "0".
TEST(ProfiledExports, TheDialogShowsTheFirstValuesConverted) {
    const std::string text = "Time (s);Load (kN)\n0;12,3\n1;0,5\n";
    // With a last argument of 1, only the first record comes back, one line per quantity. Each
    // line shows the raw cell as written (decimal comma, source unit), then the converted value
    // with a decimal point in the target unit. The lines come in quantity order, not in the order
    // the profile lists them.
    const auto lines = labtest::ConvertedFirstValues(
        text, "c.csv",
        Profile(R"j({"test": "triaxial", "delimiter": "semicolon", "decimal": "comma", "columns": {
            "load": {"column": "Load (kN)", "unit": "kN", "sign": "negated"},
            "stroke": {"column": 1, "unit": "µm"}, "radial-displacement": {"column": 1,
            "unit": "mm"}, "confining-pressure": {"column": 2, "unit": "bar"}}})j"),
        1);
    // 12.3 kN negated; 0 µm; 0 mm; 12.3 bar = 1.23 MPa.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"load 12,3 kN \u2192 -12.3 kN", "stroke 0 µm \u2192 0 mm",
                                        "radial-displacement 0 mm \u2192 0 mm",
                                        "confining-pressure 12,3 bar \u2192 1.23 MPa"}));
}

// Neither line has a header, and no delimiter is given; the comma-separated cells are still split.
TEST(ProfiledExports, WithoutATimeColumnTimeIsTheRecordNumber) {
    const auto records = labtest::ReadProfiledText(
        "5,6,7,8\n1,2,3,4\n", "two.csv",
        Profile(R"j({"test": "uniaxial", "columns": {"stroke": {"column": 1, "unit": "mm"},
            "axial-strain": {"column": 2, "unit": "%"},
            "circumferential-strain": {"column": 3, "unit": "%"},
            "load": {"column": 4, "unit": "N"}}})j"));
    ASSERT_TRUE(records) << records.error();
    // Each record is prefixed by its 1-based number as time: 1 for "5,6,7,8" and 2 for "1,2,3,4".
    EXPECT_EQ(records->values, (std::vector<float>{1, 5, 6, 7, 8, 2, 1, 2, 3, 4}));
}

// Each case gives the raw bytes and the shape expected when everything is left to detection. The
// semicolon export is expected to carry 3 header rows, the other exports 1, and plain numbers
// none.
TEST(TextShape, DelimiterDecimalEncodingAndHeaderRowsAreFound) {
    struct Case {
        const char* name;
        std::string bytes;
        Delimiter delimiter;
        DecimalSign decimal;
        std::size_t headerRows;
        labtest::TextEncoding encoding;
    };
    const std::string utf16 = ReadFile("data/elastic_utf16.txt");
    const Case cases[] = {
        {"semicolons, decimal commas", ReadFile("data/elastic_semicolon.csv"), Delimiter::Semicolon,
         DecimalSign::Comma, 3, labtest::TextEncoding::Utf8},
        {"UTF-16 tabs", utf16, Delimiter::Tab, DecimalSign::Point, 1, labtest::TextEncoding::Utf16},
        {"commas", ReadFile("data/elastic_extra.csv"), Delimiter::Comma, DecimalSign::Point, 1,
         labtest::TextEncoding::Utf8},
        {"blanks, no header", "1 2 3\n4  5 6\n", Delimiter::Blank, DecimalSign::Point, 0,
         labtest::TextEncoding::Utf8},
        // \xB5 is Latin-1's micro sign, not valid UTF-8.
        {"Latin-1 title", "Strain (\xB5\xE5)\n1\t2\n", Delimiter::Tab, DecimalSign::Point, 1,
         labtest::TextEncoding::Latin1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With TextEncoding::Auto the encoding is detected and the text converted. DetectShape
        // then gets the decoded text and the encoding that was found.
        const labtest::DecodedText decoded(c.bytes, labtest::TextEncoding::Auto);
        // Delimiter::Auto and the two nullopt arguments leave the rest open; the expectations show
        // decimal sign and header rows being found.
        const auto shape = labtest::DetectShape(decoded.text(), decoded.encoding(), Delimiter::Auto,
                                                std::nullopt, std::nullopt);
        EXPECT_EQ(shape.delimiter, c.delimiter);
        EXPECT_EQ(shape.decimal, c.decimal);
        EXPECT_EQ(shape.headerRows, c.headerRows);
        EXPECT_EQ(shape.encoding, c.encoding);
    }
    // Latin-1 becomes UTF-8: the micro sign is U+00B5.
    const labtest::DecodedText latin("\xB5", labtest::TextEncoding::Auto);
    // The single Latin-1 byte 0xB5 decodes to the two-byte UTF-8 form of U+00B5.
    EXPECT_EQ(latin.text(), "\xC2\xB5");
}

TEST(TextShape, QuotedCellsKeepTheirDelimiters) {
    // Inside quotes the comma is kept and a doubled quote becomes one quote. The blank between the
    // closing quote and the next comma does not enter the cell.
    EXPECT_EQ(labtest::SplitCells(R"("Load, kN", "say ""hi""" ,3)", Delimiter::Comma),
              (std::vector<std::string>{"Load, kN", R"(say "hi")", "3"}));
    // Blank splitting trims the line's ends and treats a run of spaces and tabs as one separator,
    // so no empty cells appear.
    EXPECT_EQ(labtest::SplitCells("  a \t b  ", Delimiter::Blank),
              (std::vector<std::string>{"a", "b"}));
    // An explicit delimiter keeps an empty cell between two adjacent delimiters.
    EXPECT_EQ(labtest::SplitCells("1;;3", Delimiter::Semicolon),
              (std::vector<std::string>{"1", "", "3"}));
}

// Each header form is paired with the quantity and unit the guess must give. The unit can stand in
// (), [], after " / " or after ", ". The quantity comes from synonyms such as Force, Extension,
// Displacement and Cell pressure, and the unit text is kept as written ("lbf", "in", "psi").
TEST(AutomaticMapping, HeaderFormsMapOntoTheQuantities) {
    struct Case {
        const char* header;
        TestKind test;
        const char* quantity;
        const char* unit;
    };
    const Case cases[] = {
        {"Load (kN)", TestKind::Uniaxial, "load", "kN"},
        {"Load [kN]", TestKind::Uniaxial, "load", "kN"},
        {"Load / kN", TestKind::Uniaxial, "load", "kN"},
        {"Load, kN", TestKind::Uniaxial, "load", "kN"},
        {"Force (lbf)", TestKind::Uniaxial, "load", "lbf"},
        {"Time / min", TestKind::Uniaxial, "time", "min"},
        {"Extension (mm)", TestKind::Uniaxial, "stroke", "mm"},
        {"Displacement [µm]", TestKind::Uniaxial, "stroke", "µm"},
        {"Axial Strain [%]", TestKind::Uniaxial, "axial-strain", "%"},
        {"Circumferential strain (µε)", TestKind::Uniaxial, "circumferential-strain", "µε"},
        {"Radial strain (με)", TestKind::Uniaxial, "circumferential-strain", "με"},
        {"Cell pressure (bar)", TestKind::Triaxial, "confining-pressure", "bar"},
        {"Confining pressure (psi)", TestKind::Triaxial, "confining-pressure", "psi"},
        {"Radial displacement (mm)", TestKind::Triaxial, "radial-displacement", "mm"},
        {"Stroke (in)", TestKind::Triaxial, "stroke", "in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        // One header column over one numeric row, with the test kind deciding which quantities are
        // candidates.
        const auto guess = labtest::GuessProfile(std::string(c.header) + ";\n1;\n", c.test);
        ASSERT_EQ(guess.profile.columns.size(), 1u);
        EXPECT_TRUE(guess.unplaced.empty());
        const auto& source = guess.profile.columns[0];
        EXPECT_EQ(source.quantity, c.quantity);
        EXPECT_EQ(source.unit, c.unit);
        ASSERT_EQ(source.columns.size(), 1u);
        // The column number stays 0, as in the lateral references below, which carry the header
        // text instead.
        EXPECT_EQ(source.columns[0].number, 0u);
    }
}

// The guess keeps a list of unplaced columns, named by 1-based number and header text. CheckGuess
// turns any unplaced column into an error that suggests --profile or --columns.
TEST(AutomaticMapping, AWholeExportIsMappedAndReadsLikeItsLegacyFile) {
    // Two lateral gauges become their mean; the comment and temperature columns are named.
    const auto guess =
        labtest::GuessProfile(ReadFile("data/elastic_extra.csv"), TestKind::Uniaxial);
    EXPECT_EQ(guess.unplaced,
              (std::vector<std::string>{"column 2 \"Comment\"", "column 5 \"Temperature / C\""}));
    const auto failure = labtest::CheckGuess(guess, "elastic_extra.csv");
    EXPECT_EQ(failure.error(),
              "elastic_extra.csv: the columns can't all be mapped from the header; not placed: "
              "column 2 \"Comment\", column 5 \"Temperature / C\". Give a profile (--profile) or "
              "the columns (--columns).");
    // Index 3 is where the guess put the lateral quantity for this export.
    const auto* lateral = &guess.profile.columns[3];
    EXPECT_EQ(lateral->quantity, "circumferential-strain");
    EXPECT_EQ(lateral->columns,
              (std::vector<labtest::ColumnRef>{{0, "Lateral A / %"}, {0, "Lateral B / %"}}));

    // The units row under the names of the semicolon export's kind; all columns placed. The
    // guess's JSON reads back as the same profile.
    const std::string text =
        "Time;Stroke;Axial strain;Lateral strain;Load\n(s);(mm);(%);(%);(kN)\n0;0;0;0;0\n";
    const auto units = labtest::GuessProfile(text, TestKind::Uniaxial);
    EXPECT_TRUE(labtest::CheckGuess(units, "u.csv").ok())
        << labtest::CheckGuess(units, "u.csv").error();
    // ProfileToJson followed by ProfileFromJson must give back the same column references and
    // units for all five quantities.
    const auto again = labtest::ProfileFromJson(labtest::ProfileToJson(units.profile), "again");
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(again->columns.size(), 5u);
    for (std::size_t k = 0; k < again->columns.size(); ++k) {
        EXPECT_EQ(again->columns[k].columns, units.profile.columns[k].columns);
        EXPECT_EQ(again->columns[k].unit, units.profile.columns[k].unit);
    }
}

TEST(ProfiledErrors, EachFaultNamesFileLineColumnAndText) {
    // No time column is given; every case below uses this shared tail, which also closes the
    // profile's outer brace.
    const std::string columns = R"j("columns": {"stroke": {"column": 2, "unit": "mm"},
        "axial-strain": {"column": 3, "unit": "%"},
        "circumferential-strain": {"column": "Lateral (%)", "unit": "%"},
        "load": {"column": 5, "unit": "N"}}})j";
    const std::string text =
        "Time (s),Stroke (mm),Axial (%),Lateral (%),Load (N)\n"
        "0,1,2,3,4\n"
        "1,2,3,4\n";
    // The semicolon text's last cell "4,5" can only be read with a decimal comma.
    const std::string comma =
        "Time (s);Stroke (mm);Axial (%);Lateral (%);Load (N)\n"
        "0;1;2;3;4,5\n";
    struct Case {
        const char* fault;
        std::string text;
        std::string profile;
        std::string message;
    };
    const Case cases[] = {
        {"a decimal comma under the point", comma,
         R"j({"test": "uniaxial", "delimiter": "semicolon", "decimal": "point", )j" + columns,
         "t.csv, line 2, column 5 \"Load (N)\": \"4,5\" is not a number; decimal comma? choose "
         "decimal: comma"},
        {"a missing column", text, R"j({"test": "uniaxial", )j" + columns,
         "t.csv, line 3, column 5 \"Load (N)\": missing; the line has 4 columns"},
        {"a missing header", text,
         R"j({"test": "uniaxial", "columns": {"stroke": {"column": "Stroke", "unit": "mm"},
             "axial-strain": {"column": 3, "unit": "%"},
             "circumferential-strain": {"column": 4, "unit": "%"},
             "load": {"column": 5, "unit": "N"}}})j",
         "t.csv, line 1: no column is headed \"Stroke\" (stroke)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Every case must fail, so error() is read on each result.
        const auto records = labtest::ReadProfiledText(c.text, "t.csv", Profile(c.profile));
        EXPECT_EQ(records.error(), c.message);
    }
}

TEST(ProfiledErrors, AFailedReadWritesNoPlotFile) {
    ScratchDir dir;
    WriteFile(dir / "bad.csv", "Load (N);x\n1;2\n3;abc\n");
    labtest::UniaxialRun run;
    run.rawFile = dir / "bad.csv";
    run.plotFile = dir / "bad.plt";
    // Stroke and both strains all read column 2, headed "x". The failure comes from reading its
    // text, not from the mapping.
    run.profile =
        Profile(R"j({"test": "uniaxial", "columns": {"stroke": {"column": 2, "unit": "mm"},
        "axial-strain": {"column": 2, "unit": "%"}, "circumferential-strain": {"column": 2,
        "unit": "%"}, "load": {"column": 1, "unit": "N"}}})j");
    const auto outcome = labtest::RunUniaxialTest(run);
    EXPECT_FALSE(outcome.resultsReady);
    // The message names the file by its base name, though rawFile holds the full scratch path.
    EXPECT_EQ(outcome.message, "bad.csv, line 3, column 2 \"x\": \"abc\" is not a number");
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.plt"));
}

}  // namespace
