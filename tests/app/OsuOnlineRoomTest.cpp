#include "AppTestEnvironment.h"
#include "RootWindow.h"

#include "account/AccountAccess.h"
#include "account/AccountBinding.h"
#include "account/AccountService.h"
#include "account/Credential.h"
#include "app/RoomMount.h"
#include "app/UserGameGraph.h"
#include "djmax/data/Repository.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "osu/engine/OsuSession.h"
#include "osu/online/OsuCloudAuth.h"
#include "osu/online/OsuOnline.h"
#include "osu/online/OsuOnlineStack.h"
#include "osu/ui/root/OsuRoomController.h"
#include "support/FakeOsuApi.h"
#include "support/qt/PumpUntil.h"
#include "support/qt/QuickFind.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include <cstdlib>
#include <memory>
#include <string>

namespace app {
namespace {

using testing::kAlice;
using testing::RootWindow;
using testing_support::pumpUntil;

constexpr const char* kAliceEmail = "alice@example.com";
// Pictures of the test's players lie on no host the app may load from.
constexpr const char* kNowhere = "https://127.0.0.1:9";

/// The official site the app's online stack trusts, for as long as this lives.
class SiteOrigin {
public:
    explicit SiteOrigin(const std::string& origin) { ::setenv("SCORVANE_OSU_SITE_ORIGIN", origin.c_str(), 1); }
    ~SiteOrigin() { ::unsetenv("SCORVANE_OSU_SITE_ORIGIN"); }
    SiteOrigin(const SiteOrigin&) = delete;
    SiteOrigin& operator=(const SiteOrigin&) = delete;
};

class OsuOnlineRoom : public ::testing::Test {
protected:
    void SetUp() override
    {
        account::AccountBinding::forApp()->guestMode(true);
        surroundings.accountService.addAccount({ kAlice, kAliceEmail, account::deriveCredential(u"pw") });
        surroundings.accountService.serveSignInFlows();
        site.fillDemo(kNowhere, kNowhere);
        surroundings.accountService.serveOsu(site);
    }

    static djmax::ui::DjmaxRoomController* djmaxRoom(RootWindow& root)
    {
        djmax::ui::DjmaxRoomController* room = nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            room = RoomMount::of(root.engine())->room();
            return room != nullptr && !room->guide()->loading() && root.shownItem("account-bar") != nullptr;
        }));
        return room;
    }

    /// The osu! room once it shows, entered from the DJMAX room when that one shows.
    static osu::ui::OsuRoomController* osuRoom(RootWindow& root)
    {
        if (RoomMount::of(root.engine())->osuRoom() == nullptr) {
            djmax::ui::DjmaxRoomController* room = djmaxRoom(root);
            if (room == nullptr) {
                return nullptr;
            }
            room->switchGame(QStringLiteral("osu"));
        }
        osu::ui::OsuRoomController* osu = nullptr;
        EXPECT_TRUE(pumpUntil([&] {
            osu = RoomMount::of(root.engine())->osuRoom();
            return osu != nullptr && root.shownItem("osu-room") != nullptr;
        }));
        return osu;
    }

    static std::shared_ptr<osu::online::OsuOnline> viewOf(RootWindow& root)
    {
        osu::ui::OsuRoomController* osu = RoomMount::of(root.engine())->osuRoom();
        return osu != nullptr ? osu->context().osuOnline() : nullptr;
    }

    static std::string shownStorageId(RootWindow& root)
    {
        return root.application().currentGraph()->repository().storageId();
    }

    static void signIn(RootWindow& root)
    {
        ASSERT_TRUE(root.showsSoon("login-guest"));
        RootWindow::run([&root] { root.application().accountService().login(kAliceEmail, u"pw"); });
        ASSERT_TRUE(root.showsSoon("account-bar-sign-out"));
    }

    /// Alice's switches from now on, read again by the app.
    void allowOsu(RootWindow& root, bool allowed)
    {
        surroundings.accountService.setCapabilities(kAliceEmail,
            std::string(R"({"game.djmax":true,"game.osu":)") + (allowed ? "true" : "false")
                + R"(,"events.participate":true,"cloud.backup":true,"community.use":true,"community.post":true,)"
                  R"("lobby.use":true})");
        RootWindow::run([&root] { root.application().accountService().access().refresh(kAlice, true); });
    }

    /// The connection page opened as the user does: the mine tab's "osu! 账号与授权" row.
    static void openConnectionPage(RootWindow& root)
    {
        RoomMount::of(root.engine())->osuRoom()->selectTab(3);
        ASSERT_TRUE(root.showsSoon("osu-menu:api"));
        root.click("osu-menu:api");
        ASSERT_TRUE(
            pumpUntil([&] { return RoomMount::of(root.engine())->osuRoom()->route() == QStringLiteral("api"); }));
    }

    [[nodiscard]] static QString textOf(RootWindow& root, const char* name)
    {
        const QQuickItem* item = root.shownItem(name);
        return item != nullptr ? item->property("text").toString() : QString();
    }

    // The site goes after the account service that relays to it.
    testing_support::FakeOsuApi site;
    SiteOrigin origin { site.origin() };
    testing::AppTestEnvironment surroundings;
};

TEST_F(OsuOnlineRoom, EachDataSpaceGetsAViewForItsOwnerKeptWhileTheRoomIsLeftAndEntered)
{
    RootWindow root(surroundings);
    ASSERT_NE(osuRoom(root), nullptr);
    const std::shared_ptr<osu::online::OsuOnline> guests = viewOf(root);
    ASSERT_NE(guests, nullptr);
    EXPECT_FALSE(guests->enabled()) << "a guest's view stays idle";
    EXPECT_EQ(guests->cloud(), nullptr);
    EXPECT_EQ(guests->storageKey(), shownStorageId(root));

    djmaxRoom(root)->switchGame(QStringLiteral("djmax"));
    ASSERT_TRUE(pumpUntil([&] { return RoomMount::of(root.engine())->osuRoom() == nullptr; }));
    ASSERT_NE(osuRoom(root), nullptr);
    EXPECT_EQ(viewOf(root), guests) << "entering again keeps the view and what it loaded";
    openConnectionPage(root);
    EXPECT_TRUE(root.showsSoon("login-required")) << "the guest is asked to sign in";
    EXPECT_FALSE(root.shows("osu-cloud-card"));

    QMetaObject::invokeMethod(root.shownItem("login-required-button"), "clicked");
    signIn(root);
    ASSERT_TRUE(pumpUntil([&] {
        osu::ui::OsuRoomController* osu = RoomMount::of(root.engine())->osuRoom();
        return osu != nullptr && !osu->guest() && root.shownItem("osu-cloud-card") != nullptr;
    }));
    const std::shared_ptr<osu::online::OsuOnline> alices = viewOf(root);
    ASSERT_NE(alices, nullptr);
    EXPECT_NE(alices, guests);
    EXPECT_TRUE(alices->enabled());
    EXPECT_NE(alices->cloud(), nullptr) << "the signed-in account links through the service";
    EXPECT_EQ(alices->storageKey(), shownStorageId(root));
    EXPECT_NE(alices->storageKey(), guests->storageKey());
    EXPECT_EQ(root.application().osuSession().online()->current(), alices);
}

TEST_F(OsuOnlineRoom, TheAccountBarSignsInBackToTheAccountPageOfTheRoomOnScreenEachTime)
{
    RootWindow root(surroundings);
    for (const bool inOsu : { false, true }) {
        SCOPED_TRACE(inOsu ? "from the osu! room, after a sign-out" : "from the DJMAX room");
        if (inOsu) {
            ASSERT_NE(osuRoom(root), nullptr);
        } else {
            ASSERT_NE(djmaxRoom(root), nullptr);
        }
        QMetaObject::invokeMethod(root.shownItem("account-bar-sign-in"), "clicked");
        signIn(root);
        ASSERT_TRUE(pumpUntil([&] {
            djmax::ui::DjmaxRoomController* room = RoomMount::of(root.engine())->room();
            osu::ui::OsuRoomController* osu = RoomMount::of(root.engine())->osuRoom();
            return room != nullptr
                && room->location()->game() == (inOsu ? QStringLiteral("osu") : QStringLiteral("djmax"))
                && (inOsu ? osu != nullptr && !osu->guest() && osu->route() == QStringLiteral("account")
                          : room->location()->route() == QStringLiteral("account"));
        })) << "the room that showed opens on its account page";
        QMetaObject::invokeMethod(root.shownItem("account-bar-sign-out"), "clicked");
        ASSERT_TRUE(root.showsSoon("account-bar-sign-in"));
    }
}

TEST_F(OsuOnlineRoom, ASwitchOfTheOsuCapabilityRebuildsTheRoomOverAViewMadeForIt)
{
    account::AccountBinding::forApp()->guestMode(false);
    RootWindow root(surroundings);
    signIn(root);
    ASSERT_NE(osuRoom(root), nullptr);
    RoomMount::of(root.engine())->osuRoom()->go(QStringLiteral("api"));
    ASSERT_TRUE(root.showsSoon("osu-cloud-card"));
    const std::shared_ptr<osu::online::OsuOnline> first = viewOf(root);

    allowOsu(root, false);
    ASSERT_TRUE(root.showsSoon("restricted-panel"));
    ASSERT_TRUE(pumpUntil([&] { return viewOf(root) != nullptr && viewOf(root) != first; }));
    EXPECT_FALSE(viewOf(root)->enabled());
    EXPECT_EQ(viewOf(root)->cloud(), nullptr);

    allowOsu(root, true);
    ASSERT_TRUE(root.showsSoon("osu-cloud-card")) << "the room comes back where it stood, with the card";
    EXPECT_EQ(RoomMount::of(root.engine())->osuRoom()->route(), QStringLiteral("api"));
    EXPECT_TRUE(viewOf(root)->enabled());
    EXPECT_NE(viewOf(root)->cloud(), nullptr);
    EXPECT_NE(viewOf(root), first);
}

TEST_F(OsuOnlineRoom, ComingBackToTheAppPicksUpALinkMadeInTheBrowserAndTheDialogUnlinksIt)
{
    account::AccountBinding::forApp()->guestMode(false);
    RootWindow root(surroundings);
    signIn(root);
    osu::ui::OsuRoomController* osu = osuRoom(root);
    ASSERT_NE(osu, nullptr);
    openConnectionPage(root);
    ASSERT_TRUE(root.showsSoon("osu-cloud-card"));
    const std::shared_ptr<osu::online::OsuCloudAuth> cloud = viewOf(root)->cloud();
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return cloud->statusKnown().value() && !cloud->busy().value(); }));
    EXPECT_EQ(textOf(root, "osu-cloud-heading"), QStringLiteral("连接 osu! 账号"));

    surroundings.accountService.linkOsu(kAliceEmail, 7);
    const auto statusReads = [&] { return surroundings.accountService.requestsTo("GET", "/v1/osu/status").size(); };
    const std::size_t before = statusReads();
    osu->setApplicationActive(false);
    EXPECT_FALSE(cloud->busy().value()) << "leaving the app asks nothing";
    osu->setApplicationActive(true);
    ASSERT_TRUE(pumpUntil([&] { return textOf(root, "osu-cloud-heading") == QStringLiteral("osu! 官网已授权"); }));
    EXPECT_EQ(statusReads(), before + 1);
    EXPECT_EQ(textOf(root, "osu-cloud-player-name"), QStringLiteral("Demo Player"));
    // The score view hears of the link on its own path, after the card.
    ASSERT_TRUE(pumpUntil([&] { return viewOf(root)->player().value().has_value(); }));
    EXPECT_EQ(viewOf(root)->player().value()->id, 7);
    osu->back();
    EXPECT_TRUE(pumpUntil([&] { return textOf(root, "osu-mine-note") == QStringLiteral("Demo Player"); }))
        << "the personal tab names the player the score view shows";
    openConnectionPage(root);

    // A click reaches the page once it has come in.
    ASSERT_TRUE(pumpUntil([&] { return root.item("osu-page:api")->opacity() == 1; }));
    root.click("osu-cloud-unlink");
    QQuickItem* dialog = root.item("osu-cloud-unlink-dialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return dialog->property("opened").toBool(); }));
    // The dialog's surface lies over the window, outside the page's items.
    QQuickItem* confirm = testing_support::findItem(
        dialog->property("surface").value<QQuickItem*>(), QStringLiteral("osu-cloud-unlink-confirm"));
    ASSERT_NE(confirm, nullptr);
    QMetaObject::invokeMethod(confirm, "clicked");
    ASSERT_TRUE(pumpUntil([&] { return textOf(root, "osu-cloud-heading") == QStringLiteral("连接 osu! 账号"); }));
    EXPECT_FALSE(cloud->linked().value());
    EXPECT_FALSE(root.shows("osu-cloud-player"));
    osu->back();
    EXPECT_TRUE(pumpUntil([&] { return textOf(root, "osu-mine-note") == QStringLiteral("未连接 osu! 账号"); }));
}

TEST_F(OsuOnlineRoom, TheScoresTabListsTheLinkedPlayersScoresAndOpensOneOnItsDetailPage)
{
    account::AccountBinding::forApp()->guestMode(false);
    surroundings.accountService.linkOsu(kAliceEmail, 7);
    RootWindow root(surroundings);
    signIn(root);
    osu::ui::OsuRoomController* osu = osuRoom(root);
    ASSERT_NE(osu, nullptr);
    osu->selectTab(1);
    ASSERT_TRUE(root.showsSoon("osu-player"));
    EXPECT_TRUE(pumpUntil([&] { return textOf(root, "osu-player-name") == QStringLiteral("Demo Player"); }));
    viewOf(root)->selectMode(osu::online::Ruleset::Mania);
    ASSERT_TRUE(root.showsSoon("osu-score:official:Mania:false:5000:0"));
    // A click reaches the page once it has come in.
    ASSERT_TRUE(pumpUntil([&] { return root.item("osu-page:home")->opacity() == 1; }));
    root.click("osu-score:official:Mania:false:5000:0");
    ASSERT_TRUE(pumpUntil([&] { return osu->route() == QStringLiteral("score-detail"); }));
    EXPECT_TRUE(root.showsSoon("beatmapHeroTitle"));
    EXPECT_EQ(textOf(root, "beatmapHeroTitle"), QStringLiteral("Sky Chart"));
    EXPECT_TRUE(root.showsSoon("osu-score-analyse")) << "a mania map offers the analysis";
    ASSERT_TRUE(pumpUntil([&] { return root.item("osu-page:score-detail")->opacity() == 1; }));
    root.click("osu-score-preview");
    EXPECT_TRUE(pumpUntil([&] { return osu->route() == QStringLiteral("preview"); }))
        << "the difficulty opens on the preview page";
}

} // namespace
} // namespace app
