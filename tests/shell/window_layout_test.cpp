// How the windows take the keyboard and the screen: Tab walks the inputs of each group and
// then its button; a window made larger gives the added space to its pictures; a window
// opens whole on a laptop's screen.

#include <QScrollBar>
#include <QtTest>

#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/design_form.h"
#include "toolkit/file_dialog.h"
#include "toolkit/picture_box.h"

using namespace testing_support;

namespace {

// The design names that Tab reaches, starting from `start`, `steps` presses of Tab.
QWidget* Open(const QString& kind) {
    Launcher();
    return Registry().Show(kind);
}

QStringList TabWalk(QWidget* window, const char* start, int steps) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return {QStringLiteral("window never active")};
    Find(window, start)->setFocus();
    QStringList reached;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    return reached;
}

// Something to draw in the windows whose pictures are bare when they open.
void DrawStereoPlot(QWidget* window) {
    const char* components[] = {"10", "5", "3", "2", "1", "0.5"};
    for (int i = 0; i < 6; ++i)
        Type(window, qPrintable(QString("Text%1").arg(i + 1)), components[i]);
    Click(window, "Command1");
}

void LoadField(QWidget* window) {
    toolkit::FileDialog::SetTestAnswer([](const QString&) {
        return QFileInfo(QStringLiteral(TAMSU_FAV_DATA "/grid_with_directions.txt"))
            .absoluteFilePath();
    });
    Click(window, "Command3");
}

// The named controls directly on the window, by name, with their places.
QMap<QString, QRect> Places(QWidget* window) {
    QMap<QString, QRect> places;
    for (QWidget* control : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && !control->objectName().isEmpty())
            places.insert(control->objectName(), control->geometry());
    }
    return places;
}

// The box around every pixel of `image` that is not the ground's colour.
QRect InkBounds(const QImage& image, picture::Rgb background) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = qRgb(background.red, background.green, background.blue);
    QRect bounds;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            if (rgb.pixel(x, y) != ground) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

class WindowLayoutTest : public WindowTest {
    Q_OBJECT
private slots:
    void tabWalksTheInputsOfEachGroup_data();
    void tabWalksTheInputsOfEachGroup();
    void tabPassesResultsAndPictures_data();
    void tabPassesResultsAndPictures();
    void picturesGrowWithTheirWindow_data();
    void picturesGrowWithTheirWindow();
    void everyWindowOpensWholeOnALaptop_data();
    void everyWindowOpensWholeOnALaptop();
    void tabScrollsToTheFieldItReaches();
};

// Sig2 is two groups, the stresses with their Go! and Alpha with its Go!, then the buttons
// of the window in reading order; the results beside and below are passed by. Sig3's first
// group is the six components and their Go!, although the principal stresses stand higher
// on the window.
void WindowLayoutTest::tabWalksTheInputsOfEachGroup_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("sig2") << "sig2"
                          << "Text1"
                          << QStringList{"Text2",      "Text3",    "Command1", "Text7", "Command3",
                                         "mohrButton", "Command4", "Command2", "Text1"};
    QTest::newRow("sig3") << "sig3main"
                          << "Text1"
                          << QStringList{"Text2", "Text3", "Text4", "Text5", "Text6", "Command1"};
    QTest::newRow("sig3 axes") << "sig3main"
                               << "Text17" << QStringList{"Text19", "Text18", "Text20", "Command4"};
}

void WindowLayoutTest::tabWalksTheInputsOfEachGroup() {
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(QStringList, expected);
    QWidget* window = Open(kind);
    QCOMPARE(TabWalk(window, qPrintable(start), expected.size()), expected);
}

void WindowLayoutTest::tabPassesResultsAndPictures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("passed");
    QTest::newRow("sig2") << "sig2"
                          << "Text1"
                          << QStringList{"Text4", "Text5", "Text6", "Text8", "Text9", "Text10"};
    QTest::newRow("sig3") << "sig3main"
                          << "Text1"
                          << QStringList{"Text27",   "Text28",  "Text29",        "Text16",
                                         "Picture1", "i1Field", "lodeAngleField"};
    QTest::newRow("quadratic") << "quadratic"
                               << "Text1" << QStringList{"Text4", "Text5", "Text6"};
    QTest::newRow("uniaxial") << "tamsumain"
                              << "Text1"
                              << QStringList{"Text5", "Text9", "Text10", "curvesPicture"};
    QTest::newRow("least") << "least1"
                           << "FileName" << QStringList{"Text1", "Text14", "Text11", "Text12"};
}

// A whole round of Tab reaches no result, message, help or picture, but each of them still
// takes a click.
void WindowLayoutTest::tabPassesResultsAndPictures() {
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(QStringList, passed);
    QWidget* window = Open(kind);
    const QStringList round = TabWalk(window, qPrintable(start), 80);
    QVERIFY2(round.contains(start), qPrintable(round.join(' ')));
    for (const QString& name : passed) {
        QVERIFY2(!round.contains(name), qPrintable(name + " in " + round.join(' ')));
        QWidget* control = Find(window, qPrintable(name));
        if (!control->inherits("toolkit::PictureBox")) {
            QCOMPARE(control->focusPolicy(), Qt::ClickFocus);
        }
    }
}

void WindowLayoutTest::picturesGrowWithTheirWindow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("draw");  // what to draw first, if anything
    const struct {
        const char* tag;
        const char* kind;
        QStringList pictures;
        const char* draw;
    } rows[] = {
        {"sig3", "sig3main", {"Picture1"}, ""},
        {"sig3 plot", "sig3main", {"Picture1"}, "stereo"},
        {"sig2 Mohr", "sig2Mohr", {"mohrPicture"}, ""},
        {"sig3 Mohr", "sig3Mohr", {"mohrPicture"}, ""},
        {"uniaxial", "tamsumain", {"curvesPicture"}, ""},
        {"triaxial", "triaxial", {"curvesPicture"}, ""},
        {"rma", "rma", {"scatterPlot"}, ""},
        {"fav", "fav", {"Picture1"}, ""},
        {"fav field", "fav", {"Picture1"}, "field"},
        {"fav profile", "favProfile", {"profilePicture"}, ""},
        {"envelope", "envelope", {"principalPicture", "mohrPicture"}, ""},
        {"series", "series", {"resultTabs"}, ""},
    };
    for (const auto& row : rows) {
        QTest::newRow(row.tag) << row.kind << row.pictures << row.draw;
    }
}

// Made 300 × 240 pixels larger, the window gives the space to its pictures, which draw
// afresh as large as they now hold their drawing; no control then covers another, and no
// window is ever smaller than its design. Back at the design size, every control is at its
// design place again and the picture is the same, pixel for pixel.
void WindowLayoutTest::picturesGrowWithTheirWindow() {
    QFETCH(QString, kind);
    QFETCH(QStringList, pictures);
    QWidget* window = Open(kind);
    QFETCH(QString, draw);
    if (draw == "stereo") DrawStereoPlot(window);
    if (draw == "field") LoadField(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize design = window->size();
    QCOMPARE(window->minimumSize(), design);
    const QMap<QString, QRect> designPlaces = Places(window);
    QMap<QString, QImage> designImages;
    for (const QString& name : pictures) {
        for (auto* box : Find(window, qPrintable(name))->findChildren<toolkit::PictureBox*>()) {
            designImages.insert(box->objectName(), box->image().copy());
        }
        if (auto* box = qobject_cast<toolkit::PictureBox*>(Find(window, qPrintable(name))))
            designImages.insert(name, box->image().copy());
    }

    window->resize(design + QSize(300, 240));
    QCoreApplication::processEvents();
    const QMap<QString, QRect> grown = Places(window);
    for (const QString& name : pictures) {
        const QSize before = designPlaces[name].size(), after = grown[name].size();
        QVERIFY2(after.width() > before.width() && after.height() > before.height(),
                 qPrintable(name));
        // Beside or above each other, two pictures share the space.
        QVERIFY2(after.width() <= before.width() + 300 && after.height() <= before.height() + 240,
                 qPrintable(name));
    }
    // Drawn afresh for the larger box: what the drawing shows reaches further both ways.
    for (auto* box : window->findChildren<toolkit::PictureBox*>()) {
        if (!box->isVisibleTo(window)) continue;
        QVERIFY2(box->fit() > 1.0, qPrintable(box->objectName()));
        QCOMPARE(box->image().deviceIndependentSize().toSize(), box->size());
        const picture::Rgb ground = box->drawing().background;
        const QRect before = InkBounds(designImages[box->objectName()], ground);
        const QRect after = InkBounds(box->image(), ground);
        QVERIFY2(before.isEmpty() ||
                     (after.right() > before.right() && after.bottom() > before.bottom()),
                 qPrintable(box->objectName()));
    }
    for (auto a = grown.cbegin(); a != grown.cend(); ++a) {
        if (!pictures.contains(a.key())) QCOMPARE(a.value().size(), designPlaces[a.key()].size());
        QVERIFY2(window->rect().contains(a.value()), qPrintable(a.key()));
        for (auto b = std::next(a); b != grown.cend(); ++b) {
            const bool overlapped = designPlaces[a.key()].intersects(designPlaces[b.key()]);
            QVERIFY2(overlapped || !a.value().intersects(b.value()),
                     qPrintable(a.key() + " covers " + b.key()));
        }
    }

    window->resize(design - QSize(100, 100));
    QCOMPARE(window->size(), design);
    QCOMPARE(Places(window), designPlaces);
    for (auto image = designImages.cbegin(); image != designImages.cend(); ++image) {
        auto* box = window->findChild<toolkit::PictureBox*>(image.key());
        if (!box->isVisibleTo(window)) continue;  // drawn for its size when it is shown
        QCOMPARE(box->fit(), 1.0);
        QVERIFY2(box->image() == image.value(), qPrintable(image.key()));
    }
}

// Envelope cut to a laptop's height: the focus reaching its lowest control scrolls it into
// view.
void WindowLayoutTest::tabScrollsToTheFieldItReaches() {
    auto* form = qobject_cast<toolkit::DesignForm*>(Open("envelope"));
    form->FitInto(QRect(0, 0, 1366, 768));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QWidget* lowest = nullptr;
    for (QWidget* control : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() &&
            (!lowest || control->geometry().bottom() > lowest->geometry().bottom()))
            lowest = control;
    }
    QVERIFY(lowest);
    const auto inView = [&] { return form->rect().contains(lowest->geometry()); };
    QVERIFY2(!inView(), qPrintable(lowest->objectName()));
    lowest->setFocus();
    QVERIFY2(inView(), qPrintable(lowest->objectName()));
}

void WindowLayoutTest::everyWindowOpensWholeOnALaptop_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"Main",      "about",       "Form2",        "sig2",     "sig3main",
                             "sig2Mohr",  "sig3Mohr",    "tamsumain",    "triaxial", "least1",
                             "rma",       "leastReport", "rmaReport",    "fav",      "favProfile",
                             "quadratic", "cfai",        "permeability", "envelope", "series"}) {
        QTest::newRow(kind) << QString::fromLatin1(kind);
    }
}

// A 1366 × 768 screen without panels; a window with its title bar (up to 40 pixels) and
// borders (up to 8 on each side) lies whole on it. A window cut to fit scrolls to show every
// control, and may not be made smaller than that.
void WindowLayoutTest::everyWindowOpensWholeOnALaptop() {
    QFETCH(QString, kind);
    auto* form = qobject_cast<toolkit::DesignForm*>(Open(kind));
    QVERIFY(form);
    const QSize design = form->size();
    form->FitInto(QRect(0, 0, 1366, 768));
    QVERIFY2(form->width() + 16 <= 1366 && form->height() + 48 <= 768,
             qPrintable(QString("%1 × %2").arg(form->width()).arg(form->height())));
    QCOMPARE(form->minimumSize(), form->minimumSize().boundedTo(form->size()));
    if (form->size().boundedTo(design) == design) return;  // whole at its design size

    // Scrolled to its ends, the window shows its last control whole.
    QRect view = form->rect();
    int shownBars = 0;
    for (QScrollBar* bar : form->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible()) continue;
        ++shownBars;
        if (bar->orientation() == Qt::Vertical) {
            view.setRight(bar->x() - 1);
        } else {
            view.setBottom(bar->y() - 1);
        }
        bar->setValue(bar->maximum());
    }
    QVERIFY(shownBars > 0);
    QRect controls;
    for (const QRect& place : Places(form)) controls |= place;
    QVERIFY2(view.contains(controls.bottomRight()), qPrintable(kind));
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
