#include "NoticeScene.h"

#include "core/DesktopAppUpdates.h"
#include "core/ReleaseFeedFixture.h"
#include "support/TempDir.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/platform/UpdatePanelController.h"

namespace account::ui {
namespace {

using test::noticeOf;
using testing_support::jsonReply;

ServicePolicy forcing()
{
    ServicePolicy policy;
    policy.mode = "force";
    policy.minimum_code = 200;
    policy.target_code = 200;
    policy.target_version = "2.0.0";
    policy.revision = 1;
    policy.announcement_id = noticeOf(9).id;
    return policy;
}

/// Links that go nowhere: the update panel's hand-offs are not under test here.
class InertLinks final : public ::ui::ExternalLinks {
public:
    void open(const std::string&, std::function<void()>) override { }
    void openBrowser(const std::string&, std::function<void()>) override { }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }
};

class ForceAnnouncementScreenTest : public test::NoticeScene {
protected:
    bool loadGate()
    {
        return load(R"(ForceUpdateGate {
            Rectangle { objectName: "rooms"; anchors.fill: parent; color: "red" }
            AutomaticServiceNotice { audience: "all" }
        })");
    }
};

TEST_F(ForceAnnouncementScreenTest, AForcedUpdateShowsTheAnnouncementInPlaceOfTheRooms)
{
    fake.server().reply(
        "GET", "/v1/app/notices/" + noticeOf(9).id, jsonReply(200, test::jsonOf(noticeOf(9, [](auto& n) {
            n.title = "请更新";
            n.body = "<b>旧版本</b>已停止服务";
        }))));
    publish({ noticeOf(1) }, forcing());
    ASSERT_TRUE(loadGate());
    ASSERT_TRUE(waitFor([&] { return textOf("force-announcement-title") == QStringLiteral("请更新"); }));
    EXPECT_FALSE(shows("rooms"));
    EXPECT_FALSE(shows("service-notice-dialog")) << "automatic notices wait while blocked";
    EXPECT_EQ(textOf("force-announcement-body"), QStringLiteral("<b>旧版本</b>已停止服务"));
    EXPECT_EQ(item("force-announcement-body")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(textOf("force-announcement-version"), QStringLiteral("新版本 2.0.0"));
    EXPECT_TRUE(drawsSomething());

    click("force-announcement-continue");
    ASSERT_TRUE(waitFor([&] { return shows("rooms"); }));
    EXPECT_TRUE(shows("force-update-reminder"));
    click("force-update-show");
    ASSERT_TRUE(waitFor([&] { return !shows("rooms"); }));
}

TEST_F(ForceAnnouncementScreenTest, AnAnnouncementThatFailsToLoadOffersARetry)
{
    const std::string path = "/v1/app/notices/" + noticeOf(9).id;
    fake.server().reply("GET", path, jsonReply(503, R"({"detail":"公告全文维护中"})"));
    publish({}, forcing());
    ASSERT_TRUE(loadGate());
    ASSERT_TRUE(waitFor([&] { return textOf("force-announcement-error") == QStringLiteral("公告全文维护中"); }));
    EXPECT_EQ(textOf("force-announcement-title"), QStringLiteral("需要更新"));
    EXPECT_TRUE(drawsSomething());

    fake.server().reply("GET", path, jsonReply(200, test::jsonOf(noticeOf(9))));
    click("force-announcement-retry");
    ASSERT_TRUE(waitFor([&] { return textOf("force-announcement-title") == QStringLiteral("公告标题 9"); }));
    EXPECT_FALSE(shows("force-announcement-error"));
}

TEST_F(ForceAnnouncementScreenTest, TheUpdateActionOpensTheUpdatePanelAndLooksForTheRelease)
{
    testing_support::LoopbackServer feed { testing_support::Transport::Https };
    feed.reply("GET", std::string(core::kZozPath), jsonReply(200, core::releaseDocument("9.0.0", 900)));
    testing_support::TempDir directory;
    core::DesktopAppUpdates updates(scope, core::ApplicationIdentity { "net.scorvane.app", "1.0.0", 100 },
        (directory / "ios-update-channel.txt").string(), core::loopbackFeed(feed));
    InertLinks links;
    ::ui::UpdatePanelController panel(updates, links, core::loopbackSources(feed));
    AccountUi::of(scene.engine())->setUpdatePanel(&panel);
    fake.server().reply("GET", "/v1/app/notices/" + noticeOf(9).id, jsonReply(200, test::jsonOf(noticeOf(9))));
    publish({}, forcing());
    ASSERT_TRUE(loadGate());
    ASSERT_TRUE(waitFor([&] { return shows("force-announcement-update"); }));
    EXPECT_EQ(item("app-update"), nullptr) << "the panel opens when asked for";

    click("force-announcement-update");
    ASSERT_TRUE(waitFor([&] { return shows("app-update") && panel.updateOffered(); }));
    EXPECT_TRUE(feed.waitForRequests(1, std::chrono::seconds(5)));
    EXPECT_TRUE(drawsSomething());
    scene.load("import QtQuick\nItem {}", design::testing::SceneTheme {}, { 420, 720 });
}

TEST_F(ForceAnnouncementScreenTest, WithoutAForcedUpdateTheRoomsShow)
{
    publish({});
    ASSERT_TRUE(loadGate());
    EXPECT_TRUE(shows("rooms"));
    EXPECT_EQ(item("force-announcement"), nullptr);
}

} // namespace
} // namespace account::ui
