// What a newcomer meets in every window: each field and button explains itself in its
// tooltip, Tab walks the controls in the order they are read, and the About window names
// the version.

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

#include "numtext/version.h"
#include "tests/support/window_driver.h"
#include "tests/support/window_test.h"

using namespace testing_support;

namespace {
const char* const kKinds[] = {"Main",      "about",       "Form2",        "sig2",     "sig3main",
                              "sig2Mohr",  "sig3Mohr",    "tamsumain",    "triaxial", "least1",
                              "rma",       "leastReport", "rmaReport",    "fav",      "favProfile",
                              "quadratic", "cfai",        "permeability", "envelope"};

// The controls a person uses: fields, buttons, options, check boxes and lists.
QList<QWidget*> UsableControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->objectName().isEmpty() || child->window() != window) continue;
        if (qobject_cast<QLineEdit*>(child) && qobject_cast<QComboBox*>(child->parent())) continue;
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
            qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child)) {
            controls << child;
        }
    }
    return controls;
}
}  // namespace

class FirstHourTest : public testing_support::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { Launcher(); }

    void everyControlExplainsItself_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : kKinds) QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void everyControlExplainsItself() {
        QFETCH(QString, kind);
        QWidget* window = Registry().Get(kind);
        QVERIFY(window);
        QStringList silent;
        for (QWidget* control : UsableControls(window)) {
            if (control->toolTip().trimmed().isEmpty()) silent << control->objectName();
        }
        QVERIFY2(silent.isEmpty(), qPrintable(kind + ": no tooltip on " + silent.join(", ")));
    }

    void aboutNamesTheVersionAndQt() {
        QWidget* about = OpenFromLauncher("Command4", "about");
        QCOMPARE(Find<QLabel>(about, "versionLabel")->text(),
                 QString::fromUtf8(numtext::VersionText()));
        QCOMPARE(Find<QLabel>(about, "qtVersionLabel")->text(), QString("Qt ") + qVersion());
    }
};

QTEST_MAIN(FirstHourTest)
#include "first_hour_test.moc"
