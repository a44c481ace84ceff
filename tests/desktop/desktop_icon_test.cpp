// The icon rendered at 48, 128 and 256 px: the whole drawing scaled to the size, read at
// points of the 256-unit drawing: the tile's rounded corner is clear, the tile is slate, the
// inside of the Mohr circle is sand and the failure line is red.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

namespace {

struct Sample {
    double x, y;  // in the icon's 256 units
    QColor colour;
};

// Points well inside each shape of the drawing, away from its edges.
const Sample kSamples[] = {
    {2, 2, QColor(0, 0, 0, 0)},             // outside the tile's rounded corner
    {128, 36, QColor(0x2b, 0x4c, 0x6f)},    // the tile, above the line's right end
    {140, 160, QColor(0xe9, 0xc4, 0x6a)},   // inside the circle, below the line
    {180, 82.5, QColor(0xe4, 0x57, 0x2e)},  // on the failure line
};

TEST(DesktopIcon, EverySizeHoldsTheWholeDrawing) {
    for (const int size : {48, 128, 256}) {
        const QString path = QStringLiteral(TAMSU_ICON_FOLDER "/%1/" TAMSU_APP_ID ".png").arg(size);
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.size(), QSize(size, size));
        for (const Sample& sample : kSamples) {
            const QColor pixel = image.pixelColor(static_cast<int>(sample.x * size / 256),
                                                  static_cast<int>(sample.y * size / 256));
            EXPECT_EQ(pixel.alpha(), sample.colour.alpha()) << size << " px at " << sample.x;
            if (sample.colour.alpha() == 0) continue;
            // Antialiasing at 48 px may blend a little at a shape's inside.
            EXPECT_NEAR(pixel.red(), sample.colour.red(), 24) << size << " px at " << sample.x;
            EXPECT_NEAR(pixel.green(), sample.colour.green(), 24) << size << " px at " << sample.x;
            EXPECT_NEAR(pixel.blue(), sample.colour.blue(), 24) << size << " px at " << sample.x;
        }
    }
}

}  // namespace
