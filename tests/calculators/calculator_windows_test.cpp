// The calculator windows, driven through the launcher: results, messages for bad input, and
// earlier results kept when a press cannot complete.

#include <QtTest>

#include "tests/support/feedback_checks.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/notice.h"

using namespace testing_support;

// Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same name
// without the suffix once per row, where QFETCH and QTEST read that row's columns by name.
class CalculatorWindowsTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void quadratic_data();
    void quadratic();
    void quadraticBadInputClearsRoots();
    void cfai_data();
    void cfai();
    void cfaiRefusesSlopes();
    void permeability();
    void permeabilityRefusesZeroDiameter();
    void enterComputes_data();
    void enterComputes();
    void faultyFieldTakesTheFocus_data();
    void faultyFieldTakesTheFocus();
};

namespace {
// "Text1=1;Text2=-3" types 1 into Text1 and -3 into Text2.
void TypeAll(QWidget* window, const QString& assignments) {
    // Each piece goes to TypeAssignment in order; rows write "Text1=" to type nothing into a
    // field, which the "empty qu" and "empty dx" rows use to reach their "is empty" messages.
    for (const QString& assignment : assignments.split(';')) TypeAssignment(window, assignment);
}
}  // namespace

// Text1 to Text3 take a, b and c; Text4 and Text5 show x1 and x2 with five decimals, and Text6
// shows the message. Every row agrees with x1 = (−b + √D)/(2a): for a = −1, b = 0, c = 4, D = 16
// and x1 = 4/(−2) = −2, which is why that row lists −2 before 2.
void CalculatorWindowsTest::quadratic_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");
    QTest::addColumn<QString>("message");
    QTest::newRow("two roots") << "1"
                               << "-3"
                               << "2"
                               << "2.00000"
                               << "1.00000"
                               << "Solved.";
    // D = 0 − 4 = −4 has no real root, yet the roots read 0.00000 rather than blank; only the a =
    // 0 refusal below blanks them.
    QTest::newRow("none") << "1"
                          << "0"
                          << "1"
                          << "0.00000"
                          << "0.00000"
                          << "Can't solve.";
    QTest::newRow("double root") << "1"
                                 << "2"
                                 << "1"
                                 << "-1.00000"
                                 << "-1.00000"
                                 << "Solved.";
    QTest::newRow("a negative") << "-1"
                                << "0"
                                << "4"
                                << "-2.00000"
                                << "2.00000"
                                << "Solved.";
    // Blanks around a number are accepted: " 1 " reads as 1, and x = (−1 ± √5)/2 gives 0.61803 and
    // −1.61803.
    QTest::newRow("blanks around") << " 1 "
                                   << "1"
                                   << "-1"
                                   << "0.61803"
                                   << "-1.61803"
                                   << "Solved.";
    // Refused like a bad field: the roots of the earlier press go with it.
    QTest::newRow("a is 0") << "0"
                            << "2"
                            << "1"
                            << ""
                            << ""
                            << "Can't solve: a is 0, so the equation is not quadratic.";
}

void CalculatorWindowsTest::quadratic() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QWidget* window = OpenFromLauncher("Command6", "quadratic");
    QVERIFY(window && window->isVisible());
    // Roots of an earlier press are replaced, also by "Can't solve.".
    Type(window, "Text1", "1");
    Type(window, "Text2", "-5");
    Type(window, "Text3", "6");
    // x² − 5x + 6 has roots 3 and 2, so a row that left 3.00000 in Text4 would show the earlier
    // roots surviving.
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text4"), QString("3.00000"));
    Type(window, "Text1", a);
    Type(window, "Text2", b);
    Type(window, "Text3", c);
    Click(window, "Command1");
    QTEST(Text(window, "Text4"), "x1");
    QTEST(Text(window, "Text5"), "x2");
    QTEST(Text(window, "Text6"), "message");
}

void CalculatorWindowsTest::quadraticBadInputClearsRoots() {
    QWidget* window = OpenFromLauncher("Command6", "quadratic");
    Type(window, "Text1", "1");
    Type(window, "Text2", "-3");
    Type(window, "Text3", "2");
    Click(window, "Command1");
    // "Clear" empties the inputs only.
    Click(window, "Command3");
    QCOMPARE(Text(window, "Text1"), QString());
    // The roots of the first press, x² − 3x + 2 = (x − 2)(x − 1), stay after Clear.
    QCOMPARE(Text(window, "Text4"), QString("2.00000"));
    QCOMPARE(Text(window, "Text5"), QString("1.00000"));
    // A refused press leaves no roots of the press before beside its message.
    Type(window, "Text1", "1");
    Type(window, "Text2", "abc");
    Type(window, "Text3", "2");
    Click(window, "Command1");
    // The message names the field by its letter b and quotes the text as typed.
    QCOMPARE(Text(window, "Text6"), QString("b: \"abc\" is not a number"));
    QCOMPARE(Text(window, "Text4"), QString());
    QCOMPARE(Text(window, "Text5"), QString());
}

// Text1 takes qu and Text2 the slope k; the rows agree with cohesion = qu / (2√k) and sin φ = (k −
// 1)/(k + 1): k = 4 and qu = 50 give 50/4 = 12.50 and sin φ = 3/5, so φ = 36.87°.
void CalculatorWindowsTest::cfai_data() {
    QTest::addColumn<QString>("qu");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("cohesion");
    QTest::addColumn<QString>("friction");
    QTest::addColumn<QString>("notice");
    QTest::newRow("k 3") << "100"
                         << "3"
                         << "28.87"
                         << "30.00"
                         << "";
    QTest::newRow("k 1") << "100"
                         << "1"
                         << "50.00"
                         << "0.00"
                         << "";
    QTest::newRow("k 4") << "50"
                         << "4"
                         << "12.50"
                         << "36.87"
                         << "";
    QTest::newRow("k 2") << "100"
                         << "2"
                         << "35.36"
                         << "19.47"
                         << "";
    // A slope below 1 still yields both results, with a notice beside them rather than a refusal:
    // k = 0.5 gives sin φ = −1/3 and φ = −19.47°.
    QTest::newRow("k below 1") << "10"
                               << "0.5"
                               << "7.07"
                               << "-19.47"
                               << "slope below 1 gives a negative friction angle";
}

void CalculatorWindowsTest::cfai() {
    QWidget* window = OpenFromLauncher("Command11", "cfai");
    // The check ties the launcher's Command11 to the window titled Form2.
    QCOMPARE(window->windowTitle(), QString("Form2"));
    QFETCH(QString, qu);
    QFETCH(QString, slope);
    Type(window, "Text1", qu);
    Type(window, "Text2", slope);
    Click(window, "Command1");
    QTEST(Text(window, "Text3"), "cohesion");
    QTEST(Text(window, "Text4"), "friction");
    // An empty notice column expects no notice at all for the worked slopes.
    QTEST(toolkit::NoticeText(window), "notice");
}

void CalculatorWindowsTest::cfaiRefusesSlopes() {
    QWidget* window = OpenFromLauncher("Command11", "cfai");
    Type(window, "Text1", "100");
    Type(window, "Text2", "3");
    // The list covers zero, negative slopes, one so large that the single-precision sin φ rounds
    // to 1, an empty field and letters.
    for (const char* slope : {"0", "-1", "-3", "1e9", "", "x"}) {
        // Each pass first presses with slope 3 so that Text3 holds 28.87; the blank Text3 after
        // the refused press then shows that the refusal cleared it.
        Type(window, "Text2", "3");
        Click(window, "Command1");
        QCOMPARE(Text(window, "Text3"), QString("28.87"));
        Type(window, "Text2", slope);
        Click(window, "Command1");
        QVERIFY2(!toolkit::NoticeText(window).isEmpty(), slope);
        // No c and phi of the earlier slope beside the refusal.
        QCOMPARE(Text(window, "Text3"), QString());
        QCOMPARE(Text(window, "Text4"), QString());
    }
    Type(window, "Text2", "-1");
    Click(window, "Command1");
    // The notice quotes the slope text as it was typed.
    QVERIFY(toolkit::NoticeText(window).contains("Slope \"-1\""));
}

void CalculatorWindowsTest::permeability() {
    QWidget* window = OpenFromLauncher("Command12", "permeability");
    // Text1 opens with a viscosity already filled in; Text2 to Text5 take flow rate, dp, dx and
    // diameter, as the rows of faultyFieldTakesTheFocus name them.
    QCOMPARE(Text(window, "Text1"), QString("0.890e-3"));
    Type(window, "Text2", "1");
    Type(window, "Text3", "1");
    Type(window, "Text4", "5");
    Type(window, "Text5", "5");
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text6"), QString("3.777277E-16"));
    // Text3 keeps dp = 1 from the first press. The two results agree with a permeability
    // proportional to viscosity × flow × dx / (dp × diameter²): (0.001/0.00089) × 60 × (100/5) /
    // (10/5)² ≈ 337, and 337 × 3.777277E-16 ≈ 1.2732E-13.
    Type(window, "Text1", "0.001");
    Type(window, "Text2", "60");
    Type(window, "Text4", "100");
    Type(window, "Text5", "10");
    Click(window, "Command1");
    QCOMPARE(Text(window, "Text6"), QString("1.273239E-13"));
}

void CalculatorWindowsTest::permeabilityRefusesZeroDiameter() {
    QWidget* window = OpenFromLauncher("Command12", "permeability");
    Type(window, "Text2", "1");
    Type(window, "Text3", "1");
    Type(window, "Text4", "5");
    Type(window, "Text5", "5");
    // The first press gives a result, so the blank Text6 after the zero diameter shows that the
    // refusal cleared it.
    Click(window, "Command1");
    Type(window, "Text5", "0");
    Click(window, "Command1");
    QVERIFY(toolkit::NoticeText(window).contains("Diameter"));
    QCOMPARE(Text(window, "Text6"), QString());
    Type(window, "Text5", "5");
    Type(window, "Text3", "");
    Click(window, "Command1");
    // An empty field is reported by its label followed by "is empty", with no other words.
    QCOMPARE(toolkit::NoticeText(window), QString("dp in MPa is empty"));
}

// Return in one input field, not necessarily the last, must compute like the button; result names
// the field that shows the answer.
void CalculatorWindowsTest::enterComputes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quadratic") << "Command6"
                               << "quadratic"
                               << "Text1=1;Text2=-3;Text3=2"
                               << "Text2"
                               << "Text4"
                               << "2.00000";
    QTest::newRow("cfai") << "Command11"
                          << "cfai"
                          << "Text1=100;Text2=3"
                          << "Text1"
                          << "Text3"
                          << "28.87";
    QTest::newRow("permeability") << "Command12"
                                  << "permeability"
                                  << "Text2=1;Text3=1;Text4=5;Text5=5"
                                  << "Text5"
                                  << "Text6"
                                  << "3.777277E-16";
}

void CalculatorWindowsTest::enterComputes() {
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QFETCH(QString, inputs);
    QFETCH(QString, enterIn);
    QFETCH(QString, result);
    QWidget* window = OpenFromLauncher(qPrintable(button), qPrintable(kind));
    TypeAll(window, inputs);
    // The key goes to the field itself, so the window, not the test, has to turn Return into the
    // press.
    QTest::keyClick(Find<QLineEdit>(window, qPrintable(enterIn)), Qt::Key_Return);
    QTEST(Text(window, qPrintable(result)), "expected");
}

// The message names the field, and the field takes the focus with its text selected, ready to
// be typed over. The message goes to the message field where the window has one.
void CalculatorWindowsTest::faultyFieldTakesTheFocus_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("faulty");
    QTest::addColumn<QString>("message");
    QTest::newRow("quadratic: letters") << "Command6"
                                        << "quadratic"
                                        << "Text1=1;Text2=x;Text3=2"
                                        << "Text2"
                                        << "b: \"x\" is not a number";
    // a = 0 is refused like a bad field, so Text1 takes the focus even though its text is a
    // number.
    QTest::newRow("quadratic: a is 0") << "Command6"
                                       << "quadratic"
                                       << "Text1=0;Text2=1;Text3=2"
                                       << "Text1"
                                       << "Can't solve: a is 0, so the equation is not quadratic.";
    QTest::newRow("cfai: empty qu") << "Command11"
                                    << "cfai"
                                    << "Text1=;Text2=3"
                                    << "Text1"
                                    << "qu is empty";
    QTest::newRow("cfai: slope 0") << "Command11"
                                   << "cfai"
                                   << "Text1=100;Text2=0"
                                   << "Text2"
                                   << "Slope \"0\": Slope must be greater than 0.";
    // dp = 0 is refused by its label, while a flow of 0 gives a permeability of 0 in the
    // calculator tests.
    QTest::newRow("permeability: dp 0") << "Command12"
                                        << "permeability"
                                        << "Text2=1;Text3=0;Text4=5;Text5=5"
                                        << "Text3"
                                        << "dp in MPa must be greater than 0.";
    QTest::newRow("permeability: flow of the other sign")
        << "Command12"
        << "permeability"
        << "Text2=-1;Text3=1;Text4=5;Text5=5"
        << "Text2"
        << "Flow rate in ml/min must not be negative: the flow runs from the higher pressure to "
           "the lower, so a flow of the other sign has no permeability.";
    QTest::newRow("permeability: empty dx") << "Command12"
                                            << "permeability"
                                            << "Text2=1;Text3=1;Text4=;Text5=5"
                                            << "Text4"
                                            << "dx in cm is empty";
}

void CalculatorWindowsTest::faultyFieldTakesTheFocus() {
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QFETCH(QString, inputs);
    QFETCH(QString, faulty);
    QWidget* window = OpenFromLauncher(qPrintable(button), qPrintable(kind));
    TypeAll(window, inputs);
    Click(window, "Command1");
    // Only the quadratic window has a message field, Text6; the cfai and permeability windows show
    // their message as a notice.
    const QString shown = kind == "quadratic" ? Text(window, "Text6") : toolkit::NoticeText(window);
    QTEST(shown, "message");
    // The check passes only when FocusedAndSelected returns an empty string for the faulty field.
    QCOMPARE(FocusedAndSelected(window, qPrintable(faulty)), QString());
}

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(CalculatorWindowsTest)
#include "calculator_windows_test.moc"
