#pragma once
// The timing of the benchmarks' own figures: the wall-clock seconds of one piece of work, and
// the median of several runs, which a busy moment of the shared machine moves least.

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

template <class Work>
double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace bench
