// tamsu-cli fav, run as a program: the picture of a load written by --picture in its three
// formats, by the older --png, at larger scales, and the names it must refuse.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/support/cli_runner.h"

namespace {

using testing_support::CliRun;
using testing_support::RunCli;
using Args = std::vector<std::string>;

const std::string kField = TAMSU_FAV_DATA "/grid_with_directions.txt";

CliRun Fav(const Args& more) {
    Args args{"fav", kField, "--vector", "4"};
    args.insert(args.end(), more.begin(), more.end());
    return RunCli(args);
}

QByteArray Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FavPicture, FormatsFollowTheExtension) {
    QTemporaryDir folder;
    const auto path = [&](const char* name) { return folder.filePath(name).toStdString(); };
    const std::string fields = Fav({}).out;
    for (const Args& options :
         {Args{"--png", path("old.png")}, Args{"--picture", path("new.png")},
          Args{"--picture", path("large.png"), "--scale", "2"}, Args{"--picture", path("page.svg")},
          Args{"--picture", path("page.PDF")}}) {
        const CliRun run = Fav(options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, fields);  // the same lines as without a picture
    }
    // Picture1 is 7000 × 6000 twips: 466.67 × 400 pixels at 96 dpi.
    EXPECT_EQ(QImage(QString::fromStdString(path("new.png"))).size(), QSize(467, 400));
    EXPECT_EQ(Contents(path("old.png")), Contents(path("new.png")));
    EXPECT_EQ(QImage(QString::fromStdString(path("large.png"))).size(), QSize(933, 800));
    const QByteArray svg = Contents(path("page.svg"));
    EXPECT_TRUE(svg.startsWith("<?xml"));
    for (const char* label : {">1.</text>", ">2.5</text>", ">4.</text>"}) {
        EXPECT_TRUE(svg.contains(label)) << label;  // the legend stays text
    }
    EXPECT_TRUE(Contents(path("page.PDF")).startsWith("%PDF-"));
}

TEST(FavPicture, RefusedNames) {
    QTemporaryDir folder;
    const std::string missing = folder.filePath("no/such/folder/field.png").toStdString();
    const QByteArray input = Contents(kField);
    const struct {
        Args options;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"--picture", "field.gif"},
         2,
         "tamsu-cli: --picture \"field.gif\": use .png, .svg or .pdf"},
        {{"--picture", kField.substr(0, kField.size() - 4) + ".PNG/"}, 2, "use .png, .svg or .pdf"},
        {{"--png", kField}, 1, "it is an input of this tool"},
        {{"--picture", missing}, 1, "was not written"},
        {{"--picture", "f.png", "--scale", "9"}, 1, "--scale: \"9\" must be from 1 to 8"},
        {{"--picture", "f.png", "--scale", "0.5"}, 1, "--scale: \"0.5\" must be from 1 to 8"},
        {{"--scale", "2"}, 2, "'--scale' needs --picture"},
        {{"--picture", "f.png", "--png", "g.png"}, 2, "not both"},
    };
    for (const auto& c : cases) {
        const CliRun run = Fav(c.options);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_EQ(Contents(kField), input);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));
    EXPECT_FALSE(QFileInfo::exists("f.png"));
}

}  // namespace
