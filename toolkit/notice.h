#pragma once
// A small notice that does not block: bad input and file problems are reported this way in
// windows without a message field of their own. Each window has at most one notice at a
// time, named "notice"; a new one replaces the text of the last.

#include <QString>

class QWidget;

namespace toolkit {

void ShowNotice(QWidget* window, const QString& text);

// The text of the notice that `window` shows, or empty when it shows none.
QString NoticeText(const QWidget* window);

}  // namespace toolkit
