#include "djmax/ui/root/RoomBanner.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace djmax::ui {
namespace {

struct Banner {
    testing_support::TestClock clock;
    testing_support::ManualLoop loop { clock };
    Banner()
    {
        QObject::connect(&banner, &RoomBanner::changed, &banner, [this] { ++changes; });
    }

    int changes = 0;
    RoomBanner banner { loop, [] {} };
};

TEST(RoomBannerTest, UpdatesShowForTwoAndAHalfSecondsAndEverythingElseForFive)
{
    struct Case {
        std::string message;
        bool problem;
        std::int64_t millis;
    };
    const std::vector<Case> cases {
        { "更新 12 条", false, 2500 },
        { "更新12 条", true, 5000 },
        { "更新", true, 5000 },
        { "网络连接失败", true, 5000 },
    };
    for (const Case& c : cases) {
        Banner b;
        b.banner.offer(c.message, false);
        ASSERT_TRUE(b.banner.visible()) << c.message;
        EXPECT_EQ(*b.banner.message(), (RoomBanner::Message { c.message, c.problem })) << c.message;
        b.loop.advanceBy(c.millis - 1);
        EXPECT_TRUE(b.banner.visible()) << c.message;
        b.loop.advanceBy(1);
        EXPECT_FALSE(b.banner.visible()) << c.message;
        // The text stays for the banner's fade.
        EXPECT_EQ(b.banner.message()->text, c.message);
    }
}

TEST(RoomBannerTest, ANewMessageReplacesTheOneOnShowAndGetsItsFullTime)
{
    Banner b;
    b.banner.offer("网络连接失败", false);
    b.loop.advanceBy(1000);
    b.banner.offer("更新 3 条", false);
    EXPECT_EQ(b.banner.message()->text, "更新 3 条");
    b.loop.advanceBy(2499);
    EXPECT_TRUE(b.banner.visible());
    b.loop.advanceBy(1);
    EXPECT_FALSE(b.banner.visible());
    // The first message's time has no hold on the banner any more.
    b.banner.offer("网络连接失败", false);
    b.loop.advanceBy(4999);
    EXPECT_TRUE(b.banner.visible());
}

TEST(RoomBannerTest, OnAnEmptyBoardWithAnErrorOnlyUpdatesShow)
{
    Banner b;
    b.banner.offer("更新 3 条", false);
    b.banner.offer("网络连接失败", true);
    EXPECT_FALSE(b.banner.visible());
    EXPECT_EQ(b.banner.message()->text, "更新 3 条");
    b.banner.offer("更新 4 条", true);
    EXPECT_TRUE(b.banner.visible());
    EXPECT_EQ(b.banner.message()->text, "更新 4 条");
}

TEST(RoomBannerTest, HideEndsTheBannerAndItsTimer)
{
    Banner b;
    b.banner.offer("网络连接失败", false);
    const int before = b.changes;
    b.banner.hide();
    EXPECT_FALSE(b.banner.visible());
    EXPECT_EQ(b.changes, before + 1);
    b.loop.advanceBy(6000);
    EXPECT_EQ(b.changes, before + 1);
}

} // namespace
} // namespace djmax::ui
