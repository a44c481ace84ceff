// The labels of the Mohr pictures, measured in the font the pictures are drawn with: no two
// overlap, none crosses the plot's frame, and none lies on a curve or a point.

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QtTest>
#include <optional>

#include "picture/canvas.h"
#include "picture/recording_surface.h"
#include "stress/mohr_picture.h"

namespace {

using picture::RecordingSurface;
using Kind = RecordingSurface::Kind;

constexpr double kTwipsPerPixel = 15;  // a picture at 96 dots an inch
constexpr picture::Rgb kGridLine{228, 228, 228};
constexpr picture::Rgb kZeroLine{150, 150, 150};

// The box, in twips, that a placed text takes in the picture's font, as the picture's painter
// anchors it.
QRectF TextRect(const RecordingSurface::Call& call, const QFontMetricsF& metrics) {
    const double width =
        metrics.horizontalAdvance(QString::fromStdString(call.text)) * kTwipsPerPixel;
    const double height = (metrics.ascent() + metrics.descent()) * kTwipsPerPixel;
    double left = call.x1;
    if (call.anchor.across == picture::Across::Centre) left -= width / 2;
    if (call.anchor.across == picture::Across::Right) left -= width;
    double top = call.y1;
    if (call.anchor.down == picture::Down::Middle) top -= height / 2;
    if (call.anchor.down == picture::Down::Bottom) top -= height;
    if (call.anchor.down == picture::Down::Baseline) top -= metrics.ascent() * kTwipsPerPixel;
    return {left, top, width, height};
}

// The plot's frame: the one closed black outline of four corners.
std::optional<QRectF> FrameOf(const RecordingSurface& surface) {
    for (const auto& call : surface.Of(Kind::Polyline)) {
        if (call.points.size() == 5 && call.colour == picture::kBlack &&
            call.points[0].x == call.points[4].x && call.points[0].y == call.points[4].y) {
            return QRectF(QPointF(call.points[0].x, call.points[0].y),
                          QPointF(call.points[2].x, call.points[2].y))
                .normalized();
        }
    }
    return std::nullopt;
}

// Whether the segment meets the rectangle: an end inside, or a crossing of one of its edges.
bool SegmentMeets(QPointF a, QPointF b, const QRectF& rect) {
    if (rect.contains(a) || rect.contains(b)) return true;
    const QLineF segment(a, b);
    const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    for (const QLineF& edge : edges) {
        if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    }
    return false;
}

}  // namespace

class MohrLabelsTest : public QObject {
    Q_OBJECT
private slots:
    void labelsStandClear_data();
    void labelsStandClear();
};

void MohrLabelsTest::labelsStandClear_data() {
    QTest::addColumn<int>("kind");  // 2: a plane state, 3: principal stresses
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("labels");
    // The plane example 10, 4, 4 turned by 30°, by hand: centre 7, radius √(9 + 16) = 5, so
    // σ1 = 12, σ2 = 2; with c = cos 30°, s = sin 30°: σx' = 10c² + 4s² + 2·4sc = 11.96,
    // σy' = 10s² + 4c² − 2·4sc = 2.04, τx'y' = (4 − 10)sc + 4(c² − s²) = −0.60.
    QTest::newRow("sig2 10, 4, 4, Alpha 30") << 2 << QList<double>{10, 4, 4, 30}
                                             << QStringList{"x (10.00, 4.00)",
                                                            "y (4.00, -4.00)",
                                                            "x' (11.96, -0.60)",
                                                            "y' (2.04, 0.60)",
                                                            "σ1 = 12.00",
                                                            "σ2 = 2.00",
                                                            "pole",
                                                            "2θ"};
    // Centre 15, radius √50 = 7.07: σ1 22.07, σ2 7.93.
    QTest::newRow("sig2 10, 20, 5, Alpha 30")
        << 2 << QList<double>{10, 20, 5, 30}
        << QStringList{"x (10.00, 5.00)", "y (20.00, -5.00)", "σ1 = 22.07", "σ2 = 7.93", "pole"};
    // Two equal principal stresses put σ2 and σ3 on one point: their names must not overlap.
    QTest::newRow("sig3 10, 4, 4 with a Coulomb line")
        << 3 << QList<double>{10, 4, 4, 1, 30} << QStringList{"σ1", "σ2", "σ3", "τ = c + σ tan φ"};
    QTest::newRow("sig3 300, 150, 100 with a Coulomb line")
        << 3 << QList<double>{300, 150, 100, 20, 30}
        << QStringList{"σ1", "σ2", "σ3", "τ = c + σ tan φ"};
}

void MohrLabelsTest::labelsStandClear() {
    QFETCH(int, kind);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, labels);
    RecordingSurface surface;
    if (kind == 2) {
        stress::PlaneMohrPicture({values[0], values[1], values[2]}, values[3]).Paint(surface);
    } else {
        stress::SpaceMohrPicture(values[0], values[1], values[2],
                                 stress::CoulombLine{values[3], values[4]})
            .Paint(surface);
    }
    const std::optional<QRectF> frame = FrameOf(surface);
    QVERIFY(frame);

    // The font as a picture of 96 dots an inch measures it.
    const picture::Canvas canvas(stress::kMohrPictureWidthTwips, stress::kMohrPictureHeightTwips,
                                 1 / kTwipsPerPixel);
    const QFontMetricsF metrics(canvas.font, &canvas.image());
    QList<QPair<QString, QRectF>> boxes;
    for (const auto& call : surface.Of(Kind::PlacedText)) {
        const QString text = QString::fromStdString(call.text);
        if (labels.contains(text)) boxes.append({text, TextRect(call, metrics)});
    }
    QCOMPARE(boxes.size(), labels.size());

    for (int i = 0; i < boxes.size(); ++i) {
        const auto& [text, box] = boxes[i];
        QVERIFY2(frame->contains(box), qPrintable(text + " crosses the frame"));
        for (int j = i + 1; j < boxes.size(); ++j) {
            QVERIFY2(!box.intersects(boxes[j].second),
                     qPrintable(text + " overlaps " + boxes[j].first));
        }
        // Curves and the markers' rings, but not the grid, the zero lines and the frame.
        for (const auto& call : surface.Of(Kind::Polyline)) {
            if (call.colour == kGridLine || call.colour == kZeroLine) continue;
            if (call.points.size() == 5 && call.colour == picture::kBlack) continue;
            for (std::size_t k = 1; k < call.points.size(); ++k) {
                const QPointF a(call.points[k - 1].x, call.points[k - 1].y);
                const QPointF b(call.points[k].x, call.points[k].y);
                QVERIFY2(!SegmentMeets(a, b, box), qPrintable(text + " lies on a curve"));
            }
        }
    }
}

QTEST_MAIN(MohrLabelsTest)
#include "mohr_labels_test.moc"
