#include "numtext/mapped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "numtext/item_reader.h"

namespace numtext {
namespace {

std::filesystem::path Scratch(const std::string& name, const std::string& contents) {
    const auto path = std::filesystem::temp_directory_path() / ("tamsu_mapped_" + name);
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

TEST(MappedFile, SeesTheFileAsItIs) {
    // Only the first 64 KB are searched for NUL bytes; one after them is the file's own.
    const std::string contents = std::string(70000, '7') + std::string("1 2\r\n3\0x 4\n", 11);
    const auto path = Scratch("text.txt", contents);
    auto file = MappedFile::Open(path.string());
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_EQ(file->text(), contents);
    EXPECT_EQ(file->name(), "tamsu_mapped_text.txt");
    // Moved, it still shows the same text.
    MappedFile moved = std::move(*file);
    EXPECT_EQ(moved.text(), contents);
    std::filesystem::remove(path);
}

TEST(MappedFile, AnEmptyFileHasAnEmptyText) {
    const auto path = Scratch("empty.txt", "");
    const auto file = MappedFile::Open(path.string());
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_TRUE(file->text().empty());
    std::filesystem::remove(path);
}

TEST(MappedFile, RefusesWhatCannotBeRead) {
    EXPECT_EQ(MappedFile::Open("").error(), "cannot open a file: no file name was given");
    EXPECT_EQ(MappedFile::Open("data").error(), "cannot open \"data\": it is a folder");
    EXPECT_EQ(MappedFile::Open("data/no_such.txt").error(),
              "cannot open \"data/no_such.txt\": No such file or directory");
}

// Inputs that are no text files are refused before they are read: nothing waits on a FIFO,
// nothing reads a device without end, and a file of zeros costs no memory.
TEST(MappedFile, RefusesInputsThatAreNoTextFiles) {
    const auto fifo = std::filesystem::temp_directory_path() / "tamsu_mapped_fifo";
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto nul = Scratch("nul.txt", std::string(65535, '1') + std::string(1, '\0'));
    const auto sparse = std::filesystem::temp_directory_path() / "tamsu_mapped_sparse";
    Scratch("sparse", "");
    std::filesystem::resize_file(sparse, std::uintmax_t{1} << 31);  // 2 GB of zeros, no blocks
    const std::string longName(5000, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {fifo.string(), "it is a FIFO, not a file"},
        {"/dev/zero", "it is a device, not a file"},
        {nul.string(), "it is not a text file (it holds NUL bytes)"},
        {sparse.string(), "it is not a text file (it holds NUL bytes)"},
        {longName, "the name is longer than the system allows"},
    };
    for (const auto& [path, why] : cases) {
        EXPECT_NE(MappedFile::Open(path).error().find(why), std::string::npos) << path;
        EXPECT_NE(ItemReader::Open(path).error().find(why), std::string::npos) << path;
    }
    // UTF-16 text holds NUL bytes of its own; its byte-order mark tells it from a binary file.
    const auto utf16 = Scratch("utf16.txt", std::string("\xFF\xFE"
                                                        "1\0 \0"
                                                        "2\0\n\0",
                                                        10));
    EXPECT_TRUE(MappedFile::Open(utf16.string()).ok());
    std::filesystem::remove(utf16);
    std::filesystem::remove(fifo);
    std::filesystem::remove(nul);
    std::filesystem::remove(sparse);
}

}  // namespace
}  // namespace numtext
