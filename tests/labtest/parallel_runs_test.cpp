// Runs on all cores, handed on in their order: each once, in order, whatever order they finish
// in, with the progress counting up to all of them.

#include "labtest/parallel_runs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(ParallelRuns, HandOnInOrderWhateverOrderTheyFinishIn) {
    for (const std::size_t count : {0u, 1u, 7u, 40u}) {
        for (const unsigned threads : {1u, 4u}) {
            std::vector<int> results(count, -1);
            std::vector<std::size_t> handedOn, progress;
            labtest::RunInOrder(
                count,
                [&](std::size_t i) {
                    // The early runs take longest, so later ones finish first.
                    std::this_thread::sleep_for(std::chrono::microseconds(200 * (count - i)));
                    results[i] = static_cast<int>(i * i);
                },
                [&](std::size_t i) {
                    EXPECT_EQ(results[i], static_cast<int>(i * i)) << i;  // finished by now
                    handedOn.push_back(i);
                },
                [&](std::size_t finished) { progress.push_back(finished); }, threads);
            std::vector<std::size_t> expected(count);
            for (std::size_t i = 0; i < count; ++i) expected[i] = i;
            EXPECT_EQ(handedOn, expected) << count << " runs on " << threads;
            if (count > 0) {
                ASSERT_FALSE(progress.empty());
                EXPECT_EQ(progress.back(), count);
                for (std::size_t k = 1; k < progress.size(); ++k) {
                    EXPECT_LT(progress[k - 1], progress[k]);
                }
            }
        }
    }
}

}  // namespace
