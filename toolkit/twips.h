#pragma once
// The design gives places and sizes in twips (1/1440 inch). This is the one place that turns
// them into pixels, by the screen's logical DPI: 15 twips a pixel at 96 dpi.

#include <QRect>

namespace toolkit {

// Logical pixels per twip of the primary screen (1/15 at 96 dpi).
double PixelsPerTwip();

int TwipsToPixels(double twips);
QRect TwipsRect(int left, int top, int width, int height);

}  // namespace toolkit
