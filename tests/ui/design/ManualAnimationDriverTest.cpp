#include "ui/design/harness/ManualAnimationDriver.h"
#include "ui/design/FrameDriver.h"

#include <gtest/gtest.h>

namespace design {
namespace {

using testing::ManualAnimationDriver;

// The hand-driven clock stands in for the frame clock, so the time an animation sees must be
// exactly what the test has stepped while that animation ran.
TEST(ManualAnimationDriver, AnAnimationStartedAfterAnIdleStretchStartsFromZero)
{
    ManualAnimationDriver clock;
    int firstTime = -1;
    FrameDriver first(nullptr, [&](int ms) { firstTime = ms; });
    first.ensureRunning();
    clock.advanceBy(30);
    clock.advanceBy(20);
    EXPECT_EQ(firstTime, 50);
    first.stop();

    for (const int idle : { 10, 500, 2000 }) {
        clock.advanceBy(idle);
    }
    int secondTime = -1;
    FrameDriver second(nullptr, [&](int ms) { secondTime = ms; });
    second.ensureRunning();
    clock.advanceBy(10);
    EXPECT_EQ(secondTime, 10);
}

TEST(ManualAnimationDriver, AnAnimationJoiningARunningOneCountsFromItsOwnStart)
{
    ManualAnimationDriver clock;
    int firstTime = -1;
    FrameDriver first(nullptr, [&](int ms) { firstTime = ms; });
    first.ensureRunning();
    clock.advanceBy(100);

    int secondTime = -1;
    FrameDriver second(nullptr, [&](int ms) { secondTime = ms; });
    second.ensureRunning();
    clock.advanceBy(16);
    EXPECT_EQ(firstTime, 116);
    EXPECT_EQ(secondTime, 16);
}

} // namespace
} // namespace design
