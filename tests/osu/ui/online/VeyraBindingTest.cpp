#include "osu/ui/online/VeyraBinding.h"
#include "osu/ui/online/OsuConnection.h"

#include "OnlinePageParts.h"

#include "osu/online/DefaultVeyraHttp.h"
#include "osu/online/OsuApi.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/OsuStorage.h"
#include "osu/online/VeyraApi.h"
#include "osu/online/VeyraOnline.h"
#include "osu/online/VeyraStore.h"

#include "core/async/FairMutex.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "support/FakeVeyra.h"
#include "support/InMemoryKeychainStore.h"
#include "support/LoopbackClient.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/room/ScreenWork.h"

#include <QDir>
#include <QQmlContext>

#include <filesystem>
#include <future>
#include <thread>

namespace osu::ui::online {
namespace {

using design::testing::itemNamed;
using design::testing::OffscreenScene;
using design::testing::Shade;
using testing_support::jsonReply;

constexpr std::string_view kSpace = "0f1e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b";

class NoLinks final : public ::ui::ExternalLinks {
public:
    void open(const std::string&, std::function<void()>) override { }
    void openBrowser(const std::string&, std::function<void()>) override { }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }
};

/// The connection page of a signed-in account without the official web sign-in, whose online
/// stack holds the private server's view over a loopback fake with the demo's players.
class VeyraBindingFixture {
protected:
    explicit VeyraBindingFixture(Layout layout)
        : layout_(layout)
    {
        fake.fillDemo();
        fake.addPlayer({ 1000, "VeyraDemo", std::nullopt, { { 0, R"({"pp":3120.5})" } } });
    }

    ~VeyraBindingFixture()
    {
        connection.reset();
        if (online) {
            online->close();
        }
        std::thread([this] { scope.cancelAndJoin(); }).join();
        EXPECT_EQ(reported, 0) << "an unexpected failure was reported";
    }

    void build()
    {
        auto transport = std::make_shared<osu::online::DefaultVeyraHttp>(
            core::platformHttpClient([](core::HttpClientConfig& config) {
                config.followRedirects = false;
                testing_support::trustTestCa(config);
            }),
            std::vector<osu::online::VeyraHost> { { fake.origin(), false } });
        veyra = std::make_shared<osu::online::VeyraOnline>(osu::online::VeyraOnline::Parts {
            std::make_shared<osu::online::VeyraApi>(transport, spacing,
                osu::online::VeyraApi::Hosts { "https://a.veyra.example", "https://assets.example",
                    osu::online::VeyraProfileSites { "veyra.example", -1, "veyra-mirror.example", -1 } }),
            std::make_shared<osu::online::VeyraStore>(kSpace), scope, clock, report() });
        auto storage = std::make_shared<osu::online::DesktopOsuStorage>(std::string(kSpace), keychain, "test.scorvane");
        online = std::make_shared<osu::online::OsuOnline>(osu::online::OsuOnline::Parts {
            std::make_shared<osu::online::OsuApi>(std::make_shared<NoTransport>(), core::systemClock()), storage,
            storage, nullptr, std::string(kSpace), veyra, true, nullptr, scope, clock, OsuSite("https://osu.test"),
            report() });
        connection = std::make_unique<OsuConnection>(online, links, scope, report());
        scene.engine().rootContext()->setContextProperty(QStringLiteral("page"), connection.get());
        ASSERT_TRUE(design::testing::loadWidget(scene,
            "import Scorvane.Osu.Online\nItem { ConnectionPage { anchors.fill: parent; screen: page } }",
            design::testing::sceneTheme(layout_.shade), { layout_.width, 1100 }));
        ASSERT_TRUE(pump([&] { return online->loaded() && veyra->ready().value(); }));
        ASSERT_NE(card(), nullptr);
    }

    [[nodiscard]] core::Scope::FailureHandler report()
    {
        return [this](std::exception_ptr) { ++reported; };
    }

    [[nodiscard]] VeyraBinding* card() const
    {
        QQuickItem* panel = itemNamed(scene, "vey-ra-card");
        return panel == nullptr ? nullptr : panel->findChild<VeyraBinding*>();
    }

    /// Pumps the Qt loop until `done`, letting spaced requests go as they wait.
    bool pump(const std::function<bool()>& done)
    {
        return testing_support::pumpUntil([&] {
            if (spacing.waiters() > 0) {
                spacing.advanceBy(osu::online::VeyraApi::kSpacingMillis);
            }
            return done();
        });
    }

    [[nodiscard]] bool shown(const char* name) const
    {
        const QQuickItem* item = itemNamed(scene, name);
        return item != nullptr && item->isVisible();
    }

    [[nodiscard]] bool enabled(const char* name) const
    {
        const QQuickItem* item = itemNamed(scene, name);
        return item != nullptr && item->isEnabled();
    }

    [[nodiscard]] QString text(const char* name) const
    {
        const QQuickItem* item = itemNamed(scene, name);
        return item == nullptr ? QString() : item->property("text").toString();
    }

    void click(const char* name) { QMetaObject::invokeMethod(itemNamed(scene, name), "clicked"); }

    /// A control of the unlink dialog, which lies in the window's overlay.
    QQuickItem* dialogControl(const char* name)
    {
        auto* surface = itemNamed(scene, "vey-ra-unlink-dialog")->property("surface").value<QQuickItem*>();
        QList<QQuickItem*> found;
        if (surface != nullptr) {
            design::testing::collectItems(surface, QString::fromUtf8(name), found);
        }
        return found.isEmpty() ? nullptr : found.first();
    }

    [[nodiscard]] bool dialogOpen() const
    {
        return itemNamed(scene, "vey-ra-unlink-dialog")->property("opened").toBool();
    }

    /// Finds the demo's player by UID and links it through the panel's controls.
    void link()
    {
        click("vey-ra-by-uid");
        card()->editQuery(QStringLiteral("1000"));
        click("vey-ra-lookup");
        ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
        click("vey-ra-confirm");
        ASSERT_TRUE(pump([&] { return card()->showLinkedSection() && !card()->work()->busy(); }));
    }

    /// Renders a frame, kept as "<state>-<theme>-<width>.png" where SCORVANE_RENDER_DIR names a folder.
    void snapshot(const char* state)
    {
        const QImage frame = scene.render();
        ASSERT_FALSE(frame.isNull());
        testing_support::keepRender(frame,
            QStringLiteral("%1-%2-%3.png")
                .arg(QString::fromUtf8(state),
                    layout_.shade == Shade::Dark ? QStringLiteral("dark") : QStringLiteral("light"))
                .arg(layout_.width));
    }

    Layout layout_;
    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::ScopedDataHome home;
    testing_support::InMemoryKeychainStore keychain;
    testing_support::TestClock clock;
    testing_support::TestClock spacing;
    testing_support::FakeVeyra fake;
    NoLinks links;
    std::atomic<int> reported { 0 };
    core::Scope scope { [this](std::exception_ptr) { ++reported; }, clock };
    std::shared_ptr<osu::online::VeyraOnline> veyra;
    std::shared_ptr<osu::online::OsuOnline> online;
    std::unique_ptr<OsuConnection> connection;
    OffscreenScene scene;
};

class VeyraBindingTest : public VeyraBindingFixture, public ::testing::Test {
protected:
    VeyraBindingTest()
        : VeyraBindingFixture(Layout { Shade::Dark, 360 })
    {
    }
};

TEST_F(VeyraBindingTest, FindsAPlayerLinksItAndUnlinksAfterTheQuestion)
{
    build();
    EXPECT_TRUE(shown("osu-cloud-prompt"));
    EXPECT_EQ(text("vey-ra-heading"), QStringLiteral("veyra 私服"));
    EXPECT_TRUE(shown("vey-ra-query") && !shown("vey-ra-saved") && !shown("vey-ra-player"));
    EXPECT_EQ(text("vey-ra-field-label"), QStringLiteral("veyra用户名（可含纯数字）"));

    click("vey-ra-by-uid");
    EXPECT_EQ(text("vey-ra-field-label"), QStringLiteral("veyra UID／玩家主页链接"));
    card()->editQuery(QStringLiteral(" 1000 "));
    EXPECT_EQ(card()->query(), QStringLiteral(" 1000 "));
    click("vey-ra-lookup");
    EXPECT_TRUE(card()->work()->busy());
    EXPECT_TRUE(shown("vey-ra-progress"));
    EXPECT_FALSE(enabled("vey-ra-query") || enabled("vey-ra-lookup") || enabled("vey-ra-by-name"));
    ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
    EXPECT_EQ(text("vey-ra-found-name"), QStringLiteral("VeyraDemo"));
    EXPECT_EQ(text("vey-ra-found-line"), QStringLiteral("veyra · UID 1000 · 地区未知"));
    EXPECT_EQ(fake.targets(), (std::vector<std::string> { "/v1/get_player_info?scope=all&id=1000" }));

    click("vey-ra-confirm");
    ASSERT_TRUE(pump([&] { return card()->showLinkedSection() && !card()->work()->busy(); }));
    EXPECT_TRUE(veyra->configured().value());
    EXPECT_TRUE(shown("vey-ra-saved") && shown("vey-ra-change") && shown("vey-ra-unlink"));
    EXPECT_FALSE(shown("vey-ra-query") || shown("vey-ra-found-name"));
    EXPECT_EQ(card()->query(), QString());
    EXPECT_EQ(text("vey-ra-player-uid"), QStringLiteral("veyra · UID 1000"));
    EXPECT_EQ(text("vey-ra-player-name"), QStringLiteral("VeyraDemo"));

    click("vey-ra-unlink");
    ASSERT_TRUE(pump([&] { return dialogOpen(); }));
    QQuickItem* confirm = dialogControl("vey-ra-unlink-confirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->property("text").toString(), QStringLiteral("解除关联"));
    QMetaObject::invokeMethod(confirm, "clicked");
    ASSERT_TRUE(pump([&] { return card()->showEntry() && !card()->work()->busy(); }));
    EXPECT_FALSE(veyra->configured().value());
    EXPECT_FALSE(card()->confirmUnlink());
    EXPECT_TRUE(shown("vey-ra-query"));
    EXPECT_TRUE(card()->byUid()) << "the entry mode last chosen stays";
    EXPECT_FALSE(shown("vey-ra-player"));
}

TEST_F(VeyraBindingTest, SpacesOnlyKeepTheLookupOffAndPastedTextIsCut)
{
    build();
    card()->editQuery(QStringLiteral("   "));
    EXPECT_FALSE(enabled("vey-ra-lookup"));
    card()->editQuery(QString(301, QLatin1Char('x')));
    EXPECT_EQ(card()->query().size(), 300);
    // An emoji across the limit goes whole.
    card()->editQuery(QString(299, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x8E\xB5"));
    EXPECT_EQ(card()->query().size(), 299);
    EXPECT_TRUE(enabled("vey-ra-lookup"));
}

TEST_F(VeyraBindingTest, TheFoundPlayerGoesWithEveryChangeOfTheEntry)
{
    build();
    card()->chooseUid();
    card()->editQuery(QStringLiteral("1000"));
    card()->lookup();
    ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
    card()->editQuery(QStringLiteral("10001"));
    EXPECT_FALSE(card()->showFound());
    card()->editQuery(QStringLiteral("1000"));
    card()->lookup();
    ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
    card()->chooseName();
    EXPECT_FALSE(card()->showFound());
    card()->chooseUid();
    card()->lookup();
    ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
    // A new lookup hides the player at once, before it answers.
    card()->lookup();
    EXPECT_FALSE(card()->showFound());
    EXPECT_TRUE(card()->work()->busy());
    ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
}

TEST_F(VeyraBindingTest, FailuresShowTheirTextAndLeaveTheEntryAsItWas)
{
    build();
    card()->chooseUid();
    card()->editQuery(QStringLiteral("2"));
    card()->lookup();
    ASSERT_TRUE(pump([&] { return !card()->work()->busy(); }));
    EXPECT_EQ(text("vey-ra-message"), QStringLiteral("请输入有效的veyra UID"));
    EXPECT_FALSE(card()->showFound());
    card()->editQuery(QStringLiteral("4242"));
    card()->lookup();
    EXPECT_EQ(card()->message(), QString()) << "a new action clears the last failure";
    ASSERT_TRUE(pump([&] { return !card()->work()->busy(); }));
    EXPECT_EQ(card()->message(), QStringLiteral("veyra找不到该玩家"));
    EXPECT_EQ(card()->query(), QStringLiteral("4242"));
}

TEST_F(VeyraBindingTest, AnActionPastTwentyFiveSecondsTimesOut)
{
    build();
    fake.override("/v1/get_player_info", jsonReply(200, "{}").afterDelay(std::chrono::seconds(120)), 1);
    card()->chooseUid();
    card()->editQuery(QStringLiteral("1000"));
    card()->lookup();
    ASSERT_TRUE(pump([&] { return !fake.targets().empty() && clock.waiters() >= 2; }));
    clock.advanceBy(VeyraBinding::kActionLimitMillis);
    ASSERT_TRUE(pump([&] { return !card()->work()->busy(); }));
    EXPECT_EQ(card()->message(), QStringLiteral("veyra连接超时，请重试"));
    EXPECT_TRUE(enabled("vey-ra-lookup"));
    EXPECT_EQ(card()->query(), QStringLiteral("1000"));
}

TEST_F(VeyraBindingTest, AFailedUnlinkKeepsItsDialogAndARunningOneCannotBeDismissed)
{
    build();
    link();
    card()->askUnlink();
    ASSERT_TRUE(pump([&] { return dialogOpen(); }));

    // The view waits for the data space's files while another store of it writes.
    osu::online::VeyraStore other { kSpace };
    std::promise<void> taken;
    std::promise<void> release;
    std::thread holder([&] {
        other.mutex().lock();
        taken.set_value();
        release.get_future().wait();
        other.mutex().unlock();
    });
    taken.get_future().wait();
    card()->unlink();
    EXPECT_TRUE(card()->work()->busy());
    card()->dismissUnlink();
    QMetaObject::invokeMethod(dialogControl("vey-ra-unlink-dismiss"), "clicked");
    EXPECT_TRUE(card()->confirmUnlink());
    EXPECT_FALSE(itemNamed(scene, "vey-ra-unlink-dialog")->property("dismissible").toBool());
    // Writing fails: the association's temporary sibling cannot be made.
    std::filesystem::create_directories(other.associationPath() + ".new/blocked");
    release.set_value();
    holder.join();
    ASSERT_TRUE(pump([&] { return !card()->work()->busy(); }));
    EXPECT_TRUE(card()->confirmUnlink());
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(text("vey-ra-message"), QStringLiteral("veyra资料未能保存在本机，请检查存储空间"));
    EXPECT_TRUE(veyra->configured().value());
    QMetaObject::invokeMethod(dialogControl("vey-ra-unlink-dismiss"), "clicked");
    EXPECT_FALSE(card()->confirmUnlink());
}

TEST_F(VeyraBindingTest, ChangingTheLinkKeepsTheLinkedPlayerOnTop)
{
    build();
    link();
    click("vey-ra-change");
    EXPECT_TRUE(shown("vey-ra-player") && shown("vey-ra-query") && shown("vey-ra-cancel-change"));
    EXPECT_FALSE(shown("vey-ra-saved"));
    card()->editQuery(QStringLiteral("veyra two"));
    card()->chooseName();
    card()->lookup();
    ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
    click("vey-ra-cancel-change");
    EXPECT_TRUE(shown("vey-ra-saved"));
    EXPECT_EQ(card()->query(), QString());
    click("vey-ra-change");
    EXPECT_FALSE(card()->showFound());
    card()->editQuery(QStringLiteral("veyra two"));
    card()->lookup();
    ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
    card()->confirm();
    ASSERT_TRUE(pump([&] { return card()->showLinkedSection() && !card()->work()->busy(); }));
    EXPECT_EQ(text("vey-ra-player-uid"), QStringLiteral("veyra · UID 1001"));
}

class VeyraBindingRenderTest : public VeyraBindingFixture, public ::testing::TestWithParam<Layout> {
protected:
    VeyraBindingRenderTest()
        : VeyraBindingFixture(GetParam())
    {
    }
};

TEST_P(VeyraBindingRenderTest, EveryStateDrawsWithoutAWarning)
{
    testing_support::MessageTrap trap;
    build();
    snapshot("veyra-entry");
    card()->chooseUid();
    card()->editQuery(QStringLiteral("1000"));
    fake.override("/v1/get_player_info", jsonReply(200, "{}").afterDelay(std::chrono::seconds(120)), 1);
    card()->lookup();
    snapshot("veyra-busy");
    ASSERT_TRUE(pump([&] { return fake.targets().size() == 1 && clock.waiters() >= 2; }));
    clock.advanceBy(VeyraBinding::kActionLimitMillis);
    ASSERT_TRUE(pump([&] { return !card()->work()->busy(); }));
    snapshot("veyra-timed-out");
    card()->lookup();
    ASSERT_TRUE(pump([&] { return card()->showFound() && !card()->work()->busy(); }));
    snapshot("veyra-found");
    card()->confirm();
    ASSERT_TRUE(pump([&] { return card()->showLinkedSection() && !card()->work()->busy(); }));
    snapshot("veyra-linked");
    card()->askUnlink();
    ASSERT_TRUE(pump([&] { return dialogOpen(); }));
    // Only so that the picture shows the dialog after its entrance; nothing is asserted on time.
    (void)testing_support::pumpUntil([] { return false; }, std::chrono::milliseconds(400));
    snapshot("veyra-unlink-question");
    EXPECT_EQ(trap.messages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Layouts, VeyraBindingRenderTest,
    ::testing::Values(Layout { Shade::Dark, 360 }, Layout { Shade::Light, 360 }, Layout { Shade::Dark, 900 },
        Layout { Shade::Light, 900 }),
    layoutName);

} // namespace
} // namespace osu::ui::online
