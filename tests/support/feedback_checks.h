#pragma once
// Checks of how a window reports: the field at fault holds the window's focus with its whole
// text selected, ready to be typed over.

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace testing_support {

// Empty when `field` of `window` has the focus and its text selected; else what is wrong.
inline QString FocusedAndSelected(QWidget* window, const char* field) {
    auto* line = window->findChild<QLineEdit*>(QString::fromLatin1(field));
    if (!line) return QStringLiteral("no field ") + field;
    QWidget* focused = window->focusWidget();
    if (focused != line) {
        return QStringLiteral("the focus is in ") +
               (focused ? focused->objectName() : QStringLiteral("no field")) +
               QStringLiteral(", not in ") + field;
    }
    if (line->selectedText() != line->text()) {
        return QStringLiteral("selected \"%1\" of \"%2\"").arg(line->selectedText(), line->text());
    }
    return {};
}

}  // namespace testing_support
