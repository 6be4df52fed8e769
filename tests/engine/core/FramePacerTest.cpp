// Holding the frame loop to a rate: waits on a stepped clock, no drift from short sleeps, no burst
// after a stall.
#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, FramesAreDueAtFixedStepsFromTheFirst) {
    FramePacer pacer(50);  // 20 ms a frame
    double now = 100.0;
    // The schedule starts at the end of the first frame.
    EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.020, 1e-9);
    now += 0.020;
    // Each frame's work takes 5 ms; the waits fill the rest of the 20 ms.
    for (int i = 0; i < 3; ++i) {
        now += 0.005;
        EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.015, 1e-9) << i;
        now += 0.015;
    }
    // A sleep that ran 3 ms short is made up by the next wait, so the rate holds on average.
    now += 0.005;
    double wait = pacer.WaitAfterFrame(now);
    now += wait - 0.003;
    now += 0.005;
    EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.018, 1e-9);
}

TEST(FramePacer, ALateFrameIsNotWaitedForAndAStallStartsAfresh) {
    FramePacer pacer(50);
    double now = 0;
    EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.020, 1e-9);
    now = 0.020 + 0.030;  // 10 ms beyond its budget: the next frame is due already
    EXPECT_EQ(pacer.WaitAfterFrame(now), 0.0);
    // Half a second lost (a debugger, a drag of the window): no run of frames to catch up.
    now = 0.6;
    EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.020, 1e-9);
    now += 0.020 + 0.001;
    EXPECT_NEAR(pacer.WaitAfterFrame(now), 0.019, 1e-9);
}

TEST(FramePacer, NoRateNoWaitAndANewRateTakesItsOwnSteps) {
    FramePacer off;
    EXPECT_EQ(off.WaitAfterFrame(1.0), 0.0);
    EXPECT_EQ(off.WaitAfterFrame(1.0), 0.0);

    FramePacer pacer(60);
    pacer.WaitAfterFrame(0);
    pacer.SetRate(60);  // the same rate keeps the schedule
    EXPECT_NEAR(pacer.WaitAfterFrame(1.0 / 60), 1.0 / 60, 1e-9);
    pacer.SetRate(10);
    EXPECT_NEAR(pacer.WaitAfterFrame(1.0), 0.1, 1e-9);
    // After the loop stood still (a minimised window), the next frame is a period after the return.
    pacer.Restart();
    EXPECT_NEAR(pacer.WaitAfterFrame(50.0), 0.1, 1e-9);
}

}  // namespace
}  // namespace engine
