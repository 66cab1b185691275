/*
 * Tests how the controller fetches scores for the export page: one fetch at a time, and a failure
 * that belongs to the page and mode it was started for. The fake backend can hold exports and
 * release them later, which lets a test act while a fetch is under way. The fixture publishes a
 * player, opens the export page, and its settle call runs the loop until fetching ends.
 */
#include "FakeRoomBackend.h"

#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomPages.h"

#include "support/ManualLoop.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace djmax::ui::testing {
namespace {

struct Export {
    Export()
    {
        AppData data = initializedData();
        data.preferences.userNo = 77;
        backend->publish(data);
        controller = std::make_unique<DjmaxRoomController>(backend, std::make_shared<RoomPages>(), loop, clock,
            DjmaxRoomController::Options { "graph-1", { "djmax" }, false });
        // Lets the published data arrive before the page opens.
        loop.runUntilIdle();
        controller->go(QStringLiteral("b100-image"));
    }

    void settle()
    {
        // A fatal failure here returns from settle alone; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(loop.runUntil([&] { return !controller->exportFetching(); }));
    }

    testing_support::TestClock clock;
    testing_support::ManualLoop loop { clock };
    std::shared_ptr<FakeRoomBackend> backend = std::make_shared<FakeRoomBackend>();
    // Declared last so that it is destroyed before the loop and clock it works with.
    std::unique_ptr<DjmaxRoomController> controller;
};

TEST(ExportFetchTest, TwoTapsStartOneFetch)
{
    Export e;
    e.backend->holdExports();
    e.controller->fetchExport(QStringLiteral("b100-image"), 4);
    // The first fetch is still held, so this call meets it in flight and must be dropped.
    e.controller->fetchExport(QStringLiteral("b100-image"), 4);
    EXPECT_TRUE(e.controller->exportFetching());
    e.backend->releaseExports();
    e.settle();
    EXPECT_EQ(e.backend->exportCount(), 1U);
    EXPECT_TRUE(e.controller->exportError().isEmpty());
}

TEST(ExportFetchTest, AFailureReachesOnlyThePageItWasMadeFor)
{
    struct Case {
        bool leave;
        std::string failure;
        QString shown;
    };
    // A message from the backend is shown unchanged, an empty one is replaced by a general text,
    // and leaving the page first drops the failure, which also leaves the error mode at 0 instead
    // of 6.
    const std::vector<Case> cases {
        { false, "查分玩家已变化，请返回成绩页重新生成", QStringLiteral("查分玩家已变化，请返回成绩页重新生成") },
        { false, "", QStringLiteral("获取成绩失败，请稍后重试") },
        { true, "键数无效", QString() },
    };
    for (const Case& c : cases) {
        Export e;
        e.backend->failExport = c.failure;
        e.backend->holdExports();
        e.controller->fetchExport(QStringLiteral("b100-image"), 6);
        if (c.leave) {
            e.controller->back();
        }
        e.backend->releaseExports();
        e.settle();
        EXPECT_EQ(e.controller->exportError(), c.shown) << c.failure;
        EXPECT_EQ(e.controller->exportErrorMode(), c.shown.isEmpty() ? 0 : 6) << c.failure;
    }
}

TEST(ExportFetchTest, SwitchingDemoModeClearsTheFailure)
{
    Export e;
    e.backend->failExport = "键数无效";
    e.controller->fetchExport(QStringLiteral("b100-image"), 4);
    e.settle();
    // Without an error to begin with, the final check would pass without proving anything.
    ASSERT_FALSE(e.controller->exportError().isEmpty());
    AppData demo = initializedData();
    // The same player as before, so demo mode is the only difference that can clear the error.
    demo.preferences.userNo = 77;
    demo.preferences.demoMode = true;
    e.backend->publish(demo);
    e.loop.runUntilIdle();
    EXPECT_TRUE(e.controller->exportError().isEmpty());
}

} // namespace
} // namespace djmax::ui::testing
