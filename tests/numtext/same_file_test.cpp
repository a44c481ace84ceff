// Whether two names reach one file, the guard that keeps every output off every input.

#include "numtext/same_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(SameFile, SpellingsLinksAndNamesTooLongForTheSystem) {
    testing_support::ScratchDir dir;
    testing_support::WriteFile(dir / "a.raw", "1\n");
    fs::create_directory(dir / "sub");
    fs::create_symlink(dir / "a.raw", dir / "soft.raw");
    fs::create_hard_link(dir / "a.raw", dir / "hard.raw");
    const std::string a = dir / "a.raw";
    // Two different names, each longer than any path the system resolves.
    const std::string longFirst = dir / (std::string(5000, 'x') + "/1.plt");
    const std::string longSecond = dir / (std::string(5000, 'x') + "/2.plt");
    const struct {
        std::string first, second;
        bool same;
    } cases[] = {
        {a, dir / "sub/../a.raw", true},
        {a, dir / "./a.raw", true},
        {a, dir / "soft.raw", true},
        {a, dir / "hard.raw", true},
        {dir / "new.plt", dir / "sub/../new.plt", true},
        {a, dir / "b.raw", false},
        {longFirst, longSecond, false},
        {longFirst, longFirst, true},
        {a, "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numtext::NameTheSameFile(c.first, c.second), c.same)
            << c.first.substr(0, 100) << " / " << c.second.substr(0, 100);
    }
}

}  // namespace
