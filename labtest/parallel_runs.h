#pragma once
// Many independent runs (one test file each) on all cores, with their results handed on in
// the order of the runs, so that a series of files prints as if run one after another.

#include <cstddef>
#include <functional>

namespace labtest {

// Runs work(0) .. work(count - 1) on up to `threads` threads (0: one per core). On the calling
// thread, handOn(i) is called in increasing order of i, each as soon as work(0) .. work(i)
// have finished, and progress(finished) each time more runs have finished. `work` must keep
// its result where handOn finds it, and must not throw.
void RunInOrder(std::size_t count, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& handOn,
                const std::function<void(std::size_t finished)>& progress = {},
                unsigned threads = 0);

}  // namespace labtest
