// The toolkit layer: twips to pixels, the persistent picture and its user scale, the
// file-dialog seam and the window registry.

#include <QtTest>

#include "picture/canvas.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "toolkit/window_registry.h"

using picture::Canvas;

class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void twipsFollowTheLogicalDpi();
    void userScaleMapsToPixels();
    void highDpiImageKeepsTheScale();
    void filledBoxCoversBothCorners();
    void printMovesByZonesAndLines();
    void pictureSurvivesHideAndShow();
    void clearRestoresTheBackground();
    void dialogFilterAndTestAnswer();
    void registryKeepsOneWindowPerKind();
};

void ToolkitTest::twipsFollowTheLogicalDpi() {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    QCOMPARE(toolkit::PixelsPerTwip(), dpi / 1440.0);
    if (dpi == 96.0) {
        QCOMPARE(toolkit::TwipsToPixels(1440), 96);
        QCOMPARE(toolkit::TwipsRect(120, 120, 1092, 372), QRect(8, 8, 73, 25));
    }
}

void ToolkitTest::userScaleMapsToPixels() {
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

void ToolkitTest::highDpiImageKeepsTheScale() {
    Canvas canvas(3132, 3132, 1.0 / 15, 2.0);
    canvas.SetScale(-300, -300, 4.940004, 4.940004);
    QCOMPARE(canvas.image().size(), QSize(418, 418));
    canvas.Line(0, -225, 0, 225);
    // The line is drawn at the image's resolution: one image pixel per device pixel.
    QCOMPARE(canvas.image().pixelColor(canvas.ToImagePixel(0, 0)), QColor(Qt::black));
    QCOMPARE(canvas.ToImagePixel(0, 0), QPoint(197, 197));
}

void ToolkitTest::filledBoxCoversBothCorners() {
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

void ToolkitTest::printMovesByZonesAndLines() {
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

void ToolkitTest::pictureSurvivesHideAndShow() {
    QWidget window;
    picture::Drawing frame;
    frame.widthTwips = frame.heightTwips = 1500;
    auto* picture = new toolkit::PictureBox(frame, &window);
    picture->setObjectName("Picture1");
    picture->resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    picture->AddLayer([](picture::Surface& surface) {
        surface.FilledBox(150, 150, 600, 600, {0, 0, 255});
    });
    const QImage drawn = picture->image().copy();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(picture->image(), drawn);
    const QImage shown = picture->grab().toImage().convertToFormat(drawn.format());
    QCOMPARE(shown.pixelColor(20, 20), QColor(0, 0, 255));
    QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::white));
}

void ToolkitTest::clearRestoresTheBackground() {
    Canvas canvas(600, 600, 1.0 / 15, 1.0);
    const QImage empty = canvas.image().copy();
    canvas.Circle(300, 300, 100);
    QVERIFY(canvas.image() != empty);
    canvas.Clear();
    QCOMPARE(canvas.image(), empty);
}

void ToolkitTest::dialogFilterAndTestAnswer() {
    QCOMPARE(toolkit::FileOpenDialog::QtFilter("raw files (*.raw)|*.raw|All files|*.*|"),
             QString("raw files (*.raw);;All files (*.*)"));
    toolkit::FileOpenDialog dialog;
    dialog.SetFilter("dat files (*.dat)|*.dat|");
    QString seenFilter;
    toolkit::FileOpenDialog::SetTestAnswer([&](const QString& filter) {
        seenFilter = filter;
        return QString("/data/test1.dat");
    });
    QVERIFY(dialog.Show(nullptr));
    QCOMPARE(dialog.fileName(), QString("/data/test1.dat"));
    QCOMPARE(seenFilter, QString("dat files (*.dat)|*.dat|"));
    // Cancel keeps the name that the dialog had before it was shown.
    toolkit::FileOpenDialog::SetTestAnswer([](const QString&) { return QString(); });
    QVERIFY(!dialog.Show(nullptr));
    QCOMPARE(dialog.fileName(), QString("/data/test1.dat"));
    toolkit::FileOpenDialog::SetTestAnswer(nullptr);
}

void ToolkitTest::registryKeepsOneWindowPerKind() {
    auto& registry = toolkit::WindowRegistry::instance();
    int created = 0;
    registry.Register("probe", [&] {
        ++created;
        return new QWidget;
    });
    QVERIFY(!registry.Find("probe"));
    QWidget* hidden = registry.Get("probe");
    QVERIFY(hidden && !hidden->isVisible());
    QCOMPARE(registry.Show("probe"), hidden);
    QCOMPARE(registry.Show("probe"), hidden);
    QCOMPARE(created, 1);
    QCOMPARE(hidden->objectName(), QString("probe"));
    registry.Unload("probe");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!registry.Find("probe"));
    QWidget* fresh = registry.Show("probe");
    QCOMPARE(created, 2);
    fresh->close();
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
