// The uniaxial and triaxial test reductions on synthetic specimens whose constants are known:
// uniaxial E = 50 GPa, ν = 0.25 (UCS 99.03 MPa); triaxial E = 40 GPa, ν = 0.2 under 10 MPa of
// confining pressure (data/make_fixtures.py writes the files). Plot files are compared byte
// for byte with fixtures checked by hand.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <bit>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "labtest/dat_file.h"
#include "labtest/line_fit.h"
#include "labtest/plot_file.h"
#include "labtest/plot_lines.h"
#include "labtest/raw_file.h"
#include "labtest/run_reduction.h"
#include "labtest/triaxial_reduction.h"
#include "labtest/uniaxial_reduction.h"
#include "numtext/number_format.h"
#include "numtext/print_line.h"
#include "regression/least_squares.h"
#include "scratch_dir.h"

using labtest::RawLayout;
using labtest_testing::ReadFile;
using labtest_testing::ScratchDir;
using labtest_testing::WriteFile;

namespace {

// Reference texts of the uniaxial results in the order the tool returns them. The last two agree
// with 99.03 MPa ÷ 50 GPa in per cent (99.03 ÷ 50000 × 100 = 0.19806) and with -0.25 times that
// (-0.04951). Results are compared as strings, so the rounding and the digits shown are checked
// too.
const std::array<std::string, 5> kElasticUniaxial = {"99.03", "50.00", "0.250", "0.19806",
                                                     "-0.04951"};
// Reference texts of the triaxial results. The fourth agrees with the elastic strain (σa − 2ν pc)
// ÷ E used further down, in per cent: (162 − 2 × 0.2 × 10) ÷ 40000 × 100 = 0.395.
const std::array<std::string, 5> kElasticTriaxial = {"162.00", "40.00", "0.20", "0.39500",
                                                     "-0.06100"};

// Runs the whole uniaxial tool, from reading through reduction to writing the plot file. Only the
// file names and the layout are set; every other field of UniaxialRun keeps the value it is built
// with.
labtest::TestRunOutcome Uniaxial(const std::string& raw, const std::string& plt,
                                 RawLayout layout = RawLayout::NewMerlin) {
    labtest::UniaxialRun run;
    run.rawFile = raw;
    run.plotFile = plt;
    run.layout = layout;
    return labtest::RunUniaxialTest(run);
}

// Runs the whole triaxial tool. The run is built by aggregate initialisation in the order dat
// file, plot file, settings, and settings default to a value-initialised TriaxialSettings.
labtest::TestRunOutcome Triaxial(const std::string& dat, const std::string& plt,
                                 const labtest::TriaxialSettings& settings = {}) {
    return labtest::RunTriaxialTest({dat, plt, settings});
}

// Reads a fixture from data/ in the NewMerlin layout. A failed read is reported through
// EXPECT_TRUE, so the test is marked failed but goes on. Records are counted from index 1, and
// RawRecords(1) holds only slot 0, so the caller's own checks then fail on an empty series.
labtest::RawRecords Raw(const std::string& fixture) {
    auto records = labtest::ReadRawFile("data/" + fixture, RawLayout::NewMerlin);
    EXPECT_TRUE(records) << records.error();
    return records ? *records : labtest::RawRecords(1);
}

// ---------------------------------------------------------------------------------------
// Uniaxial

struct LayoutCase {
    // Fixture name, relative to data/.
    const char* fixture;
    // Layout the fixture must be read with; a wrong layout would read the wrong items as load and
    // strain.
    RawLayout layout;
};

// Parameterised over LayoutCase so that the same check runs once for each layout.
class RawLayouts : public testing::TestWithParam<LayoutCase> {};

// The same specimen is written in each raw layout, so every layout must give identical result
// texts and a plot file identical to the single checked fixture.
TEST_P(RawLayouts, RecoverTheSpecimenAndWriteTheCheckedPlotFile) {
    ScratchDir dir;
    // dir / name yields a path that is converted to std::string here, so it can be concatenated
    // into the expected message.
    const std::string plt = dir / "elastic.plt";
    const auto outcome = Uniaxial(std::string("data/") + GetParam().fixture, plt, GetParam().layout);
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results, kElasticUniaxial);
    // On success the message names the plot file exactly as it was passed in.
    EXPECT_EQ(outcome.message, plt + " was created");
    // The plot files are compared as raw bytes, which includes the \r\n line ends.
    EXPECT_EQ(ReadFile(plt), ReadFile("data/elastic_uniaxial.plt"));
}

// The three layouts share one expected plot file, data/elastic_uniaxial.plt.
INSTANTIATE_TEST_SUITE_P(
    Labtest, RawLayouts,
    testing::Values(LayoutCase{"elastic_new_merlin.raw", RawLayout::NewMerlin},
                    LayoutCase{"elastic_old_merlin.raw", RawLayout::OldMerlin},
                    LayoutCase{"elastic_bluehill.raw", RawLayout::Bluehill}));

TEST(RawFile, SkippedItemsAreNeverInterpretedAndRecordsIgnoreLineBreaks) {
    // Items 6 and later hold text such as N/A and 12:00:01; Old merlin records span two lines.
    for (const LayoutCase c : {LayoutCase{"elastic_new_merlin.raw", RawLayout::NewMerlin},
                               LayoutCase{"elastic_old_merlin.raw", RawLayout::OldMerlin},
                               LayoutCase{"elastic_bluehill.raw", RawLayout::Bluehill}}) {
        // Each layout is read with its own layout value; a RawLayout mismatch would shift the
        // items.
        const auto records = labtest::ReadRawFile(std::string("data/") + c.fixture, c.layout);
        ASSERT_TRUE(records) << records.error();
        // RecordCount is 20 while index 20 is still valid: records run from 1 to 20, and slot 0
        // sits apart from them.
        ASSERT_EQ(labtest::RecordCount(*records), 20u) << c.fixture;
        // Slot 0 carries a load of zero.
        EXPECT_EQ((*records)[0].load, 0.0f);
        // A load of -2000 N, past the -99 N threshold, is the first that starts the test (compare
        // startRecord below).
        EXPECT_EQ((*records)[4].load, -2000.0f);
        // The last record, number 20, must match exactly in each layout. This shows that no item
        // was dropped or shifted when a record spans lines.
        EXPECT_EQ((*records)[20].time, 9.5f);
        EXPECT_EQ((*records)[20].load, -55000.0f);
    }
}

// Reads 12000 records to show that the reader grows its storage rather than stopping at a fixed
// count.
TEST(RawFile, HasNoFixedCapacity) {
    ScratchDir dir;
    std::string text;
    const std::size_t count = 12000;
    for (std::size_t i = 1; i <= count; ++i) {
        text += std::to_string(i) + " 0 0 0 -" + std::to_string(i) + " 1 2 3 4 5\n";
    }
    WriteFile(dir / "long.raw", text);
    const auto records = labtest::ReadRawFile(dir / "long.raw", RawLayout::OldMerlin);
    ASSERT_TRUE(records) << records.error();
    ASSERT_EQ(labtest::RecordCount(*records), count);
    EXPECT_EQ((*records)[count].load, -12000.0f);
}

// Checks the intermediate quantities of the reduction, not only the final texts. The area
// 706.858425 is π × 30² ÷ 4, so the 30 passed here is the diameter.
TEST(UniaxialReduction, FindsTheRecordsAndJoinsGaugeAndStroke) {
    const labtest::RawRecords records = Raw("elastic_new_merlin.raw");
    const auto r = labtest::ReduceUniaxial(records, 30.0f, 60.0f, "elastic_new_merlin.raw");
    ASSERT_TRUE(r) << r.error();
    EXPECT_DOUBLE_EQ(r->area, 706.858425);
    EXPECT_EQ(r->peakRecord, 18u);
    EXPECT_EQ(r->startRecord, 3u);    // record 4 is the first below -99 N
    EXPECT_EQ(r->record40, 10u);      // -32000 < 0.4 × -70000
    EXPECT_EQ(r->record60, 13u);      // -47000 < 0.6 × -70000
    // Slope of stress against axial strain over the fitting range.
    EXPECT_NEAR(r->axialSlope, 500.0, 0.01);
    EXPECT_NEAR(r->circumferentialSlope, -2000.0, 0.1);
    EXPECT_NEAR(r->strokeModulus, 1 / 3e-5, 1.0);
    EXPECT_NEAR(r->compliance, 1e-5, 1e-8);
    // Before the 60 % record the gauge, unchanged; at it the two agree.
    for (std::size_t i = 1; i <= r->record60; ++i) {
        // Up to record60 the axial strain is the gauge reading with its sign flipped.
        EXPECT_EQ(r->axialStrain[i], -static_cast<double>(records[i].axialStrain)) << i;
    }
    // After it the compliance-corrected stroke follows the specimen's σ ÷ E.
    for (std::size_t i = r->record60; i <= r->peakRecord; ++i) {
        // load ÷ area gives the stress in N/mm², and ÷ 500 follows the axial slope above. The two
        // loops overlap at record60, where both the gauge value and the stroke value must hold.
        EXPECT_NEAR(r->axialStrain[i], -records[i].load / r->area / 500, 5e-6) << i;
    }
}

// The fit needs at least three records in the 40–60 % range. With two, the solver's error text is
// passed on, and no plot file is created.
TEST(UniaxialReduction, TheFittingRangeNeedsThreeRecords) {
    ScratchDir dir;
    const auto two = Uniaxial("data/two_record_range.raw", dir / "two.plt");
    EXPECT_FALSE(two.resultsReady);
    EXPECT_EQ(two.message, "Can't calculate errors!");
    EXPECT_FALSE(std::filesystem::exists(dir / "two.plt"));

    // With exactly three records the results equal those of the full elastic specimen.
    const auto three = Uniaxial("data/three_record_range.raw", dir / "three.plt");
    ASSERT_TRUE(three.plotWritten) << three.message;
    EXPECT_EQ(three.results, kElasticUniaxial);
}

TEST(UniaxialReduction, OneRecordRangeIsNotSolved) {
    // 40 % and 60 % are first passed by the same record.
    labtest::RawRecords records(1);
    // With slot 0 these make records 1 to 5, and the peak is -70000 at record 4. 40 % (-28000) and
    // 60 % (-42000) are both first passed by record 4, so the range has one record.
    for (float load : {0.0f, -50.0f, -1000.0f, -70000.0f, -60000.0f}) {
        // The three middle fields are the load scaled by fixed factors, and the third of them has
        // its sign flipped.
        records.push_back({0.0f, load / 1e5f, load / 5e5f, -load / 2e6f, load});
    }
    const auto r = labtest::ReduceUniaxial(records, 30.0f, 60.0f, "one.raw");
    ASSERT_FALSE(r);
    // The solver's own text for a system with fewer equations than unknowns is returned unchanged.
    EXPECT_EQ(r.error(), "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED");
}

// A fixture whose start record is slot 0, which holds no measured data.
TEST(UniaxialReduction, StartRecordInSlotZeroGivesALineOfZeros) {
    ScratchDir dir;
    const auto r = labtest::ReduceUniaxial(Raw("slot0_start.raw"), 30.0f, 60.0f, "slot0_start.raw");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->startRecord, 0u);
    const auto outcome = Uniaxial("data/slot0_start.raw", dir / "slot0.plt");
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results, kElasticUniaxial);
    const std::string text = ReadFile(dir / "slot0.plt");
    // The line written for the start record when it is slot 0. All five columns are zero, in the
    // zone widths of the plot file.
    const std::string zeros =
        "0.00          0.0000000     0.0000000     0.00          0.00000000\r\n";
    // 13 is the length of "Stroke (mm)\r\n" (11 characters plus 2), so the first data line begins
    // there.
    const std::size_t header = text.find("Stroke (mm)\r\n") + 13;
    EXPECT_EQ(text.substr(header, zeros.size()), zeros);
    // Then records 1 to N: N + 1 data lines after the three header lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 11);
}

// The tool keeps the sign of the formula and does not take an absolute value.
TEST(UniaxialReduction, PoissonsRatioKeepsTheSignOfTheFormula) {
    // ν = -a ÷ b: a circumferential strain that grows as the specimen expands gives -0.250.
    ScratchDir dir;
    const auto outcome = Uniaxial("data/opposite_sign.raw", dir / "opposite.plt");
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    // Result index 2 is Poisson's ratio.
    EXPECT_EQ(outcome.results[2], "-0.250");
    EXPECT_EQ(outcome.results[4], "0.04951");  // the recorded sign
}

// When no load falls below -99 N, the tool reports that there is no start record and writes no
// plot file.
TEST(UniaxialReduction, NoLoadBelowTheThresholdIsReported) {
    ScratchDir dir;
    const auto outcome = Uniaxial("data/no_start.raw", dir / "no_start.plt");
    EXPECT_FALSE(outcome.resultsReady);
    EXPECT_EQ(outcome.message,
              "No load in data/no_start.raw falls below -99 N: the test has no start record and "
              "no peak.");
    EXPECT_FALSE(std::filesystem::exists(dir / "no_start.plt"));
}

// A zero spread of the strain in the range would make the fit singular. The tool reports this with
// the record numbers instead of giving numbers.
TEST(UniaxialReduction, EqualStrainsInTheRangeAreNotFitted) {
    // The axial gauge reads the same value over the whole fitting range.
    ScratchDir dir;
    const auto outcome = Uniaxial("data/flat_axial.raw", dir / "flat.plt");
    EXPECT_FALSE(outcome.resultsReady);
    EXPECT_EQ(outcome.message,
              "Can't fit the stress against the axial strain over records 10 to 13: the strain "
              "does not change there.");
    EXPECT_FALSE(std::filesystem::exists(dir / "flat.plt"));
}

TEST(UniaxialReduction, ZeroSlopeIsNotDividedBy) {
    // Over records 5 to 7 the circumferential strain goes 0, 4, 0 while the stress rises
    // evenly: the slope b comes out exactly zero, so ν = -a ÷ b has no value.
    labtest::RawRecords records(1);
    // The records are 1 to 9, and the peak -70000 is at record 9. 40 % (-28000) is first passed at
    // record 5 and 60 % (-42000) at record 7. Over records 5 to 7 the load steps evenly by 7502.
    const float loads[] = {0, -50, -150, -20000, -32000, -39502, -47004, -60000, -70000};
    // The values 0, 4, 0 are symmetric about the middle of the range, so the least-squares slope
    // is exactly zero.
    const float circumferential[] = {0, 0, 0, 0, 0, 4, 0, 0, 0};
    for (int i = 0; i < 9; ++i) {
        // 353429.2 is 706.858 × 500, so this field gives the stress ÷ 500. That matches the axial
        // slope of the elastic fixture.
        records.push_back({0.5f * i, loads[i] / 1e5f, loads[i] / 353429.2f, circumferential[i],
                           loads[i]});
    }
    const auto r = labtest::ReduceUniaxial(records, 30.0f, 60.0f, "zero.raw");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(),
              "The slope of the stress against the circumferential strain over records 5 to 7 "
              "is zero: Poisson's ratio can't be computed.");
}

// A zero diameter or a zero length makes the reduction return an error.
TEST(UniaxialReduction, ZeroDiameterOrLengthIsReported) {
    const labtest::RawRecords records = Raw("elastic_new_merlin.raw");
    EXPECT_FALSE(labtest::ReduceUniaxial(records, 0.0f, 60.0f, "x.raw"));
    EXPECT_FALSE(labtest::ReduceUniaxial(records, 30.0f, 0.0f, "x.raw"));
}

// PlotFileNameFor drops the last three characters and appends "plt". For example, "run.data"
// becomes "run.d" + "plt" and "ab" becomes "" + "plt". An empty name stays empty.
TEST(PlotFileName, CutsThreeCharactersAndLeavesAnEmptyNameEmpty) {
    const std::pair<const char*, const char*> cases[] = {
        {"test1.raw", "test1.plt"}, {"run.data", "run.dplt"},  {"/lab/a b/run.RAW", "/lab/a b/run.plt"},
        {"", ""},                   {"ab", "plt"},             {"試験.raw", "試験.plt"},
    };
    // The multibyte name shows that the cut works on bytes: the three bytes removed are "raw".
    for (const auto& [input, output] : cases) EXPECT_EQ(labtest::PlotFileNameFor(input), output);
}

// ---------------------------------------------------------------------------------------
// Bad files and the mends around the plot file

struct BadFileCase {
    // File name created in the scratch folder.
    const char* name;
    const char* text;  // nullptr: no such file
    // Expected message. A % in it stands for the full path of the file.
    const char* message;
};

// Each case is read as OldMerlin, with ten items per record and line breaks ignored. The last item
// of every case gets the file name, the record number and the item number in its message. For
// cut.raw, items 11 and 12 open record 2, so item 3 of 10 is the first one missing.
TEST(BadRawFiles, NameTheFileTheRecordAndTheItem) {
    const BadFileCase cases[] = {
        {"missing.raw", nullptr, "cannot open \"%\": No such file or directory"},
        {"letters.raw", "1 2 3 4 5 6 7 8 9 10\n1 2 abc 4 5 6 7 8 9 10\n",
         "letters.raw, record 2, item 3, line 2: \"abc\" is not a number"},
        {"short.raw", "1 2 3 4 5 6 7 8 9 10\n1 2 3 4 5 6 7\n",
         "short.raw ends inside record 2: item 8 of 10 is missing."},
        {"cut.raw", "1 2 3 4 5 6 7 8 9 10 11 12\n",
         "cut.raw ends inside record 2: item 3 of 10 is missing."},
        {"empty.raw", "  \r\n", "empty.raw holds no records."},
    };
    for (const BadFileCase& c : cases) {
        ScratchDir dir;
        const std::string raw = dir / c.name;
        if (c.text) WriteFile(raw, c.text);
        // Positional aggregate: raw file, plot file, 30, 60, then the layout. These are the same
        // two numbers that ReduceUniaxial takes.
        labtest::UniaxialRun run{raw, dir / "out.plt", 30.0f, 60.0f, RawLayout::OldMerlin};
        const auto outcome = labtest::RunUniaxialTest(run);
        std::string expected = c.message;
        // The missing-file message quotes the full path, so the placeholder is filled in here.
        if (const auto at = expected.find('%'); at != std::string::npos) expected.replace(at, 1, raw);
        // This message starts with the full path rather than the bare name used by the other read
        // errors.
        if (std::string(c.name) == "empty.raw") expected = raw + " holds no records.";
        EXPECT_FALSE(outcome.resultsReady) << c.name;
        EXPECT_EQ(outcome.message, expected) << c.name;
        // Every read error must stop the run before the plot file is created.
        EXPECT_FALSE(std::filesystem::exists(dir / "out.plt")) << c.name;
    }
}

// Each way of naming the input file as the plot file must be refused before anything is read or
// written, so the raw data is never overwritten.
TEST(PlotFileMends, AnInputNamedAsThePlotFileIsNeverTouched) {
    ScratchDir dir;
    // A raw file whose extension is plt: the derived name is the input itself.
    const std::string raw = dir.Copy("elastic_new_merlin.raw", "run.plt");
    const std::string before = ReadFile(raw);
    // "run.plt" minus "plt" plus "plt" is the same name again.
    ASSERT_EQ(labtest::PlotFileNameFor(raw), raw);
    const auto outcome = Uniaxial(raw, labtest::PlotFileNameFor(raw));
    EXPECT_FALSE(outcome.resultsReady);
    EXPECT_EQ(outcome.message, "The plot file " + raw +
                                   " is the input file itself: choose another plot-file name. "
                                   "Nothing was read or written.");
    EXPECT_EQ(ReadFile(raw), before);
    // Another spelling of the same file, and a second name (a hard link), are caught too.
    const std::string spelled = (dir.path() / "." / "run.plt").string();
    EXPECT_FALSE(Uniaxial(raw, spelled).resultsReady);
    // A hard link is a second name for the same file, so the check must compare the files
    // themselves, not their names.
    std::filesystem::create_hard_link(raw, dir / "link.plt");
    EXPECT_FALSE(Uniaxial(raw, dir / "link.plt").resultsReady);
    EXPECT_EQ(ReadFile(raw), before);
    // The triaxial tool refuses the same way.
    const std::string dat = dir.Copy("elastic.dat");
    // The triaxial tool is given its own input as the plot file.
    EXPECT_FALSE(Triaxial(dat, dat).resultsReady);
    EXPECT_EQ(ReadFile(dat), ReadFile("data/elastic.dat"));
}

// Each case makes the write fail. The results must still be reported as ready, and the message
// must give the reason.
TEST(PlotFileMends, AFailedWriteLeavesTheEarlierFileAndSaysSo) {
    ScratchDir dir;
    const std::string raw = "data/elastic_new_merlin.raw";
    // A folder that has the plot file's name.
    std::filesystem::create_directory(dir / "folder.plt");
    const std::pair<std::string, std::string> cases[] = {
        {dir / "folder.plt", "the name is a folder"},
        {dir / "*.plt", "the name is a pattern, not a file"},
        {dir / "no_such_folder/run.plt", "No such file or directory"},
    };
    for (const auto& [plt, why] : cases) {
        const auto outcome = Uniaxial(raw, plt);
        EXPECT_TRUE(outcome.resultsReady);  // the results are shown; only the file failed
        EXPECT_FALSE(outcome.plotWritten);
        EXPECT_EQ(outcome.message, "The plot file " + plt + " was not written (" + why +
                                       "); an earlier file of that name is left as it was.");
    }
    // The folder is neither replaced nor filled.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.plt"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "folder.plt"));
    // The pattern is not created as a literal file name.
    EXPECT_FALSE(std::filesystem::exists(dir / "*.plt"));
}

// A folder without write permission means no file can be created beside the plot file. The old
// content must survive.
TEST(PlotFileMends, AReadOnlyFolderKeepsTheEarlierFile) {
    // The superuser ignores permission bits, so the test would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    ScratchDir dir;
    const std::string plt = dir / "run.plt";
    WriteFile(plt, "earlier results\r\n");
    // Read and search permissions only: entries can be read, but none can be created or renamed.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    const auto outcome = Uniaxial("data/elastic_new_merlin.raw", plt);
    // Permissions are restored before any check, so the scratch folder can still be removed if an
    // expectation fails.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(outcome.plotWritten);
    EXPECT_NE(outcome.message.find("an earlier file of that name is left as it was"),
              std::string::npos);
    EXPECT_EQ(ReadFile(plt), "earlier results\r\n");
}

// Calls WritePlotFile directly under a 4096-byte file-size limit, with 1 MiB to write.
TEST(PlotFileMends, AWriteCutShortByAFullDiskKeepsTheEarlierFile) {
    // A file-size limit makes the write fail part-way, as a full disk does.
    ScratchDir dir;
    const std::string plt = dir / "run.plt";
    WriteFile(plt, "earlier results\r\n");
    const std::string big(1 << 20, 'x');
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. While it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered, so the saved limit can be restored afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const numtext::Status written = labtest::WritePlotFile(plt, big);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("an earlier file of that name is left as it was"),
              std::string::npos);
    EXPECT_EQ(ReadFile(plt), "earlier results\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A write that succeeds replaces the earlier file whole.
    ASSERT_TRUE(labtest::WritePlotFile(plt, "new\r\n"));
    EXPECT_EQ(ReadFile(plt), "new\r\n");
}

// FitSlope takes the abscissae, the stress, the first and last record numbers, the strain's name
// and what the zero slope prevents. The last three appear in the messages.
TEST(LineFit, ZeroSlopeAndEqualAbscissaeAreMessagesNotNumbers) {
    // x = 0, 4, 0 against 1, 2, 3: the slope is exactly zero in either precision.
    const std::vector<double> stress = {1, 2, 3};
    const std::vector<double> xDouble = {0, 4, 0};
    const std::vector<float> xSingle = {0, 4, 0};
    // The float and double versions must give the same message.
    for (const auto& fit : {labtest::FitSlope(xDouble, stress, 7, 9, "radial strain", "no ν"),
                            labtest::FitSlope(xSingle, stress, 7, 9, "radial strain", "no ν")}) {
        ASSERT_FALSE(fit);
        EXPECT_EQ(fit.error(),
                  "The slope of the stress against the radial strain over records 7 to 9 is "
                  "zero: no ν.");
    }
    // Four equal abscissae give a singular fit, which is an error, not a number.
    const std::vector<float> equal = {0.05f, 0.05f, 0.05f, 0.05f};
    const std::vector<double> four = {1, 2, 3, 4};
    EXPECT_FALSE(labtest::FitSlope(equal, four, 1, 4, "axial strain", "-"));
    const std::vector<double> zeros = {0, 0, 0};
    const auto singular = labtest::FitSlope(zeros, stress, 1, 3, "axial strain", "-");
    ASSERT_FALSE(singular);
    EXPECT_EQ(singular.error(),
              "Can't fit the stress against the axial strain over records 1 to 3: the strain "
              "does not change there.");
}

// Compares PlotLines.Print with FormatNumber for each value and each of the decimal counts the
// plot files use.
TEST(PlotLines, GiveExactlyTheTextOfFormatNumberInPrintZones) {
    // The shortcut of the plot-file columns against FormatNumber itself: random values of
    // every magnitude, and values on or next to the half-way points where the two roundings
    // (to 15 or 7 digits, then to the decimals) could part.
    labtest::PlotLines lines;
    // Clear comes before every value, so each call compares one number's text alone.
    auto shown = [&lines](auto value, int decimals) {
        lines.Clear();
        return std::string(lines.Print(value, decimals, numtext::Separator::None).text());
    };
    // A fixed seed makes a failing value repeat on every run.
    std::mt19937_64 random(20240607);
    const int decimalsUsed[] = {2, 7, 8};
    // For 2 decimals this gives "####0.00".
    auto pattern = [](int decimals) { return "####0." + std::string(decimals, '0'); };
    // Values such as 1.005 and 2.675 lie just off a half-way point in binary. 1e20 and 1e-300 test
    // the extremes.
    std::vector<double> doubles = {0.0, -0.0, 1.005, 2.675, -0.004, 0.005, 123456.789,
                                   1234567.891, 0.00123456789, -0.123456789, 1e-300, 1e20,
                                   0.000000015, 0.00000005, 99.995, -99.995, 1e14, 9.9999999995};
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 16);
    for (int i = 0; i < 100000; ++i) {
        // Magnitudes from 1e-12 to just under 1e17, alternately positive and negative.
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        doubles.push_back(i % 2 ? v : -v);
    }
    for (int d : decimalsUsed) {
        for (int k = 0; k < 3000; ++k) {  // k + 0.5 units of the last decimal, and neighbours
            // For d = 2 and k = 3 this is 3.5 ÷ 100 = 0.035, added together with the nearest
            // doubles on either side of it.
            const double tie = (k + 0.5) / std::pow(10.0, d);
            doubles.insert(doubles.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1.0)});
        }
    }
    for (double v : doubles) {
        for (int d : decimalsUsed) {
            ASSERT_EQ(shown(v, d), numtext::FormatNumber(v, pattern(d))) << v << " " << d;
        }
    }
    std::vector<float> singles = {0.0f, -0.0f, 0.445f, 12345675.0f, 1234567.5f, 9999999.0f,
                                  0.0001f, 0.00009999999f, 1e-30f, 3e38f, 5000.005f, -0.125f};
    // Under IEEE 754 single precision, bit patterns above this bound are infinities and NaNs, so
    // only finite values are drawn. The sign bit is added on odd i.
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x7f7fffffu);
    std::uniform_real_distribution<float> plain(-20000.0f, 20000.0f);
    for (int i = 0; i < 100000; ++i) {
        singles.push_back(std::bit_cast<float>(bits(random) | (i % 2 ? 0x80000000u : 0u)));
        // Ordinary magnitudes, as the measured values are, beside the random bit patterns.
        singles.push_back(plain(random));
    }
    for (float v : singles) {
        for (int d : decimalsUsed) {
            ASSERT_EQ(shown(v, d), numtext::FormatNumber(v, pattern(d))) << v << " " << d;
        }
    }

    // Whole lines of five, as PrintLine prints them: numbers longer than a zone (the texts of
    // 1e20) push the next one a zone further.
    lines.Clear();
    numtext::PrintLine expected;
    // Stepping by 997 samples the values. The doubles run out before the singles do, so singles[i
    // + k] stays in range.
    for (std::size_t i = 0; i + 5 <= doubles.size(); i += 997) {
        for (std::size_t k = 0; k < 5; ++k) {
            // Four zone separators, then a line end, make one plot line.
            const auto separator = k < 4 ? numtext::Separator::Zone : numtext::Separator::LineEnd;
            // The decimal counts cycle 2, 7, 8, 2, 7 across the five columns.
            const int d = decimalsUsed[k % 3];
            // Odd columns print floats and even columns print doubles, so both overloads are mixed
            // on one line.
            if (k % 2) {
                lines.Print(singles[i + k], d, separator);
                expected.Print(numtext::FormatNumber(singles[i + k], pattern(d)), separator);
            } else {
                lines.Print(doubles[i + k], d, separator);
                expected.Print(numtext::FormatNumber(doubles[i + k], pattern(d)), separator);
            }
        }
    }
    // The whole accumulated text must match, which checks the zone padding after long numbers as
    // well.
    EXPECT_EQ(lines.text(), expected.text());
}

// PrintPlotLines prints lines first to last − 1 and passes the text to the sink in parts. The
// parts, joined, must equal a plain sequential print.
TEST(PlotLines, LongFilesComeOutWholeAndInOrder) {
    // Long files are printed in two halves at once; the text must be the one of printing
    // every line in turn, for a count on either side of the split and an empty range.
    const auto printLine = [](labtest::PlotLines& lines, std::size_t i) {
        // Each line holds a float with 2 decimals in a zone, then a double with 7 decimals and a
        // line end.
        lines.Print(static_cast<float>(i) * 0.05f, 2, numtext::Separator::Zone)
            .Print(-static_cast<double>(i) * 1.25e-7, 7, numtext::Separator::LineEnd);
    };
    // A count of 0 gives an empty range, and the sink must produce no text.
    for (const std::size_t count : {0u, 3u, 19999u, 20000u, 50001u}) {
        numtext::PrintLine expected;
        for (std::size_t i = 7; i < 7 + count; ++i) {
            expected.Print(numtext::FormatNumber(static_cast<float>(i) * 0.05f, "####0.00"),
                           numtext::Separator::Zone);
            expected.Print(numtext::FormatNumber(-static_cast<double>(i) * 1.25e-7, "####0.0000000"),
                           numtext::Separator::LineEnd);
        }
        std::string printed;
        // The sink appends each part as it arrives, so parts that come out of order would show up
        // as a mismatch.
        labtest::PrintPlotLines(7, 7 + count, printLine,
                                [&printed](std::string_view part) { printed += part; });
        EXPECT_EQ(printed, expected.text()) << count;
    }
}

// ---------------------------------------------------------------------------------------
// Triaxial

TEST(TriaxialReduction, RecoversTheSpecimenAndWritesTheCheckedPlotFile) {
    // The whole triaxial run must reproduce the checked plot file byte for byte.
    ScratchDir dir;
    const auto outcome = Triaxial("data/elastic.dat", dir / "elastic.plt");
    ASSERT_TRUE(outcome.plotWritten) << outcome.message;
    EXPECT_EQ(outcome.results, kElasticTriaxial);
    // This message does not name the file, unlike the uniaxial one.
    EXPECT_EQ(outcome.message, "Plot file was created");
    EXPECT_EQ(ReadFile(dir / "elastic.plt"), ReadFile("data/elastic_triaxial.plt"));
}

TEST(TriaxialReduction, FindsOnsetRampEndAndRebuildsTheStrain) {
    // Default settings. The fixture holds 46 records.
    const auto series = labtest::ReadDatFile("data/elastic.dat", {});
    ASSERT_TRUE(series) << series.error();
    ASSERT_EQ(series->size(), 46u);
    const auto r = labtest::ReduceTriaxial(*series);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->onsetRecord, 14u);    // deviator 5 MPa > EPSL
    EXPECT_EQ(r->rampEndRecord, 7u);   // 8.5 MPa < 10 - 1 MPa, counting down from the onset
    EXPECT_EQ(r->peakRecord, 44u);
    EXPECT_EQ(r->record40, 26u);       // deviator 65 > 0.4 × 152
    EXPECT_EQ(r->record60, 32u);       // deviator 95 > 0.6 × 152
    // The tolerance is 1e-5 of E.
    EXPECT_NEAR(r->young, 40e9, 40e9 * 1e-5);
    EXPECT_NEAR(r->poisson, 0.2, 1e-5);
    // Up to the ramp end the axial strain is the radial strain.
    for (std::size_t n = 1; n <= 7; ++n) EXPECT_EQ(r->axialStrain[n], series->radialStrain[n]);
    // From the onset on it is the elastic strain (σa - 2ν pc) ÷ E of the specimen.
    for (std::size_t n = 14; n <= 44; ++n) {
        // 0.4 is 2ν with ν = 0.2.
        const double elastic = (series->axialStress[n] - 0.4 * series->confining[n]) / 40e9;
        EXPECT_NEAR(r->axialStrain[n], elastic, 1e-8) << n;
    }
}

// With an EPSL no deviator reaches, no onset is found, and slot 0 stands for both the onset and
// the ramp end.
TEST(TriaxialReduction, WithoutOnsetSlotZeroStandsForOnsetAndRampEnd) {
    labtest::TriaxialSettings settings;
    settings.epsl = 1000;  // no deviator exceeds 1000 MPa
    const auto series = labtest::ReadDatFile("data/elastic.dat", settings);
    ASSERT_TRUE(series);
    const auto r = labtest::ReduceTriaxial(*series);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->onsetRecord, 0u);
    EXPECT_EQ(r->rampEndRecord, 0u);
    // The whole strain series must be unchanged, including slot 0.
    EXPECT_EQ(r->axialStrain, series->axialStrain);  // nothing rebuilt, nothing shifted
    // The range is measured from zero pressure: 40 % of 162 MPa is first passed at 65 MPa.
    EXPECT_EQ(r->record40, 24u);
}

// When the onset is found but no ramp end is, the strain is rebuilt from record 1 up to the record
// before the onset.
TEST(TriaxialReduction, WithoutRampEndTheStrainIsRebuiltFromRecordOne) {
    labtest::TriaxialSettings settings;
    settings.epsl = 10.5;  // onset at a deviator of 15 MPa; nothing is below -0.5 MPa
    const auto series = labtest::ReadDatFile("data/elastic.dat", settings);
    ASSERT_TRUE(series);
    const auto r = labtest::ReduceTriaxial(*series);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->onsetRecord, 16u);
    EXPECT_EQ(r->rampEndRecord, 0u);
    // The rebuild uses the fitted E and ν, not the specimen's nominal values.
    const double e = r->young, nu = r->poisson;
    const double onset = series->radialStrain[16];  // the onset's strain after step 4
    for (std::size_t n = 1; n < 16; ++n) {
        // σa ÷ E plus the onset's strain, minus 2ν pc ÷ E. The operations are written in this
        // order to match the reduction's rounding within 1e-15.
        const double rebuilt =
            (series->axialStress[n] / e + onset) - series->confining[n] * (nu * 2) / e;
        EXPECT_NEAR(r->axialStrain[n], rebuilt, 1e-15) << n;
    }
    // The fitted E still shows as 40.00 GPa after the onset moves.
    EXPECT_EQ(numtext::FormatNumber(r->young / 1e9, "####0.00"), "40.00");
}

// Checks how ReadDatRecords maps items to channels under the default calibration. 2 × -30 kN gives
// the load, and 0.5 × 10 MPa gives the confining pressure.
TEST(DatFile, ChannelsFollowTheirColumnsAndCalibration) {
    // One record: items 2, -3, 4, 0.5.
    numtext::ItemReader reader("2 -3 4 0.5\r\n", "one.dat");
    labtest::TriaxialSettings s;
    auto series = labtest::ReadDatRecords(reader, s);
    ASSERT_TRUE(series) << series.error();
    EXPECT_EQ(series->load[1], -60000.0f);                 // 2 × -30 kN
    EXPECT_DOUBLE_EQ(series->confining[1], 5e6);           // 0.5 × 10 MPa
    EXPECT_EQ(series->time[1], 0.0f);                      // the first record is at 0 s

    // Expected radial strain for each radial column setting, worked through the same float and
    // double steps as the reader.
    const struct {
        float radialColumn;
        double radialStrain;
    } columns[] = {
        // Column 0 reads 0: the radial strain is -C × pc.
        {0.0f, 1.712e-12f * 5e6},
        // 2.5 rounds to item 2 (halves to even), 3.5 to item 4.
        {2.5f, 0.856f * static_cast<double>(-3.0f * 0.04f) / 1000 / 0.03f + 1.712e-12f * 5e6},
        {3.5f, 0.856f * static_cast<double>(0.5f * 0.04f) / 1000 / 0.03f + 1.712e-12f * 5e6},
    };
    // An ItemReader is used up by a read, so each case builds a new one over the same text.
    for (const auto& c : columns) {
        numtext::ItemReader again("2 -3 4 0.5\r\n", "one.dat");
        // A fractional column is rounded to an item number, with halves going to the even one.
        s.radial.column = c.radialColumn;
        series = labtest::ReadDatRecords(again, s);
        ASSERT_TRUE(series);
        EXPECT_NEAR(series->radialStrain[1], c.radialStrain, 1e-12) << c.radialColumn;
    }
}

// Each bad dat file must give its message and leave no plot file.
TEST(BadDatFiles, NameTheFileTheRecordTheItemOrTheField) {
    const struct {
        const char* text;
        float loadColumn;
        const char* message;
    } cases[] = {
        {"1 2 3 4\n1 2 x 4\n", 1, "bad.dat, record 2, item 3, line 2: \"x\" is not a number"},
        {"1 2 3 4\n1 2\n", 1, "bad.dat ends inside record 2: item 3 of 4 is missing."},
        {"1 2 3 4\n", 5, "The column of Load (kN) is 5: a dat record holds items 1 to 4 (0 reads 0)."},
        {"1 2 3 4\n", -1, "The column of Load (kN) is -1: a dat record holds items 1 to 4 (0 reads 0)."},
    };
    // Columns 5 and -1 lie outside the 4 items of a dat record, so they are rejected before any
    // data is used.
    for (const auto& c : cases) {
        ScratchDir dir;
        WriteFile(dir / "bad.dat", c.text);
        labtest::TriaxialSettings s;
        s.load.column = c.loadColumn;
        const auto outcome = Triaxial(dir / "bad.dat", dir / "out.plt", s);
        EXPECT_FALSE(outcome.resultsReady);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(std::filesystem::exists(dir / "out.plt"));
    }
    // The plot file is never reached here, so its name does not matter.
    const auto missing = Triaxial("data/no_such.dat", "unused.plt");
    EXPECT_EQ(missing.message, "cannot open \"data/no_such.dat\": No such file or directory");
}

// Each case fails inside the reduction. The message must be the exact text, and no plot file must
// be created.
TEST(TriaxialReduction, FailuresGiveMessagesAndNoPlotFile) {
    ScratchDir dir;
    labtest::TriaxialSettings radialOff;
    radialOff.radial.column = 0;  // εr = -C × pc, the same over the whole range
    labtest::TriaxialSettings still;
    // A zero frequency would make the times a division by zero, so it is reported instead.
    still.frequency = 0;
    const struct {
        const char* dat;
        labtest::TriaxialSettings settings;
        const char* message;
    } cases[] = {
        {"data/unloaded.dat", {},
         "The greatest axial stress does not exceed the confining pressure at the onset of the "
         "deviatoric loading: there is no range between 40 % and 60 % of the peak deviator to "
         "fit."},
        {"data/elastic.dat", radialOff,
         "Can't fit the stress against the radial strain over records 26 to 32: the strain "
         "does not change there."},
        {"data/elastic.dat", still, "Sampling freq. (Hz) is zero: the times can't be computed."},
    };
    // All cases share one plot path, and it must still not exist after each of them.
    for (const auto& c : cases) {
        const auto outcome = Triaxial(c.dat, dir / "out.plt", c.settings);
        EXPECT_FALSE(outcome.resultsReady);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(std::filesystem::exists(dir / "out.plt"));
    }
}

// The solver's messages for fits with one or two records in the range must pass through the
// triaxial reduction unchanged.
TEST(TriaxialReduction, RangesOfOneAndTwoRecordsGiveTheSolversMessages) {
    // Deviators over 10 MPa of confining pressure, with the peak deviator last.
    const struct {
        std::vector<double> deviators;
        const char* message;
    } cases[] = {
        // 40 % (64) and 60 % (96) of 160 are first passed by the same record.
        {{0, 0, 50, 100, 160}, "NLINE IS LESS THAN NCOL SOLUTION WAS NOT OBTAINED"},
        // ... and by two consecutive records.
        {{0, 0, 50, 70, 100, 160}, "Can't calculate errors!"},
    };
    for (const auto& c : cases) {
        std::string text;
        for (double q : c.deviators) {
            // The confining pressure is 10 MPa, and the axial stress is pc plus the deviator q in
            // MPa.
            const double pc = 10e6, sa = pc + q * 1e6;
            // Cross-section areas for diameters of 0.03 m and 0.05 m.
            const double as = 0.03f * 0.03f * 3.141593 / 4, ap = 0.05f * 0.05f * 3.141593 / 4;
            // load = q × as + ap × pc, the load the reader turns back into the axial stress.
            const double load = (sa - pc) * as + ap * pc;
            // Item 1 × -30 kN gives the load back. Item 4 is 1, which gives 10 MPa of confining
            // pressure. std::to_string keeps six decimals.
            text += std::to_string(load / -30000) + " " + std::to_string(-sa / 1e9) + " " +
                    std::to_string(-sa / 1e10) + " 1\n";
        }
        numtext::ItemReader reader(text, "range.dat");
        // Default settings read items 1 to 4 as in the calibration test above.
        const auto series = labtest::ReadDatRecords(reader, {});
        ASSERT_TRUE(series);
        const auto r = labtest::ReduceTriaxial(*series);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), c.message);
    }
}

}  // namespace
