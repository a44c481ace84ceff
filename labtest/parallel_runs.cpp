/*
 * Runs independent jobs on a pool of threads while the calling thread hands their results on
 * strictly in index order. Workers take indices from an atomic counter, then mark each done and
 * count it under the mutex, and wake the caller. The caller waits until the next index to hand on
 * is done or the finished count has moved, reports progress, and hands on every consecutive done
 * index.
 */
#include "labtest/parallel_runs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace labtest {

void RunInOrder(std::size_t count, const std::function<void(std::size_t)>& work,
                const std::function<void(std::size_t)>& handOn,
                const std::function<void(std::size_t finished)>& progress, unsigned threads) {
    // Zero threads means one per core, at least one; capping at count means a count of 0 starts no
    // thread and skips the loop.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, count));

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> done(count, 0);
    std::size_t finished = 0;
    std::atomic<std::size_t> next{0};

    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
            {
                const std::lock_guard lock(mutex);
                done[i] = 1;
                ++finished;
            }
            changed.notify_one();
        }
    };
    // jthreads join when the pool is destroyed, so the references that the workers capture stay
    // valid until every worker has ended.
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);

    std::size_t handedOn = 0;
    std::size_t reported = 0;
    while (handedOn < count) {
        std::size_t nowFinished = 0;
        {
            std::unique_lock lock(mutex);
            // notify_one suffices because only the calling thread waits.
            changed.wait(lock, [&] { return done[handedOn] || finished != reported; });
            nowFinished = finished;
        }
        if (nowFinished != reported) {
            reported = nowFinished;
            if (progress) progress(reported);
        }
        // Outside the lock, so that the workers go on meanwhile.
        auto isDone = [&](std::size_t i) {
            const std::lock_guard lock(mutex);
            return done[i] != 0;
        };
        while (handedOn < count && isDone(handedOn)) handOn(handedOn++);
    }
}

}  // namespace labtest
