#pragma once
// The base of every window test: each test function starts with no tool window open and the
// program kept alive when its last window closes, and ends with every window unloaded and
// every dialog answer taken back, so that no test sees what another left behind.

#include <QApplication>
#include <QObject>

#include "tests/support/window_driver.h"
#include "toolkit/file_dialog.h"
#include "toolkit/question.h"
#include "toolkit/save_dialog.h"

namespace testing_support {

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() {
        toolkit::FileDialog::SetTestAnswer({});
        toolkit::SetSaveTestAnswer({});
        toolkit::SetQuestionTestAnswer({});
        CloseAll();
    }
};

}  // namespace testing_support
