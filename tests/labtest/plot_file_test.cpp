// Plot files that never destroy data: an input named as the plot file is refused, and a write
// that fails leaves an earlier file of that name as it was.

#include "labtest/plot_file.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "labtest_fixtures.h"

using namespace labtest_testing;

namespace {

TEST(PlotFileMends, AnInputNamedAsThePlotFileIsNeverTouched) {
    ScratchDir dir;
    // A raw file whose extension is plt: the derived name is the input itself.
    const std::string raw = dir.Copy("elastic_new_merlin.raw", "run.plt");
    const std::string before = ReadFile(raw);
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
    std::filesystem::create_hard_link(raw, dir / "link.plt");
    EXPECT_FALSE(Uniaxial(raw, dir / "link.plt").resultsReady);
    EXPECT_EQ(ReadFile(raw), before);
    // The triaxial tool refuses the same way.
    const std::string dat = dir.Copy("elastic.dat");
    EXPECT_FALSE(Triaxial(dat, dat).resultsReady);
    EXPECT_EQ(ReadFile(dat), ReadFile("data/elastic.dat"));
}

TEST(PlotFileMends, AFailedWriteLeavesTheEarlierFileAndSaysSo) {
    ScratchDir dir;
    const std::string raw = "data/elastic_new_merlin.raw";
    std::filesystem::create_directory(dir / "folder.plt");
    const std::pair<std::string, std::string> cases[] = {
        {dir / "folder.plt", "the name is a folder"},
        {dir / "*.plt", "the name is a pattern, not a file"},
        {dir / "no_such_folder/run.plt", "no such file or directory"},
    };
    for (const auto& [plt, why] : cases) {
        const auto outcome = Uniaxial(raw, plt);
        EXPECT_TRUE(outcome.resultsReady);  // the results are shown; only the file failed
        EXPECT_FALSE(outcome.plotWritten);
        EXPECT_EQ(outcome.message, "The plot file " + plt + " was not written (" + why +
                                       "); an earlier file of that name is left as it was.");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.plt"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "folder.plt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "*.plt"));
}

TEST(PlotFileMends, AReadOnlyFolderKeepsTheEarlierFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    ScratchDir dir;
    const std::string plt = dir / "run.plt";
    WriteFile(plt, "earlier results\r\n");
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto outcome = Uniaxial("data/elastic_new_merlin.raw", plt);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(outcome.plotWritten);
    EXPECT_NE(outcome.message.find("an earlier file of that name is left as it was"),
              std::string::npos);
    EXPECT_EQ(ReadFile(plt), "earlier results\r\n");
}

TEST(PlotFileMends, AWriteCutShortByAFullDiskKeepsTheEarlierFile) {
    // A file-size limit makes the write fail part-way, as a full disk does.
    ScratchDir dir;
    const std::string plt = dir / "run.plt";
    WriteFile(plt, "earlier results\r\n");
    const std::string big(1 << 20, 'x');
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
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

}  // namespace
