// The one way tamsu writes a file: whole or not at all, the earlier file kept on any failure,
// no temporary file left, and the system's reason in the message.

#include "numtext/whole_file.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::ScratchDir;
using testing_support::WriteFile;

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A file written in many small parts, as the plot and CSV writers hand them over.
numtext::Status WriteInParts(const std::string& path, std::size_t bytes) {
    return numtext::WriteWholeFile(path, "summary file", [bytes](const numtext::TextSink& sink) {
        const std::string part(100, 'x');
        for (std::size_t done = 0; done < bytes; done += part.size()) sink(part);
    });
}

const std::string kKeptTail = "; an earlier file of that name is left as it was.";

// A small file far under the buffer's size is where a failed last flush used to be missed.
TEST(WholeFile, AFullDiskKeepsTheEarlierFileAndSaysWhy) {
    ScratchDir dir;
    const std::string path = dir / "out.csv";
    WriteFile(path, "earlier\r\n");
    for (const std::size_t bytes : {std::size_t{2000}, std::size_t{300000}}) {
        numtext::testing::FailWritesAfter(1000, ENOSPC);
        const numtext::Status written = WriteInParts(path, bytes);
        numtext::testing::FailWritesAfter(0, 0);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), "The summary file " + path +
                                       " was not written (no space left on device)" + kKeptTail);
        EXPECT_EQ(ReadFile(path), "earlier\r\n");
        EXPECT_EQ(EntriesIn(dir.path()), 1u) << "no temporary file is left";
    }
    ASSERT_TRUE(WriteInParts(path, 1000));
    EXPECT_EQ(ReadFile(path), std::string(1000, 'x'));
}

// The same on a real file system that fills up: a 64 KB tmpfs (needs the right to mount).
TEST(WholeFile, ARealFullFileSystemKeepsTheEarlierFile) {
    ScratchDir dir;
    const fs::path mountPoint = dir / "small";
    fs::create_directory(mountPoint);
    if (::mount("tamsu-test", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here; the test above uses the seam";
    }
    const std::string path = mountPoint / "out.csv";
    WriteFile(path, "earlier\r\n");
    const numtext::Status written = WriteInParts(path, 200000);
    const std::size_t entries = EntriesIn(mountPoint);
    const std::string kept = ReadFile(path);
    // A descriptor left open on the failed file would keep the file system busy.
    EXPECT_EQ(::umount(mountPoint.c_str()), 0) << "a file is still open on the full disk";
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().find("(no space left on device)"), std::string::npos)
        << written.error();
    EXPECT_EQ(kept, "earlier\r\n");
    EXPECT_EQ(entries, 1u);
}

TEST(WholeFile, RefusesNamesThatAreNoFileToReplace) {
    ScratchDir dir;
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir / "socket";
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("/dev/null", dir / "link-to-device");
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/null", "it is a device"},
        {dir / "link-to-device", "it is a device"},
        {dir / "fifo", "it is a FIFO"},
        {socketPath, "it is a socket"},
        {dir / "folder", "the name is a folder"},
        {dir / "*.csv", "the name is a pattern, not a file"},
        {dir / "no-folder/out.csv", "no such file or directory"},
        {dir / (std::string(300, 'n') + ".csv"), "the name is longer than the system allows"},
    };
    for (const auto& [path, why] : cases) {
        const numtext::Status written = numtext::WriteWholeFile(path, "picture", "text");
        EXPECT_EQ(written.error(),
                  "The picture " + path + " was not written (" + why + ")" + kKeptTail);
    }
    ::close(listener);
    EXPECT_TRUE(fs::is_symlink(dir / "link-to-device"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
    EXPECT_EQ(EntriesIn(dir.path()), 4u) << "no temporary file is left";
}

}  // namespace
