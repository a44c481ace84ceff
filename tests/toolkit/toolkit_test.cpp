// The toolkit layer: twips to pixels, the picture area, the file-dialog seam and the window
// registry.

#include <QtTest>

#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"
#include "toolkit/twips.h"
#include "toolkit/window_registry.h"

class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void twipsFollowTheLogicalDpi();
    void pictureSurvivesHideAndShow();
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


void ToolkitTest::dialogFilterAndTestAnswer() {
    QCOMPARE(toolkit::FileDialog::QtFilter("raw files (*.raw)|*.raw|All files|*.*|"),
             QString("raw files (*.raw);;All files (*.*)"));
    toolkit::FileDialog dialog;
    dialog.SetFilter("dat files (*.dat)|*.dat|");
    QString seenFilter;
    toolkit::FileDialog::SetTestAnswer([&](const QString& filter) {
        seenFilter = filter;
        return QString("/data/test1.dat");
    });
    QVERIFY(dialog.Show(nullptr));
    QCOMPARE(dialog.fileName(), QString("/data/test1.dat"));
    QCOMPARE(seenFilter, QString("dat files (*.dat)|*.dat|"));
    // Cancel keeps the name that the dialog had before it was shown.
    toolkit::FileDialog::SetTestAnswer([](const QString&) { return QString(); });
    QVERIFY(!dialog.Show(nullptr));
    QCOMPARE(dialog.fileName(), QString("/data/test1.dat"));
    toolkit::FileDialog::SetTestAnswer(nullptr);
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
