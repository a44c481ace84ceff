// The output rule of every tamsu-cli subcommand: with --json one JSON object per result set,
// keyed by the names of the text lines and holding the same texts, each name once, with the
// numbers in full precision under "values"; every failure prints an object with its message.

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <set>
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

// A strict reader of one JSON text that refuses an object with a key twice, which
// QJsonDocument would quietly take (keeping one of them). Returns the first fault, or "".
class DuplicateKeyCheck {
public:
    explicit DuplicateKeyCheck(std::string_view text) : text_(text) {}

    std::string Fault() {
        Value();
        Blanks();
        if (fault_.empty() && at_ != text_.size()) fault_ = "text after the value";
        return fault_;
    }

private:
    void Blanks() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    bool Take(char c) {
        Blanks();
        if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
        return false;
    }
    std::string String() {
        std::string value;
        if (!Take('"')) return fault_ = "a string was expected", value;
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\') value += text_[at_++];
            if (at_ < text_.size()) value += text_[at_++];
        }
        if (!Take('"')) fault_ = "an unended string";
        return value;
    }
    void Value() {
        Blanks();
        if (!fault_.empty() || at_ >= text_.size()) return;
        const char c = text_[at_];
        if (c == '{') return Object();
        if (c == '[') {
            ++at_;
            if (Take(']')) return;
            do Value();
            while (fault_.empty() && Take(','));
            if (!Take(']')) fault_ = "an unended array";
            return;
        }
        if (c == '"') return void(String());
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos)
            ++at_;
        if (at_ == start) fault_ = "a value was expected";
    }
    void Object() {
        ++at_;
        std::set<std::string> keys;
        if (Take('}')) return;
        do {
            const std::string key = String();
            if (!keys.insert(key).second) fault_ = "the key \"" + key + "\" comes twice";
            if (!Take(':')) fault_ = "':' was expected";
            Value();
        } while (fault_.empty() && Take(','));
        if (fault_.empty() && !Take('}')) fault_ = "an unended object";
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string fault_;
};

QStringList JsonLines(const std::string& out) {
    return QString::fromStdString(out).split('\n', Qt::SkipEmptyParts);
}

// The data of another tool's tests.
std::string Source(const std::string& path) { return std::string(TAMSU_SOURCE_DIR "/") + path; }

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
        // r is a field of the window and a line of the report.
        {"rma", Source("tests/regression/data/rma/rising.txt"), "--report"},
    };
    for (const auto& words : commands) {
        const auto text = RunCli(words);
        std::vector<std::string> jsonWords = words;
        jsonWords.push_back("--json");
        const auto json = RunCli(jsonWords);
        EXPECT_EQ(json.exitCode, text.exitCode) << words[0] << json.err;
        const auto blocks = Blocks(text.out);
        QStringList lines = JsonLines(json.out);
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(blocks.size())) << words[0] << json.out;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(lines[k].toUtf8(), &error);
            ASSERT_EQ(error.error, QJsonParseError::NoError)
                << words[0] << ": " << error.errorString().toStdString() << " in "
                << lines[k].toStdString();
            const QJsonObject object = document.object();
            const QJsonObject values = object.value("values").toObject();
            // Each name once, with its first text; the number of a text that is one.
            std::set<std::string> names;
            for (const auto& [name, value] : blocks[k]) {
                if (!names.insert(name).second) continue;
                const QString key = QString::fromStdString(name);
                EXPECT_EQ(object.value(key).toString().toStdString(), value)
                    << words[0] << " " << name;
                bool isNumber = false;
                const double shown = QString::fromStdString(value).toDouble(&isNumber);
                EXPECT_EQ(values.contains(key), isNumber) << words[0] << " " << name;
                if (isNumber) {
                    // The text rounds the value: they agree to the digits shown.
                    EXPECT_NEAR(values.value(key).toDouble(), shown, 1e-2 + 1e-5 * std::fabs(shown))
                        << words[0] << " " << name;
                }
            }
            EXPECT_EQ(object.size(), static_cast<qsizetype>(names.size()) + 1) << words[0];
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

// Every subcommand, with the options that add most lines: no object has a key twice.
TEST(CommandLine, NoJsonObjectHasAKeyTwice) {
    ScratchDir dir;
    const std::string regression = "tests/regression/data/";
    const std::vector<std::vector<std::string>> commands = {
        {"sig2", "--sigx", "30", "--sigy", "10", "--tauxy", "10", "--alpha", "30"},
        {"sig3",
         "--sigE",
         "30",
         "--sigN",
         "20",
         "--sigV",
         "10",
         "--tauEN",
         "1",
         "--tauNV",
         "2",
         "--tauVE",
         "3",
         "--invariants",
         "--geological",
         "--mohr",
         dir / "m.png",
         "--cohesion",
         "5",
         "--friction-angle",
         "30"},
        {"uniaxial", Data("elastic_new_merlin.raw"), "--more"},
        {"triaxial", Data("elastic.dat"), "--output", dir / "t.plt", "--more"},
        {"least", Source(regression + "least/three_unknowns.txt"), "--report"},
        {"rma", Source(regression + "rma/weak.txt"), "--report"},
        {"fav", Source("tests/femview/data/grid_with_directions.txt")},
        {"envelope", Source("tests/envelope/data/triaxial_tests.txt")},
        {"series", Source("tests/campaign/data/six_specimens.csv")},
        {"quadratic", "--a", "1", "--b", "-3", "--c", "2"},
        {"cfai", "--qu", "100", "--slope", "4"},
        {"cfai", "--qu", "100", "--slope", "0.5"},
        // Two notes in one message: a Lode angle that is none and a state beyond the apex.
        {"sig3",
         "--sigE",
         "-50",
         "--sigN",
         "-50",
         "--sigV",
         "-50",
         "--tauEN",
         "0",
         "--tauNV",
         "0",
         "--tauVE",
         "0",
         "--invariants",
         "--mohr",
         dir / "h.png",
         "--cohesion",
         "10",
         "--friction-angle",
         "30"},
        {"permeability", "--flow-rate", "1", "--dp", "1", "--dx", "5", "--diameter", "5"},
    };
    for (std::vector<std::string> words : commands) {
        words.push_back("--json");
        const auto run = RunCli(words);
        const QStringList lines = JsonLines(run.out);
        ASSERT_FALSE(lines.isEmpty()) << words[0] << run.err;
        for (const QString& line : lines) {
            const std::string text = line.toStdString();
            EXPECT_EQ(DuplicateKeyCheck(text).Fault(), "") << words[0] << ": " << text;
        }
    }
}

// A command that fails prints one object with its message, and the exit status it has
// without --json.
TEST(CommandLine, EveryFailurePrintsAnObjectWithItsMessage) {
    ScratchDir dir;
    const std::vector<std::vector<std::string>> commands = {
        {"rma", dir / "missing.txt"},
        {"rma", Source("tests/regression/data/rma/rising.txt"), "--bogus"},
        {"rma", "--bogus", Source("tests/regression/data/rma/rising.txt")},
        {"least", Source("tests/regression/data/least/line.txt"), "--picture", dir / "p.bmp"},
        {"least", Source("tests/regression/data/least/too_few.txt")},
        {"sig2", "--sigx", "abc", "--sigy", "10", "--tauxy", "10"},
        {"sig3", "--sigE", "1"},
        {"uniaxial", dir / "missing.raw"},
        {"envelope"},
        {"fav", dir / "missing.txt"},
        {"quadratic", "--a", "x", "--b", "1", "--c", "1"},
        {"cfai", "--qu", "", "--slope", "4"},
    };
    for (const auto& words : commands) {
        const auto text = RunCli(words);
        ASSERT_NE(text.exitCode, 0) << words[0];
        std::vector<std::string> jsonWords = words;
        jsonWords.push_back("--json");
        const auto json = RunCli(jsonWords);
        EXPECT_EQ(json.exitCode, text.exitCode) << words[0];
        const QStringList lines = JsonLines(json.out);
        ASSERT_EQ(lines.size(), 1) << words[0] << " " << words.back() << ": " << json.out;
        const QJsonObject object = QJsonDocument::fromJson(lines[0].toUtf8()).object();
        EXPECT_FALSE(object.value("message").toString().isEmpty()) << words[0] << ": " << json.out;
    }
}

// The window's pattern shows 0.00 for a tensor in 1e-6 units; the values keep every digit.
TEST(CommandLine, JsonValuesKeepTheDigitsTheTextsDrop) {
    const auto run = RunCli({"sig3", "--sigE", "3e-6", "--sigN", "2e-6", "--sigV", "1e-6",
                             "--tauEN", "0", "--tauNV", "0", "--tauVE", "0", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(object.value("s1").toString(), "0.00");
    const QJsonObject values = object.value("values").toObject();
    // A diagonal tensor is its own principal frame: the stresses are the components.
    EXPECT_EQ(values.value("s1").toDouble(), 3e-6);
    EXPECT_EQ(values.value("s2").toDouble(), 2e-6);
    EXPECT_EQ(values.value("s3").toDouble(), 1e-6);
    // Shortest round trip: the text of the number is the one that reads back as 3e-6.
    EXPECT_NE(run.out.find("\"s1\":3e-06"), std::string::npos) << run.out;
}

}  // namespace
