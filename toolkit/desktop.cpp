/*
 * Puts an image on the clipboard and sounds the system beep, counting each beep for BeepCount.
 */
#include "toolkit/desktop.h"

#include <QApplication>
#include <QClipboard>

namespace toolkit {

namespace {
int beeps = 0;
}

void PutImageOnClipboard(const QImage& image) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

void Beep() {
    ++beeps;
    QApplication::beep();
}

int BeepCount() { return beeps; }

}  // namespace toolkit
