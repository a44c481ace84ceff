// The launcher and the lifecycle of the windows: one window per kind, design contents on
// every new window, the Close operation, Exit, and the help texts.

#include <QtTest>
#include <algorithm>

#include "app/shell/window_catalog.h"
#include "regression/least_help.h"
#include "stress/sig3_help.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"
#include "toolkit/design_form.h"
#include "toolkit/twips.h"

using namespace testing_support;

namespace {
// True if at least one top-level widget is visible.
bool AnyWindowVisible() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* w) { return w->isVisible(); });
}
// Delivers the pending deferred-delete events, so windows closed with deleteLater are destroyed
// before the test checks the registry.
void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace

// Each slot drives the windows through the launcher or the registry and checks what a person sees
// afterwards.
class LauncherTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void twelveButtonsAtTheirPlaces_data();
    void twelveButtonsAtTheirPlaces();
    void reducedMajorAxisUsesTheJapaneseFont();
    void everyButtonOpensItsWindow_data();
    void everyButtonOpensItsWindow();
    void everyControlIsFullyVisible();
    void secondPressShowsTheSameWindow();
    void closeThenReopenGivesDesignContents();
    void leastRestoresOnlyTheHelpText();
    void sig3WritesTheHelpText();
    void exitLeavesToolsWorking();
    void closeAfterExitShowsAFreshLauncher();
    void aboutIsModeless();
    void perpendicularNotice();
};

// Each row is tagged with the button's object name and carries the caption and the place in twips
// from the design.
void LauncherTest::twelveButtonsAtTheirPlaces_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    const struct {
        const char* name;
        const char* caption;
        QRect twips;
    } buttons[] = {
        {"Command3", "Sig2", {120, 120, 1092, 372}},
        {"Command8", "Triaxial", {1320, 120, 1092, 372}},
        {"Command5", "Sig3", {120, 600, 1092, 372}},
        {"Command2", "Least", {1320, 600, 1092, 372}},
        {"Command6", "Quadratic", {120, 1080, 1092, 372}},
        {"Command9", "Reduced major axis", {1320, 1080, 1092, 372}},
        {"Command1", "Instron", {120, 1560, 1092, 372}},
        {"Command10", "AV似非似非", {1320, 1560, 1092, 372}},
        {"Command11", "cfai", {120, 2040, 1095, 375}},
        {"Command12", "Permeability", {1320, 2040, 1095, 375}},
        {"Command7", "Exit", {120, 2520, 1095, 372}},
        {"Command4", "About", {1320, 2520, 1092, 372}},
    };
    for (const auto& button : buttons) {
        // The row tag is read back through QTest::currentDataTag to find the button.
        QTest::newRow(button.name) << QString::fromUtf8(button.caption) << button.twips;
    }
}

void LauncherTest::twelveButtonsAtTheirPlaces() {
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QWidget* launcher = Launcher();
    QCOMPARE(launcher->objectName(), QString("Main"));
    QCOMPARE(launcher->windowTitle(), QString("tamsu"));
    QVERIFY(QTest::qWaitForWindowExposed(launcher));
    auto* button = Find<QPushButton>(launcher, QTest::currentDataTag());
    QCOMPARE(button->text(), caption);
    // The geometry must equal the design's twips converted by toolkit::TwipsRect exactly, with no
    // tolerance.
    QCOMPARE(button->geometry(),
             toolkit::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QVERIFY(button->isVisible());
    // The whole button lies inside the launcher.
    QVERIFY(launcher->rect().contains(button->geometry()));
}

void LauncherTest::reducedMajorAxisUsesTheJapaneseFont() {
    const QFont font = Find<QPushButton>(Launcher(), "Command9")->font();
    // The size is 7.8 points, and the first family is the design's own full-width font name; the
    // test also requires IPAPGothic somewhere in the family list.
    QCOMPARE(font.pointSizeF(), 7.8);
    QVERIFY(font.families().contains("IPAPGothic"));
    QCOMPARE(font.families().first(), QString::fromUtf8("ＭＳ Ｐゴシック"));
}

// Tags are launcher button names and values are the window kinds they open; "envelopeButton" is
// checked here but is not among the twelve placed buttons.
void LauncherTest::everyButtonOpensItsWindow_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("Command3") << "sig2";
    QTest::newRow("Command8") << "triaxial";
    QTest::newRow("Command5") << "sig3main";
    QTest::newRow("Command2") << "least1";
    QTest::newRow("Command6") << "quadratic";
    QTest::newRow("Command9") << "rma";
    QTest::newRow("Command1") << "tamsumain";
    QTest::newRow("Command10") << "fav";
    QTest::newRow("Command11") << "cfai";
    QTest::newRow("Command12") << "permeability";
    QTest::newRow("Command4") << "about";
    QTest::newRow("envelopeButton") << "envelope";
}

void LauncherTest::everyButtonOpensItsWindow() {
    QFETCH(QString, kind);
    QWidget* window = OpenFromLauncher(QTest::currentDataTag(), kind.toLatin1().constData());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->objectName(), kind);
    // Opening a tool leaves the launcher shown.
    QVERIFY(Registry().Find("Main")->isVisible());
}

void LauncherTest::everyControlIsFullyVisible() {
    Launcher();
    for (const char* kind :
         {"Main", "about", "Form2", "sig2", "sig3main", "tamsumain", "triaxial", "least1", "rma",
          "fav", "quadratic", "cfai", "permeability", "envelope"}) {
        // Each window is shown through the registry, not through the launcher buttons.
        QWidget* window = Registry().Show(kind);
        QVERIFY2(window, kind);
        for (const QWidget* control :
             window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only named direct children that are not windows themselves must lie wholly inside
            // the window.
            if (control->isWindow() || control->objectName().isEmpty()) continue;
            QVERIFY2(window->rect().contains(control->geometry()),
                     qPrintable(QString("%1.%2").arg(kind, control->objectName())));
        }
        // A form that grew to fit its controls is reported as information and does not fail the
        // test.
        if (auto* form = qobject_cast<toolkit::DesignForm*>(window); form && form->grewToFit()) {
            qInfo("%s grew to show every control whole", kind);
        }
    }
}

void LauncherTest::secondPressShowsTheSameWindow() {
    QWidget* first = OpenFromLauncher("Command3", "sig2");
    Type(first, "Text1", "12.5");
    QWidget* second = OpenFromLauncher("Command3", "sig2");
    // A second press returns the same widget with its typed text kept, and only one top-level
    // widget is named "sig2".
    QCOMPARE(second, first);
    QCOMPARE(Text(second, "Text1"), QString("12.5"));
    const auto all = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(all.begin(), all.end(),
                           [](const QWidget* w) { return w->objectName() == "sig2"; }),
             1);
}

void LauncherTest::closeThenReopenGivesDesignContents() {
    QWidget* window = OpenFromLauncher("Command3", "sig2");
    Type(window, "Text1", "10");
    Type(window, "Text2", "20");
    Type(window, "Text3", "5");
    Click(window, "Command1");
    // The result for inputs 10, 20 and 5, shown after pressing Command1.
    QCOMPARE(Text(window, "Text4"), QString("22.07"));
    // Command2 closes the window. After the flush, it is gone from the registry, and the next
    // press builds a new one with empty inputs and "0" in Text4.
    Click(window, "Command2");
    Flush();
    QVERIFY(!Registry().Find("sig2"));
    QVERIFY(Registry().Find("Main")->isVisible());
    QWidget* fresh = OpenFromLauncher("Command3", "sig2");
    QCOMPARE(Text(fresh, "Text1"), QString());
    QCOMPARE(Text(fresh, "Text4"), QString("0"));
}

void LauncherTest::leastRestoresOnlyTheHelpText() {
    QWidget* window = OpenFromLauncher("Command2", "least1");
    // The help text is compared with LF line ends, after its CR LF pairs are replaced.
    const QString help = QString::fromUtf8(regression::kLeastHelpText).replace("\r\n", "\n");
    QCOMPARE(Text(window, "Text11"), help);
    Find<QPlainTextEdit>(window, "Text11")->setPlainText("my own notes");
    QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
    // Every line edit gets a distinct marker text, so the test can show that reopening restores
    // only the help field.
    for (QLineEdit* field : fields) field->setText("kept " + field->objectName());
    // Reopening returns the same window, rewrites Text11 with the help text and leaves the marked
    // fields as they were.
    QCOMPARE(OpenFromLauncher("Command2", "least1"), window);
    QCOMPARE(Text(window, "Text11"), help);
    for (QLineEdit* field : fields) QCOMPARE(field->text(), "kept " + field->objectName());
}

void LauncherTest::sig3WritesTheHelpText() {
    QWidget* window = OpenFromLauncher("Command5", "sig3main");
    const QString help = QString::fromUtf8(stress::kSig3HelpText).replace("\r\n", "\n");
    QCOMPARE(Text(window, "Text16"), help);
    Find<QPlainTextEdit>(window, "Text16")->setPlainText("edited");
    // Reopening sig3main rewrites its help field over the edit.
    OpenFromLauncher("Command5", "sig3main");
    QCOMPARE(Text(window, "Text16"), help);
}

void LauncherTest::exitLeavesToolsWorking() {
    QWidget* window = OpenFromLauncher("Command6", "quadratic");
    // Command7 on the launcher is Exit. After the flush, the launcher is destroyed, but the
    // quadratic window stays visible and still computes.
    Click(Registry().Find("Main"), "Command7");
    Flush();
    QVERIFY(!Registry().Find("Main"));
    QVERIFY(window->isVisible());
    Type(window, "Text1", "1");
    Type(window, "Text2", "-3");
    Type(window, "Text3", "2");
    Click(window, "Command1");
    // The result for inputs 1, -3 and 2 after pressing Command1.
    QCOMPARE(Text(window, "Text4"), QString("2.00000"));
    // Closing the last window through its close box leaves no window: the program ends.
    window->close();
    Flush();
    QVERIFY(!AnyWindowVisible());
}

void LauncherTest::closeAfterExitShowsAFreshLauncher() {
    QWidget* window = OpenFromLauncher("Command6", "quadratic");
    Click(Registry().Find("Main"), "Command7");
    Flush();
    QVERIFY(!Registry().Find("Main"));
    // In contrast with the close box, the tool's Command2 after Exit brings back a new, visible
    // launcher.
    Click(window, "Command2");
    Flush();
    QVERIFY(!Registry().Find("quadratic"));
    QWidget* launcher = Registry().Find("Main");
    QVERIFY(launcher && launcher->isVisible());
    QVERIFY(AnyWindowVisible());
}

void LauncherTest::aboutIsModeless() {
    QWidget* about = OpenFromLauncher("Command4", "about");
    QCOMPARE(about->windowTitle(), QString("about"));
    QCOMPARE(Find<QLabel>(about, "Label1")->text(), QString("tamsu"));
    // Neither the About window nor any other widget is modal, so sig2 can still be opened while
    // About is shown.
    QVERIFY(!about->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QWidget* sig2 = OpenFromLauncher("Command3", "sig2");
    QVERIFY(sig2->isVisible());
    // Command1 closes About, and sig2 stays open.
    Click(about, "Command1");
    Flush();
    QVERIFY(!Registry().Find("about"));
    QVERIFY(sig2->isVisible());
}

void LauncherTest::perpendicularNotice() {
    Launcher();
    // Form2 is not opened by any launcher button in these tests; the registry shows it directly.
    QWidget* notice = Registry().Show("Form2");
    QCOMPARE(notice->windowTitle(), QString("Form2"));
    // The label text is compared character for character, exactly as given here.
    QCOMPARE(Find<QLabel>(notice, "form2")->text(),
             QString("x- and y-axesshould be perpendicular with each other!"));
    QVERIFY(!notice->isModal());
}

// QTEST_MAIN creates main(). The included .moc file is needed because this Q_OBJECT class is
// declared in the .cpp file.
QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
