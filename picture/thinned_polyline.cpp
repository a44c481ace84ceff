#include "picture/thinned_polyline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace picture {

namespace {

struct PagePoint {
    double x = 0;
    double y = 0;
};

// The squared distance from `p` to the segment from `a` to `b`.
double SquaredDistanceToSegment(PagePoint p, PagePoint a, PagePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

}  // namespace

std::vector<std::size_t> PointsToKeep(std::span<const Point> points, double scaleX, double scaleY,
                                      double tolerance) {
    const std::size_t n = points.size();
    std::vector<std::size_t> kept;
    std::vector<PagePoint> page(n);
    bool finite = true;
    for (std::size_t i = 0; i < n; ++i) {
        page[i] = {points[i].x * scaleX, points[i].y * scaleY};
        finite = finite && std::isfinite(page[i].x) && std::isfinite(page[i].y);
    }
    // A point off the page has no distance to measure: such a path is kept whole.
    if (n <= 2 || !finite) {
        for (std::size_t i = 0; i < n; ++i) kept.push_back(i);
        return kept;
    }
    std::vector<bool> keep(n, false);
    keep.front() = keep.back() = true;
    const double tolerance2 = tolerance * tolerance;
    // Spans still to split, without recursion: a long noisy curve would go deep.
    std::vector<std::pair<std::size_t, std::size_t>> spans = {{0, n - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest2 = tolerance2;
        std::size_t split = 0;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d2 = SquaredDistanceToSegment(page[i], page[first], page[last]);
            if (d2 > farthest2) {
                farthest2 = d2;
                split = i;
            }
        }
        if (split == 0) continue;
        keep[split] = true;
        if (split - first > 1) spans.emplace_back(first, split);
        if (last - split > 1) spans.emplace_back(split, last);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (keep[i]) kept.push_back(i);
    }
    return kept;
}

}  // namespace picture
