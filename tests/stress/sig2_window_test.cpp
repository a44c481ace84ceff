// The window sig2, driven through the launcher.

#include <QSignalSpy>
#include <QtTest>

#include "tests/support/feedback_checks.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/notice.h"

using namespace testing_support;

// Each slot opens a fresh sig2 through the launcher's Command3 and drives it by object name.
// Text1–Text3 hold sigx, sigy and tauxy, and Text7 holds Alpha. Command1 gives the principal
// stresses in Text4–Text6, and Command3 gives the turned components in Text8–Text10.
class Sig2WindowTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void principalAndTurned();
    void badInputClearsItsResults_data();
    void badInputClearsItsResults();
    void clearKeepsResults();
    void enterPressesTheGoOfItsField_data();
    void enterPressesTheGoOfItsField();
};

void Sig2WindowTest::principalAndTurned() {
    QWidget* window = OpenFromLauncher("Command3", "sig2");
    // Before any press, sig1 already shows "0".
    QCOMPARE(Text(window, "Text4"), QString("0"));
    Type(window, "Text1", "10");
    Type(window, "Text2", "20");
    Type(window, "Text3", "5");
    Click(window, "Command1");
    // These are the same numbers as the plane-stress case 10, 20, 5. The window shows the
    // computation's result with two decimals.
    QCOMPARE(Text(window, "Text4"), QString("22.07"));
    QCOMPARE(Text(window, "Text5"), QString("7.93"));
    QCOMPARE(Text(window, "Text6"), QString("67.50"));
    Type(window, "Text7", "30");
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text8"), QString("16.83"));
    QCOMPARE(Text(window, "Text9"), QString("13.17"));
    QCOMPARE(Text(window, "Text10"), QString("6.83"));
}

// Each row spoils one input and gives the exact notice it must raise. The notice names the field
// by its quantity and quotes the text that was refused.
void Sig2WindowTest::badInputClearsItsResults_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice");
    QTest::newRow("empty sigx") << "Text1"
                                << ""
                                << "sigx is empty";
    QTest::newRow("letters") << "Text2"
                             << "abc"
                             << "sigy: \"abc\" is not a number";
    QTest::newRow("comma") << "Text3"
                           << "1,5"
                           << "tauxy: \"1,5\" is not a number";
    // 1e999 is a well-formed number that no double can hold, so it fails on range rather than on
    // syntax.
    QTest::newRow("overflow") << "Text1"
                              << "1e999"
                              << "sigx: \"1e999\" is out of range for double precision";
    QTest::newRow("empty Alpha") << "Text7"
                                 << ""
                                 << "Alpha is empty";
}

// The test first gets full results from the valid state 30, 10, 10 with Alpha 90. It then spoils
// one field and presses both Go! buttons again, so any result left over would show.
void Sig2WindowTest::badInputClearsItsResults() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QWidget* window = OpenFromLauncher("Command3", "sig2");
    Type(window, "Text1", "30");
    Type(window, "Text2", "10");
    Type(window, "Text3", "10");
    Type(window, "Text7", "90");
    Click(window, "Command1");
    Click(window, "Command3");
    // The driver helpers take C strings, so the object name from the data row is converted.
    Type(window, field.toLatin1().constData(), text);
    Click(window, "Command1");
    Click(window, "Command3");
    QTEST(toolkit::NoticeText(window), "notice");
    // The field at fault is ready to be typed over.
    QCOMPARE(FocusedAndSelected(window, field.toLatin1().constData()), QString());
    QCOMPARE(Text(window, field.toLatin1().constData()), text);
    // A refused press leaves none of the results it would have replaced: the principal
    // stresses go unless only Alpha is at fault, the turned ones always.
    const bool principalRefused = field != "Text7";
    // The values 34.14 and 22.50 are those of 30, 10, 10, still standing from the first Command1.
    QCOMPARE(Text(window, "Text4"), principalRefused ? QString() : QString("34.14"));
    QCOMPARE(Text(window, "Text6"), principalRefused ? QString() : QString("22.50"));
    QCOMPARE(Text(window, "Text8"), QString());
    QCOMPARE(Text(window, "Text10"), QString());
}

void Sig2WindowTest::clearKeepsResults() {
    QWidget* window = OpenFromLauncher("Command3", "sig2");
    Type(window, "Text1", "10");
    Type(window, "Text2", "10");
    Type(window, "Text3", "-5");
    Type(window, "Text7", "5");
    Click(window, "Command1");
    // Command4 empties only the four inputs and leaves the results of the last Go! on screen.
    Click(window, "Command4");
    for (const char* input : {"Text1", "Text2", "Text3", "Text7"}) {
        QCOMPARE(Text(window, input), QString());
    }
    // With equal normal stresses and a negative shear, the angle is −45, as in the plane-stress
    // cases.
    QCOMPARE(Text(window, "Text6"), QString("-45.00"));
    QCOMPARE(Text(window, "Text4"), QString("15.00"));
}

// Enter in an input field must press the Go! button that reads that field. Enter in a result field
// must press neither button.
void Sig2WindowTest::enterPressesTheGoOfItsField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");  // empty: Enter presses nothing
    QTest::newRow("sigx") << "Text1"
                          << "Command1";
    QTest::newRow("sigy") << "Text2"
                          << "Command1";
    QTest::newRow("tauxy") << "Text3"
                           << "Command1";
    QTest::newRow("Alpha") << "Text7"
                           << "Command3";
    QTest::newRow("result sig1") << "Text4"
                                 << "";
    QTest::newRow("result sigx'") << "Text8"
                                  << "";
}

void Sig2WindowTest::enterPressesTheGoOfItsField() {
    QFETCH(QString, field);
    QFETCH(QString, button);
    QWidget* window = OpenFromLauncher("Command3", "sig2");
    Type(window, "Text1", "10");
    Type(window, "Text2", "20");
    Type(window, "Text3", "5");
    Type(window, "Text7", "30");
    // The spies count clicked signals, so a press is detected even if it left the texts unchanged.
    QSignalSpy principal(Find<QPushButton>(window, "Command1"), &QPushButton::clicked);
    QSignalSpy turned(Find<QPushButton>(window, "Command3"), &QPushButton::clicked);
    QTest::keyClick(Find<QLineEdit>(window, qPrintable(field)), Qt::Key_Return);
    QCOMPARE(principal.count(), button == "Command1" ? 1 : 0);
    QCOMPARE(turned.count(), button == "Command3" ? 1 : 0);
    // The result text confirms that the press really computed, not just that it emitted clicked.
    if (button == "Command1") QCOMPARE(Text(window, "Text4"), QString("22.07"));
    if (button == "Command3") QCOMPARE(Text(window, "Text8"), QString("16.83"));
}

QTEST_MAIN(Sig2WindowTest)
#include "sig2_window_test.moc"
