/*
 * Tests the room controller as the place where navigation, game, key mode, pages and outside
 * requests meet. Each test builds a room over a backend in memory, publishes app data into it or
 * calls the controller, then reads the location, the signals heard and what the backend was told
 * to store. Much depends on whether the data has been read yet: choices made earlier are held and
 * settled against the stored preferences by the first initialised publish. Screens join through a
 * probe that logs how the room treats it.
 */
#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/root/DjmaxRoomController.h"

#include "ui/room/PageScreen.h"
#include "ui/room/RoomPages.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace djmax::ui::testing {
namespace {

/// A room over a backend in memory, on a Main loop the test pumps.
struct Room : TestRoom {
    // By default the room knows two games and is persistent, meaning it reads the last game from
    // the preferences and writes changes back. Tests that must not touch the stored game pass
    // false as the third option.
    explicit Room(DjmaxRoomController::Options roomOptions = { "graph-1", { "djmax", "osu" }, true },
        DjmaxScreens roomScreens = {})
        : TestRoom(std::move(roomScreens), std::move(roomOptions))
    {
    }

    // Starts again with other options over the same backend, so data published before is already
    // there when the room starts. Declaring this overload hides the inherited ones, hence the
    // using declaration after it.
    void start(DjmaxRoomController::Options next)
    {
        options = std::move(next);
        TestRoom::start();
    }
    using TestRoom::start;
};

/// A screen that records how the room treats it: its page for tab 0 and a route, its object.
class ProbeScreen final : public DjmaxScreen {
public:
    // The log is kept by reference, which lets the const overrides append to it. It must outlive
    // the room, because the last entry is written while the room is being destroyed; the tests
    // therefore declare the log first.
    explicit ProbeScreen(std::vector<std::string>& log)
        : log_(log)
    {
    }
    [[nodiscard]] QString id() const override { return QStringLiteral("probe"); }
    void fillPages(::ui::room::RoomPages& pages) const override
    {
        log_.emplace_back("fill");
        pages.setTabPage(0, { QUrl(QStringLiteral("qrc:/probe/Tab.qml")), id() });
        pages.setRoutePage(QStringLiteral("favorites"), { QUrl(QStringLiteral("qrc:/probe/Favorites.qml")), id() });
    }
    [[nodiscard]] QObject* attach(DjmaxRoomContext& context) const override
    {
        log_.emplace_back("attach");
        // Parented to the room, which thereby owns it and deletes it with itself.
        auto* object = new QObject(&context.room);
        object->setObjectName(QStringLiteral("probe-object"));
        // Captures the vector itself rather than this screen, so the entry can still be written if
        // the screen has gone before its object.
        QObject::connect(object, &QObject::destroyed, [&log = log_] { log.emplace_back("gone"); });
        return object;
    }

private:
    std::vector<std::string>& log_;
};

TEST(DjmaxRoomControllerTest, StartsOnTheHomeTabAndTakesTheStoredModeOnceTheDataIsRead)
{
    Room room;
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("home"));
    EXPECT_EQ(room.controller->location()->tab(), 3);
    EXPECT_EQ(room.controller->location()->mode(), 4);
    EXPECT_FALSE(room.controller->initialized());

    // The stored mode 6 replaces the starting mode 4 here, because this publish is the one that
    // turns the room initialised.
    room.publish(initializedData(6));
    EXPECT_TRUE(room.controller->initialized());
    EXPECT_EQ(room.controller->location()->mode(), 6);
    // Only the change to initialised applies the stored mode; later choices are the user's.
    room.controller->changeMode(8);
    AppData later = initializedData(6);
    later.busy = true;
    room.publish(later);
    EXPECT_EQ(room.controller->location()->mode(), 8);
    // Just the user's choice is written: taking over the stored 6 must not be echoed back to the
    // backend.
    EXPECT_EQ(room.backend->storedModes, std::vector<std::int32_t> { 8 });
}

TEST(DjmaxRoomControllerTest, TheLoadingScreenShowsOnlyWhereAskedForUntilTheDataIsRead)
{
    struct Case {
        bool guideEnabled;
        bool initialized;
        bool loading;
    };
    // Loading is true in one combination alone, with the guide enabled and the data not yet read;
    // a room without the guide never waits behind it.
    const std::vector<Case> cases {
        { true, false, true },
        { true, true, false },
        { false, false, false },
        { false, true, false },
    };
    for (const Case& c : cases) {
        DjmaxRoomController::Options options { "graph-1", { "djmax" }, true };
        options.guideEnabled = c.guideEnabled;
        Room room(std::move(options));
        if (c.initialized) {
            room.publish(initializedData());
        }
        EXPECT_EQ(room.controller->guide()->loading(), c.loading) << c.guideEnabled << c.initialized;
    }
}

TEST(DjmaxRoomControllerTest, ChangeModeIgnoresValuesThatAreNoKeyMode)
{
    Room room;
    // The values lie below, between and above the modes 4, 6 and 8 used in these tests, with zero
    // and a negative one added. A refused value must neither move the room nor reach the backend.
    for (const int mode : { 0, 3, 7, 9, -4 }) {
        room.controller->changeMode(mode);
    }
    EXPECT_EQ(room.controller->location()->mode(), 4);
    EXPECT_TRUE(room.backend->storedModes.empty());
}

TEST(DjmaxRoomControllerTest, ARoomMadeBeforeThePreferencesTakesTheLastRoomOnceTheyAreRead)
{
    struct Case {
        const char* name;
        bool persistent;
        // The game and page a sign-in asked for, or nothing when the room was opened without one.
        std::optional<std::pair<std::string, std::string>> target;
        /// Switched to before the preferences are read.
        std::string switched;
        std::string lastGame;
        std::string game;
        // The games written to the backend, in order. Empty means the room opened without a write,
        // either because it matches what is stored or because the room is not persistent.
        std::vector<std::string> stored;
    };
    // The order of precedence is a sign-in's target or a switch made meanwhile, then the stored
    // game, then the first registered one. With "osu" chosen and "djmax" stored, the room stays in
    // osu and stores it; with "removed-game" stored, it falls back to djmax and stores that.
    const std::vector<Case> cases {
        { "the stored room opens and is not written over", true, {}, "", "osu", "osu", {} },
        { "the stored DJMAX room needs no write", true, {}, "", "djmax", "djmax", {} },
        { "a sign-in's target wins and is stored", true, std::pair<std::string, std::string> { "osu", "scores" }, "",
            "djmax", "osu", { "osu" } },
        { "a room chosen meanwhile wins and is stored", true, {}, "osu", "djmax", "osu", { "osu" } },
        { "a room the app no longer has gives way", true, {}, "", "removed-game", "djmax", { "djmax" } },
        { "a passing room neither reads nor writes", false, {}, "", "osu", "djmax", {} },
    };
    for (const Case& c : cases) {
        DjmaxRoomController::Options options { "graph-1", { "djmax", "osu" }, c.persistent };
        options.loginTarget = c.target;
        Room room(std::move(options));
        if (!c.switched.empty()) {
            room.controller->switchGame(QString::fromStdString(c.switched));
        }
        // Writing this early would overwrite the last game before the room had a chance to read
        // it.
        EXPECT_TRUE(room.backend->storedGames.empty()) << c.name << ": nothing is written before the preferences";
        room.publish(initializedData(4, c.lastGame));
        EXPECT_EQ(room.controller->location()->game().toStdString(), c.game) << c.name;
        EXPECT_EQ(room.backend->storedGames, c.stored) << c.name;
    }
}

TEST(DjmaxRoomControllerTest, ASwitchAfterThePreferencesStoresTheRoomAndAnUnknownGameChangesNothing)
{
    Room room;
    room.publish(initializedData());
    room.controller->switchGame(QStringLiteral("osu"));
    // Not among the registered games, so the room stays in osu and the list of stored games below
    // has no entry for it.
    room.controller->switchGame(QStringLiteral("no-such-game"));
    EXPECT_EQ(room.controller->location()->game(), QStringLiteral("osu"));
    room.controller->switchGame(QStringLiteral("djmax"));
    EXPECT_EQ(room.backend->storedGames, (std::vector<std::string> { "osu", "djmax" }));
}

TEST(DjmaxRoomControllerTest, StartsInTheLastGameOnlyWhenItIsRegistered)
{
    struct Case {
        std::string lastGame;
        bool persistent;
        std::string expected;
    };
    const std::vector<Case> cases {
        { "osu", true, "osu" },
        { "osu", false, "djmax" },
        { "removed-game", true, "djmax" },
    };
    for (const Case& c : cases) {
        Room room({ "graph-1", { "djmax", "osu" }, c.persistent });
        room.publish(initializedData(4, c.lastGame));
        // Here the preferences are known before the room starts, unlike the rooms above that learn
        // them later, and the same rules must give the same game.
        room.start({ "graph-1", { "djmax", "osu" }, c.persistent });
        EXPECT_EQ(room.controller->location()->game().toStdString(), c.expected) << c.lastGame << c.persistent;
    }
}

TEST(DjmaxRoomControllerTest, PagesFollowTabsAndRoutesAndAScreensPagesWin)
{
    std::vector<std::string> log;
    Room room({ "graph-1", { "djmax" }, false }, { std::make_shared<ProbeScreen>(log) });
    // The pages are collected once, before the screen's object is made, so filling them must not
    // depend on that object.
    EXPECT_EQ(log, (std::vector<std::string> { "fill", "attach" }));

    EXPECT_TRUE(room.controller->location()->tabPageUrl().toString().endsWith(QStringLiteral("/HomeTab.qml")));
    EXPECT_TRUE(room.controller->location()->routePageUrl().isEmpty());
    EXPECT_EQ(room.controller->location()->pageKey(), QStringLiteral("home:3"));
    // The room's own pages read the room; a screen's page its screen, never the room.
    const QVariantMap own = room.controller->location()->tabPage().value(QStringLiteral("properties")).toMap();
    // A page's properties are the initial values it is created with, so the wrong key would hand
    // it an object it does not expect.
    EXPECT_EQ(own.value(QStringLiteral("room")).value<QObject*>(), room.controller.get());
    EXPECT_FALSE(own.contains(QStringLiteral("screen")));
    // Takes a position in the tab bar, not a tab's number: position 1 is tab 0 here.
    room.controller->selectTabAt(1);
    EXPECT_EQ(room.controller->location()->tab(), 0);
    EXPECT_EQ(room.controller->location()->tabPageUrl(), QUrl(QStringLiteral("qrc:/probe/Tab.qml")));
    const QVariantMap screens = room.controller->location()->tabPage().value(QStringLiteral("properties")).toMap();
    EXPECT_EQ(screens.value(QStringLiteral("screen")).value<QObject*>()->objectName(), QStringLiteral("probe-object"));
    EXPECT_EQ(screens.value(QStringLiteral("view")).value<QObject*>(), room.controller->view());
    EXPECT_FALSE(screens.contains(QStringLiteral("room")));
    // A route's page comes beside the tab's, which stays the one of the tab.
    room.controller->go(QStringLiteral("favorites"));
    EXPECT_EQ(room.controller->location()->routePageUrl(), QUrl(QStringLiteral("qrc:/probe/Favorites.qml")));
    EXPECT_EQ(room.controller->location()->tabPageUrl(), QUrl(QStringLiteral("qrc:/probe/Tab.qml")));
    EXPECT_EQ(room.controller->location()->pageKey(), QStringLiteral("favorites"));
    EXPECT_TRUE(room.controller->hasRoutePage(QStringLiteral("favorites")));
    // The about route still opens below, on the room's general route page; this call reports false
    // because no page of its own is registered for it.
    EXPECT_FALSE(room.controller->hasRoutePage(QStringLiteral("about")));
    room.controller->go(QStringLiteral("about"));
    EXPECT_TRUE(room.controller->location()->routePageUrl().toString().endsWith(QStringLiteral("/RoutePage.qml")));
    // Destroying the controller has to take the screen's object with it, which the log shows as
    // its last entry.
    room.controller.reset();
    EXPECT_EQ(log.back(), "gone");
}

// The room frame makes a page whenever the room announces one, so the room announces a page only
// when it is another one.
TEST(DjmaxRoomControllerTest, APageIsAnnouncedOnlyWhenItChanges)
{
    std::vector<std::string> log;
    Room room({ "graph-1", { "djmax" }, false }, { std::make_shared<ProbeScreen>(log) });
    // The spies start after construction, so the announcements made while the room was set up are
    // not counted.
    QSignalSpy tabPages(room.controller->location(), &RoomLocation::tabPageChanged);
    QSignalSpy routePages(room.controller->location(), &RoomLocation::routePageChanged);
    room.controller->changeMode(6);
    room.controller->layout()->setTwoPane(true);
    room.controller->activity()->setResumed(true);
    // Mode, layout and foreground are changes a page reads while it lives; announcing a page for
    // them would rebuild it and lose its state.
    EXPECT_EQ(tabPages.count() + routePages.count(), 0);
    room.controller->selectTab(0);
    EXPECT_EQ(tabPages.count(), 1);
    EXPECT_EQ(routePages.count(), 0);
    // A route page beside the tab's leaves the tab's page as it was.
    room.controller->go(QStringLiteral("favorites"));
    room.controller->selectPattern(QStringLiteral("HD"));
    room.controller->back();
    EXPECT_EQ(tabPages.count(), 1);
    // One for opening the favourites and one for going back; choosing a pattern in between adds
    // none.
    EXPECT_EQ(routePages.count(), 2);
}

// A page made as it is announced reads where the room stands already; the move is announced after.
TEST(DjmaxRoomControllerTest, APageIsAnnouncedWhereTheRoomStandsBeforeTheMove)
{
    std::vector<std::string> log;
    Room room({ "graph-1", { "djmax" }, false }, { std::make_shared<ProbeScreen>(log) });
    RoomLocation* location = room.controller->location();
    std::vector<std::string> heard;
    QObject::connect(location, &RoomLocation::routePageChanged, location,
        [&] { heard.push_back("page " + location->route().toStdString() + " " + location->pageKey().toStdString()); });
    QObject::connect(location, &RoomLocation::navigationChanged, location,
        [&] { heard.push_back("move " + location->route().toStdString()); });
    // Both handlers run synchronously inside this call, so the log holds the true order. The page
    // handler already sees the new route and key, which a page needs if it reads the location
    // while it is being created.
    room.controller->go(QStringLiteral("favorites"));
    EXPECT_EQ(heard, (std::vector<std::string> { "page favorites favorites", "move favorites" }));
    EXPECT_EQ(location->routePageUrl(), QUrl(QStringLiteral("qrc:/probe/Favorites.qml")));
}

// Adding a screen to the room is one entry in its list; a page-only screen gives its pages the
// view and no object.
TEST(DjmaxRoomControllerTest, APageOnlyScreenJoinsWithOneEntry)
{
    Room room({ "graph-1", { "djmax" }, false },
        { std::make_shared<::ui::room::PageScreen<DjmaxRoomContext>>(QStringLiteral("account"),
            std::vector<::ui::room::PageScreen<DjmaxRoomContext>::Route> {
                { QStringLiteral("account"), QUrl(QStringLiteral("qrc:/host/Account.qml")) } }) });
    room.controller->go(QStringLiteral("account"));
    const QVariantMap page = room.controller->location()->routePage();
    EXPECT_EQ(page.value(QStringLiteral("url")).toUrl(), QUrl(QStringLiteral("qrc:/host/Account.qml")));
    const QVariantMap properties = page.value(QStringLiteral("properties")).toMap();
    // Looking up a missing key would also give a null object, so the next check alone could not
    // tell an absent property from an empty one. The key has to be present and its value null.
    EXPECT_TRUE(properties.contains(QStringLiteral("screen")));
    EXPECT_EQ(properties.value(QStringLiteral("screen")).value<QObject*>(), nullptr);
    EXPECT_EQ(room.controller->screen(QStringLiteral("account")), nullptr);
}

TEST(DjmaxRoomControllerTest, AnnouncesOnlyRealChanges)
{
    Room room;
    int changes = 0;
    QObject::connect(
        room.controller->location(), &RoomLocation::navigationChanged, room.controller.get(), [&] { ++changes; });
    // The room already stands on the home route and tab 3, so neither call may announce a move.
    // The two real moves after them, to the stats and back, give exactly two.
    room.controller->go(QStringLiteral("home"));
    room.controller->selectTab(3);
    EXPECT_EQ(changes, 0);
    room.controller->go(QStringLiteral("stats"));
    room.controller->back();
    EXPECT_EQ(changes, 2);
}

TEST(DjmaxRoomControllerTest, PassesReturnToWhereTheyWereOpened)
{
    Room room;
    room.controller->openPasses(QStringLiteral("home"));
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("steam-passes"));
    EXPECT_EQ(room.controller->location()->backTarget(), QStringLiteral("home"));
    room.controller->back();
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("home"));

    room.controller->go(QStringLiteral("steam"));
    // The origin is passed in by the caller and becomes the back target, so the same page returns
    // to different places: to home above, to the Steam page here.
    room.controller->openPasses(QStringLiteral("steam"));
    room.controller->back();
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("steam"));
}

TEST(DjmaxRoomControllerTest, RequestsFromOutsideOpenTheirPageOncePerValue)
{
    Room room;
    // Zero is the resting value and opens nothing.
    room.controller->requests()->setPassRequest(0);
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("home"));
    room.controller->requests()->setPassRequest(1);
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("steam-passes"));
    // A request from outside leads back to the Steam page even though the room stood on home when
    // it came.
    EXPECT_EQ(room.controller->location()->backTarget(), QStringLiteral("steam"));
    room.controller->back();
    // The same value again is not a new request, so the room stays where going back left it; a
    // caller has to pass another value, such as 2 below, to open the page again.
    room.controller->requests()->setPassRequest(1);
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("steam"));
    room.controller->requests()->setPassRequest(2);
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("steam-passes"));
    room.controller->requests()->setOpenRequest(5);
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("about"));
}

TEST(DjmaxRoomControllerTest, ASignInTargetChoosesWhereTheRoomStarts)
{
    struct Case {
        std::string game;
        std::string page;
        std::string route;
        int tab;
        std::string startGame;
    };
    // Scores are a tab, so they keep the home route and select tab 1, while favourites and Steam
    // are routes that leave the tab at 3. A target in another game also switches the room to it,
    // even though these rooms are not persistent.
    const std::vector<Case> cases {
        { "djmax", "scores", "home", 1, "djmax" },
        { "djmax", "favorites", "favorites", 3, "djmax" },
        { "djmax", "steam", "steam", 3, "djmax" },
        { "osu", "profile", "home", 3, "osu" },
    };
    for (const Case& c : cases) {
        DjmaxRoomController::Options options { "graph-1", { "djmax", "osu" }, false };
        options.loginTarget = std::make_pair(c.game, c.page);
        Room room(options);
        EXPECT_EQ(room.controller->location()->route().toStdString(), c.route) << c.page;
        EXPECT_EQ(room.controller->location()->tab(), c.tab) << c.page;
        EXPECT_EQ(room.controller->location()->game().toStdString(), c.startGame) << c.page;
    }
    Room room;
    // An unregistered game is refused and reported as false, which lets the caller know that the
    // target was not used.
    EXPECT_FALSE(room.controller->applyLoginTarget(QStringLiteral("unknown"), QStringLiteral("scores")));
    EXPECT_TRUE(room.controller->applyLoginTarget(QStringLiteral("djmax"), QStringLiteral("scores")));
    EXPECT_EQ(room.controller->location()->tab(), 1);
}

TEST(DjmaxRoomControllerTest, ASongRequestWaitsForTheCatalogAndIsConsumedOnce)
{
    Room room;
    int consumed = 0;
    QObject::connect(
        room.controller.get(), &DjmaxRoomController::songConsumed, room.controller.get(), [&] { ++consumed; });
    // No catalog has been published, so the room cannot tell whether the song exists; it keeps the
    // request and does not report it as consumed.
    room.controller->requestSong(120);
    EXPECT_EQ(consumed, 0);
    AppData data = initializedData();
    Catalog catalog;
    Song song;
    // The title is the numeric id that the request is matched against.
    song.title = 120;
    catalog.songs.push_back(song);
    data.catalog = Shared<Catalog>(catalog);
    room.publish(data);
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("detail"));
    EXPECT_EQ(room.controller->location()->songId(), 120);
    EXPECT_EQ(room.controller->location()->detailTransition(), QStringLiteral("none"));

    room.controller->back();
    // The catalog is here now and lacks this song. The request is still consumed, since keeping it
    // would leave it waiting for ever, but no detail page opens.
    room.controller->requestSong(999);
    EXPECT_EQ(consumed, 2);
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("home"));
}

TEST(DjmaxRoomControllerTest, ThePaletteIsBuiltOncePerChangeOfWhatItIsMadeOf)
{
    Room room;
    AppData data = initializedData();
    room.publish(data);
    int changes = 0;
    // Connected after the first publish, so building the initial palette is not counted.
    QObject::connect(room.controller->appearance(), &RoomAppearance::paletteChanged, [&] { ++changes; });
    data.busy = true;
    room.publish(data);
    data.preferences.nickname = "Player";
    room.publish(data);
    EXPECT_EQ(changes, 0) << "a refresh or another preference leaves the palette alone";
    // Two preferences change in one publish and must still lead to a single announcement.
    data.preferences.accent = "custom";
    data.preferences.customAccent = "#8ED22D";
    room.publish(data);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(room.controller->appearance()->palette().palette(),
        design::paletteFor(room.controller->appearance()->palette().dark(), "custom", "#8ED22D"));
    // Flips the current value instead of setting a fixed one, so this is a real change whichever
    // mode the room started in.
    room.controller->appearance()->setSystemDark(!room.controller->appearance()->systemDark());
    EXPECT_EQ(changes, 2) << "the desktop's mode, while the appearance follows it";
}

} // namespace
} // namespace djmax::ui::testing
