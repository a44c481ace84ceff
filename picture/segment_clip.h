#pragma once
// The part of a straight segment that lies within an axis-aligned box, by Liang and Barsky's
// method: each edge cuts the segment's parameter range down in turn.

#include <algorithm>
#include <optional>

namespace picture {

// Parameters along the segment, 0 at its start and 1 at its end.
struct SegmentPart {
    double from = 0;
    double to = 1;
};

// The part of the segment from (x1, y1) to (x2, y2) within [left, right] × [low, high], or
// nothing when it misses the box. Touching an edge counts as meeting it.
inline std::optional<SegmentPart> PartWithin(double x1, double y1, double x2, double y2,
                                             double left, double right, double low, double high) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    SegmentPart part;
    auto within = [&part](double towards, double room) {
        if (towards == 0) return room >= 0;
        const double t = room / towards;
        if (towards < 0) {
            if (t > part.to) return false;
            part.from = std::max(part.from, t);
        } else {
            if (t < part.from) return false;
            part.to = std::min(part.to, t);
        }
        return true;
    };
    if (within(-dx, x1 - left) && within(dx, right - x1) && within(-dy, y1 - low) &&
        within(dy, high - y1)) {
        return part;
    }
    return std::nullopt;
}

}  // namespace picture
