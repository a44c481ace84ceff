#pragma once
// Drives the real windows in a Qt Test: opens them through the launcher, types into fields
// and clicks buttons found by their design names, and reads fields back.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "app/shell/window_catalog.h"
#include "toolkit/notice.h"
#include "toolkit/window_registry.h"

namespace testing_support {

inline toolkit::WindowRegistry& Registry() { return toolkit::WindowRegistry::instance(); }

// Registers the windows once and shows a launcher.
inline QWidget* Launcher() {
    static bool registered = false;
    if (!registered) {
        // The file dialogs keep their folders in the settings: the tests' own, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("tamsu-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tamsu-tests"));
        RegisterWindows();
        registered = true;
    }
    return Registry().Show("Main");
}

template <class Control = QWidget>
Control* Find(QWidget* window, const char* name) {
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return control;
}

inline void Click(QWidget* window, const char* button) {
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

// Clicks a launcher button and returns the window of that kind.
inline QWidget* OpenFromLauncher(const char* button, const char* kind) {
    Click(Launcher(), button);
    return Registry().Find(QString::fromLatin1(kind));
}

inline void Type(QWidget* window, const char* field, const QString& text) {
    Find<QLineEdit>(window, field)->setText(text);
}

inline QString Text(QWidget* window, const char* field) {
    if (auto* line = window->findChild<QLineEdit*>(QString::fromLatin1(field))) return line->text();
    return Find<QPlainTextEdit>(window, field)->toPlainText();
}

// "Text4=a" types a into Text4.
inline void TypeAssignment(QWidget* window, const QString& assignment) {
    const QStringList parts = assignment.split('=');
    Type(window, qPrintable(parts[0]), parts[1]);
}

// Presses Escape in `window` once it is the active window, and lets Qt delete what it closed.
// False when the window never became active.
inline bool PressEscape(QWidget* window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return false;
    QTest::keyClick(window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// Unloads every window and lets Qt delete them, so that the next test starts afresh.
inline void CloseAll() {
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_support
