#include "numtext/mapped_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace numtext {
namespace {

std::filesystem::path Scratch(const std::string& name, const std::string& contents) {
    const auto path = std::filesystem::temp_directory_path() / ("tamsu_mapped_" + name);
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

TEST(MappedFile, SeesTheFileAsItIs) {
    const std::string contents = std::string("1 2\r\n3\0x 4\n", 11) + std::string(70000, '7');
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

}  // namespace
}  // namespace numtext
