#pragma once
// Finding the cell under a point of the field without a scan. Cells are squares of side |m|
// with their corner at (x, y) and the opposite corner at (x + m, y + m). A cell covers the
// points from its lower edge up to, but not including, its upper edge, and from its left edge
// up to, but not including, its right edge: a point on an edge that two cells share belongs
// to the cell on its right, or the cell above it. Where cells overlap, the point belongs to
// the latest row, the one that the picture shows on top.
//
// The corners are sorted into buckets of the cell's size: a regular grid fills a dense array
// of buckets and a point is found in O(1); scattered cells go into a sorted list of the
// buckets that hold any, found in O(log n).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "femview/result_file.h"

namespace femview {

class CellIndex {
public:
    CellIndex() = default;
    // `xColumn` and `yColumn` name the corner's columns, `meshSize` is m.
    CellIndex(const ResultFile& table, int xColumn, int yColumn, double meshSize);

    // The latest row (1 to L) whose cell covers (u, v), in the file's units; 0 for none.
    std::size_t RowAt(double u, double v) const;

    bool dense() const { return dense_; }

private:
    struct Corner {
        double low, high;  // the cell's extent along one axis: low ≤ point < high
    };
    std::int64_t Bucket(double coordinate, double origin) const;
    std::uint64_t Key(std::int64_t column, std::int64_t row) const;
    // The rows in one bucket.
    std::pair<const std::uint32_t*, const std::uint32_t*> RowsIn(std::int64_t column,
                                                                 std::int64_t row) const;

    std::vector<Corner> across_, down_;  // of row r at r − 1
    double side_ = 0;
    double originX_ = 0, originY_ = 0;
    std::int64_t columns_ = 0, rows_ = 0;  // buckets of the dense array
    bool dense_ = false;
    // Dense: the rows of bucket b are rows_[offsets_[b] .. offsets_[b + 1]). Scattered:
    // keys_ and offsets_ list the buckets that hold rows, in the order of their keys.
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> bucketRows_;
};

}  // namespace femview
