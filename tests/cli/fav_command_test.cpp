// tamsu-cli fav, run as a program: the picture of a load written by --picture in its three
// formats, by the older --png, at larger scales, and the names it must refuse; bad values,
// probes, profiles and colour maps.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "picture/canvas.h"
#include "tests/support/cli_runner.h"

namespace {

using testing_support::CliRun;
using testing_support::RunCli;
using Args = std::vector<std::string>;

const std::string kData = TAMSU_FAV_DATA;

// Each line of a --json run as a JSON object; fails the test on a line that is not one.
std::vector<QJsonObject> JsonLines(const std::string& out) {
    std::vector<QJsonObject> objects;
    for (const QByteArray& line : QByteArray::fromStdString(out).split('\n')) {
        if (line.isEmpty()) continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        EXPECT_TRUE(document.isObject())
            << line.toStdString() << ": " << error.errorString().toStdString();
        objects.push_back(document.object());
    }
    return objects;
}
const std::string kField = kData + "/grid_with_directions.txt";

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
    // The picture for reports is 9400 × 6000 twips: 626.67 × 400 pixels at 96 dpi.
    EXPECT_EQ(QImage(QString::fromStdString(path("new.png"))).size(), QSize(627, 400));
    EXPECT_EQ(Contents(path("old.png")), Contents(path("new.png")));
    EXPECT_EQ(QImage(QString::fromStdString(path("large.png"))).size(), QSize(1253, 800));
    const QByteArray svg = Contents(path("page.svg"));
    EXPECT_TRUE(svg.startsWith("<?xml"));
    // Min 1, Max 4: class limits 0.3 apart, one decimal each, under the column's name; and the
    // axes' coordinates.
    for (const char* label : {">1.0</text>", ">2.5</text>", ">4.0</text>", ">z (column 3)</text>",
                              ">x, in the file's length unit</text>"}) {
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
        {{"--png", kField}, 2, "--png \"" + kField + "\" is the input"},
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

TEST(FavCommand, RefusesBadValues) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string error;
    };
    const Case cases[] = {
        {{"fav", kField, "--x", "a"}, 1, "--x: \"a\" is not a number\n"},
        {{"fav", kField, "--manual"}, 1, "--max is empty\n"},
        {{"fav", kField, "--vector", "99"}, 1, "--vector: column 99 is outside 0 to 50.\n"},
        {{"fav", kData + "/empty.txt"}, 1, "empty.txt holds no values.\n"},
        // What the viewer cannot draw; the grid has 4 columns.
        {{"fav", kField, "--z", "5"}, 1, "--z: column 5 is beyond the file's 4 columns.\n"},
        {{"fav", kField, "--x", "12"}, 1, "--x: column 12 is beyond the file's 4 columns.\n"},
        {{"fav", kData + "/one_column_of_cells.txt", "--mesh-size", "0"},
         1,
         "--mesh-size: a cell's side must be above 0; it is 0.\n"},
        {{"fav", kField, "--mesh-size", "-1"},
         1,
         "--mesh-size: a cell's side must be above 0; it is -1.\n"},
        {{"fav", kField, "--manual", "--max", "2", "--min", "2"},
         1,
         "--max: 2 is not above --min, 2.\n"},
        {{"fav", kField, "--manual", "--max", "1", "--min", "4"},
         1,
         "--max: 1 is not above --min, 4.\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, std::string());
        EXPECT_EQ(run.err, c.error);
    }
    const CliRun noFile = RunCli({"fav"});
    EXPECT_EQ(noFile.exitCode, 2);
    EXPECT_EQ(noFile.out, std::string());
    const CliRun unknown = RunCli({"fav", kData + "/one_row.txt", "--colour", "red"});
    EXPECT_EQ(unknown.exitCode, 2);
}

TEST(FavCommand, ProbesProfilesAndColourMaps) {
    const CliRun probes = RunCli({"fav", kData + "/probe_grid.txt", "--probe", "1,1", "--probe",
                                  "0.5,0.5", "--probe=3,0.5"});
    EXPECT_EQ(probes.exitCode, 0);
    EXPECT_EQ(probes.out,
              std::string("columns\t3\nxmin\t0\nxmax\t2\nymin\t0\nymax\t1\nmax\t6\nmin\t1\n"
                          "division\t10\nprobe\t1\t1\t5\nprobe\t0.5\t0.5\t1\nprobe\t3\t0.5\t-\n"));
    const CliRun profile =
        RunCli({"fav", kData + "/probe_grid.txt", "--profile", "0,0.5,3,0.5", "--samples", "4"});
    EXPECT_EQ(profile.exitCode, 0);
    EXPECT_EQ(profile.out,
              std::string("distance,x,y,value\r\n0,0,0.5,1\r\n1,1,0.5,2\r\n2,2,0.5,3\r\n"
                          "3,3,0.5,\r\n"));
    // Under --json: one object a probe and a sample, null where no cell covers the point (the
    // cells of probe_grid.txt cover x from 0 to 3 and y from 0 to 2, lower-left corners given).
    const CliRun jsonProbes =
        RunCli({"fav", kData + "/probe_grid.txt", "--json", "--probe", "1,1", "--probe", "3,0.5"});
    EXPECT_EQ(jsonProbes.exitCode, 0) << jsonProbes.err;
    const auto probeObjects = JsonLines(jsonProbes.out);
    ASSERT_EQ(probeObjects.size(), 3u);
    EXPECT_EQ(probeObjects[0]["division"].toString(), "10");
    EXPECT_EQ(probeObjects[1]["x"].toString(), "1");
    EXPECT_EQ(probeObjects[1]["y"].toString(), "1");
    EXPECT_EQ(probeObjects[1]["value"].toString(), "5");
    EXPECT_EQ(probeObjects[2]["x"].toString(), "3");
    EXPECT_TRUE(probeObjects[2]["value"].isNull());
    const CliRun jsonProfile = RunCli(
        {"fav", kData + "/probe_grid.txt", "--json", "--profile", "0,0.5,3,0.5", "--samples", "4"});
    EXPECT_EQ(jsonProfile.exitCode, 0) << jsonProfile.err;
    const auto sampleObjects = JsonLines(jsonProfile.out);
    ASSERT_EQ(sampleObjects.size(), 4u);
    EXPECT_EQ(sampleObjects[1]["distance"].toString(), "1");
    EXPECT_EQ(sampleObjects[1]["value"].toString(), "2");
    EXPECT_TRUE(sampleObjects[3]["value"].isNull());

    // "values" hold the numbers, not the texts read back: a typed probe keeps its digits, and
    // the samples of a line of length 1 in 4 lie at thirds, of which the text's 15 digits fall
    // short of a double's.
    const CliRun precise = RunCli(
        {"fav", kData + "/probe_grid.txt", "--json", "--probe", "0.1234567891,1.0000000004"});
    ASSERT_EQ(precise.exitCode, 0) << precise.err;
    const auto preciseObjects = JsonLines(precise.out);
    ASSERT_EQ(preciseObjects.size(), 2u);
    EXPECT_EQ(preciseObjects[1]["x"].toString(), "0.1234567891");
    EXPECT_EQ(preciseObjects[1]["values"]["x"].toDouble(), 0.1234567891);
    EXPECT_EQ(preciseObjects[1]["values"]["y"].toDouble(), 1.0000000004);
    EXPECT_EQ(preciseObjects[1]["values"]["value"].toDouble(), 4);  // the cell at (0, 1)
    const CliRun thirds = RunCli(
        {"fav", kData + "/probe_grid.txt", "--json", "--profile", "0,0.5,1,0.5", "--samples", "4"});
    ASSERT_EQ(thirds.exitCode, 0) << thirds.err;
    const auto thirdObjects = JsonLines(thirds.out);
    ASSERT_EQ(thirdObjects.size(), 4u);
    EXPECT_EQ(thirdObjects[1]["distance"].toString(), "0.333333333333333");
    EXPECT_NEAR(thirdObjects[1]["values"]["distance"].toDouble(), 1.0 / 3, 1e-16);
    EXPECT_NE(thirdObjects[1]["values"]["distance"].toDouble(), 0.333333333333333);

    // 200 samples unless told otherwise.
    const CliRun standard = RunCli({"fav", kData + "/probe_grid.txt", "--profile", "0,0,1,1"});
    EXPECT_EQ(std::count(standard.out.begin(), standard.out.end(), '\n'), 201);

    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string error;  // its first line
    };
    const Case cases[] = {
        {{"--probe", "1;1"}, 1, "--probe: \"1;1\" is not X,Y"},
        {{"--profile", "0,0,1"}, 1, "--profile: \"0,0,1\" is not X1,Y1,X2,Y2"},
        {{"--profile", "0,0,1,1", "--samples", "1"},
         1,
         "--samples: \"1\" must be a whole number from 2 to 1000000"},
        {{"--samples", "5"}, 2, "tamsu-cli fav: option '--samples' needs --profile"},
        {{"--profile", "0,0,1,1", "--probe", "1,1"},
         2,
         "tamsu-cli fav: --profile prints a CSV alone; give --probe without it"},
        // Wholly outside the 3 × 2 field of cells from (0, 0) to (3, 2).
        {{"--profile", "-1e308,-1e308,1e308,-1e308"},
         1,
         "--profile: the profile from (-1E+308, -1E+308) to (1E+308, -1E+308) lies wholly "
         "outside the field"},
        {{"--colour-map", "jet"},
         1,
         "--colour-map: \"jet\" is none of seed, viridis, viridis-continuous, diverging."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"fav", kData + "/probe_grid.txt"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, std::string());
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.error);
    }

    // The diverging map centres the scale on 0: values 1 to 6 take its upper half, from
    // near-white at 0 up to ColorBrewer's darkest red at 6.
    QTemporaryDir folder;
    const QString png = folder.filePath("diverging.png");
    const CliRun diverging = RunCli({"fav", kData + "/probe_grid.txt", "--colour-map", "diverging",
                                     "--picture", png.toStdString()});
    EXPECT_EQ(diverging.exitCode, 0);
    const QImage image(png);
    const picture::Canvas at(7000, 6000, 1.0 / 15);
    // Cells of 5000 / 3 twips: the cell of 6 at x 2..3, y 1..2.
    EXPECT_EQ(image.pixelColor(at.ToImagePixel(6500, 3000)), QColor(103, 0, 31));
}

}  // namespace
