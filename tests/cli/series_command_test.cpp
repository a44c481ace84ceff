// tamsu-cli series: a campaign's specimens printed and summarised as the single-file commands
// do it, its groups' statistics and envelopes as tamsu-cli envelope fits them, the JSON
// objects, and the exit status of each kind of failure.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <string>

#include "tests/campaign/campaign_fixtures.h"
#include "tests/support/cli_runner.h"
#include "tests/support/csv_reader.h"

namespace {

using campaign_testing::CopyRecordFiles;
using testing_support::Fixture;
using testing_support::ReadCsv;
using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::ScratchDir;
using testing_support::WriteFile;

// The lines of `out` from the one that starts with `first` up to the blank line after it.
std::string Block(const std::string& out, const std::string& first) {
    const auto begin = out.find(first);
    if (begin == std::string::npos) return {};
    const auto end = out.find("\n\n", begin);
    return out.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
}

class SeriesCli : public testing::Test {
protected:
    void SetUp() override {
        CopyRecordFiles(folder_);
        campaign_ = (folder_ / "campaign.csv").string();
        WriteFile(campaign_, ReadFile(Fixture("six_specimens.csv")));
    }
    std::string In(const std::string& name) const { return (folder_ / name).string(); }

    ScratchDir folder_;
    std::string campaign_;
};

TEST_F(SeriesCli, SpecimensAreReducedAsTheSingleFileCommandsReduceThem) {
    const auto run = RunCli({"series", campaign_, "--summary", In("summary.csv")});
    EXPECT_EQ(run.exitCode, 1) << run.err;  // S5's record file is missing

    // S2 alone, by tamsu-cli uniaxial with its diameter and --more, into another folder.
    ScratchDir alone;
    testing_support::fs::copy_file(Fixture("elastic.raw"), alone / "u2.raw");
    const auto single = RunCli({"uniaxial", (alone / "u2.raw").string(), "--diameter", "40",
                                "--more", "--summary", (alone / "s.csv").string()});
    ASSERT_EQ(single.exitCode, 0) << single.err;
    const std::string singleBlock = Block(single.out, "ucs\t");
    const std::string seriesBlock = Block(run.out, "specimen\tS2\n");
    ASSERT_FALSE(singleBlock.empty());
    // The same results and loading-branch values; the message names the plot file's folder.
    for (const char* name : {"ucs\t", "young\t", "poisson\t", "e-secant-50\t",
                             "crack-damage-stress\t", "more-message\t"}) {
        const auto line = [&](const std::string& block) {
            const auto at = block.find(std::string("\n") + name);
            return at == std::string::npos ? std::string()
                                           : block.substr(at, block.find('\n', at + 1) - at);
        };
        EXPECT_EQ(line(seriesBlock), line("\n" + singleBlock)) << name;
    }
    EXPECT_NE(seriesBlock.find("ucs50-mpa\t53.51\n"), std::string::npos) << seriesBlock;
    EXPECT_NE(Block(run.out, "specimen\tS5\n")
                  .find("message\tline 6, column file: "
                        "\"missing.dat\" does not exist\n"),
              std::string::npos);

    // The summary row holds the single command's numbers, column for column by name.
    const auto series = ReadCsv(ReadFile(In("summary.csv")));
    const auto one = ReadCsv(ReadFile(alone / "s.csv"));
    ASSERT_EQ(series.size(), 7u);
    ASSERT_EQ(one.size(), 2u);
    for (std::size_t c = 2; c < one[0].size(); ++c) {
        const auto at = std::find(series[0].begin(), series[0].end(), one[0][c]);
        ASSERT_NE(at, series[0].end()) << one[0][c];
        EXPECT_EQ(series[2][at - series[0].begin()], one[1][c]) << one[0][c];
    }
}

TEST_F(SeriesCli, EachRockTypesEnvelopeIsTheEnvelopeToolsFitOfItsTests) {
    const auto run = RunCli({"series", campaign_, "--summary", In("summary.csv"), "--envelopes",
                             In("envelopes.csv"), "--statistics", In("statistics.csv")});
    ASSERT_EQ(run.exitCode, 1) << run.err;
    // The granite tests (σ3, σ1): S1 and S2 at 0 and their UCS, S3 at its confining pressure
    // and peak axial stress, in full precision from the summary.
    const auto summary = ReadCsv(ReadFile(In("summary.csv")));
    const auto column = [&](const char* name) {
        return std::find(summary[0].begin(), summary[0].end(), name) - summary[0].begin();
    };
    const std::string table = "0 " + summary[1][column("ucs_mpa")] + "\n0 " +
                              summary[2][column("ucs_mpa")] + "\n" +
                              summary[3][column("confining_pressure_mpa")] + " " +
                              summary[3][column("peak_axial_stress_mpa")] + "\n";
    WriteFile(folder_ / "granite.txt", table);
    // The rock mass's Ei is the mean E of the uniaxial S1 and S2; the command is given it.
    const double meanYoung =
        (std::stod(summary[1][column("young_gpa")]) + std::stod(summary[2][column("young_gpa")])) /
        2;
    char ei[32];
    std::snprintf(ei, sizeof ei, "%.17g", meanYoung);
    auto tool = RunCli({"envelope", In("granite.txt"), "--ei", ei});
    ASSERT_EQ(tool.exitCode, 0) << tool.err;
    const std::string typed = "ei-source\tEi typed\n";
    const auto typedAt = tool.out.find(typed);
    ASSERT_NE(typedAt, std::string::npos) << tool.out;
    tool.out.replace(typedAt, typed.size(), "ei-source\tmean E of 2 uniaxial tests\n");
    EXPECT_NE(run.out.find(tool.out + "envelope-message\tBoth envelopes fitted to 3 tests.\n"),
              std::string::npos)
        << tool.out;

    const auto envelopes = ReadCsv(ReadFile(In("envelopes.csv")));
    ASSERT_EQ(envelopes.size(), 3u);
    // Each result of the envelope command is the granite row's cell of that name.
    std::size_t lineStart = 0;
    while (lineStart < tool.out.size()) {
        const std::size_t tab = tool.out.find('\t', lineStart);
        const std::size_t end = tool.out.find('\n', lineStart);
        const std::string name = tool.out.substr(lineStart, tab - lineStart);
        const auto at = std::find(envelopes[0].begin(), envelopes[0].end(), name);
        ASSERT_NE(at, envelopes[0].end()) << name;
        EXPECT_EQ(envelopes[1][at - envelopes[0].begin()], tool.out.substr(tab + 1, end - tab - 1))
            << name;
        lineStart = end + 1;
    }

    const auto statistics = ReadCsv(ReadFile(In("statistics.csv")));
    EXPECT_EQ(statistics[1][0], "granite");
    EXPECT_EQ(statistics[1][1], "ucs_mpa");
    EXPECT_EQ(statistics[1][2], "2");
}

TEST_F(SeriesCli, JsonHasOneObjectPerSpecimenThenPerGroup) {
    const auto run = RunCli({"series", campaign_, "--json"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < run.out.size();) {
        const std::size_t end = run.out.find('\n', at);
        lines.push_back(run.out.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 9u) << run.out;
    EXPECT_TRUE(
        lines[0].starts_with("{\"specimen\":\"S1\",\"test\":\"uniaxial\",\"ucs\":\"99.03\""))
        << lines[0];
    EXPECT_TRUE(lines[6].starts_with("{\"rock-type\":\"granite\",\"members\":\"3\"")) << lines[6];
    EXPECT_TRUE(lines[8].starts_with("{\"rock-type\":\"(all)\"")) << lines[8];
    // Full precision under "values": S1's UCS is the summary's ucs_mpa, not the text's 99.03.
    ASSERT_EQ(RunCli({"series", campaign_, "--summary", In("summary.csv")}).exitCode, 1);
    const auto summary = ReadCsv(ReadFile(In("summary.csv")));
    const auto ucs =
        std::find(summary[0].begin(), summary[0].end(), "ucs_mpa") - summary[0].begin();
    EXPECT_NE(lines[0].find("\"ucs\":" + summary[1][ucs]), std::string::npos) << lines[0];
    const auto ucs50 =
        std::find(summary[0].begin(), summary[0].end(), "ucs50_mpa") - summary[0].begin();
    EXPECT_NE(lines[0].find("\"ucs50-mpa\":" + summary[1][ucs50]), std::string::npos) << lines[0];

    // The group's envelope too. Granite's tests lie at σ3 = 0 (two) and 10 (σ1 = 162): the
    // least-squares line runs through the mean of the pair and the third point, so its
    // intercept is the UCS mean and its slope (peak − mean) ÷ σ3, to the last digits, which
    // the texts' six cut short.
    const QJsonObject granite =
        QJsonDocument::fromJson(QByteArray::fromStdString(lines[6])).object();
    const QJsonObject values = granite["values"].toObject();
    const double mean = values["ucs_mpa-mean"].toDouble();
    EXPECT_EQ(granite["mc-intercept"].toString(), "77.367");
    EXPECT_NE(mean, 77.367);
    EXPECT_NEAR(values["mc-intercept"].toDouble(), mean, 1e-12);
    const double peak = values["peak_axial_stress_mpa-mean"].toDouble();
    const double confining = values["confining_pressure_mpa-mean"].toDouble();
    EXPECT_NEAR(peak, 162, 1e-4);  // a single's 162
    EXPECT_NEAR(confining, 10, 1e-4);
    EXPECT_NEAR(values["mc-slope"].toDouble(), (peak - mean) / confining, 1e-9);
}

TEST_F(SeriesCli, ExitStatusTellsUsageFailedRowsAndSuccess) {
    WriteFile(folder_ / "good.csv", "specimen;test;file\r\nS1;uniaxial;u1.raw\r\n");
    WriteFile(folder_ / "no_file_column.csv", "specimen,test\r\nS1,uniaxial\r\n");
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string err;  // the start of the first line on standard error
    } cases[] = {
        {{"series"}, 2, "tamsu-cli series: give one campaign file"},
        {{"series", In("good.csv"), campaign_}, 2, "tamsu-cli series: give one campaign file"},
        {{"series", In("nothing.csv")}, 2, "tamsu-cli series: cannot open"},
        {{"series", In("no_file_column.csv")}, 2, "tamsu-cli series: "},
        {{"series", In("good.csv")}, 0, ""},
        {{"series", campaign_}, 1, ""},
        {{"series", In("good.csv"), "--summary", In("u1.raw")},
         2,
         "tamsu-cli series: --summary \"" + In("u1.raw") + "\" is the input"},
        {{"series", In("good.csv"), "--summary", In("a.csv"), "--statistics", In("a.csv")},
         2,
         "tamsu-cli series: --summary \"" + In("a.csv") + "\" and --statistics"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.back() << ": " << run.err;
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    }
    // The record file named as an output is left as it was, and nothing else was written.
    EXPECT_EQ(ReadFile(folder_ / "u1.raw"), ReadFile(Fixture("elastic.raw")));
    EXPECT_FALSE(testing_support::fs::exists(folder_ / "a.csv"));
}

}  // namespace
