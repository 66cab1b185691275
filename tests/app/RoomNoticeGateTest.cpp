#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountBinding.h"
#include "app/RoomMount.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/RoomPromptsController.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include <string>

namespace app {
namespace {

using testing::RootWindow;
using testing_support::pumpUntil;

/// The bootstrap of the account service with one pop-up notice for `audience`.
std::string bootstrapWithNotice(const std::string& audience)
{
    return std::string(R"({"schema":1,"server_time":1700000000,"notices":[)")
        + R"({"id":"0e0e0e0e-0000-4000-8000-000000000001","title":"维护公告","body":"今晚维护","audience":")" + audience
        + R"("}],"policy":{}})";
}

// A notice due for the room's game holds back the room's own prompts and pops up once; closing it
// lets them go on. A notice for another game does neither.
TEST(RoomNoticeGate, ADueNoticeHoldsTheRoomsPromptsBackUntilItIsClosed)
{
    const struct {
        const char* audience;
        bool due;
        // Closed with back, from a page of the room that back would otherwise leave.
        bool byBack;
    } cases[] {
        { "djmax", true, true },
        { "all", true, false },
        { "osu", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.audience);
        testing::AppTestEnvironment surroundings;
        surroundings.accountService.publish(bootstrapWithNotice(c.audience));
        account::AccountBinding::forApp()->guestMode(true);
        RootWindow root(surroundings);
        djmax::ui::DjmaxRoomController* room = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            room = RoomMount::of(root.engine())->room();
            return room != nullptr && root.shows("djmax-room");
        }));
        djmax::ui::RoomPromptsController& prompts = *room->prompts();
        EXPECT_TRUE(prompts.noticesPresent());
        ASSERT_TRUE(pumpUntil([&] { return prompts.noticesReady() && room->initialized(); }));
        if (!c.due) {
            EXPECT_FALSE(prompts.noticeActive());
            EXPECT_FALSE(root.shows("service-notice-dialog"));
            continue;
        }
        EXPECT_TRUE(prompts.noticeActive());
        EXPECT_FALSE(prompts.releaseNotesShown());
        EXPECT_FALSE(prompts.updateAllowed());
        EXPECT_FALSE(prompts.passPromptVisible());
        ASSERT_TRUE(root.showsSoon("service-notice-dialog"));
        // The account area's notice and the room's never stand one over the other.
        EXPECT_EQ(testing_support::findVisibleItems(
                      root.item("account-area")->window()->contentItem(), QStringLiteral("service-notice-dialog"))
                      .size(),
            1);

        if (c.byBack) {
            room->go(QStringLiteral("favorites"));
            QTest::keyClick(root.item("djmax-room")->window(), Qt::Key_Escape);
        } else {
            root.click("service-notice-confirm");
        }
        EXPECT_TRUE(pumpUntil([&] { return !prompts.noticeActive(); }));
        EXPECT_TRUE(pumpUntil([&] { return !root.shows("service-notice-dialog"); }));
        // The first-run guide of the new space comes next, and the room's own prompts after it.
        EXPECT_FALSE(prompts.releaseNotesShown() || prompts.updateAllowed());
        root.passGuide();
        // The next prompt in line may show: the release notes of this version, if any, else the
        // update prompt.
        EXPECT_TRUE(prompts.releaseNotesShown() || prompts.updateAllowed());
        EXPECT_EQ(room->location()->route(), c.byBack ? QStringLiteral("favorites") : QStringLiteral("home"));
    }
}

} // namespace
} // namespace app
