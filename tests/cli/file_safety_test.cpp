// What tamsu-cli promises about files, run as a program: before anything is read or written a
// run is refused when an output would replace an input or another output, a device or a FIFO,
// or a file that is not a plot file (unless --force); inputs that are no files are refused
// without waiting on them; an interrupted batch leaves no temporary file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QProcess>
#include <QThread>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_dir.h"

using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::ScratchDir;
using testing_support::WriteFile;

namespace {

namespace fs = std::filesystem;

// Every file in the folder with its contents, to show that a refused run changed nothing.
std::set<std::pair<std::string, std::string>> Snapshot(const fs::path& folder) {
    std::set<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        files.emplace(name, entry.is_regular_file() ? ReadFile(entry.path()) : "(not a file)");
    }
    return files;
}

const std::string kNothing = ". Nothing was read or written.\n";

TEST(OutputPlan, RefusesARunWhoseOutputsMeetItsInputsOrEachOther) {
    ScratchDir dir;
    const auto q = [](const fs::path& path) { return "\"" + path.string() + "\""; };
    const std::string a = dir.Copy("elastic_new_merlin.raw", "a.raw");
    const std::string aDat = dir.Copy("elastic_new_merlin.raw", "a.dat");
    // An input that happens to carry the name of another input's plot file.
    const std::string aPlt = dir.Copy("elastic_new_merlin.raw", "a.plt");
    const std::string b = dir.Copy("elastic_new_merlin.raw", "b.raw");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "device-link");
    fs::create_directory(dir / "sub");
    fs::create_symlink(a, dir / "link.csv");
    fs::create_hard_link(a, dir / "hard.csv");
    WriteFile(dir / "pairs.txt", "0 100\n10 150\n20 190\n");
    WriteFile(dir / "least.txt", "3 2\n1 1 2\n1 2 4\n1 3 7\n");
    const std::string pairs = dir / "pairs.txt";
    const std::string least = dir / "least.txt";
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        // A batch whose second input is the first one's plot file.
        {{"uniaxial", a, aPlt},
         "the plot file " + q(dir / "a.plt") + " of " + q(a) + " is the input " + q(aPlt)},
        // Two inputs that would write one plot file.
        {{"uniaxial", a, aDat},
         q(a) + " and " + q(aDat) + " would both write the plot file " + q(dir / "a.plt")},
        // Two outputs of one command.
        {{"uniaxial", a, "--summary", dir / "x.png", "--curves", dir / "x.png"},
         "--summary " + q(dir / "x.png") + " and --curves " + q(dir / "x.png") + " are one file"},
        {{"uniaxial", a, "--summary", dir / "sub/../a.plt"},
         "the plot file " + q(dir / "a.plt") + " of " + q(a) + " and --summary " +
             q(dir / "sub/../a.plt") + " are one file"},
        // An input reached through a link, a second name, or another spelling.
        {{"uniaxial", a, "--summary", dir / "link.csv"},
         "--summary " + q(dir / "link.csv") + " is the input " + q(a)},
        {{"uniaxial", a, "--summary", dir / "hard.csv"},
         "--summary " + q(dir / "hard.csv") + " is the input " + q(a)},
        {{"uniaxial", a, "--output", dir / "sub/../a.raw"},
         "the plot file " + q(dir / "sub/../a.raw") + " of " + q(a) + " is the input " + q(a)},
        {{"least", least, "--residuals", dir / "r.png", "--picture", dir / "./r.png"},
         "--residuals " + q(dir / "r.png") + " and --picture " + q(dir / "./r.png") +
             " are one file"},
        {{"least", least, "--residuals", least},
         "--residuals " + q(least) + " is the input " + q(least)},
        {{"envelope", pairs, "--picture", dir / "e.png", "--mohr", dir / "sub/../e.png"},
         "--picture " + q(dir / "e.png") + " and --mohr " + q(dir / "sub/../e.png") +
             " are one file"},
        // Special files are never replaced.
        {{"uniaxial", b, "--summary", "/dev/null"}, "--summary \"/dev/null\": it is a device"},
        {{"uniaxial", b, "--summary", dir / "fifo"},
         "--summary " + q(dir / "fifo") + ": it is a FIFO"},
        {{"uniaxial", b, "--output", dir / "device-link"},
         "the plot file " + q(dir / "device-link") + " of " + q(b) + ": it is a device"},
        {{"least", least, "--residuals", "/dev/null"}, "--residuals \"/dev/null\": it is a device"},
    };
    const auto before = Snapshot(dir.path());
    for (const auto& c : cases) {
        const auto run = RunCli(c.words);
        const std::string command = c.words.front();
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.err, "tamsu-cli " + command + ": " + c.message + kNothing);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Snapshot(dir.path()), before) << c.message;
    }
}

TEST(OutputPlan, AFileThatIsNoPlotFileIsReplacedOnlyWithForce) {
    ScratchDir dir;
    const std::string raw = dir.Copy("elastic_new_merlin.raw", "run.raw");
    const std::string plt = dir / "run.plt";
    WriteFile(plt, "my notes\n");
    const auto refused = RunCli({"uniaxial", raw});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "tamsu-cli uniaxial: the plot file \"" + plt + "\" of \"" + raw +
                               "\" exists and is not a plot file; give --force to replace it" +
                               kNothing);
    EXPECT_EQ(ReadFile(plt), "my notes\n");

    const auto forced = RunCli({"uniaxial", raw, "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(ReadFile(plt), ReadFile(testing_support::Fixture("elastic_uniaxial.plt")));
    // A plot file of its own is replaced as before, without being asked.
    const auto again = RunCli({"uniaxial", raw});
    EXPECT_EQ(again.exitCode, 0) << again.err;
}

// Names that end alike no longer share a plot file, and none leaves its folder.
TEST(OutputPlan, PlotFilesOfNamesWithoutAnExtensionStayApart) {
    ScratchDir dir;
    fs::create_directory(dir / "d");
    const std::string first = dir.Copy("elastic_new_merlin.raw", "S1-01");
    const std::string second = dir.Copy("elastic_new_merlin.raw", "S1-02");
    const std::string shortName = dir.Copy("elastic_new_merlin.raw", "d/ab");
    const auto run = RunCli({"uniaxial", first, second, shortName});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* plt : {"S1-01.plt", "S1-02.plt", "d/ab.plt"}) {
        EXPECT_EQ(ReadFile(dir / plt), ReadFile(testing_support::Fixture("elastic_uniaxial.plt")))
            << plt;
    }
    EXPECT_FALSE(fs::exists(dir / "S1plt"));
    EXPECT_FALSE(fs::exists(dir / "dplt"));
}

TEST(OutputPlan, ASummaryToStandardOutputIsItsOnlyText) {
    ScratchDir dir;
    const std::string raw = dir.Copy("elastic_new_merlin.raw", "run.raw");
    const auto run = RunCli({"uniaxial", raw, "--summary", "-"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("file,message,", 0), 0u) << run.out;
    EXPECT_NE(run.err.find("ucs\t99.03\n"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "-"));
}

TEST(InputFiles, AreRefusedWhenTheyAreNoFilesWithoutWaitingOnThem) {
    ScratchDir dir;
    const std::string fifo = dir / "pipe.raw";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string binary = dir / "zeros.raw";
    WriteFile(binary, "1 2 3\n" + std::string(100, '\0'));
    const std::string good = dir.Copy("elastic_new_merlin.raw", "good.raw");
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"uniaxial", fifo}, "cannot open \"" + fifo + "\": it is a FIFO, not a file"},
        {{"least", fifo}, "cannot open \"" + fifo + "\": it is a FIFO, not a file"},
        {{"envelope", "/dev/zero"}, "cannot open \"/dev/zero\": it is a device, not a file"},
        {{"rma", binary},
         "cannot open \"" + binary + "\": it is not a text file (it holds NUL bytes)"},
        {{"uniaxial", binary},
         "cannot open \"" + binary + "\": it is not a text file (it holds NUL bytes)"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.words);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << run.out << run.err;
    }
    // In a batch the FIFO fails alone; the other file is reduced and the summary written.
    const auto batch = RunCli({"uniaxial", fifo, good, "--summary", dir / "s.csv"});
    EXPECT_EQ(batch.exitCode, 1);
    EXPECT_TRUE(fs::exists(dir / "good.plt"));
    EXPECT_TRUE(fs::exists(dir / "s.csv"));
}

// A raw file of many records, whose plot file takes long enough to write that a signal can
// come while it is being written.
std::string LongRawFile(const ScratchDir& dir) {
    std::string text = ReadFile(testing_support::Fixture("elastic_new_merlin.raw"));
    std::string tail;
    for (int record = 0; record < 200000; ++record) {
        tail += std::to_string(10 + record * 0.5) +
                "  -0.3  -0.1980595  -0.0495149  -55000  0  N/A  12:00:01  1.5  ok  -3  x  7  END  "
                "0.25\n";
    }
    const std::string path = dir / "long.raw";
    WriteFile(path, text + tail);
    return path;
}

TEST(Signals, SigtermDuringABatchLeavesNoTemporaryFile) {
    ScratchDir dir;
    const std::string longRaw = LongRawFile(dir);
    QStringList inputs;
    for (int copy = 0; copy < 8; ++copy) {
        const fs::path name = dir / ("copy" + std::to_string(copy) + ".raw");
        fs::create_hard_link(longRaw, name);
        inputs << QString::fromStdString(name.string());
    }
    const auto temporaries = [&dir] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) {
                found.push_back(entry.path().filename().string());
            }
        }
        return found;
    };
    bool caughtWhileWriting = false;
    for (int attempt = 0; attempt < 5 && !caughtWhileWriting; ++attempt) {
        QProcess process;
        process.start(QStringLiteral(TAMSU_CLI_PATH), QStringList{"uniaxial"} + inputs);
        ASSERT_TRUE(process.waitForStarted());
        for (int wait = 0; wait < 20000 && process.state() == QProcess::Running; ++wait) {
            if (!temporaries().empty()) {
                caughtWhileWriting = true;
                break;
            }
            QThread::usleep(500);
        }
        process.terminate();  // SIGTERM
        ASSERT_TRUE(process.waitForFinished(30000));
        if (caughtWhileWriting) {
            EXPECT_EQ(process.exitCode(), 143);
        }
        EXPECT_EQ(temporaries(), std::vector<std::string>{});
        // The plot files that were finished are whole.
        for (int copy = 0; copy < 8; ++copy) {
            const fs::path plt = dir / ("copy" + std::to_string(copy) + ".plt");
            if (fs::exists(plt)) {
                EXPECT_EQ(ReadFile(plt).rfind("This plt file was converted from raw file.", 0), 0u);
            }
        }
    }
    EXPECT_TRUE(caughtWhileWriting) << "no signal came while a plot file was being written";
}

}  // namespace
