// The output rule of every tamsu-cli subcommand: with --json one JSON object per result set,
// keyed by the names of the text lines and holding the same texts.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_dir.h"

using testing_support::RunCli;
using testing_support::ScratchDir;
using testing_support::WriteFile;

namespace {

// A fixture of tests/labtest/data, the folder TAMSU_TEST_DATA names for these tests.
std::string Data(const std::string& name) { return testing_support::Fixture(name).string(); }

// The blocks of the text output: one map of name to text per result set.
std::vector<std::vector<std::pair<std::string, std::string>>> Blocks(const std::string& out) {
    std::vector<std::vector<std::pair<std::string, std::string>>> blocks(1);
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            blocks.emplace_back();
            continue;
        }
        const std::size_t tab = line.find('\t');
        blocks.back().emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return blocks;
}

TEST(CommandLine, JsonHoldsTheSameNamesAndTextsAsTheLines) {
    ScratchDir dir;
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string broken = dir / "broken \"1\".raw";
    WriteFile(
        broken,
        "1 2 3 4 -500 6 7 8 9 10 11 12 13 14 15\r\n1 2 abc\\ 4 -900 6 7 8 9 10 11 12 13 14 15\r\n");
    const std::vector<std::vector<std::string>> commands = {
        {"uniaxial", a, broken, "--more"},
        {"triaxial", Data("elastic.dat"), "--output", dir / "t.plt", "--more"},
        {"sig2", "--sigx", "30", "--sigy", "10", "--tauxy", "10"},
        {"quadratic", "--a", "1", "--b", "-3", "--c", "2"},
    };
    for (const auto& words : commands) {
        const auto text = RunCli(words);
        std::vector<std::string> jsonWords = words;
        jsonWords.push_back("--json");
        const auto json = RunCli(jsonWords);
        EXPECT_EQ(json.exitCode, text.exitCode) << words[0] << json.err;
        const auto blocks = Blocks(text.out);
        QStringList lines = QString::fromStdString(json.out).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(blocks.size())) << words[0] << json.out;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(lines[k].toUtf8(), &error);
            ASSERT_EQ(error.error, QJsonParseError::NoError)
                << words[0] << ": " << error.errorString().toStdString() << " in "
                << lines[k].toStdString();
            const QJsonObject object = document.object();
            ASSERT_EQ(object.size(), static_cast<qsizetype>(blocks[k].size())) << words[0];
            for (const auto& [name, value] : blocks[k]) {
                EXPECT_EQ(object.value(QString::fromStdString(name)).toString().toStdString(),
                          value)
                    << words[0] << " " << name;
            }
        }
    }
}

// "--" ends the options: a file whose name starts with dashes is read as a file.
TEST(CommandLine, DoubleDashEndsTheOptions) {
    ScratchDir dir;
    const std::string dashed = dir.Copy("elastic_new_merlin.raw", "--more.raw");
    const auto run = RunCli({"uniaxial", "--output", dir / "x.plt", "--", dashed});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("file\t" + dashed + "\nucs\t99.03\n", 0), 0u) << run.out;
    EXPECT_EQ(run.out.find("e-tangent-50"), std::string::npos) << "--more.raw is no option";
    // Before "--" the same word is an option.
    EXPECT_EQ(RunCli({"uniaxial", "--more.raw"}).exitCode, 2);
}

// A picture written without a runtime folder prints nothing on standard error.
TEST(CommandLine, APictureWithoutARuntimeFolderSaysNothing) {
    ScratchDir dir;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    process.start(
        QStringLiteral(TAMSU_CLI_PATH),
        {"uniaxial", QString::fromStdString(Data("elastic_new_merlin.raw")), "--output",
         QString::fromStdString(dir / "x.plt"), "--curves", QString::fromStdString(dir / "c.png")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "c.png"));
}

}  // namespace
