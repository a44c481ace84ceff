#pragma once
// Fewer points for a long polyline on a vector page: a stress–strain curve of 10,000 records
// is mostly points that lie on the line between their neighbours, each costing the file bytes
// and the writer time, none of them seen.

#include <cstddef>
#include <span>
#include <vector>

#include "picture/surface.h"

namespace picture {

// The indices of the points to keep, in order: both ends, and every point that the line
// through the kept points would otherwise miss by more than `tolerance` (Douglas–Peucker).
// Distances count on the page: a unit across is `scaleX` page units and a unit down
// `scaleY`. Every point dropped lies within `tolerance` of the kept line's segment beside it,
// so a path that turns back keeps its turn.
std::vector<std::size_t> PointsToKeep(std::span<const Point> points, double scaleX, double scaleY,
                                      double tolerance);

}  // namespace picture
