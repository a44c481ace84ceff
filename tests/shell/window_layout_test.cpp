// How the windows take the keyboard and the screen: Tab walks the inputs of each group and
// then its button.

#include <QtTest>

#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"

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

}  // namespace

class WindowLayoutTest : public WindowTest {
    Q_OBJECT
private slots:
    void tabWalksTheInputsOfEachGroup_data();
    void tabWalksTheInputsOfEachGroup();
    void tabPassesResultsAndPictures_data();
    void tabPassesResultsAndPictures();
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

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
