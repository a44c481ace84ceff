// tamsu-cli sig3, run as a program: the texts of the window's fields, the round trips through
// the user axes and from the principal table, the notice line, bad command lines, and the
// picture written by --plot checked by its pixels, and --picture in its three formats.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_runner.h"

namespace {

using testing_support::CliRun;
using testing_support::RunCli;
using Args = std::vector<std::string>;

// A general stress state with all six components non-zero; most tests below run on it, and its
// principal stresses are the nine lines expected by PrintsTheNineFieldsOfTheWindow.
const Args kExample = {"--sigE",  "10", "--sigN",  "5", "--sigV",  "3",
                       "--tauEN", "2",  "--tauNV", "1", "--tauVE", "0.5"};

// Takes the first list by value, so the caller's list is left as it was and the joined copy is
// returned.
Args Join(Args first, const Args& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Builds a sig3 command line: the subcommand, then the mode options, then the rest, each list kept
// in its order.
Args Sig3(Args mode, const Args& more = {}) {
    Args args{"sig3"};
    args.insert(args.end(), mode.begin(), mode.end());
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The name-tab-text lines of a run, by name.
std::map<std::string, std::string> Fields(const CliRun& run) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(run.out);
    // std::getline drops each newline, so a last line without one is still read.
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        // Lines without a tab, such as an empty one, are skipped; the name is the text before the
        // first tab and the value all after it, and a repeated name keeps its last value.
        if (tab != std::string::npos) fields[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return fields;
}

// Each principal stress comes with its phai and theta, every number with two decimals, and nothing
// else is printed.
TEST(Sig3Cli, PrintsTheNineFieldsOfTheWindow) {
    const CliRun run = RunCli(Sig3(kExample));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "s1\t10.79\ns1-phai\t20.05\ns1-theta\t84.04\n"
              "s2\t4.64\ns2-phai\t112.70\ns2-theta\t66.07\n"
              "s3\t2.57\ns3-phai\t276.96\ns3-theta\t24.75\n");
}

TEST(Sig3Cli, RoundTripThroughUserAxesFromTheTexts) {
    // Both user axes are horizontal (theta 90) with phai 30 and 120, so they are perpendicular and
    // no notice line is expected.
    const Args axes = {"--x-phai", "30", "--x-theta", "90", "--y-phai", "120", "--y-theta", "90"};
    // --to-axes turns the E, N, V components into the user axes and adds the principal stresses
    // and angle in the x-y plane.
    const CliRun out = RunCli(Sig3({"--to-axes"}, Join(kExample, axes)));
    ASSERT_EQ(out.exitCode, 0) << out.err;
    auto f = Fields(out);
    EXPECT_EQ(out.out.find("notice"), std::string::npos);
    const std::map<std::string, std::string> expected = {
        {"sigx", "10.48"},     {"sigy", "4.52"},     {"sigz", "3.00"},
        {"tauxy", "-1.17"},    {"tauyz", "0.62"},    {"tauzx", "0.93"},
        {"plane-s1", "10.70"}, {"plane-s2", "4.30"}, {"plane-alpha", "19.33"}};
    EXPECT_EQ(f, expected);

    // The way back feeds the printed two-decimal texts into --from-axes with the same axes; the
    // components return exactly to two decimals, while plane-alpha comes back as 19.28 against
    // 19.33 going out, and the test fixes both.
    Args back = {"--from-axes"};
    for (const char* name : {"sigx", "sigy", "sigz", "tauxy", "tauyz", "tauzx"}) {
        back.push_back(std::string("--") + name);
        // operator[] would add an empty text for a missing name, but the map has just been checked
        // equal to the nine expected fields.
        back.push_back(f[name]);
    }
    const CliRun in = RunCli(Sig3(back, axes));
    ASSERT_EQ(in.exitCode, 0) << in.err;
    EXPECT_EQ(in.out,
              "sigE\t10.00\nsigN\t5.00\nsigV\t3.00\ntauEN\t2.00\ntauNV\t1.00\ntauVE\t0.50\n"
              "plane-s1\t10.70\nplane-s2\t4.30\nplane-alpha\t19.28\n");
}

// With no axis options the components come back unchanged: sigx is sigE, tauxy is tauEN and tauzx
// is tauVE, so the starting axes are E, N and V.
TEST(Sig3Cli, InitialAxesAreTheDefaults) {
    const CliRun run = RunCli(Sig3({"--to-axes"}, kExample));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto f = Fields(run);
    EXPECT_EQ(f["sigx"], "10.00");
    EXPECT_EQ(f["tauxy"], "2.00");
    EXPECT_EQ(f["tauzx"], "0.50");
}

TEST(Sig3Cli, ComponentsFromThePrincipalTable) {
    const auto principal = Fields(RunCli(Sig3(kExample)));
    Args args = {"--from-principal"};
    // Seven fields are passed: s1 and s2 with both their angles, and s3 by its value alone; s3's
    // angles are not passed.
    for (const char* name : {"s1", "s1-phai", "s1-theta", "s2", "s2-phai", "s2-theta", "s3"}) {
        args.push_back(std::string("--") + name);
        // at() throws when a field is missing instead of passing an empty value on.
        args.push_back(principal.at(name));
    }
    const CliRun run = RunCli(Sig3(args));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The components are found again to two decimals from the rounded texts of the table.
    EXPECT_EQ(run.out,
              "sigE\t10.00\nsigN\t5.00\nsigV\t3.00\ntauEN\t2.00\ntauNV\t1.00\ntauVE\t0.50\n");
}

TEST(Sig3Cli, NoticeLineForAxesThatAreNotPerpendicular) {
    // The notice is matched as printed, name, tab and text, with the newline at its end.
    const std::string notice = "notice\tx- and y-axesshould be perpendicular with each other!\n";
    const Args components = {"--sigx",  "1", "--sigy",  "1", "--sigz",  "1",
                             "--tauxy", "0", "--tauyz", "0", "--tauzx", "0"};
    // Moving --y-phai from 89.5 to 89.4, with the other axis options at their defaults, turns the
    // notice on in both directions of the conversion.
    const struct {
        Args args;
        bool notice;
    } cases[] = {
        {Sig3({"--to-axes", "--y-phai", "89.4"}, kExample), true},
        {Sig3({"--to-axes", "--y-phai", "89.5"}, kExample), false},
        {Sig3({"--from-axes", "--y-phai", "89.4"}, components), true},
        {Sig3({"--from-axes", "--y-phai", "89.5"}, components), false},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.find(notice) != std::string::npos, c.notice) << run.out;
        // The notice does not stop the run: the exit code stays 0 and the later fields still
        // follow.
        EXPECT_NE(run.out.find("plane-alpha\t"), std::string::npos);  // and goes on
    }
}

// Exit code 1 marks a value the command cannot use (not a number, empty, too large, out of range,
// an unknown choice, a file not written); 2 marks a command line of the wrong shape: an unknown or
// valueless option, a bad extension, two options that exclude each other, or one missing the
// option it needs.
TEST(Sig3Cli, BadCommandLines) {
    QTemporaryDir folder;
    // A file in folders that do not exist inside the temporary folder, so writing it has to fail.
    const std::string missingFolder = folder.filePath("no/such/folder/plot.png").toStdString();
    const struct {
        Args args;
        int exitCode;
        const char* message;
    } cases[] = {
        {Sig3({"--sigE", "abc", "--sigN", "5", "--sigV", "3", "--tauEN", "2", "--tauNV", "1",
               "--tauVE", "0.5"}),
         1, "--sigE: \"abc\" is not a number"},
        {Sig3({"--sigE", "10", "--sigN", "5", "--sigV", "3", "--tauEN", "2", "--tauNV", "1"}), 1,
         "--tauVE is empty"},
        {Sig3({"--sigE", "1e31", "--sigN", "2e31", "--sigV", "3e31", "--tauEN", "0", "--tauNV", "0",
               "--tauVE", "0"}),
         1, "1E+30 or more"},
        {Sig3({"--to-axes", "--x-theta", "x"}, kExample), 1, "--x-theta: \"x\" is not a number"},
        {Sig3({"--plot", "p.png", "--captions", "some"}, kExample), 1, "--captions: \"some\""},
        {Sig3({"--plot", "p.png", "--letters", "NSEW"}, kExample), 1, "--letters: \"NSEW\""},
        {Sig3({"--plot", "p.png", "--scale", "0"}, kExample), 1, "--scale: \"0\""},
        {Sig3({"--plot", missingFolder}, kExample), 1, "was not written"},
        {Sig3({"--picture", missingFolder}, kExample), 1, "was not written"},
        {Sig3({"--picture", "p.jpg"}, kExample), 2,
         "tamsu-cli: --picture \"p.jpg\": use .png, .svg or .pdf"},
        {Sig3({"--picture", "png"}, kExample), 2, "use .png, .svg or .pdf"},
        {Sig3({"--picture", "p.png", "--plot", "q.png"}, kExample), 2, "not both"},
        {Sig3({"--to-axes", "--from-axes"}, kExample), 2, "choose one of"},
        {Sig3({"--to-axes", "--plot", "p.png"}, kExample), 2, "'--plot' does not go with"},
        {Sig3({"--from-principal", "--sigE", "1"}), 2, "'--sigE' does not go with"},
        {Sig3({"--captions", "none"}, kExample), 2, "'--captions' needs --picture"},
        {Sig3({"--to-axes", "--picture", "p.svg"}, kExample), 2, "'--picture' does not go with"},
        {Sig3({"--sigE"}), 2, "needs a value"},
        {Sig3({"--sigma", "1"}), 2, "unknown option"},
        // The Mohr circles, the nets and the invariants.
        {Sig3({"--cohesion", "20", "--friction-angle", "30"}, kExample), 2,
         "'--cohesion' needs --mohr"},
        {Sig3({"--mohr", "m.png", "--cohesion", "20"}, kExample), 2, "together"},
        {Sig3({"--mohr", "m.png", "--cohesion", "20", "--friction-angle", "95"}, kExample), 1,
         "--friction-angle: the angle must lie between -90 and 90 degrees"},
        {Sig3({"--mohr", "m.png", "--cohesion", "c", "--friction-angle", "30"}, kExample), 1,
         "--cohesion: \"c\" is not a number"},
        {Sig3({"--mohr", "m.jpg"}, kExample), 2,
         "tamsu-cli: --mohr \"m.jpg\": use .png, .svg or .pdf"},
        {Sig3({"--picture", "p.png", "--net", "polar"}, kExample), 1,
         "--net: \"polar\" must be equal-angle or equal-area"},
        {Sig3({"--grid"}, kExample), 2, "'--grid' needs --picture"},
        {Sig3({"--planes", "--mohr", "m.png"}, kExample), 2, "'--planes' needs --picture"},
        {Sig3({"--scale", "2"}, kExample), 2, "'--scale' needs --picture or --mohr"},
        {Sig3({"--to-axes", "--invariants"}, kExample), 2, "'--invariants' does not go with"},
        {Sig3({"--from-axes", "--geological"}), 2, "'--geological' does not go with"},
        {Sig3({"--from-axes", "--mohr", "m.png"}), 2, "'--mohr' does not go with"},
    };
    // Every failing run leaves standard output empty, even one that fails only when it writes its
    // file.
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // The relative names used by the cases are checked in the working directory: no refused run
    // left a picture behind.
    EXPECT_FALSE(QFile::exists("p.png"));
    EXPECT_FALSE(QFile::exists("p.jpg"));
    EXPECT_FALSE(QFile::exists("m.png"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missingFolder)));
}

// --picture writes what --plot writes for a PNG, at any scale, and vector pages for SVG and
// PDF; the extension decides, in any case.
TEST(Sig3Picture, FormatsFollowTheExtension) {
    QTemporaryDir folder;
    const auto path = [&](const char* name) { return folder.filePath(name).toStdString(); };
    // Each picture run must print exactly the fields of the same run without a picture option; the
    // plain command is run again for the comparison.
    const auto write = [&](const Args& options) {
        const CliRun run = RunCli(Sig3(Join(kExample, options)));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, RunCli(Sig3(kExample)).out);
    };
    // At a whole and at a fractional scale the two options give byte-identical PNG files, and the
    // upper-case .PNG is taken as PNG.
    for (const std::string scale : {"1", "2.5"}) {
        write({"--plot", path("old.png"), "--scale", scale, "--letters", "xy"});
        write({"--picture", path("new.PNG"), "--scale", scale, "--letters", "xy"});
        QFile old(QString::fromStdString(path("old.png")));
        QFile fresh(QString::fromStdString(path("new.PNG")));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly) && fresh.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), fresh.readAll()) << "scale " << scale;
    }

    // The SVG is XML with the three point labels and their values as text.
    write({"--picture", path("plot.svg")});
    QFile svg(QString::fromStdString(path("plot.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    std::vector<std::string> texts;
    // Collects the trimmed text of every text element; each label below must equal one element's
    // whole text.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") {
            texts.push_back(xml.readElementText().trimmed().toStdString());
        }
    }
    // A malformed file ends the loop early with hasError set, so this check also proves the SVG
    // was read to its end.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const char* label : {"S1", "S2", "S3", "10.79", "4.64", "2.57", "N", "E"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    }

    // The PDF is one page of the picture's size: 3132 twips are 156.6 points, and a PDF page
    // of Qt's counts whole points.
    write({"--picture", path("plot.Pdf")});
    QFile pdf(QString::fromStdString(path("plot.Pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The character after /Page must not be s, so the /Pages tree object is not counted and only
    // page objects are.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(page), 1);
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 157.000000 157.000000]"));
}

// The picture written by --plot, read back.
class Sig3Plot : public testing::Test {
protected:
    // Writes the example's picture at the given scale to a fresh file (plot0.png, plot1.png, …)
    // and reads it back; a file that was not written gives a null image. The scale is kept for
    // Pixel.
    QImage Plot(const Args& options, double scale = 2) {
        const std::string path =
            folder_.filePath(QString("plot%1.png").arg(count_++)).toStdString();
        Args args = kExample;
        // std::to_string prints the scale as, for example, 2.000000, which the command must read
        // as 2.
        args.insert(args.end(), {"--plot", path, "--scale", std::to_string(scale)});
        args.insert(args.end(), options.begin(), options.end());
        const CliRun run = RunCli(Sig3(args));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, RunCli(Sig3(kExample)).out);  // the same fields as without --plot
        scale_ = scale;
        return QImage(QString::fromStdString(path));
    }

    // The pixel of a point in the plot's units: top-left (-300, -300), 4.940004 twips a unit.
    QPoint Pixel(double x, double y) const {
        // At scale 1 a pixel is 15 twips, so at the default scale 2 a unit is 4.940004 × 2 / 15 =
        // 0.6587 pixels, and the origin (0, 0) lands at floor(300 × 0.6587) = pixel 197.
        const double pixelsPerUnit = 4.940004 * scale_ / 15;
        return QPoint(int(std::floor((x + 300) * pixelsPerUnit)),
                      int(std::floor((y + 300) * pixelsPerUnit)));
    }

    // Looks at the 3 × 3 pixels around the point, skipping any outside the image, so a line one
    // pixel off is still found; grey below 128 counts as dark.
    bool DarkNear(const QImage& image, double x, double y) const {
        const QPoint p = Pixel(x, y);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.valid(q) && qGray(image.pixel(q)) < 128) return true;
            }
        }
        return false;
    }

    int DarkPixels(const QImage& image, double x1, double y1, double x2, double y2) const {
        int dark = 0;
        // A QRect made from two points includes both corners; clipping to the image keeps every
        // pixel read inside it.
        const QRect area = QRect(Pixel(x1, y1), Pixel(x2, y2)).intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        }
        return dark;
    }

    // Holds every picture of one test until the fixture ends.
    QTemporaryDir folder_;
    // Numbers the file names, so no picture of a test overwrites an earlier one.
    int count_ = 0;
    // The scale of the last Plot call; Pixel and the helpers built on it map points right only for
    // an image of that scale.
    double scale_ = 1;
};

TEST_F(Sig3Plot, ScaleMakesThePictureLarger) {
    for (const double scale : {1.0, 2.0, 3.0}) {
        const QImage image = Plot({}, scale);
        ASSERT_FALSE(image.isNull());
        // The picture is 3132 twips square: at scale 1 that is 208.8 pixels, rounded to 209; at 2,
        // 417.6 to 418; at 3, 626.4 to 626.
        const int side = int(std::lround(3132 * scale / 15));
        EXPECT_EQ(image.size(), QSize(side, side));
    }
}

TEST_F(Sig3Plot, MarkersOfTheExampleWhereTheProjectionPutsThem) {
    const QImage image = Plot({});
    ASSERT_FALSE(image.isNull());
    // d puts the four probes on the circle's 45° diagonals: 16 × √½ = 11.31 units in both x and y.
    const double d = 16 * std::sqrt(0.5);
    // s1: a circle of radius 16 around (-169.29, 61.78), not at its mirror image.
    for (const double sx : {-d, d}) {
        for (const double sy : {-d, d}) {
            EXPECT_TRUE(DarkNear(image, -169.29 + sx, 61.78 + sy));
            // The point reflected through the net's centre stays light, so the marker is not drawn
            // at the opposite place.
            EXPECT_FALSE(DarkNear(image, 169.29 + sx, -61.78 + sy));
        }
    }
    EXPECT_FALSE(DarkNear(image, -169.29, 61.78));  // unfilled
    // s2: a triangle around (50.20, 119.99), its base 10 below and its apex 20 above.
    EXPECT_TRUE(DarkNear(image, 50.20, 119.99 + 10));
    // A point 12 units left on the base line is still on the base.
    EXPECT_TRUE(DarkNear(image, 50.20 - 12, 119.99 + 10));
    EXPECT_TRUE(DarkNear(image, 50.20, 119.99 - 20));
    EXPECT_FALSE(DarkNear(image, 50.20, 119.99));
    // s3: an unfilled square of side 30 around (-5.32, -43.56).
    EXPECT_TRUE(DarkNear(image, -5.32 - 15, -43.56));
    EXPECT_TRUE(DarkNear(image, -5.32 + 15, -43.56));
    // Points 8 units left of the centre on the top and bottom edges; the centre at that x stays
    // light, so the square is hollow.
    EXPECT_TRUE(DarkNear(image, -5.32 - 8, -43.56 - 15));
    EXPECT_TRUE(DarkNear(image, -5.32 - 8, -43.56 + 15));
    EXPECT_FALSE(DarkNear(image, -5.32 - 8, -43.56));
    // The net: a circle of radius 200.
    EXPECT_TRUE(DarkNear(image, 200 * std::cos(1.0), 200 * std::sin(1.0)));
}

// Where two pictures differ: the number of differing pixels inside each area (in plot
// units) and outside them all.
struct Differences {
    std::vector<int> inside;
    int outside = 0;
};

TEST_F(Sig3Plot, CaptionsAndLettersFollowTheOptions) {
    const QImage all = Plot({});
    const QImage names = Plot({"--captions", "names"});
    const QImage none = Plot({"--captions", "none"});
    const QImage xy = Plot({"--letters", "xy"});
    // The comparison walks the first image's pixels and reads the second at the same places, so
    // both must have one size.
    ASSERT_EQ(all.size(), none.size());

    // Counts each differing pixel in the first area that holds it and in no other; pixels in no
    // area go to outside, so outside 0 means every change lies inside the areas.
    auto differences = [&](const QImage& a, const QImage& b, const std::vector<QRectF>& areas) {
        Differences found;
        found.inside.assign(areas.size(), 0);
        std::vector<QRect> pixels;
        for (const QRectF& area : areas) {
            pixels.push_back(
                QRect(Pixel(area.left(), area.top()), Pixel(area.right(), area.bottom())));
        }
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y)) continue;
                bool placed = false;
                for (std::size_t k = 0; k < pixels.size() && !placed; ++k) {
                    if (pixels[k].contains(x, y)) ++found.inside[k], placed = true;
                }
                found.outside += !placed;
            }
        }
        return found;
    };
    // The markers of the example; a name starts at (X - 20, Y + 20), its value at X + 60.
    const QPointF markers[3] = {{-169.29, 61.78}, {50.20, 119.99}, {-5.32, -43.56}};
    std::vector<QRectF> nameAreas, valueAreas;
    for (const QPointF& m : markers) {
        // QRectF takes left, top, width and height: the name box is 75 × 50 units from (X − 20, Y
        // + 20) and the value box 160 × 50 from (X + 60, Y + 20).
        nameAreas.push_back(QRectF(m.x() - 20, m.y() + 20, 75, 50));
        valueAreas.push_back(QRectF(m.x() + 60, m.y() + 20, 160, 50));
    }
    // From none to names only the name boxes change, each of the three; from names to all only the
    // value boxes change.
    const Differences namesDrawn = differences(names, none, nameAreas);
    EXPECT_EQ(namesDrawn.outside, 0);
    for (int inside : namesDrawn.inside) EXPECT_GT(inside, 0);
    const Differences valuesDrawn = differences(all, names, valueAreas);
    EXPECT_EQ(valuesDrawn.outside, 0);
    for (int inside : valuesDrawn.inside) EXPECT_GT(inside, 0);

    // Letters: N, S, E, W with the compass; y in place of N and x in place of E otherwise.
    const std::vector<QRectF> letterAreas = {
        {-10, -280, 40, 50}, {-5, 240, 40, 50}, {270, -10, 40, 50}, {-270, -10, 40, 50}};
    // The four boxes lie at the top, bottom, right and left of the net, where N, S, E and W are
    // drawn; only they change between the default letters and xy.
    const Differences letters = differences(all, xy, letterAreas);
    EXPECT_EQ(letters.outside, 0);
    for (int inside : letters.inside) EXPECT_GT(inside, 0);
    auto dark = [&](const QImage& image, const QRectF& area) {
        return DarkPixels(image, area.left(), area.top(), area.right(), area.bottom());
    };
    // With xy letters the bottom and left boxes hold no dark pixel at all, not merely different
    // ones.
    EXPECT_EQ(dark(xy, letterAreas[1]), 0);  // no S
    EXPECT_EQ(dark(xy, letterAreas[3]), 0);  // no W
}

}  // namespace

namespace {

// The invariants follow the nine lines, in their order; the values by hand are in
// invariants_test.cpp (triaxial compression 30, 10, 10 turned 45° about V).
TEST(Sig3Cli, InvariantsAfterThePrincipalStresses) {
    // sigE = sigN = 20 with tauEN = 10 has horizontal principal stresses 20 ± 10, so the state is
    // 30, 10, 10: i1 = 50, i2 = 300 + 100 + 300 = 700, i3 = 3000, j2 = (20² + 20²) / 6 = 133.333,
    // q = √(3 × 133.333) = 20 and tau-max = (30 − 10) / 2 = 10.
    const Args triaxial = {"--sigE",  "20", "--sigN",  "20", "--sigV",  "10",
                           "--tauEN", "10", "--tauNV", "0",  "--tauVE", "0"};
    const CliRun plain = RunCli(Sig3(triaxial));
    const CliRun run = RunCli(Sig3({"--invariants"}, triaxial));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The nine lines stay the same and come first; the invariants follow, printed with up to six
    // significant digits.
    EXPECT_EQ(run.out, plain.out +
                           "i1\t50\ni2\t700\ni3\t3000\np\t16.6667\nj2\t133.333\nj3\t592.593\n"
                           "q\t20\ntau-oct\t9.42809\ntau-max\t10\nlode-angle\t-30\n");
}

TEST(Sig3Cli, MohrCirclesWithTheFactorOfSafety) {
    QTemporaryDir folder;
    const std::string png = folder.filePath("mohr.png").toStdString();
    // All shear is zero, so the principal stresses are 300, 150 and 100: the outer circle has
    // centre 200 and radius 100.
    const Args state = {"--sigE",  "300", "--sigN",  "150", "--sigV",  "100",
                        "--tauEN", "0",   "--tauNV", "0",   "--tauVE", "0"};
    const CliRun run = RunCli(
        Sig3({"--mohr", png, "--cohesion", "20", "--friction-angle", "30", "--invariants"}, state));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // (20 cos 30° + 200 sin 30°) / 100, the last line.
    EXPECT_EQ(run.out.substr(run.out.size() - 11), "fs\t1.17321\n");
    // The check above took the last eleven characters, "fs", a tab, 1.17321 and a newline, so fs
    // ends the output; the lode-angle line still comes before it.
    EXPECT_NE(run.out.find("\nlode-angle\t"), std::string::npos);
    const QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), QSize(480, 360));  // 7200 × 5400 twips at 96 dpi

    // Without a line: the picture and the nine lines only.
    const std::string svg = folder.filePath("mohr.svg").toStdString();
    // With no cohesion and friction angle there is no fs line, and without --invariants the output
    // equals the plain run.
    const CliRun bare = RunCli(Sig3({"--mohr", svg}, state));
    ASSERT_EQ(bare.exitCode, 0) << bare.err;
    EXPECT_EQ(bare.out, RunCli(Sig3(state)).out);
    QFile file(QString::fromStdString(svg));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Mohr circles"));
}

// --geological adds the trend and plunge of each axis after the nine lines; the worked
// state's follow from its phai and theta by hand (trend 270 − phai, plunge 90 − theta).
TEST(Sig3Cli, TrendAndPlungeAfterTheNineLines) {
    const CliRun plain = RunCli(Sig3(kExample));
    const CliRun run = RunCli(Sig3({"--geological"}, kExample));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // s1: trend 270 − 20.05 = 249.95 and plunge 90 − 84.04 = 5.96; s3: 270 − 276.96 = −6.96, which
    // is printed as 353.04, so trends are brought into 0 to 360.
    EXPECT_EQ(run.out, plain.out +
                           "s1-trend\t249.95\ns1-plunge\t5.96\ns2-trend\t157.30\n"
                           "s2-plunge\t23.93\ns3-trend\t353.04\ns3-plunge\t65.25\n");
}

// What the window says beside its fields comes as one message line after them: a hydrostatic
// state's Lode angle is "-" (and has no value in JSON), and a factor below 0 means a state
// beyond the apex. -50 all round with c = 10, φ = 30°: the apex lies at −17.32, the state is
// a point beyond it, FS = −inf.
TEST(Sig3Cli, UndefinedAndNegativeResultsSayWhy) {
    QTemporaryDir folder;
    const Args hydrostatic = {"--sigE",  "-50", "--sigN",  "-50", "--sigV",  "-50",
                              "--tauEN", "0",   "--tauNV", "0",   "--tauVE", "0"};
    const Args line = {"--mohr",           folder.filePath("m.png").toStdString(),
                       "--cohesion",       "10",
                       "--friction-angle", "30"};
    const CliRun invariants = RunCli(Sig3({"--invariants"}, hydrostatic));
    ASSERT_EQ(invariants.exitCode, 0) << invariants.err;
    // The Lode angle prints as "-", and the reason comes on a separate message line.
    EXPECT_EQ(Fields(invariants)["lode-angle"], "-");
    EXPECT_EQ(Fields(invariants)["message"],
              "The Lode angle is undefined for a hydrostatic state (s1 = s2 = s3): it has no "
              "deviatoric stress.");
    const CliRun both = RunCli(Sig3(Join({"--invariants"}, line), hydrostatic));
    ASSERT_EQ(both.exitCode, 0) << both.err;
    EXPECT_EQ(Fields(both)["fs"], "-inf");
    // With both options the two reasons share one message line, the Lode angle's first, joined by
    // "; ".
    EXPECT_EQ(Fields(both)["message"],
              "The Lode angle is undefined for a hydrostatic state (s1 = s2 = s3): it has no "
              "deviatoric stress.; the state is beyond the tension apex of the line");
    const CliRun json = RunCli(Sig3(Join({"--invariants", "--json"}, line), hydrostatic));
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"lode-angle\":\"-\""), std::string::npos) << json.out;
    // The second search starts at the values key, so the Lode angle must appear only before it, as
    // the text "-", and not among the values.
    EXPECT_EQ(json.out.find("\"lode-angle\":", json.out.find("\"values\"")), std::string::npos)
        << json.out;
    // A state with shear and a centre short of the apex says nothing more.
    const CliRun sound = RunCli(Sig3(Join({"--invariants"}, line), kExample));
    // count, not operator[], so the check itself adds no message entry.
    EXPECT_EQ(Fields(sound).count("message"), 0u) << sound.out;
}

TEST_F(Sig3Plot, EqualAngleIsThePlotOfOldAndTheOtherChoicesDrawMore) {
    const QImage plain = Plot({});
    // Asking for equal-angle gives the same image as no --net at all, pixel for pixel.
    EXPECT_EQ(Plot({"--net", "equal-angle"}), plain);
    const QImage area = Plot({"--net", "equal-area"});
    EXPECT_NE(area, plain);
    // The s1 circle of the example moves in along its radius: ρ = 200 tan(θ/2) is 181.93 and
    // 200 √2 sin(θ/2) is 190.30 at θ = 84.04°.
    const double equalAngle = 200 * std::tan(84.04 / 2 * M_PI / 180);
    const double equalArea = 200 * std::sqrt(2.0) * std::sin(84.04 / 2 * M_PI / 180);
    const double azimuth = 20.05 * M_PI / 180;
    // Probes the s1 circle of radius 16 at its left and right edges, with its centre placed at
    // radius rho along azimuth 20.05°, x = −rho cos and y = rho sin.
    const auto ring = [&](const QImage& image, double rho) {
        const double x = -rho * std::cos(azimuth), y = rho * std::sin(azimuth);
        return DarkNear(image, x - 16, y) && DarkNear(image, x + 16, y);
    };
    EXPECT_TRUE(ring(plain, equalAngle));
    EXPECT_TRUE(ring(area, equalArea));
    // In the equal-area plot nothing is drawn at the equal-angle place, so the marker really
    // moved.
    EXPECT_FALSE(ring(area, equalAngle));
    // With --planes the square of the whole net holds more dark pixels than the plain plot.
    EXPECT_GT(DarkPixels(Plot({"--planes"}), -300, -300, 300, 300),
              DarkPixels(plain, -300, -300, 300, 300));
}

}  // namespace
