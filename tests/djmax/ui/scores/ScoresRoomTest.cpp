#include "djmax/ui/context/TestRoom.h"

#include "djmax/ui/context/ListPositions.h"
#include "djmax/ui/context/RoomTabs.h"
#include "djmax/ui/scores/RecommendationTracker.h"
#include "djmax/ui/scores/ScoresRoom.h"
#include "djmax/ui/scores/ScoresRoomScreen.h"
#include "djmax/ui/scores/ScoresSession.h"

#include "djmax/data/AppData.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace djmax::ui::testing {
namespace {

using testing_support::DjmaxFixture;

AppData playerData()
{
    const DjmaxFixture& fixture = DjmaxFixture::shared();
    AppData data = initializedData(4);
    data.catalog = Shared<Catalog>(fixture.catalog);
    for (const Snapshot& snapshot : fixture.snapshots) {
        data.snapshots.emplace(snapshot.scores.button, Shared<Snapshot>(snapshot));
    }
    data.events = fixture.events;
    data.preferences.userNo = DjmaxFixture::kUserNo;
    return data;
}

/// A room with the scores screen, on its tab.
struct Room : TestRoom {
    explicit Room(DjmaxRoomController::Options roomOptions = { "graph-1", { "djmax" }, false })
        : TestRoom({}, std::move(roomOptions))
    {
        screens = { std::make_shared<ScoresRoomScreen>() };
        start();
        controller->selectTab(tabs::SCORES);
    }

    [[nodiscard]] ScoresRoom& scores() const { return *screen<ScoresRoom>(ScoresRoom::kScreen); }
    [[nodiscard]] ScoresSession& session() const { return *scores().session(); }
};

TEST(ScoresRoomTest, ARecordOpensItsSongFromTheBoardWithACard)
{
    Room room;
    AppData data = initializedData();
    Catalog catalog;
    Song song;
    song.title = 120;
    catalog.songs.push_back(song);
    data.catalog = Shared<Catalog>(catalog);
    room.publish(data);

    Record missing;
    missing.title = 999;
    missing.pattern = "SC";
    room.session().open(QVariant::fromValue(missing));
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("home"));
    Record record;
    record.title = 120;
    record.pattern = "MX";
    room.session().open(QVariant::fromValue(record));
    EXPECT_EQ(room.controller->location()->route(), QStringLiteral("detail"));
    EXPECT_EQ(room.controller->location()->detailTransition(), QStringLiteral("card"));
    EXPECT_EQ(room.controller->location()->pattern(), QStringLiteral("MX"));
    room.controller->back();
    room.session().selectSubPage(QStringLiteral("recommend"));
    record.pattern = "HD";
    room.session().open(QVariant::fromValue(record));
    EXPECT_EQ(room.controller->location()->detailTransition(), QStringLiteral("none"));
}

// The room's headers and banner read the sub-page the screen reports, never a state of their own.
TEST(ScoresRoomTest, TheSubPageIsTheScreensAndTheRoomReadsIt)
{
    Room room;
    EXPECT_EQ(room.controller->location()->scoreTab(), QStringLiteral("b100"));
    QSignalSpy moved(room.controller->location(), &RoomLocation::navigationChanged);
    room.session().selectSubPage(QStringLiteral("recommend"));
    EXPECT_EQ(room.controller->location()->scoreTab(), QStringLiteral("recommend"));
    EXPECT_GE(moved.count(), 1);
    EXPECT_EQ(room.scores().choices().scoreTab, "recommend");
}

// What the pages chose stays while the room is rebuilt for the same player, and only then.
TEST(ScoresRoomTest, TheChoicesComeBackInTheSameSessionOnly)
{
    Room room({ "graph-1", { "djmax" }, true });
    room.options.sessions = room.sessions;
    room.start();
    room.session().selectSubPage(QStringLiteral("recommend"));
    room.session().selectBoardTab(QStringLiteral("new"));
    room.session().selectPack(QStringLiteral("VE"));
    room.session().toggleRadar();
    const ScoresRoom::Choices chosen = room.scores().choices();
    EXPECT_EQ(chosen.boardTabs[0], "new");
    EXPECT_TRUE(chosen.radarExpanded);

    room.start();
    EXPECT_EQ(room.scores().choices(), chosen);
    EXPECT_EQ(room.controller->location()->scoreTab(), QStringLiteral("recommend"));
    room.options.sessionKey = "graph-2";
    room.start();
    EXPECT_EQ(room.scores().choices(), ScoresRoom::Choices {});
}

// The recommendations are computed while their page is on screen: on the home, and in the list pane
// of a two-pane window beside whatever route the other pane shows. The demo player has played
// everything perfectly, so the list is empty and says so.
TEST(ScoresRoomTest, TheRecommendationsAreComputedWhereverTheirPageShows)
{
    struct Case {
        bool twoPane;
        const char* route;
        bool computed;
    };
    const std::vector<Case> cases {
        { false, "home", true },
        { true, "home", true },
        { true, "alias-search", true },
        { true, "detail", true },
        // One pane: the route's page covers the tab's.
        { false, "alias-search", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + (c.twoPane ? " beside" : " alone"));
        Room room;
        AppData demo = initializedData();
        demo.preferences.demoMode = true;
        room.publish(demo);
        room.controller->layout()->setTwoPane(c.twoPane);
        if (std::string_view(c.route) == "detail") {
            room.controller->open(553, QStringLiteral("SC"), QStringLiteral("home"), QStringLiteral("none"));
        } else if (std::string_view(c.route) != "home") {
            room.controller->go(QString::fromLatin1(c.route));
        }
        room.controller->selectTab(tabs::SCORES);
        room.session().selectSubPage(QStringLiteral("recommend"));
        ASSERT_EQ(room.controller->location()->route().toStdString(), c.route);
        const RecommendationTracker& tracker = room.scores().recommendations();
        if (!c.computed) {
            EXPECT_FALSE(tracker.busy());
            EXPECT_EQ(tracker.result(), std::nullopt);
            continue;
        }
        ASSERT_TRUE(room.loop.runUntil([&] { return tracker.result().has_value(); }));
        EXPECT_FALSE(tracker.busy());
        EXPECT_EQ(tracker.result()->message, "已全部满分，暂无提升空间");
        EXPECT_EQ(room.session().state().result->message, "已全部满分，暂无提升空间");
    }
}

// A window widened to two panes shows the list pane's recommendations, and computes them then.
TEST(ScoresRoomTest, WideningToTwoPanesComputesTheRecommendationsBesideARoute)
{
    Room room;
    AppData demo = initializedData();
    demo.preferences.demoMode = true;
    room.publish(demo);
    room.controller->go(QStringLiteral("alias-search"));
    room.controller->selectTab(tabs::SCORES);
    room.session().selectSubPage(QStringLiteral("recommend"));
    const RecommendationTracker& tracker = room.scores().recommendations();
    EXPECT_EQ(tracker.result(), std::nullopt);
    room.controller->layout()->setTwoPane(true);
    ASSERT_TRUE(room.loop.runUntil([&] { return tracker.result().has_value(); }));
    EXPECT_EQ(tracker.result()->message, "已全部满分，暂无提升空间");
}

TEST(ScoresRoomTest, ChangingTheModeCarriesABoardPositionNearTheTopOnly)
{
    struct Case {
        std::string scoreTab;
        int index;
        bool copied;
    };
    const std::vector<Case> cases {
        { "b100", 5, true },
        { "b100", 6, false },
        { "recommend", 0, false },
    };
    for (const Case& c : cases) {
        Room room;
        room.session().selectSubPage(QString::fromStdString(c.scoreTab));
        const std::string source = room.scores().homeList().toStdString();
        room.controller->lists().report(source, { c.index, 12 });
        QSignalSpy requested(&room.scores(), &ScoresRoom::listPositionRequested);
        room.session().changeMode(6);
        EXPECT_EQ(room.controller->location()->mode(), 6);
        EXPECT_EQ(requested.count(), c.copied ? 1 : 0) << c.scoreTab << c.index;
        const QString target = room.scores().homeList();
        if (c.copied) {
            EXPECT_EQ(requested.front().at(0).toString(), target);
            EXPECT_EQ(room.controller->lists().at(target.toStdString()).index, c.index);
        }
        EXPECT_EQ(room.backend->storedModes, std::vector<std::int32_t> { 6 });
    }
}

TEST(ScoresRoomTest, ChangingTheModeElsewhereOnlyChangesAndStoresIt)
{
    Room room;
    room.controller->lists().report(room.scores().homeList().toStdString(), { 1, 0 });
    room.controller->selectTab(tabs::HOME);
    QSignalSpy requested(&room.scores(), &ScoresRoom::listPositionRequested);
    room.controller->changeMode(8);
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(room.controller->location()->mode(), 8);
    EXPECT_EQ(room.backend->storedModes, std::vector<std::int32_t> { 8 });
}

TEST(ScoresRoomTest, MakingAnAlternateTheMainPickShowsTheListFromItsTop)
{
    Room room;
    room.clock.setWallMillis(DjmaxFixture::kNow);
    room.publish(playerData());
    room.session().selectSubPage(QStringLiteral("recommend"));
    const RecommendationTracker& tracker = room.scores().recommendations();
    ASSERT_TRUE(room.loop.runUntil([&] { return tracker.result().has_value() && !tracker.busy(); }));
    ASSERT_GE(tracker.queue().size(), 3U);
    const std::string list = room.scores().homeList().toStdString();
    room.controller->lists().report(list, { 7, 30 });

    QSignalSpy placed(&room.scores(), &ScoresRoom::listPositionRequested);
    room.session().choose(2);
    EXPECT_EQ(tracker.index(), 2);
    EXPECT_EQ(room.session().state().selected, 2);
    ASSERT_EQ(placed.count(), 1);
    EXPECT_EQ(placed.front(), (QVariantList { QString::fromStdString(list), 0, 0 }));
    EXPECT_EQ(room.controller->lists().at(list), ListPosition {});
}

TEST(ScoresRoomTest, TheBoardsOrderAndGoalsAreStoredThroughTheBackend)
{
    Room room;
    room.session().toggleSort(true, false);
    room.session().storeGoal(QStringLiteral("77"), 6, 9000.0);
    EXPECT_EQ(room.backend->storedSorts, (std::vector<std::pair<bool, bool>> { { true, true } }));
    ASSERT_EQ(room.backend->storedGoals.size(), 1U);
    EXPECT_EQ(std::get<1>(room.backend->storedGoals.front()), 6);
}

} // namespace
} // namespace djmax::ui::testing
