#pragma once
// The clipboard and the system beep.

#include <QImage>

namespace toolkit {

// Empties the clipboard, then puts the image on it as a bitmap.
void PutImageOnClipboard(const QImage& image);

// One system beep.
void Beep();
// How many beeps there have been, so that a test can hear them.
int BeepCount();

}  // namespace toolkit
