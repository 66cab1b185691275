#include "OsuRoomHarness.h"

#include "osu/ui/common/OsuFullscreenStage.h"
#include "osu/ui/common/OsuPageFrame.h"
#include "osu/ui/root/OsuRoomPageItems.h"

#include "osu/online/OsuRecords.h"

#include "ui/design/KeyedListModel.h"
#include "ui/room/RoomView.h"
#include "ui/room/ScreenMemory.h"

#include "support/ManualLoop.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

namespace osu::ui::testing {
namespace {

QStringList list(std::initializer_list<const char*> texts)
{
    QStringList result;
    for (const char* text : texts) {
        result.append(QString::fromUtf8(text));
    }
    return result;
}

QStringList keysOf(const QList<design::KeyedItem>& items)
{
    QStringList keys;
    for (const design::KeyedItem& item : items) {
        keys.append(item.key);
    }
    return keys;
}

TEST(OsuRoomPageItems, AGuestIsAskedToSignInOnlyWhereAPageNeedsAnAccount)
{
    struct Case {
        const char* name;
        RoomPageInput input;
        RoomPageKind kind;
        QStringList keys;
        QString page;
    };
    const QStringList gate = list({ "osu-heading", "osu-login-required", "osu-navigation-clearance" });
    const QStringList note = list({ "osu-heading", "osu-in-development", "osu-navigation-clearance" });
    const std::vector<Case> cases {
        { "a guest on the scores tab", { "home", 1, true, true }, RoomPageKind::SignIn, gate,
            QStringLiteral("scores") },
        { "a guest on a page that needs an account", { "api", 0, true, false }, RoomPageKind::SignIn, gate,
            QStringLiteral("api") },
        { "a guest on the profile card", { "profile-card", 3, true, true }, RoomPageKind::SignIn, gate,
            QStringLiteral("profile-card") },
        { "a guest on the about page", { "about", 0, true, true }, RoomPageKind::Screen, {}, {} },
        { "a guest on the history", { "history", 0, true, false }, RoomPageKind::Note, note, {} },
        { "a guest on the toolbox", { "home", 2, true, true }, RoomPageKind::Screen, {}, {} },
        { "a signed-in scores tab still to come", { "home", 1, false, false }, RoomPageKind::Note, note, {} },
        { "the home tab with the home refresh's message", { "home", 0, false, false, "公告：暂时无法连接" },
            RoomPageKind::Note,
            list({ "osu-heading", "home-refresh-result", "osu-welcome", "osu-navigation-clearance" }), {} },
        { "the home tab welcomes", { "home", 0, false, false }, RoomPageKind::Note,
            list({ "osu-heading", "osu-welcome", "osu-navigation-clearance" }), {} },
        { "a message belongs to the home tab only", { "home", 3, false, false, "公告：暂时无法连接" },
            RoomPageKind::Note, note, {} },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roomPageKind(c.input), c.kind) << c.name;
        const QList<design::KeyedItem> items = roomPageItems(c.input);
        EXPECT_EQ(keysOf(items), c.keys) << c.name;
        if (!c.page.isEmpty()) {
            EXPECT_EQ(items[1].payload.toMap().value(QStringLiteral("game")).toString(), QStringLiteral("osu"));
            EXPECT_EQ(items[1].payload.toMap().value(QStringLiteral("page")).toString(), c.page) << c.name;
        }
    }
    const QList<design::KeyedItem> theme = roomPageItems({ "theme", 0, false, false });
    EXPECT_EQ(theme[1].payload.toMap().value(QStringLiteral("title")).toString(), QStringLiteral("开发中"));
    EXPECT_EQ(theme[1].payload.toMap().value(QStringLiteral("note")).toString(), QStringLiteral("外观 内容准备中"));
}

TEST(OsuRoomController, StartsOnTheTargetOnceAndReportsEveryTabToTheHost)
{
    OsuRoomHarness harness;
    harness.target = LoginTarget { "osu", "api" };
    OsuRoomController& room = harness.open(false, 9);
    EXPECT_EQ(room.stack(), list({ "home", "api" }));
    EXPECT_EQ(room.tab(), 3);
    EXPECT_TRUE(harness.targetHandled);
    EXPECT_EQ(harness.sections, std::vector<int> { 9 }) << "the tab is reported when the room starts";

    room.back();
    room.takeLoginTarget();
    EXPECT_EQ(room.stack(), list({ "home" })) << "the same target is never applied twice";

    room.selectTab(2);
    room.selectTab(2);
    room.selectTab(7);
    EXPECT_EQ(harness.sections, (std::vector<int> { 9, 8 }));
    EXPECT_EQ(room.view()->tab(), 2);

    harness.target = LoginTarget { "osu", "scores" };
    harness.targetHandled = false;
    room.go(QStringLiteral("history"));
    room.takeLoginTarget();
    EXPECT_EQ(room.stack(), list({ "home" }));
    EXPECT_EQ(room.tab(), 1);
}

TEST(OsuRoomController, TheHomeCountsAsShowingOnlyInFrontOnTheHomeTab)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open();
    EXPECT_FALSE(room.homeActive()) << "not before the window shows";
    room.setResumed(true);
    EXPECT_TRUE(room.homeActive());
    EXPECT_EQ(harness.homeMarks, std::vector<bool> { true });
    EXPECT_EQ(harness.firstHomes, 1);

    room.refreshHome();
    EXPECT_EQ(harness.refreshes, 1);
    room.setRoomBackAllowed(false);
    room.refreshHome();
    EXPECT_EQ(harness.refreshes, 1) << "no refresh while the host covers the room";
    room.setRoomBackAllowed(true);
    room.selectTab(3);
    room.refreshHome();
    EXPECT_EQ(harness.refreshes, 1) << "no refresh away from the home tab";
    EXPECT_EQ(harness.homeMarks, (std::vector<bool> { true, false, true, false }));
    EXPECT_FALSE(room.view()->foreground() && room.homeActive());

    EXPECT_EQ(room.homeRefresh(), &harness.homeRefresh) << "the home shows the host's refresh";
    harness.room.reset();
    EXPECT_EQ(harness.homeMarks.back(), false) << "a room that goes leaves the home";
}

TEST(OsuRoomController, EachPlaceShowsAScreensPageOrTheRoomsOwn)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(true, 9);
    const auto urlOf = [&room](const char* route) {
        return room.page(QString::fromLatin1(route)).value(QStringLiteral("url")).toUrl().fileName();
    };
    EXPECT_EQ(urlOf("home"), QStringLiteral("MineTabPage.qml"));
    EXPECT_NE(room.page(QStringLiteral("home")).value(QStringLiteral("screen")).value<QObject*>(), nullptr);
    EXPECT_EQ(urlOf("about"), QStringLiteral("AboutRoomPage.qml"));
    EXPECT_EQ(urlOf("somewhere"), QStringLiteral("AboutRoomPage.qml")) << "an unknown route shows the about page";
    EXPECT_EQ(urlOf("history"), QStringLiteral("OsuRoomPage.qml"));
    EXPECT_EQ(room.pageKeyOf(QStringLiteral("home")), QStringLiteral("home:3"));

    room.selectTab(1);
    const QVariantMap scores = room.page(QStringLiteral("home"));
    auto* items = scores.value(QStringLiteral("items")).value<design::KeyedListModel*>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->items().at(1).key, QStringLiteral("osu-login-required"));
    auto* frame = scores.value(QStringLiteral("frame")).value<OsuPageFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->tag(), QStringLiteral("osu-list:home:1"));
    EXPECT_TRUE(frame->home());
    room.selectTab(2);
    EXPECT_EQ(urlOf("home"), QStringLiteral("ToolsTabPage.qml"));
}

TEST(OsuRoomController, ARebuiltRoomComesBackWhereItStoodAndAnotherGraphsStartsAfresh)
{
    OsuRoomHarness harness;
    {
        OsuRoomController& room = harness.open(false, 6);
        room.selectTab(3);
        room.go(QStringLiteral("about"));
        auto* frame = room.page(QStringLiteral("about")).value(QStringLiteral("frame")).value<OsuPageFrame*>();
        frame->report(4, 30);
        harness.room.reset();
    }
    OsuRoomController& again = harness.open(false, 6);
    EXPECT_EQ(again.stack(), list({ "home", "about" }));
    EXPECT_EQ(again.tab(), 3);
    auto* frame = again.page(QStringLiteral("about")).value(QStringLiteral("frame")).value<OsuPageFrame*>();
    EXPECT_EQ(frame->index(), 4);
    EXPECT_DOUBLE_EQ(frame->offset(), 30);

    harness.room.reset();
    harness.sessionKey = "graph-2";
    OsuRoomController& fresh = harness.open(false, 8);
    EXPECT_EQ(fresh.stack(), list({ "home" }));
    EXPECT_EQ(fresh.tab(), 2) << "a room of another graph starts on the tab its host gives";
}

TEST(OsuRoomController, ARebuiltRoomGivesItsScreensBackWhatTheyKeptAndAnotherGraphsNothing)
{
    OsuRoomHarness harness;
    {
        OsuRoomController& room = harness.open(false, 6);
        ASSERT_NE(room.context().memory, nullptr);
        room.context().memory->keep(QStringLiteral("a-screen"), 42);
        harness.room.reset();
    }
    OsuRoomController& again = harness.open(false, 6);
    EXPECT_EQ(again.context().memory->recall<int>(QStringLiteral("a-screen")), 42);

    harness.room.reset();
    harness.sessionKey = "graph-2";
    OsuRoomController& fresh = harness.open(false, 6);
    EXPECT_EQ(fresh.context().memory->recall<int>(QStringLiteral("a-screen")), std::nullopt);
}

TEST(OsuRoomController, TheOpenScoreIsKeptWithWhereTheRoomStood)
{
    OsuRoomHarness harness;
    {
        OsuRoomController& room = harness.open(false, 7);
        ASSERT_NE(room.context().selectedScore, nullptr);
        *room.context().selectedScore = { std::string(R"({"id":5})"), "official:rev-1:7" };
        room.go(QStringLiteral("score-detail"));
        harness.room.reset();
    }
    OsuRoomController& again = harness.open(false, 7);
    EXPECT_EQ(again.stack(), list({ "home", "score-detail" }));
    EXPECT_EQ(*again.context().selectedScore, (OsuSelectedScore { std::string(R"({"id":5})"), "official:rev-1:7" }));

    // The scores tab tells the room its view's key: the same key keeps the score, another drops it.
    again.context().showScores({ 3, "official:rev-1:7", false });
    EXPECT_EQ(again.route(), QStringLiteral("score-detail"));
    again.context().showScores({ 3, "official:rev-2:7", false });
    EXPECT_EQ(again.stack(), list({ "home" }));
    EXPECT_EQ(*again.context().selectedScore, (OsuSelectedScore { std::nullopt, "official:rev-2:7" }));
}

TEST(OsuRoomController, EachRulesetKeepsItsOwnPlaceOnTheScoresTabAndItsRefreshShows)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(false, 7);
    int lists = 0;
    QObject::connect(&room, &OsuRoomController::listChanged, [&] { ++lists; });
    OsuPageFrame* osu = room.frameOf(QStringLiteral("home"));
    EXPECT_EQ(room.ruleset(), QStringLiteral("osu"));
    room.context().showScores({ 3, "official:a", true });
    EXPECT_EQ(lists, 1);
    EXPECT_TRUE(room.scoresRefreshing());
    EXPECT_EQ(room.ruleset(), QStringLiteral("mania")) << "the fortune's card speaks of the ruleset shown";
    OsuPageFrame* mania = room.frameOf(QStringLiteral("home"));
    EXPECT_NE(mania, osu);
    EXPECT_EQ(room.page(QStringLiteral("home")).value(QStringLiteral("frame")).value<OsuPageFrame*>(), mania);
    mania->report(6, 12);
    room.context().showScores({ 0, "official:a", false });
    EXPECT_EQ(lists, 2);
    EXPECT_FALSE(room.scoresRefreshing());
    EXPECT_EQ(room.frameOf(QStringLiteral("home")), osu);
    EXPECT_EQ(osu->index(), 0) << "the osu! list kept its own place";
    room.context().showScores({ 3, "official:a", false });
    EXPECT_EQ(room.frameOf(QStringLiteral("home"))->index(), 6);
    room.context().showScores({ 3, "official:a", false });
    EXPECT_EQ(lists, 3) << "the same ruleset again changes no list";
}

TEST(OsuRoomController, UnderTheFullscreenPreviewBackOnlyAsksThePreviewToLeaveIt)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(false, 8);
    room.go(QStringLiteral("preview"));
    OsuFullscreenStage& stage = *room.context().fullscreenStage;
    int leaves = 0;
    QObject::connect(&stage, &OsuFullscreenStage::leaveRequested, [&] { ++leaves; });
    stage.setShown(true);
    EXPECT_TRUE(room.previewFullscreen());
    EXPECT_FALSE(room.backEnabled()) << "the room's own back is not armed under the stage";

    room.back();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(room.route(), QStringLiteral("preview"));
    EXPECT_TRUE(room.previewFullscreen()) << "until the preview has left it";
    stage.setShown(false);
    EXPECT_FALSE(room.previewFullscreen());
    EXPECT_TRUE(room.backEnabled());
    room.back();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(room.route(), QStringLiteral("home"));
}

TEST(OsuRoomController, ADifficultyHandedToThePreviewGoesWithItsIdsAndNames)
{
    OsuRoomHarness harness;
    OsuRoomController& room = harness.open(false, 8);
    osu::online::OsuMap map;
    map.id = 1234567;
    map.setId = 456789;
    map.title = "Sky";
    map.version = "4K Hyper";
    ASSERT_TRUE(room.context().previewMap);
    room.context().previewMap(map);
    EXPECT_EQ(room.route(), QStringLiteral("preview"));
    const QVariantMap& handed = room.view()->arguments();
    EXPECT_EQ(handed.value(QStringLiteral("beatmapId")).toLongLong(), 1234567);
    EXPECT_EQ(handed.value(QStringLiteral("setId")).toLongLong(), 456789);
    EXPECT_EQ(handed.value(QStringLiteral("title")).toString(), QStringLiteral("Sky"));
    EXPECT_EQ(handed.value(QStringLiteral("version")).toString(), QStringLiteral("4K Hyper"));

    map.id.reset();
    map.setId.reset();
    const QVariantMap bare = OsuRoomController::previewArguments(map);
    EXPECT_FALSE(bare.contains(QStringLiteral("beatmapId")) || bare.contains(QStringLiteral("setId")));
    EXPECT_FALSE(room.context().analyse) << "a room without the analysis tool offers no analysis";
}

/// An engine that only counts how often it was asked to get ready.
class WarmingEngine final : public engine::BeatmapAnalyser {
public:
    engine::Analysis analyze(std::string_view, const engine::AnalysisOptions&) override
    {
        throw std::logic_error("not analysed here");
    }
    void prepare() override { ++prepared; }

    int prepared = 0;
};

TEST(OsuRoomController, TheAnalysisPageWarmsTheEngineOnlyOnceItHasStood600Ms)
{
    OsuRoomHarness harness;
    auto engine = std::make_shared<WarmingEngine>();
    harness.analyser = engine;
    testing_support::ManualLoop loop(harness.clock);
    const core::ScopedMainDispatcher manual(loop);
    OsuRoomController& room = harness.open(false, 8);

    room.go(QStringLiteral("analysis"));
    loop.advanceBy(599);
    EXPECT_EQ(engine->prepared, 0);
    loop.advanceBy(1);
    EXPECT_EQ(engine->prepared, 1);
    room.selectTab(1);
    loop.advanceBy(600);
    EXPECT_EQ(engine->prepared, 1) << "other moves on the page start nothing again";

    room.back();
    room.go(QStringLiteral("analysis"));
    loop.advanceBy(300);
    room.back();
    loop.advanceBy(1'000);
    EXPECT_EQ(engine->prepared, 1) << "leaving sooner drops the warm-up";
    room.go(QStringLiteral("analysis"));
    loop.advanceBy(600);
    EXPECT_EQ(engine->prepared, 2);
}

TEST(OsuRoomController, AMapWithoutAnIdReachesTheToolAsInputItCannotRead)
{
    OsuRoomHarness harness;
    harness.toolbox = std::make_shared<engine::OsuToolbox>(
        [](std::exception_ptr) { ADD_FAILURE() << "an unexpected failure of the analysis tool"; }, harness.clock);
    OsuRoomController& room = harness.open(false, 6);
    ASSERT_TRUE(room.context().analyse);
    osu::online::OsuMap map;
    map.title = "No Id";
    room.context().analyse(map);
    EXPECT_EQ(room.route(), QStringLiteral("analysis"));
    EXPECT_EQ(harness.toolbox->input().value(), "null");
    EXPECT_EQ(
        harness.toolbox->error().value(), std::optional<std::string>("无法识别 · 请输入数字 bid 或 osu! 谱面链接"));
}

} // namespace
} // namespace osu::ui::testing
