/*
 * Finds which row of a result table covers a point. Each row is a square cell with its corner at
 * the row's x and y and side meshSize; a negative size extends it toward lower values. The
 * constructor sorts rows into buckets one side wide by the low corner of each cell. It then stores
 * them either in a dense array addressed by column·rows_ + row or, for a sparse spread, under
 * sorted 64-bit keys found by binary search. RowsIn hides that choice, and RowAt scans the few
 * buckets that can hold a covering cell. Rows count from 1; 0 means none.
 */
#include "femview/cell_index.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace femview {

namespace {
// Bucket numbers are held within ±2^30, far beyond any grid that fits in memory; a spread
// wider than that crowds its far cells into the edge buckets, which stay correct, only slower.
constexpr double kFarthestBucket = 1 << 30;
}  // namespace

std::int64_t CellIndex::Bucket(double coordinate, double origin) const {
    const double bucket = std::floor((coordinate - origin) / side_);
    // A NaN fails this test as well, so it goes to the lowest bucket.
    if (!(bucket > -kFarthestBucket)) return static_cast<std::int64_t>(-kFarthestBucket);
    if (!(bucket < kFarthestBucket)) return static_cast<std::int64_t>(kFarthestBucket);
    return static_cast<std::int64_t>(bucket);
}

// Each number is moved up by 2^31 to fit 32 unsigned bits, with the column in the high half and
// the row in the low half, so keys sort by column and then by row.
std::uint64_t CellIndex::Key(std::int64_t column, std::int64_t row) const {
    const auto shifted = [](std::int64_t n) {
        return static_cast<std::uint64_t>(n + (std::int64_t{1} << 31));
    };
    return shifted(column) << 32 | shifted(row);
}

CellIndex::CellIndex(const ResultFile& table, int xColumn, int yColumn, double meshSize) {
    side_ = std::abs(meshSize);
    const std::size_t count = table.rowCount();
    // Row numbers are stored as uint32_t, hence the bound on count. A zero, NaN or infinite side
    // leaves the index empty, and RowAt then finds nothing.
    if (!(side_ > 0) || !std::isfinite(side_) || count == 0 ||
        count >= std::numeric_limits<std::uint32_t>::max()) {
        return;  // cells of no size cover nothing
    }
    across_.resize(count);
    down_.resize(count);
    originX_ = originY_ = std::numeric_limits<double>::infinity();
    for (std::size_t r = 1; r <= count; ++r) {
        const double x = table.At(r, xColumn), y = table.At(r, yColumn);
        // min and max give the span whatever the sign of meshSize: x 5 with size -2 gives [3, 5].
        across_[r - 1] = {std::min(x, x + meshSize), std::max(x, x + meshSize)};
        down_[r - 1] = {std::min(y, y + meshSize), std::max(y, y + meshSize)};
        // The origin is the smallest low corner, so every finite bucket number is at least 0.
        originX_ = std::min(originX_, across_[r - 1].low);
        originY_ = std::min(originY_, down_[r - 1].low);
    }
    std::vector<std::uint64_t> keyOfRow(count);
    std::int64_t lastColumn = 0, lastRow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t column = Bucket(across_[i].low, originX_);
        const std::int64_t row = Bucket(down_[i].low, originY_);
        lastColumn = std::max(lastColumn, column);
        lastRow = std::max(lastRow, row);
        keyOfRow[i] = Key(column, row);
    }

    // A grid, even a ragged one, has about one cell a bucket: then every bucket gets a place.
    columns_ = lastColumn + 1;
    rows_ = lastRow + 1;
    // Dense when the full grid has at most about four places per row: a 100 by 100 grid of 10000
    // cells needs 10000 places, under the limit of 40064.
    dense_ = static_cast<double>(columns_) * static_cast<double>(rows_) <=
             4.0 * static_cast<double>(count) + 64;
    // Undoes Key to get the dense place of a bucket, with each column's buckets laid out one after
    // another.
    const auto place = [&](std::uint64_t key) -> std::size_t {
        const auto column = static_cast<std::int64_t>(key >> 32) - (std::int64_t{1} << 31);
        const auto row = static_cast<std::int64_t>(key & 0xffffffffu) - (std::int64_t{1} << 31);
        return static_cast<std::size_t>(column * rows_ + row);
    };
    bucketRows_.resize(count);
    if (dense_) {
        // Counting sort by bucket; rows stay in file order within a bucket.
        offsets_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
        // offsets_[b + 1] first counts bucket b; the partial sums then make offsets_[b] the start
        // of bucket b and the last entry the row count.
        for (const std::uint64_t key : keyOfRow) ++offsets_[place(key) + 1];
        std::partial_sum(offsets_.begin(), offsets_.end(), offsets_.begin());
        std::vector<std::uint32_t> next(offsets_.begin(), offsets_.end() - 1);
        for (std::size_t i = 0; i < count; ++i) {
            // Stored numbers count from 1, matching the table's rows.
            bucketRows_[next[place(keyOfRow[i])]++] = static_cast<std::uint32_t>(i + 1);
        }
        return;
    }
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 1u);
    // stable_sort keeps file order within a bucket, as the counting sort does.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return keyOfRow[a - 1] < keyOfRow[b - 1];
    });
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t key = keyOfRow[order[i] - 1];
        // keys_ holds each distinct key once, and offsets_ holds where its run starts.
        if (keys_.empty() || keys_.back() != key) {
            keys_.push_back(key);
            offsets_.push_back(static_cast<std::uint32_t>(i));
        }
        bucketRows_[i] = order[i];
    }
    // The closing entry makes offsets_[bucket + 1] the end of every run, including the last.
    offsets_.push_back(static_cast<std::uint32_t>(count));
}

std::pair<const std::uint32_t*, const std::uint32_t*> CellIndex::RowsIn(std::int64_t column,
                                                                        std::int64_t row) const {
    std::size_t bucket = 0;
    if (dense_) {
        // A bucket outside the grid yields an empty range.
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return {};
        bucket = static_cast<std::size_t>(column * rows_ + row);
    } else {
        const auto found = std::lower_bound(keys_.begin(), keys_.end(), Key(column, row));
        if (found == keys_.end() || *found != Key(column, row)) return {};
        bucket = static_cast<std::size_t>(found - keys_.begin());
    }
    const std::uint32_t* first = bucketRows_.data() + offsets_[bucket];
    return {first, bucketRows_.data() + offsets_[bucket + 1]};
}

std::size_t CellIndex::RowAt(double u, double v) const {
    if (across_.empty() || !std::isfinite(u) || !std::isfinite(v)) return 0;
    // A covering cell has its low corner within one side below the point; one bucket more
    // on each side takes up the rounding of the bucket numbers.
    const std::int64_t column = Bucket(u, originX_), row = Bucket(v, originY_);
    std::size_t found = 0;
    for (std::int64_t c = column - 2; c <= column + 1; ++c) {
        for (std::int64_t r = row - 2; r <= row + 1; ++r) {
            const auto [first, last] = RowsIn(c, r);
            for (const std::uint32_t* at = first; at != last; ++at) {
                const std::size_t i = *at - 1;
                // The test `*at > found` makes the highest row number win where cells overlap,
                // whatever order the buckets are scanned in. The intervals are half-open, so a
                // point on a shared edge belongs to the cell that starts there.
                if (*at > found && across_[i].low <= u && u < across_[i].high &&
                    down_[i].low <= v && v < down_[i].high) {
                    found = *at;
                }
            }
        }
    }
    return found;
}

}  // namespace femview
