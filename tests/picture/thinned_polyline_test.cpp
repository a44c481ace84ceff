// The points that a long polyline keeps on a vector page: hand-made paths whose kept points
// can be told by eye, and a long curve whose every dropped point is checked to lie near the
// line drawn.

#include "picture/thinned_polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using picture::Point;
using picture::PointsToKeep;

struct Case {
    const char* name;
    std::vector<Point> points;
    double scaleY;
    std::vector<std::size_t> kept;
};

TEST(PointsToKeep, KeepsTheEndsAndEveryTurnBeyondTheTolerance) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"a straight line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 1, {0, 4}},
        {"a bump within the tolerance", {{0, 0}, {1, 0}, {2, 0.9f}, {3, 0}, {4, 0}}, 1, {0, 4}},
        {"a bump beyond it", {{0, 0}, {1, 0}, {2, 2}, {3, 0}, {4, 0}}, 1, {0, 2, 4}},
        // The turn lies on the line through the ends, but 5 beyond the segment between them.
        {"a path that turns back", {{0, 0}, {10, 0}, {5, 0}}, 1, {0, 1, 2}},
        // 0.4 units down are 2 page units at 5 a unit, 0.4 at 1.
        {"a small rise, drawn tall", {{0, 0}, {1, 0.4f}, {2, 0}}, 5, {0, 1, 2}},
        {"a small rise, drawn flat", {{0, 0}, {1, 0.4f}, {2, 0}}, 1, {0, 2}},
        {"a point off the page", {{0, 0}, {1, nan}, {2, 0}, {3, 0}}, 1, {0, 1, 2, 3}},
        {"two points", {{0, 0}, {0, 0}}, 1, {0, 1}},
        {"no points", {}, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointsToKeep(c.points, 1, c.scaleY, 1.0), c.kept) << c.name;
    }
}

// The distance from p to the segment from a to b, by projecting p on the segment's line and
// stopping at its ends.
double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double along = dx * dx + dy * dy == 0
                             ? 0
                             : std::fmax(0, std::fmin(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) /
                                                             (dx * dx + dy * dy)));
    return std::hypot(a.x + along * dx - p.x, a.y + along * dy - p.y);
}

// A loading curve of 10,000 records with an unloading loop and a little noise, as a lab
// records it: most points go, and each of them stays within the tolerance of the line drawn.
TEST(PointsToKeep, EveryDroppedPointLiesWithinTheToleranceOfTheLineDrawn) {
    std::vector<Point> curve;
    for (int i = 0; i < 10000; ++i) {
        const double t = i / 10000.0;
        const double loop = t > 0.4 && t < 0.5 ? -0.3 * std::sin((t - 0.4) * 31.4159) : 0;
        const double noise = 0.05 * std::sin(i * 12.9898);
        curve.push_back({static_cast<float>(4000 * (t + loop)),
                         static_cast<float>(3000 * std::sqrt(t) + noise)});
    }
    const double tolerance = 1.0;
    const std::vector<std::size_t> kept = PointsToKeep(curve, 1, 1, tolerance);
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), curve.size() - 1);
    EXPECT_LT(kept.size(), curve.size() / 10);
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
        ASSERT_LT(kept[k], kept[k + 1]);
        for (std::size_t i = kept[k] + 1; i < kept[k + 1]; ++i) {
            ASSERT_LE(DistanceToSegment(curve[i], curve[kept[k]], curve[kept[k + 1]]),
                      tolerance + 1e-9)
                << "record " << i;
        }
    }
}

}  // namespace
