#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/library/LibraryReturn.h"
#include "djmax/ui/library/LibraryRoom.h"
#include "djmax/ui/library/LibraryRoomScreen.h"
#include "djmax/ui/library/LibraryState.h"
#include "djmax/ui/root/DjmaxRoomController.h"
#include "djmax/ui/root/NavigationSessions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace djmax::ui::testing {
namespace {

Song catalogSong(std::int32_t title, std::string pack)
{
    Song song;
    song.title = title;
    song.name = "song " + std::to_string(title);
    song.dlcCode = std::move(pack);
    return song;
}

AppData catalogData(std::vector<Song> songs)
{
    AppData data = initializedData(4);
    data.catalog = Shared<Catalog>(Catalog { std::move(songs), {}, 0 });
    return data;
}

/// A room with the library screen over a catalog of three songs in packs "R" and "VE", with the
/// library searched and filtered, and the detail of song 2 open at HD in key mode 5, from the
/// favourites.
struct Room : TestRoom {
    Room()
        : TestRoom({}, DjmaxRoomController::Options { "graph-1", { "djmax", "osu" }, false })
    {
        backend->publish(catalogData({ catalogSong(1, "R"), catalogSong(2, "R"), catalogSong(3, "VE") }));
        screens = { std::make_shared<LibraryRoomScreen>() };
        start();
        library().setQuery(QStringLiteral("abc"));
        library().toggleDifficulty(QStringLiteral("HD"));
        library().setLevels(true);
        controller->selectTab(0);
        controller->open(2, QStringLiteral("HD"), QStringLiteral("favorites"), QStringLiteral("jacket"), 5);
    }

    [[nodiscard]] LibraryState& library() const { return *screen<LibraryRoom>(LibraryRoom::kScreen)->state(); }
    /// A pack link, as any page's (the scores' statistics, a detail's badge) asks the room's view.
    void openPack(const char* code) const { controller->view()->openPack(QString::fromLatin1(code)); }
};

TEST(LibraryRoomTest, TheLibrarySearchesTheAliasesTheHostGivesTheRoom)
{
    Room room;
    EXPECT_TRUE(room.library().aliases()->empty());
    room.controller->setAliases(Shared<SongAliases>(SongAliases { { 3, { "风暴" } } }));
    ASSERT_EQ(room.library().aliases()->count(3), 1U);
    EXPECT_EQ(room.library().aliases()->at(3), std::vector<std::string> { "风暴" });
    // A room made again for the same player starts from what the host gives it then.
    room.start();
    EXPECT_TRUE(room.library().aliases()->empty());
}

TEST(LibraryRoomTest, APackOpensInTheLibraryFromEveryPageAndSavesThePlaceOnce)
{
    const struct {
        const char* from;
        std::function<void(DjmaxRoomController&)> reach;
    } cases[] = {
        { "the detail", [](DjmaxRoomController&) {} },
        { "a Steam page", [](DjmaxRoomController& c) { c.go(QStringLiteral("steam-detail")); } },
        { "the home tab", [](DjmaxRoomController& c) { c.selectTab(3); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Room room;
        DjmaxRoomController& controller = *room.controller;
        c.reach(controller);

        room.openPack("VE");
        EXPECT_EQ(controller.location()->route(), QStringLiteral("home"));
        EXPECT_EQ(controller.location()->tab(), 0);
        EXPECT_EQ(controller.location()->detailTransition(), QStringLiteral("none"));
        EXPECT_TRUE(room.library().placeSaved());
        EXPECT_TRUE(controller.location()->canGoBack());
        EXPECT_TRUE(room.library().grid());
        EXPECT_FALSE(room.library().levels());
        EXPECT_TRUE(room.library().query().isEmpty());
        EXPECT_EQ(room.library().activeCount(), 0);
        EXPECT_EQ(room.library().takePendingPack(), QStringLiteral("VE"));

        // A second pack keeps the first place.
        room.openPack("R");
        controller.back();
        EXPECT_EQ(room.library().query(), QStringLiteral("abc"));
        EXPECT_TRUE(room.library().levels());
        EXPECT_FALSE(room.library().placeSaved());
    }
}

TEST(LibraryRoomTest, APackWithoutSongsChangesNothing)
{
    Room room;
    const RoomNavigation before = room.controller->location()->navigation();
    room.openPack("NOPE");
    EXPECT_EQ(room.shownMessages(), std::vector<std::string> { "此曲包暂不可用" });
    EXPECT_EQ(room.controller->location()->navigation(), before);
    EXPECT_FALSE(room.library().placeSaved());
    EXPECT_EQ(room.library().query(), QStringLiteral("abc"));
    EXPECT_TRUE(room.library().takePendingPack().isEmpty());
}

TEST(LibraryRoomTest, TheSavedPlaceComesBackByTheRoomsOwnRules)
{
    const struct {
        const char* name;
        std::function<void(DjmaxRoomController&)> act;
        QString route;
        int tab;
        QString game;
        // The detail of song 2 at HD in key mode 5 is back, with back leading to the favourites.
        bool detail;
    } cases[] = {
        { "back on the library", [](DjmaxRoomController& c) { c.back(); }, QStringLiteral("detail"), 0,
            QStringLiteral("djmax"), true },
        { "another tab", [](DjmaxRoomController& c) { c.selectTab(1); }, QStringLiteral("home"), 1,
            QStringLiteral("djmax"), false },
        { "another page", [](DjmaxRoomController& c) { c.go(QStringLiteral("stats")); }, QStringLiteral("stats"), 0,
            QStringLiteral("djmax"), false },
        { "another game", [](DjmaxRoomController& c) { c.applyLoginTarget(QStringLiteral("osu"), QString()); },
            QStringLiteral("home"), 0, QStringLiteral("osu"), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Room room;
        DjmaxRoomController& controller = *room.controller;
        room.openPack("VE");
        c.act(controller);
        EXPECT_EQ(controller.location()->route(), c.route);
        EXPECT_EQ(controller.location()->tab(), c.tab);
        EXPECT_EQ(controller.location()->game(), c.game);
        EXPECT_FALSE(room.library().placeSaved());
        EXPECT_EQ(room.library().query(), QStringLiteral("abc"));
        EXPECT_EQ(room.library().filterDifficulties(), QStringList { QStringLiteral("HD") });
        EXPECT_TRUE(room.library().levels());
        EXPECT_TRUE(room.library().takePendingPack().isEmpty());
        // The lists go back to where they stood.
        EXPECT_FALSE(room.library().takeRestore().isEmpty());
        if (c.detail) {
            EXPECT_EQ(controller.location()->songId(), 2);
            EXPECT_EQ(controller.location()->pattern(), QStringLiteral("HD"));
            EXPECT_EQ(controller.location()->mode(), 5);
            EXPECT_EQ(controller.location()->origin(), QStringLiteral("favorites"));
            controller.back();
            EXPECT_EQ(controller.location()->route(), QStringLiteral("favorites"));
            EXPECT_EQ(controller.location()->mode(), 4);
        }
    }
}

TEST(LibraryRoomTest, TheLibraryKeepsItsStateAcrossTabsAndRoutesAndTheLibraryTabKeepsThePlace)
{
    Room room;
    DjmaxRoomController& controller = *room.controller;
    controller.back();
    controller.selectTab(3);
    controller.go(QStringLiteral("steam"));
    controller.back();
    controller.selectTab(0);
    EXPECT_EQ(room.library().query(), QStringLiteral("abc"));
    EXPECT_EQ(room.library().activeCount(), 1);
    EXPECT_TRUE(room.library().levels());

    room.openPack("VE");
    controller.selectTab(0);
    controller.open(3, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0);
    controller.back();
    EXPECT_TRUE(room.library().placeSaved());
    EXPECT_TRUE(controller.location()->canGoBack());
}

TEST(LibraryRoomTest, APlaceWhoseSongIsGoneRestoresTheLibraryButNoDetail)
{
    Room room;
    DjmaxRoomController& controller = *room.controller;
    room.openPack("VE");
    room.backend->publish(catalogData({ catalogSong(1, "R"), catalogSong(3, "VE") }));
    room.loop.runUntilIdle();
    controller.back();
    EXPECT_EQ(controller.location()->route(), QStringLiteral("home"));
    EXPECT_EQ(controller.location()->tab(), 0);
    EXPECT_FALSE(room.library().placeSaved());
    EXPECT_FALSE(controller.location()->canGoBack());
    EXPECT_EQ(room.library().query(), QStringLiteral("abc"));
}

TEST(LibraryRoomTest, ARebuiltRoomKeepsTheLibraryOnlyInTheSameSession)
{
    TestRoom room({}, DjmaxRoomController::Options { "graph-1", { "djmax" }, true });
    room.screens = { std::make_shared<LibraryRoomScreen>() };
    room.options.sessions = room.sessions;
    room.start();
    room.publish(catalogData({ catalogSong(1, "R"), catalogSong(3, "VE") }));
    const auto library = [&room] { return room.screen<LibraryRoom>(LibraryRoom::kScreen)->state(); };
    library()->setQuery(QStringLiteral("abc"));
    library()->toggleDifficulty(QStringLiteral("SC"));
    room.controller->open(1, QString(), QStringLiteral("home"), QStringLiteral("jacket"), 0);
    room.controller->view()->openPack(QStringLiteral("VE"));

    room.start();
    EXPECT_TRUE(library()->placeSaved());
    EXPECT_TRUE(room.controller->location()->canGoBack());
    EXPECT_TRUE(room.controller->location()->placeSaved());
    room.controller->back();
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("detail"));
    EXPECT_EQ(library()->query(), QStringLiteral("abc"));
    EXPECT_EQ(library()->filterDifficulties(), QStringList { QStringLiteral("SC") });

    room.options.sessionKey = "graph-2";
    room.start();
    EXPECT_TRUE(library()->query().isEmpty());
    EXPECT_EQ(library()->activeCount(), 0);
    EXPECT_FALSE(library()->placeSaved());
}

} // namespace
} // namespace djmax::ui::testing
