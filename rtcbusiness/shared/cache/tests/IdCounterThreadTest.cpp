#include "rtcbusiness/shared/cache/RIdCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

using Zq::RRtc::RIdCounter;

// Draws from several threads at once never hand out one id twice, also
// across the wrap at the end of the range.
TEST(IdCounterThreads, ConcurrentDrawsAreUnique)
{
    constexpr int kThreads = 8;
    constexpr int kDraws = 5000;
    RIdCounter counter(1, 2147483647);
    counter.setLast(2147483647 - kThreads * kDraws / 2);
    std::vector<std::vector<uint32_t>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            drawn[t].reserve(kDraws);
            for (int i = 0; i < kDraws; ++i)
                drawn[t].push_back(counter.next());
        });
    }
    for (auto &th : threads)
        th.join();
    std::vector<uint32_t> all;
    for (const auto &d : drawn)
        all.insert(all.end(), d.begin(), d.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), static_cast<size_t>(kThreads * kDraws));
    EXPECT_EQ(all.front(), 1u);
    EXPECT_EQ(all.back(), 2147483647u);
}
