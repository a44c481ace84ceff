// The picture layer: the kept image and its user scale, the image surface against the
// canvas's own operations, the chart operations, and pictures written as PNG, SVG and PDF.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <optional>

#include "picture/canvas.h"
#include "picture/image_surface.h"
#include "picture/picture_file.h"
#include "picture/recording_surface.h"
#include "tests/support/call_by_call_surface.h"

using picture::Canvas;

class PictureTest : public QObject {
    Q_OBJECT
private slots:
    void userScaleMapsToPixels();
    void highDpiImageKeepsTheScale();
    void filledBoxCoversBothCorners();
    void printMovesByZonesAndLines();
    void clearRestoresTheBackground();
    void imageSurfaceDrawsWhatTheCanvasDraws();
    void chartOperationsOnEverySurface();
    void renderedImageGrowsWithTheScale();
    void formatFollowsTheExtension();
    void refusedNamesWriteNothing();
};

void PictureTest::userScaleMapsToPixels() {
    Canvas canvas(3132, 3132, 1.0 / 15, 1.0);
    canvas.SetScale(-300, -300, 4.940004, 4.940004);
    QCOMPARE(canvas.image().size(), QSize(209, 209));
    QCOMPARE(canvas.ToPixels(-300, -300), QPointF(0, 0));
    const QPointF centre = canvas.ToPixels(0, 0);
    QVERIFY(qAbs(centre.x() - 98.80008) < 1e-4);
    QVERIFY(qAbs(centre.y() - 98.80008) < 1e-4);
    // A horizontal line through the centre lands on the centre's pixel row.
    canvas.Line(-225, 0, 225, 0);
    QCOMPARE(canvas.image().pixelColor(98, 98), QColor(Qt::black));
    QCOMPARE(canvas.image().pixelColor(98, 90), QColor(Qt::white));
    QCOMPARE(canvas.currentX(), 225.0f);
}

void PictureTest::highDpiImageKeepsTheScale() {
    Canvas canvas(3132, 3132, 1.0 / 15, 2.0);
    canvas.SetScale(-300, -300, 4.940004, 4.940004);
    QCOMPARE(canvas.image().size(), QSize(418, 418));
    canvas.Line(0, -225, 0, 225);
    // The line is drawn at the image's resolution: one image pixel per device pixel.
    QCOMPARE(canvas.image().pixelColor(canvas.ToImagePixel(0, 0)), QColor(Qt::black));
    QCOMPARE(canvas.ToImagePixel(0, 0), QPoint(197, 197));
}

void PictureTest::filledBoxCoversBothCorners() {
    Canvas canvas(600, 600, 1.0 / 15, 1.0);
    canvas.FilledBox(0, 0, 150, 150, QColor(255, 0, 0));
    QCOMPARE(canvas.image().pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(canvas.image().pixelColor(10, 10), QColor(255, 0, 0));
    QCOMPARE(canvas.image().pixelColor(11, 10), QColor(Qt::white));
    QCOMPARE(canvas.image().pixelColor(10, 11), QColor(Qt::white));
    // Corners given the other way round cover the same pixels.
    Canvas reversed(600, 600, 1.0 / 15, 1.0);
    reversed.FilledBox(150, 150, 0, 0, QColor(255, 0, 0));
    QCOMPARE(reversed.image(), canvas.image());
}

void PictureTest::printMovesByZonesAndLines() {
    Canvas canvas(3132, 3132, 1.0 / 15, 1.0);
    canvas.SetScale(-300, -300, 4.940004, 4.940004);
    canvas.SetCurrentPosition(-20, 40);
    canvas.Print("S1", numtext::Separator::Zone);
    QVERIFY(canvas.currentX() > -20);
    QCOMPARE(canvas.currentY(), 40.0f);
    const float zoneX = canvas.currentX();
    canvas.Print("10.79", numtext::Separator::LineEnd);
    QCOMPARE(canvas.currentX(), -300.0f);
    QVERIFY(canvas.currentY() > 40);
    QVERIFY(zoneX > -300);
    // Something was written in the foreground colour near the start position.
    bool inked = false;
    const QPoint start = canvas.ToImagePixel(-20, 40);
    for (int x = start.x(); x < start.x() + 20 && !inked; ++x) {
        for (int y = start.y(); y < start.y() + 20 && !inked; ++y) {
            inked = canvas.image().pixelColor(x, y) != QColor(Qt::white);
        }
    }
    QVERIFY(inked);
}

void PictureTest::clearRestoresTheBackground() {
    Canvas canvas(600, 600, 1.0 / 15, 1.0);
    const QImage empty = canvas.image().copy();
    canvas.Circle(300, 300, 100);
    QVERIFY(canvas.image() != empty);
    canvas.Clear();
    QCOMPARE(canvas.image(), empty);
}

namespace {

// A little of everything that the original pictures draw, at odd places and partly outside.
picture::Drawing Sampler() {
    picture::Drawing drawing;
    drawing.widthTwips = 3132;
    drawing.heightTwips = 2400;
    drawing.scale = {-300, -300, 4.940004, 4.940004};
    drawing.background = {224, 224, 224};
    drawing.layers.push_back([](picture::Surface& s) {
        s.FilledBox(-250, -250, -100, -120, {0, 127, 255});
        s.Line(-225, 0, 225, 0, picture::kBlack);
        s.Line(0, -225, 0, 225, picture::kBlack);
        s.Line(-17.3f, 110.1f, 17.7f, 130.4f, picture::kBlack);
        s.Line(-400, -400, 400, 300, {255, 0, 0});
        s.Circle(0, 0, 200, picture::kBlack);
        s.Circle(-169.29f, 61.78f, 16, picture::kBlack);
        s.Box(-20.3f, -58.6f, 9.7f, -28.6f, picture::kBlack);
        s.Text(-20, 40, "S1", picture::kBlack);
        s.Text(40, 40, "10.79", {0, 0, 255});
        s.FilledBox(100, 100, 250, 180, picture::kWhite);
    });
    return drawing;
}

picture::Drawing Chart() {
    picture::Drawing drawing;
    drawing.widthTwips = 3000;
    drawing.heightTwips = 3000;
    drawing.layers.push_back([](picture::Surface& s) {
        const picture::Point square[] = {{600, 600}, {1800, 600}, {1800, 1800}, {600, 1800}};
        s.FilledPolygon(square, {200, 220, 255});
        const picture::Point zigzag[] = {{300, 2700}, {1500, 2100}, {2700, 2700}};
        s.Polyline(zigzag, picture::kBlack, picture::Stroke::Dashed);
        s.PlacedText(1500, 300, "sigma (MPa)", picture::kBlack,
                     {picture::Across::Centre, picture::Down::Middle});
        s.PlacedText(300, 1500, "tau (MPa)", picture::kBlack,
                     {picture::Across::Centre, picture::Down::Bottom, true});
    });
    return drawing;
}

// The rectangle of pixels that differ from the ground, in the area given.
QRect Inked(const QImage& image, QRect area, QColor ground = Qt::white) {
    QRect inked;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != ground) inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void PictureTest::imageSurfaceDrawsWhatTheCanvasDraws() {
    // The image surface batches boxes and lines and writes their pixels itself; the picture
    // must be the one that the canvas's own operations give, call by call.
    const picture::Drawing drawing = Sampler();
    for (const double ratio : {1.0, 2.0}) {
        Canvas fast = picture::CanvasFor(drawing, 1.0 / 15, ratio);
        {
            picture::ImageSurface surface(fast);
            drawing.Paint(surface);
        }
        Canvas slow = picture::CanvasFor(drawing, 1.0 / 15, ratio);
        testing_support::CallByCallSurface surface(slow);
        drawing.Paint(surface);
        QCOMPARE(fast.image(), slow.image());
    }
}

void PictureTest::chartOperationsOnEverySurface() {
    const QImage image = picture::RenderImage(Chart(), 1.0 / 15);
    QCOMPARE(image.size(), QSize(200, 200));
    // The polygon fills its square (600 to 1800 twips: pixels 40 to 120), and no more.
    QCOMPARE(image.pixelColor(80, 80), QColor(200, 220, 255));
    QCOMPARE(image.pixelColor(60, 100), QColor(200, 220, 255));
    QCOMPARE(image.pixelColor(30, 80), QColor(Qt::white));
    QCOMPARE(image.pixelColor(130, 80), QColor(Qt::white));
    // The dashed line runs from (20, 180) up to (100, 140): ink near its middle, with gaps.
    const QRect line = Inked(image, QRect(20, 139, 80, 42));
    QVERIFY(line.width() > 70 && line.height() > 35);
    int inkedColumns = 0;
    for (int x = 25; x < 95; ++x) inkedColumns += !Inked(image, QRect(x, 139, 1, 42)).isEmpty();
    QVERIFY2(inkedColumns < 65, "a dashed line has gaps");
    // Centred text lies on both sides of its point, and halfway up and down.
    const QRect title = Inked(image, QRect(0, 0, 200, 38));
    QVERIFY(!title.isEmpty());
    QVERIFY(qAbs(title.center().x() - 100) <= 2);
    QVERIFY(qAbs(title.center().y() - 20) <= 3);
    // Text that runs upwards is taller than wide and ends above its point (x = 20 px).
    const QRect axis = Inked(image, QRect(0, 40, 39, 120));
    QVERIFY(axis.height() > 2 * axis.width());
    QVERIFY(axis.right() <= 20);
    QVERIFY(qAbs(axis.center().y() - 100) <= 2);

    // The recorder keeps each call with its points and placement.
    picture::RecordingSurface recorder;
    Chart().Paint(recorder);
    using Kind = picture::RecordingSurface::Kind;
    QCOMPARE(recorder.Of(Kind::FilledPolygon).front().points.size(), std::size_t(4));
    QVERIFY(recorder.Of(Kind::Polyline).front().stroke == picture::Stroke::Dashed);
    QVERIFY(recorder.Of(Kind::PlacedText).back().anchor.upwards);

    // On a page the text stays text.
    QTemporaryDir folder;
    const QString svg = folder.filePath("chart.svg");
    QVERIFY(picture::SavePicture(Chart(), svg.toStdString()).ok());
    const QByteArray page = Contents(svg);
    QVERIFY(page.contains(">sigma (MPa)</text>"));
    QVERIFY(page.contains(">tau (MPa)</text>"));
}

void PictureTest::renderedImageGrowsWithTheScale() {
    const picture::Drawing drawing = Sampler();
    const QImage one = picture::RenderImage(drawing, 1.0 / 15);
    QCOMPARE(one.size(), QSize(209, 160));
    for (const double scale : {2.0, 4.0}) {
        const QImage larger = picture::RenderImage(drawing, 1.0 / 15, scale);
        QCOMPARE(larger.size(),
                 QSize(int(std::lround(3132 * scale / 15)), int(std::lround(2400 * scale / 15))));
        // The ground and the blue box land at the same place, scaled.
        QCOMPARE(larger.pixelColor(QPoint(150, 5) * scale), QColor(224, 224, 224));
        QCOMPARE(larger.pixelColor(QPoint(40, 45) * scale), QColor(0, 127, 255));
    }
    // A line one pixel wide at 1× is `scale` pixels wide, as text grows with the scale too.
    picture::Drawing line;
    line.widthTwips = line.heightTwips = 1500;
    line.layers.push_back([](picture::Surface& surface) {
        surface.Line(0, 750, 1500, 750, {0, 0, 0});
    });
    for (const int scale : {1, 2, 4}) {
        const QImage image = picture::RenderImage(line, 1.0 / 15, scale);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) dark += qGray(image.pixel(50 * scale, y)) < 128;
        QCOMPARE(dark, scale);
    }
}

void PictureTest::formatFollowsTheExtension() {
    using picture::FileFormat;
    const struct {
        const char* name;
        std::optional<FileFormat> format;
    } cases[] = {
        {"plot.png", FileFormat::Png},       {"PLOT.PNG", FileFormat::Png},
        {"a/b.c/plot.Svg", FileFormat::Svg}, {"plot.pdf", FileFormat::Pdf},
        {"plot.jpg", std::nullopt},          {"png", std::nullopt},
        {"plot.png/", std::nullopt},         {"a.png/plot", std::nullopt},
        {"plot.png.txt", std::nullopt},
    };
    for (const auto& c : cases) QVERIFY2(picture::FormatOfName(c.name) == c.format, c.name);

    QTemporaryDir folder;
    const picture::Drawing drawing = Sampler();
    const QString png = folder.filePath("sampler.PNG");
    QVERIFY(picture::SavePicture(drawing, png.toStdString()).ok());
    QCOMPARE(QImage(png, "PNG").convertToFormat(QImage::Format_RGB32),
             picture::RenderImage(drawing, 1.0 / 15).convertToFormat(QImage::Format_RGB32));

    const QString svg = folder.filePath("sampler.svg");
    QVERIFY(picture::SavePicture(drawing, svg.toStdString()).ok());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svgFile);
    QStringList texts;
    int lines = 0, circles = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"text") texts << xml.readElementText().trimmed();
        if (xml.name() == u"polyline") ++lines;
        if (xml.name() == u"circle") ++circles;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(texts, QStringList({"S1", "10.79"}));
    QCOMPARE(lines, 4);  // lines stay lines, and circles circles
    QCOMPARE(circles, 2);

    const QString pdf = folder.filePath("sampler.pdf");
    QVERIFY(picture::SavePicture(drawing, pdf.toStdString()).ok());
    const QByteArray bytes = Contents(pdf);
    QVERIFY(bytes.startsWith("%PDF-"));
    QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
}

void PictureTest::refusedNamesWriteNothing() {
    QTemporaryDir folder;
    const picture::Drawing drawing = Sampler();
    const QString input = folder.filePath("in.png");
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the input");
    }
    picture::SaveOptions options;
    options.inputs = {input.toStdString()};
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {folder.filePath("plot.gif"), "give it the extension .png, .svg or .pdf"},
        {folder.filePath("./in.png"), "it is an input of this tool"},
        {folder.filePath("no/such/folder/plot.png"), "was not written"},
        {folder.path(), "give it the extension"},
    };
    for (const auto& c : cases) {
        const numtext::Status saved = picture::SavePicture(drawing, c.path.toStdString(), options);
        QVERIFY(!saved.ok());
        QVERIFY2(saved.error().find(c.message) != std::string::npos, saved.error().c_str());
        QVERIFY2(saved.error().find(c.path.toStdString()) != std::string::npos, "names the file");
    }
    QCOMPARE(Contents(input), QByteArray("the input"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"in.png"}));

    // An asked-for format wins over the name: the older PNG options write a PNG by any name.
    options.format = picture::FileFormat::Png;
    const QString named = folder.filePath("plot.svg");
    QVERIFY(picture::SavePicture(drawing, named.toStdString(), options).ok());
    QVERIFY(Contents(named).startsWith("\x89PNG"));
}

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
