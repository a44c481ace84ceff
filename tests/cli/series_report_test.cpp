// tamsu-cli series --report: the campaign's report read back by poppler's pdftotext, page by
// page, against what tamsu-cli series prints for the same campaign; a summary that runs over
// two pages; and the names that the report may not take.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/campaign/campaign_fixtures.h"
#include "tests/support/cli_runner.h"
#include "tests/support/pdf_tools.h"

namespace {

using campaign_testing::CopyRecordFiles;
using testing_support::Fixture;
using testing_support::PdfPageTexts;
using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::ScratchDir;
using testing_support::WriteFile;

using Block = std::map<std::string, std::string>;

// The result sets that tamsu-cli prints: blocks of "name<TAB>text" lines between blank lines.
std::vector<Block> Blocks(const std::string& out) {
    std::vector<Block> blocks(1);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            blocks.emplace_back();
            continue;
        }
        const auto tab = line.find('\t');
        blocks.back()[line.substr(0, tab)] = tab == std::string::npos ? "" : line.substr(tab + 1);
    }
    return blocks;
}

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

// Where `word` stands alone in `text` from `from` on, between blanks; npos when it does not.
std::size_t FindWord(const std::string& text, const std::string& word, std::size_t from = 0) {
    for (std::size_t at = text.find(word, from); at != std::string::npos;
         at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || IsBlank(text[at - 1])) && (end == text.size() || IsBlank(text[end]))) {
            return at;
        }
    }
    return std::string::npos;
}

// Whether one line of `text` holds the words in this order; empty words are passed over.
bool LineHolds(const std::string& text, const std::vector<std::string>& words) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = 0;
        bool all = true;
        for (const std::string& word : words) {
            if (word.empty()) continue;
            at = FindWord(line, word, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += word.size();
        }
        if (all) return true;
    }
    return false;
}

// The SHA-256 of a file by Qt's own hash, apart from the code that wrote the report.
std::string Sha256Of(const testing_support::fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

class SeriesReport : public testing::Test {
protected:
    void SetUp() override {
        CopyRecordFiles(folder_);
        WriteFile(folder_ / "campaign.csv", ReadFile(Fixture("six_specimens.csv")));
    }
    std::string In(const std::string& name) const { return (folder_ / name).string(); }

    ScratchDir folder_;
};

TEST_F(SeriesReport, PagesHoldWhatTheCommandPrints) {
    const auto run = RunCli({"series", In("campaign.csv"), "--report", In("report.pdf")});
    EXPECT_EQ(run.exitCode, 1) << run.err;  // S5's record file is missing
    const std::vector<Block> printed = Blocks(run.out);
    ASSERT_GE(printed.size(), 9u) << run.out;  // 6 specimens, granite, sandstone, (all)
    const std::vector<std::string> pages = PdfPageTexts(In("report.pdf"));
    // The summary, the statistics, the five reduced specimens (S5 failed) and the envelope of
    // granite, the one rock type with two different σ3 (sandstone counts S6 alone).
    ASSERT_EQ(pages.size(), 8u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(LineHolds(pages[p], {"page", std::to_string(p + 1), "of", "8"})) << pages[p];
        EXPECT_NE(pages[p].find("campaign.csv"), std::string::npos);  // the title, by default
    }

    // The summary: the campaign file's name and hash, the version, one row per specimen with the
    // printed texts in the table's order, S4 marked as left out and S5's failure.
    const std::string& summary = pages[0];
    const std::string version = RunCli({"--version"}).out;
    EXPECT_NE(summary.find(version.substr(0, version.find('\n'))), std::string::npos) << summary;
    EXPECT_NE(FindWord(summary, Sha256Of(folder_ / "campaign.csv")), std::string::npos);
    for (std::size_t i = 0; i < 6; ++i) {
        Block s = printed[i];
        const std::string peak = s.count("ucs") ? s["ucs"] : s["peak-strength"];
        EXPECT_TRUE(LineHolds(
            summary, {s["specimen"], s["test"], s["density-g-cm3"], peak, s["young"], s["poisson"],
                      s["e-tangent-50"], s["e-secant-50"], s["crack-damage-stress"]}))
            << s["specimen"] << "\n"
            << summary;
    }
    EXPECT_TRUE(LineHolds(summary, {"S4", "*", "BH2", "sandstone"})) << summary;
    EXPECT_TRUE(LineHolds(summary, {"S5", printed[4].at("message")})) << summary;

    // The statistics: each group's quantities, n to max, on one line under its heading.
    const std::string& statistics = pages[1];
    for (std::size_t g = 6; g < 9; ++g) {
        Block group = printed[g];
        const std::size_t section = statistics.find(group["rock-type"] + ":");
        ASSERT_NE(section, std::string::npos) << group["rock-type"];
        const std::string after = statistics.substr(section);
        for (const auto& [name, text] : group) {
            if (!name.ends_with("-n")) continue;
            const std::string q = name.substr(0, name.size() - 2);
            EXPECT_TRUE(LineHolds(after, {group[q + "-n"], group[q + "-mean"], group[q + "-sd"],
                                          group[q + "-cov"], group[q + "-min"], group[q + "-max"]}))
                << group["rock-type"] << " " << q;
        }
    }

    // A page per reduced specimen, in the file's order: its printed texts, its curves (their axis
    // title) and its record file's hash.
    const std::vector<std::pair<std::size_t, const char*>> specimenPages = {
        {0, "u1.raw"}, {1, "u2.raw"}, {2, "t1.dat"}, {3, "u3.raw"}, {5, "u4.raw"}};
    for (std::size_t k = 0; k < specimenPages.size(); ++k) {
        const auto [i, record] = specimenPages[k];
        const std::string& page = pages[2 + k];
        Block s = printed[i];
        EXPECT_NE(page.find("Specimen " + s["specimen"]), std::string::npos) << page;
        for (const auto& [name, text] : s) {
            if (name == "message" || name == "more-message" || text.empty()) continue;
            EXPECT_NE(FindWord(page, text), std::string::npos) << s["specimen"] << " " << name;
        }
        EXPECT_NE(page.find(s["more-message"]), std::string::npos) << s["specimen"];
        EXPECT_NE(page.find("Strain (%)"), std::string::npos) << s["specimen"];
        EXPECT_NE(FindWord(page, Sha256Of(folder_ / record)), std::string::npos) << record;
    }

    // The envelope of granite: the texts that tamsu-cli envelope prints.
    Block granite = printed[6];
    for (const char* name : {"mc-intercept", "mc-slope", "friction-angle", "cohesion", "hb-sigci",
                             "hb-mi", "hb-cohesion", "hb-friction-angle"}) {
        ASSERT_FALSE(granite[name].empty()) << name;
        EXPECT_NE(FindWord(pages[7], granite[name]), std::string::npos) << name;
    }
    EXPECT_NE(pages[7].find("σ3 (MPa)"), std::string::npos);
    EXPECT_NE(pages[7].find("Normal stress σn (MPa)"), std::string::npos);

    // The pictures are vectors: no image in the file (pdfimages -list: its two heading lines).
    const std::string images = testing_support::PdfImages(In("report.pdf"));
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
}

TEST_F(SeriesReport, TitleAndPageSizeAsAsked) {
    const auto run = RunCli({"series", In("campaign.csv"), "--report", In("letter.pdf"), "--title",
                             "Dam foundation, 2026", "--page", "letter"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string info = testing_support::PdfInfo(In("letter.pdf"));
    EXPECT_EQ(testing_support::PdfInfoField(info, "Page size"), "612 x 792 pts (letter)");
    EXPECT_EQ(testing_support::PdfInfoField(info, "Title"), "Dam foundation, 2026");
    for (const std::string& page : PdfPageTexts(In("letter.pdf"))) {
        EXPECT_NE(page.find("Dam foundation, 2026"), std::string::npos);
    }
}

TEST_F(SeriesReport, LongSummaryGoesOnWithItsHeaderRow) {
    // Forty uniaxial specimens whose rock type wraps in its cell.
    std::string text = "specimen,test,file,borehole,rock_type\r\n";
    for (int k = 1; k <= 40; ++k) {
        const std::string id = "C" + std::to_string(k);
        testing_support::fs::copy_file(Fixture("elastic.raw"), folder_ / (id + ".raw"));
        text += id + ",uniaxial," + id + ".raw,BH" + std::to_string(k % 3) +
                ",fine-grained biotite granite with quartz veins\r\n";
    }
    WriteFile(folder_ / "forty.csv", text);
    const auto run = RunCli({"series", In("forty.csv"), "--report", In("forty.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> pages = PdfPageTexts(In("forty.pdf"));
    ASSERT_GT(pages.size(), 2u);

    // The summary's rows lie on the first two pages, each once and in order, each page's under
    // the header row; the statistics begin on the third.
    const std::vector<std::string> summary = {pages[0], pages[1]};
    int next = 1;
    for (const std::string& page : summary) {
        const std::size_t header = FindWord(page, "Specimen");
        ASSERT_NE(header, std::string::npos) << page;
        EXPECT_TRUE(
            LineHolds(page.substr(header), {"Specimen", "Borehole", "Depth,", "Rock", "Test"}))
            << page;
        std::size_t at = header;
        for (; next <= 40; ++next) {
            const std::size_t row = FindWord(page, "C" + std::to_string(next), at);
            if (row == std::string::npos) break;
            at = row;
        }
    }
    EXPECT_EQ(next, 41);
    EXPECT_EQ(FindWord(pages[0], "C40"), std::string::npos);
    EXPECT_EQ(FindWord(pages[1], "C1"), std::string::npos);
    EXPECT_NE(pages[2].find("Statistics"), std::string::npos);
}

// --report -: the PDF is standard output's only text, and the lines the command prints go to
// standard error; the report is the one written to a file.
TEST_F(SeriesReport, ReportToStandardOutputCarriesThePdfAlone) {
    const auto file = RunCli({"series", In("campaign.csv"), "--report", In("file.pdf")});
    const auto streamed = RunCli({"series", In("campaign.csv"), "--report", "-"});
    ASSERT_EQ(streamed.exitCode, file.exitCode) << streamed.err;
    ASSERT_TRUE(streamed.out.starts_with("%PDF-")) << streamed.out.substr(0, 80);
    EXPECT_EQ(streamed.err, file.out);
    WriteFile(folder_ / "streamed.pdf", streamed.out);
    EXPECT_EQ(PdfPageTexts(In("streamed.pdf")), PdfPageTexts(In("file.pdf")));
    EXPECT_FALSE(testing_support::fs::exists(folder_ / "-"));
}

TEST_F(SeriesReport, RefusedNamesAndOptionsWriteNothing) {
    const std::string campaign = In("campaign.csv");
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;  // what standard error holds
    } cases[] = {
        {{"--report", campaign}, 2, "--report \"" + campaign + "\" is the input"},
        {{"--report", In("./u1.raw")}, 2, "is the input \"" + In("u1.raw") + "\""},
        {{"--report", In("t1.plt")}, 2, "and --report \"" + In("t1.plt") + "\" are one file"},
        {{"--report", In("out.csv"), "--summary", In("out.csv")}, 2, "are one file"},
        {{"--title", "A"}, 2, "option '--title' needs --report"},
        {{"--page", "letter"}, 2, "option '--page' needs --report"},
        {{"--report", In("r.pdf"), "--page", "a5"}, 2, "--page: \"a5\" is not a4 or letter"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"series", campaign};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[0] << ": " << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << "refused before any row is reduced";
    }
    EXPECT_EQ(ReadFile(campaign), ReadFile(Fixture("six_specimens.csv")));
    EXPECT_EQ(ReadFile(folder_ / "u1.raw"), ReadFile(Fixture("elastic.raw")));
    for (const char* name : {"t1.plt", "out.csv", "r.pdf"}) {
        EXPECT_FALSE(testing_support::fs::exists(folder_ / name)) << name;
    }
}

}  // namespace
