// Where the tests of an envelope come from: plain tables and lab-test summaries (recognised
// by their header, failed rows skipped and counted), the cells of the window's table, and
// text pasted from a spreadsheet; every bad row named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "envelope/csv_records.h"
#include "envelope/pair_file.h"
#include "envelope/pair_table.h"
#include "numtext/csv_text.h"
#include "numtext/field_reading.h"

using envelope::StressPair;

namespace {

std::vector<std::pair<double, double>> Values(const std::vector<StressPair>& pairs) {
    std::vector<std::pair<double, double>> values;
    for (const StressPair& p : pairs) values.emplace_back(p.sigma3, p.sigma1);
    return values;
}

using Pairs = std::vector<std::pair<double, double>>;

}  // namespace

TEST(CsvRecords, QuotedCellsLineEndsAndByteOrderMark) {
    const std::string text =
        "\xEF\xBB\xBF"
        "file,message\r\n"
        "a.dat,\r\n"
        "\"b, c.dat\",\"said \"\"no\"\"\"\r\n"
        "\r\n"
        "d.dat,\"two\r\nlines\"\n"
        "e.dat,last";
    const auto records = envelope::ReadCsvRecords(text, "s.csv");
    ASSERT_TRUE(records) << records.error();
    const std::vector<std::pair<std::size_t, std::vector<std::string>>> expected{
        {1, {"file", "message"}},
        {2, {"a.dat", ""}},
        {3, {"b, c.dat", "said \"no\""}},
        {5, {"d.dat", "two\nlines"}},
        {7, {"e.dat", "last"}}};
    ASSERT_EQ(records->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*records)[i].line, expected[i].first);
        EXPECT_EQ((*records)[i].cells, expected[i].second);
    }
}

// The cells that the writer guards against spreadsheet formulas read back as they were given,
// and so does a cell that itself begins with an apostrophe.
TEST(CsvRecords, FormulaCellsComeBackAsWritten) {
    // Round trip through the writer: cells starting with '=', '+', '-', '@', tab, CR or LF are
    // written with a leading apostrophe, while "-2.5" and "'quoted" are written bare and "'=kept"
    // gets a second apostrophe; the reader must undo exactly that and nothing more.
    const std::vector<std::string> cells = {
        "=1+1", "+x", "-", "@A1", "\tt", "\rr", "\nn", "-2.5", "'quoted", "'=kept", "plain, \"q\""};
    numtext::CsvText csv;
    csv.Row(cells);
    const auto records = envelope::ReadCsvRecords(csv.text(), "s.csv");
    ASSERT_TRUE(records) << records.error();
    ASSERT_EQ(records->size(), 1u);
    // A line end inside a cell reads back as "\n", the carriage return's too.
    std::vector<std::string> expected = cells;
    // Index 5 is "\rr": the carriage return inside the quoted cell is read as a line end and comes
    // back as "\n".
    expected[5] = "\nr";
    EXPECT_EQ(records->front().cells, expected);
    EXPECT_EQ(
        csv.text(),
        "'=1+1,'+x,'-,'@A1,'\tt,\"'\rr\",\"'\nn\",-2.5,'quoted,''=kept,\"plain, \"\"q\"\"\"\r\n");
}

TEST(CsvRecords, MalformedQuotesAreNamed) {
    EXPECT_EQ(envelope::ReadCsvRecords("a,b\nc,\"open\nstill", "s.csv").error(),
              "s.csv, line 2: a quoted cell is not closed");
    EXPECT_EQ(envelope::ReadCsvRecords("a,\"b\"c\n", "s.csv").error(),
              "s.csv, line 1: a quoted cell is followed by more than a comma");
}

// Each case gives the text, the pairs expected on success, and the whole error text, which is
// empty when the text was read.
TEST(PairFile, PlainTablesAndTheirFaults) {
    const struct {
        const char* text;
        Pairs pairs;
        const char* error;  // empty: read
    } cases[] = {
        {"0 100\n10, 151.5\r\n 30\t230 \n\n", {{0, 100}, {10, 151.5}, {30, 230}}, ""},
        {"0,100,\n5 120", {{0, 100}, {5, 120}}, ""},
        {"0 100\n10\n30 230\n", {}, "t.txt, line 2: one value; each line holds σ3 and σ1"},
        {"0 100\n10", {}, "t.txt, line 2: one value; each line holds σ3 and σ1"},
        {"0 100 5\n", {}, "t.txt, line 1: more than two values; each line holds σ3 and σ1"},
        {"0 100\n10 abc\n", {}, "t.txt, line 2: \"abc\" is not a number"},
        {"0 100\n10,,151\n", {}, "t.txt, line 2: empty item (nothing between two commas)"},
        // Header lines and '#' comment lines are passed over; messages keep the file's lines.
        {"sigma3 sigma1\n0 100\n", {{0, 100}}, ""},
        {"# series 4\nsigma3,sigma1\nMPa,MPa\n0,100\n# late\n10,151.5\n",
         {{0, 100}, {10, 151.5}},
         ""},
        {"sigma3 sigma1\n# MPa\n0 100\n10 abc\n", {}, "t.txt, line 4: \"abc\" is not a number"},
        {"sigma3 sigma1\n", {}, "t.txt holds 1 header line and no tests"},
        {"0 100\n10 5\n20 15\n",
         {},
         "t.txt, line 2: σ1 = 5 is less than σ3 = 10\nt.txt, line 3: σ1 = 15 is less than σ3 = 20"},
        {" \n\n", {}, "t.txt is empty"},
    };
    // error() is compared in every case, so a successful read must report an empty string. Pairs
    // are checked only when the read succeeded, and a plain table must never be flagged as a
    // summary.
    for (const auto& c : cases) {
        const auto file = envelope::ReadPairText(c.text, "t.txt");
        EXPECT_EQ(file.error(), c.error) << c.text;
        if (file) {
            EXPECT_FALSE(file->summary);
            EXPECT_EQ(Values(file->pairs), c.pairs) << c.text;
        }
    }
}

// The summaries of the lab-test commands: a uniaxial row gives (0, ucs_mpa), a triaxial row
// (confining_pressure_mpa, peak_axial_stress_mpa), whatever the order of the columns; a row
// with a message is skipped and counted.
TEST(PairFile, SummariesOfBothKindsWithFailedRows) {
    // Each uniaxial row becomes σ3 = 0 with σ1 from ucs_mpa; the row with a message is kept in
    // skipped rather than reported as an error, and SkippedNote quotes its line, file and message.
    const auto uniaxial = envelope::ReadPairFile("data/uniaxial_summary.csv");
    ASSERT_TRUE(uniaxial) << uniaxial.error();
    EXPECT_TRUE(uniaxial->summary);
    EXPECT_EQ(Values(uniaxial->pairs), (Pairs{{0, 100}, {0, 100}}));
    ASSERT_EQ(uniaxial->skipped.size(), 1u);
    EXPECT_EQ(envelope::SkippedNote(*uniaxial),
              "uniaxial_summary.csv: 1 failed row skipped (line 3, u2.raw: Can't calculate "
              "errors!)");
    // The moduli of the tests that held; a triaxial test's E, under confinement, is not kept.
    EXPECT_EQ(uniaxial->youngModuli, (std::vector<double>{40, 42}));

    // The skipped row's file name holds a comma and its message holds a quote and a line end, so
    // those cells must have been quoted and unescaped before being stored.
    const auto triaxial = envelope::ReadPairFile("data/triaxial_summary.csv");
    ASSERT_TRUE(triaxial) << triaxial.error();
    EXPECT_TRUE(triaxial->youngModuli.empty());
    EXPECT_EQ(Values(triaxial->pairs), (Pairs{{10, 151.4213562373095}, {30, 230}}));
    ASSERT_EQ(triaxial->skipped.size(), 1u);
    EXPECT_EQ(triaxial->skipped[0].line, 3u);
    EXPECT_EQ(triaxial->skipped[0].file, "t2, second.dat");
    EXPECT_EQ(triaxial->skipped[0].message, "no peak: \"flat\" curve,\nsee the log");

    const auto reordered = envelope::ReadPairText(
        "peak_axial_stress_mpa,message,confining_pressure_mpa,file\n"
        "80,,5,a.dat\n"
        ",no data,,b.dat\n"
        "120,,15,c.dat\n"
        ",also no data,,d.dat\n",
        "r.csv");
    ASSERT_TRUE(reordered) << reordered.error();
    EXPECT_EQ(Values(reordered->pairs), (Pairs{{5, 80}, {15, 120}}));
    EXPECT_EQ(envelope::SkippedNote(*reordered),
              "r.csv: 2 failed rows skipped (line 3, b.dat: no data; line 5, d.dat: also no data)");
}

// Row faults name the line and the file cell in parentheses and are joined by '\n'. A missing pair
// of columns is a fault of the whole file, with no line. A file whose every row was skipped fails,
// quoting its own skipped note. A quoting fault is reported in place of the row faults.
TEST(PairFile, FaultsOfSummaries) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"file,message,confining_pressure_mpa,peak_axial_stress_mpa\n"
         "t1.dat,,10,150\n"
         "t2.dat,,20,\n"
         "t3.dat,,abc,200\n",
         "s.csv, line 3 (t2.dat): peak_axial_stress_mpa is empty\n"
         "s.csv, line 4 (t3.dat): confining_pressure_mpa: \"abc\" is not a number"},
        {"file,message,ucs_mpa\nu1.raw,,-5\n",
         "s.csv, line 2 (u1.raw): σ1 = -5 is less than σ3 = 0"},
        {"file,message,confining_pressure_mpa\nt1.dat,,10\n",
         "s.csv: a summary with neither ucs_mpa nor confining_pressure_mpa and "
         "peak_axial_stress_mpa"},
        {"file,message,ucs_mpa\nu1.raw,no peak,\n",
         "s.csv holds no test without a message (s.csv: 1 failed row skipped (line 2, u1.raw: "
         "no peak))"},
        {"file,message,ucs_mpa\nu1.raw,\"no peak,\n", "s.csv, line 2: a quoted cell is not closed"},
        {"file,message,ucs_mpa,young_gpa\nu1.raw,,100,x\n",
         "s.csv, line 2 (u1.raw): young_gpa: \"x\" is not a number"},
    };
    // ReadPairText is used so the file name in the messages is exactly "s.csv".
    for (const auto& c : cases) {
        EXPECT_EQ(envelope::ReadPairText(c.text, "s.csv").error(), c.error) << c.text;
    }
    // rfind with position 0 tests that the error starts with "cannot open" without fixing the rest
    // of the message.
    EXPECT_EQ(envelope::ReadPairFile("data/no_such_file.txt").error().rfind("cannot open", 0), 0u);
}

// Rows whose cells are empty or only whitespace are dropped, and cells are trimmed before parsing,
// so " 10 " reads as 10.
TEST(PairTable, RowsAreReadAndEveryBadRowNamed) {
    const std::vector<envelope::TableRow> good{
        {"0", "100"}, {" ", ""}, {" 10 ", "151.5"}, {"", ""}};
    const auto pairs = envelope::ReadTableRows(good);
    ASSERT_TRUE(pairs) << pairs.error();
    EXPECT_EQ(Values(*pairs), (Pairs{{0, 100}, {10, 151.5}}));

    // Every bad row is reported in one message, one line each, numbered from 1. A value beyond
    // double range is named separately from text that is not a number.
    const std::vector<envelope::TableRow> bad{
        {"0", "100"}, {"", "120"}, {"10", "abc"}, {"20", "15"}, {"1e999", "5"}};
    EXPECT_EQ(envelope::ReadTableRows(bad).error(),
              "row 2, σ3 is empty\n"
              "row 3, σ1: \"abc\" is not a number\n"
              "row 4: σ1 = 15 is less than σ3 = 20\n"
              "row 5, σ3: \"1e999\" is out of range for double precision");

    // A table of only blank rows is a fault of its own, with a message telling the user how to
    // fill the table.
    const std::vector<envelope::TableRow> blank{{"", ""}, {" ", "\t"}};
    EXPECT_EQ(envelope::ReadTableRows(blank).error(),
              "The table holds no test: type σ3 and σ1, paste them or load a file.");
}

TEST(PairTable, ALongListOfFaultsIsCutAfterTen) {
    // Fourteen identical faults: the message lists the first ten, one per line, and ends with "…
    // and 4 more" for the other 14 − 10.
    std::vector<envelope::TableRow> rows(14, {"x", "1"});
    const std::string error = envelope::ReadTableRows(rows).error();
    EXPECT_EQ(error.substr(0, error.find('\n')), "row 1, σ3: \"x\" is not a number");
    EXPECT_EQ(error.substr(error.rfind('\n') + 1), "… and 4 more");
}

// Tabs, commas and runs of spaces all separate cells, and blank lines are dropped. A tab followed
// by nothing still opens an empty second cell, while trailing spaces add none. A row of three
// cells is kept as is, since checking counts is left to ReadTableRows.
TEST(PairTable, PastedTextBecomesRowsOfCells) {
    using Rows = std::vector<std::vector<std::string>>;
    const struct {
        const char* text;
        Rows rows;
    } cases[] = {
        {"0\t100\r\n10\t151.5\r\n", {{"0", "100"}, {"10", "151.5"}}},
        {"0, 100\n\n10,151.5", {{"0", "100"}, {"10", "151.5"}}},
        {"  0   100 \n10 151.5\n", {{"0", "100"}, {"10", "151.5"}}},
        {"5\t\n", {{"5", ""}}},
        {"1\t2\t3\n", {{"1", "2", "3"}}},
        {"\n \n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(envelope::SplitPastedText(c.text), c.rows) << c.text;
}

// A header row copied with the data, and comment lines, are passed over as a file's are.
TEST(PairTable, PastedHeaderRowsArePassedOver) {
    using Rows = std::vector<std::vector<std::string>>;
    // PassedOverNote turns the counts of skipped header and comment lines into the note text, and
    // gives an empty string when nothing was passed over.
    const struct {
        const char* text;
        Rows rows;
        const char* note;
    } cases[] = {
        {"σ3\tσ1\r\n0\t100\r\n", {{"0", "100"}}, "skipped 1 header line"},
        {"sigma3, sigma1\n(MPa), (MPa)\n0, 100\n# repeat\n10, 151.5\n",
         {{"0", "100"}, {"10", "151.5"}},
         "skipped 2 header lines and 1 comment line"},
        {"0\t100\n", {{"0", "100"}}, ""},
        {"σ3\tσ1\n", {}, "skipped 1 header line"},
    };
    for (const auto& c : cases) {
        const envelope::PastedRows pasted = envelope::ReadPastedText(c.text);
        EXPECT_EQ(pasted.rows, c.rows) << c.text;
        EXPECT_EQ(numtext::PassedOverNote(pasted.passedOver), c.note) << c.text;
    }
}

// Loaded stresses go into the table as text and are read back from it: not a digit may change.
TEST(PairTable, CellTextReadsBackAsTheSameNumber) {
    // Each value is written by CellText and parsed back, and the result must compare equal, not
    // just nearly, so the text must hold enough digits for an exact round trip.
    for (const double value : {0.0, 100.0, 151.4213562373095, 0.1, -23.543541, 1e-7, 2.5e21}) {
        const auto back = numtext::TextToDouble(envelope::CellText(value), "cell");
        ASSERT_TRUE(back) << envelope::CellText(value);
        EXPECT_EQ(*back, value);
    }
    // Besides being exact, the text is the shortest form: "0.1" rather than a long run of
    // decimals, and "100" with no fraction.
    EXPECT_EQ(envelope::CellText(100), "100");
    EXPECT_EQ(envelope::CellText(0.1), "0.1");
}
