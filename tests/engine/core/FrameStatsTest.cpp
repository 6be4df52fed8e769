// The frame-time summary: nearest-rank percentiles and the worst frame with its number.
#include "engine/core/FrameStats.h"

#include <gtest/gtest.h>

namespace {
using engine::FrameStats;

TEST(FrameStats, PercentilesAreNearestRankAndTheWorstFrameKeepsItsNumber) {
    FrameStats stats;
    EXPECT_EQ(stats.Percentile(0.5), 0);
    EXPECT_EQ(stats.worstFrame(), 0u);
    // 1..100 ms in a shuffled order, the 100 ms frame being the 37th.
    for (int i = 0; i < 100; ++i)
        stats.Add(static_cast<double>((i * 63 + 31) % 100 + 1));
    ASSERT_EQ(stats.count(), 100u);
    EXPECT_EQ(stats.Percentile(0.5), 50);
    EXPECT_EQ(stats.Percentile(0.99), 99);
    EXPECT_EQ(stats.Percentile(1.0), 100);
    EXPECT_EQ(stats.Percentile(0.0), 1) << "the shortest frame";
    EXPECT_EQ(stats.worst(), 100);
    EXPECT_EQ(stats.worstFrame(), 37u);
    EXPECT_EQ(stats.Summary(), "100 frames: p50 50.00 ms, p99 99.00 ms, worst 100.00 ms (frame 37)");
}

TEST(FrameStats, OneFrameIsEveryPercentileAndTheFirstOfEqualWorstFramesCounts) {
    FrameStats one;
    one.Add(7.5);
    EXPECT_EQ(one.Percentile(0.5), 7.5);
    EXPECT_EQ(one.Percentile(0.99), 7.5);
    FrameStats ties;
    for (double t : {3.0, 9.0, 9.0, 1.0})
        ties.Add(t);
    EXPECT_EQ(ties.worstFrame(), 2u);
}

}  // namespace
