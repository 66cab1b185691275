#include "ui/motion/PullRefresh.h"

#include <gtest/gtest.h>

namespace motion {
namespace {

TEST(PullRefresh, ReleaseCallsRefreshOnlyPastHalfTheThreshold)
{
    const struct {
        double drag;
        bool refreshing;
        bool refreshes;
    } cases[] {
        { 170, false, true },
        { 150, false, false },
        { 160, false, false },
        { 160.5, false, true },
        { 400, true, false },
        { -50, false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pullReleaseRefreshes(c.drag, c.refreshing), c.refreshes) << c.drag << ' ' << c.refreshing;
    }
    EXPECT_EQ(pullIndicatorDistance(170), 85);
}

} // namespace
} // namespace motion
