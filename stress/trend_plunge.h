#pragma once
// A principal axis as stereonet users read it: the trend and plunge of its lower-hemisphere
// end. The tool's own phai and theta are angles of the upward end, phai from E towards N
// (counter-clockwise seen from above) and theta from the upward vertical; trend and plunge
// are neither: the trend runs clockwise from N and the plunge down from the horizontal.

#include <array>

namespace stress {

struct TrendPlunge {
    double trend = 0;   // degrees clockwise from N, 0 up to below 360
    double plunge = 0;  // degrees down from the horizontal, 0 to 90
};

// The trend and plunge of the lower end of the axis (e, n, v) (E, N and up components, any
// non-zero length, either end), in full precision. A horizontal axis has two lower ends: the
// one whose trend lies below 180 is taken. A vertical axis has trend 0. Components at or
// below the tool's axis threshold of 1e-06 (of a unit vector) count as zero, as for phai and
// theta.
TrendPlunge LowerHemisphereTrendPlunge(const std::array<double, 3>& axis);

}  // namespace stress
