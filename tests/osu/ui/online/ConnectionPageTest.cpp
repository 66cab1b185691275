#include "osu/ui/online/OsuCloudCard.h"
#include "osu/ui/online/OsuConnection.h"

#include "OnlinePageParts.h"

#include "osu/online/OsuApi.h"
#include "osu/online/OsuCloudAuth.h"
#include "osu/online/OsuCloudRequest.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/OsuStorage.h"

#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "core/async/SystemClock.h"
#include "core/async/desktop/QtMainDispatcher.h"
#include "core/json/Parser.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ScopedDataHome.h"
#include "support/qt/MessageTrap.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/RenderLooks.h"
#include "ui/design/harness/WidgetScene.h"
#include "ui/platform/ExternalLinks.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace osu::ui::online {
namespace {

using design::testing::itemNamed;
using design::testing::OffscreenScene;
using design::testing::Shade;

constexpr const char* kSite = "https://osu.test";

/// The account service's osu! paths answered from memory; a held relay keeps its caller waiting.
class MemoryCloudRequest final : public osu::online::OsuCloudRequest {
public:
    [[nodiscard]] core::json::Value request(
        std::string_view path, std::string_view, const std::optional<core::json::Value>&) const override
    {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return !held_; });
        if (path == "/v1/osu/auth/start") {
            return core::json::parse(std::string(R"({"flow_id":"0000a5a5-0000-4000-8000-000000000001",)")
                + R"("authorize_url":")" + kSite + R"(/oauth/authorize?state=1"})");
        }
        if (path == "/v1/osu/auth/complete") {
            return core::json::parse(R"({"status":"pending"})");
        }
        if (path == "/v1/osu/auth/unlink") {
            return core::json::parse(R"({"official_revocation_confirmed":true})");
        }
        if (path == "/v1/osu/status") {
            return core::json::parse(status_);
        }
        return core::json::Value::object();
    }
    void setStatus(std::string json)
    {
        std::lock_guard lock(mutex_);
        status_ = std::move(json);
    }
    void hold(bool held)
    {
        {
            std::lock_guard lock(mutex_);
            held_ = held;
        }
        released_.notify_all();
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable released_;
    std::string status_ = R"({"available":true,"linked":false})";
    bool held_ = false;
};

class RecordingLinks final : public ::ui::ExternalLinks {
public:
    void open(const std::string& url, std::function<void()> onFailure) override { openBrowser(url, onFailure); }
    void openBrowser(const std::string& url, std::function<void()> onFailure) override
    {
        opened.push_back(url);
        if (refuse) {
            onFailure();
        }
    }
    void searchVideo(std::int32_t, const std::string&, std::string_view, std::int32_t, std::string_view,
        std::function<void(const std::string&)>) override
    {
    }
    void showMessage(const std::string&) override { }
    std::vector<std::string> opened;
    /// The desktop has no browser to open.
    bool refuse = false;
};

class ConnectionPageTest : public ::testing::TestWithParam<Layout> {
protected:
    ~ConnectionPageTest() override
    {
        request->hold(false);
        connection.reset();
        if (online) {
            online->close();
        }
        std::thread([this] { scope.cancelAndJoin(); }).join();
    }

    void build(bool signedIn, const char* body = nullptr)
    {
        auto storage = std::make_shared<osu::online::DesktopOsuStorage>("", keychain, "test.scorvane");
        online = std::make_shared<osu::online::OsuOnline>(osu::online::OsuOnline::Parts {
            std::make_shared<osu::online::OsuApi>(std::make_shared<NoTransport>(), core::systemClock()), storage,
            storage, nullptr, "", nullptr, true, signedIn ? request : nullptr, scope, core::systemClock(),
            OsuSite(kSite), {} });
        connection = std::make_unique<OsuConnection>(online, links, scope, core::Scope::FailureHandler {});
        scene.engine().rootContext()->setContextProperty(QStringLiteral("page"), connection.get());
        ASSERT_TRUE(design::testing::loadWidget(scene,
            body != nullptr
                ? QByteArray(body)
                : QByteArray("import Scorvane.Osu.Online\nItem { ConnectionPanels { anchors.left: parent.left;"
                             " anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 16;"
                             " connection: page } }"),
            design::testing::sceneTheme(GetParam().shade), { GetParam().width, 720 }));
        ASSERT_TRUE(testing_support::pumpUntil(
            [&] { return online->loaded() && (online->cloud() == nullptr || !online->cloud()->busy().value()); }));
    }

    [[nodiscard]] OsuCloudCard& card() const { return *connection->card(); }

    [[nodiscard]] bool shown(const char* name) const
    {
        const QQuickItem* item = itemNamed(scene, name);
        return item != nullptr && item->isVisible();
    }

    [[nodiscard]] QString text(const char* name) const
    {
        const QQuickItem* item = itemNamed(scene, name);
        return item == nullptr ? QString() : item->property("text").toString();
    }

    /// Renders a frame, kept as "<state>-<theme>-<width>.png" where SCORVANE_RENDER_DIR names a folder.
    void snapshot(const char* state)
    {
        const QImage frame = scene.render();
        ASSERT_FALSE(frame.isNull());
        testing_support::keepRender(frame,
            QStringLiteral("%1-%2-%3.png")
                .arg(QString::fromUtf8(state),
                    GetParam().shade == Shade::Dark ? QStringLiteral("dark") : QStringLiteral("light"))
                .arg(GetParam().width));
    }

    core::QtMainDispatcher main;
    core::ScopedMainDispatcher installed { main };
    testing_support::ScopedDataHome home;
    testing_support::InMemoryKeychainStore keychain;
    std::shared_ptr<MemoryCloudRequest> request = std::make_shared<MemoryCloudRequest>();
    RecordingLinks links;
    core::Scope scope { [](std::exception_ptr) {} };
    std::shared_ptr<osu::online::OsuOnline> online;
    std::unique_ptr<OsuConnection> connection;
    OffscreenScene scene;
};

TEST_P(ConnectionPageTest, ThePageShowsThePanelsUnderTheRoomsHeaderWithoutAWarning)
{
    testing_support::MessageTrap trap;
    build(true,
        "import QtQuick\nimport Scorvane.Design\nimport Scorvane.Osu.Online\n"
        "Item { PageHeading.header: Component { Text { objectName: \"room-header\"; text: \"osu! 账号与授权\" } }\n"
        " ConnectionPage { anchors.fill: parent; screen: page } }");
    EXPECT_EQ(text("room-header"), QStringLiteral("osu! 账号与授权"));
    ASSERT_TRUE(shown("osu-cloud-card"));
    const QQuickItem* header = itemNamed(scene, "room-header");
    const QQuickItem* card = itemNamed(scene, "osu-cloud-card");
    EXPECT_LT(header->mapToScene(QPointF(0, header->height())).y(), card->mapToScene(QPointF(0, 0)).y())
        << "the header stands above the panels";
    (void)scene.render();
    EXPECT_EQ(trap.messages(), QStringList());
}

TEST_P(ConnectionPageTest, TheGuestSeesTheSignInPrompt)
{
    build(false);
    EXPECT_TRUE(shown("osu-cloud-prompt"));
    EXPECT_FALSE(shown("osu-cloud-card"));
    EXPECT_EQ(itemNamed(scene, "statusText")->property("text").toString(),
        QStringLiteral("请登录 tarn Wick 账号后连接 osu! 官网授权"));
    snapshot("guest");
}

TEST_P(ConnectionPageTest, AnUnlinkedAccountIsOfferedTheSignIn)
{
    build(true);
    EXPECT_EQ(text("osu-cloud-heading"), QStringLiteral("连接 osu! 账号"));
    EXPECT_EQ(text("osu-cloud-begin"), QStringLiteral("通过 osu! 官网登录授权"));
    EXPECT_TRUE(shown("osu-cloud-refresh"));
    EXPECT_FALSE(shown("osu-cloud-unlink") || shown("osu-cloud-player") || shown("osu-cloud-message"));
    EXPECT_TRUE(itemNamed(scene, "osu-cloud-begin")->isEnabled());
    snapshot("unlinked");
}

TEST_P(ConnectionPageTest, AWaitingSignInOffersItsCheckAndCancel)
{
    build(true);
    QMetaObject::invokeMethod(itemNamed(scene, "osu-cloud-begin"), "clicked");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return card().showPendingPair() && !card().showProgress(); }));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !links.opened.empty(); }));
    EXPECT_EQ(links.opened, std::vector<std::string> { std::string(kSite) + "/oauth/authorize?state=1" });
    EXPECT_TRUE(shown("osu-cloud-check") && shown("osu-cloud-cancel"));
    EXPECT_FALSE(shown("osu-cloud-refresh") || shown("osu-cloud-unlink"));
    EXPECT_EQ(text("osu-cloud-message"), QStringLiteral("请在osu!官网完成授权，然后返回应用检查结果"));
    EXPECT_TRUE(shown("osu-cloud-address")) << "a browser that seemed to open may still not have";
    EXPECT_EQ(text("osu-cloud-address-note"), QStringLiteral("浏览器没有打开时，可复制下面的授权地址，在浏览器中打开"));
    snapshot("pending");
}

TEST_P(ConnectionPageTest, ABrowserThatCannotBeOpenedLeavesTheAddressToCopy)
{
    links.refuse = true;
    build(true);
    QMetaObject::invokeMethod(itemNamed(scene, "osu-cloud-begin"), "clicked");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return card().showPendingPair() && !card().showProgress(); }));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return shown("osu-cloud-address"); }));
    const QString address = QString::fromStdString(std::string(kSite) + "/oauth/authorize?state=1");
    EXPECT_EQ(text("osu-cloud-address-note"),
        QStringLiteral("无法打开浏览器，请复制下面的授权地址，在浏览器中打开并完成授权"));
    EXPECT_EQ(text("osu-cloud-address-field"), address);
    QGuiApplication::clipboard()->clear();
    QMetaObject::invokeMethod(itemNamed(scene, "osu-cloud-address-copy"), "clicked");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), address);
    snapshot("no-browser");

    // The address goes with the waiting sign-in.
    QMetaObject::invokeMethod(itemNamed(scene, "osu-cloud-cancel"), "clicked");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !card().showPendingPair() && !card().showProgress(); }));
    EXPECT_FALSE(shown("osu-cloud-address"));
}

TEST_P(ConnectionPageTest, ARunningActionShowsProgressAndDisablesTheCard)
{
    build(true);
    request->hold(true);
    QMetaObject::invokeMethod(itemNamed(scene, "osu-cloud-refresh"), "clicked");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return card().showProgress(); }));
    EXPECT_TRUE(shown("osu-cloud-progress"));
    EXPECT_FALSE(itemNamed(scene, "osu-cloud-begin")->isEnabled());
    snapshot("busy");
    request->hold(false);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !card().showProgress(); }));
}

TEST_P(ConnectionPageTest, ALinkedPlayerIsShownAndCanBeUnlinkedAfterTheQuestion)
{
    request->setStatus(R"({"available":true,"linked":true,"revision":"r1",)"
                       R"("user":{"id":12345678,"username":"Demo Player","statistics":{}}})");
    build(true);
    EXPECT_EQ(text("osu-cloud-heading"), QStringLiteral("osu! 官网已授权"));
    EXPECT_EQ(text("osu-cloud-player-name"), QStringLiteral("Demo Player"));
    EXPECT_EQ(text("osu-cloud-player-uid"), QStringLiteral("UID 12345678"));
    EXPECT_EQ(text("osu-cloud-begin"), QStringLiteral("重新通过官网授权"));
    const QRectF avatar = design::testing::bounds(scene, "osu-cloud-avatar");
    EXPECT_EQ(avatar.size(), QSizeF(52, 52));
    snapshot("linked");

    QMetaObject::invokeMethod(itemNamed(scene, "osu-cloud-unlink"), "clicked");
    EXPECT_TRUE(card().confirmUnlink());
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return itemNamed(scene, "osu-cloud-unlink-dialog")->property("opened").toBool(); }));
    // Only so that the picture shows the dialog after its entrance; nothing is asserted on time.
    (void)testing_support::pumpUntil([] { return false; }, std::chrono::milliseconds(400));
    snapshot("unlink-question");

    // The dialog lies in the window's overlay, outside the scene's tree.
    auto* surface = itemNamed(scene, "osu-cloud-unlink-dialog")->property("surface").value<QQuickItem*>();
    ASSERT_NE(surface, nullptr);
    QList<QQuickItem*> confirm;
    design::testing::collectItems(surface, QStringLiteral("osu-cloud-unlink-confirm"), confirm);
    ASSERT_EQ(confirm.size(), 1);
    EXPECT_EQ(confirm[0]->property("text").toString(), QStringLiteral("解除授权"));
    QMetaObject::invokeMethod(confirm[0], "clicked");
    EXPECT_FALSE(card().confirmUnlink());
    ASSERT_TRUE(testing_support::pumpUntil(
        [&] { return card().heading() == QStringLiteral("连接 osu! 账号") && !card().showProgress(); }));
    EXPECT_EQ(text("osu-cloud-message"), QStringLiteral("已解除官网授权"));
    EXPECT_FALSE(shown("osu-cloud-player"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ConnectionPageTest,
    ::testing::Values(Layout { Shade::Dark, 360 }, Layout { Shade::Light, 360 }, Layout { Shade::Dark, 900 },
        Layout { Shade::Light, 900 }),
    layoutName);

} // namespace
} // namespace osu::ui::online
