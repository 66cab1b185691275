/*
 * Drives the scores controller against fake sites served from this process and checks its lists,
 * its moves to other pages and the score it keeps open. A test builds the controller, places the
 * room's view on a route and pumps the Qt loop until the wanted state arrives, since loading is
 * asynchronous. Rows carry a card key that has to be handed back with their index to open a score.
 * The open score lives as JSON in the harness's selection, outside the controller, so it outlasts
 * a rebuild. Moves, analysis requests and tab reports are recorded in harness members for the
 * assertions.
 */
#include "ScoresHarness.h"

#include "osu/ui/scores/ScoreCardKey.h"

#include "osu/online/OsuJson.h"

namespace osu::ui {
namespace {

// The harness is a base, so each test gets a new world and reaches its members directly. Its
// destructor drops the controller before closing the view and joining the scope.
class ScoresControllerTest : public ::testing::Test, public testing::ScoresHarness { };

// Asked of the fake site directly, to learn the order of the scores it serves.
const std::string bestPath = "/users/7/scores/best?mode=mania&limit=100&offset=0";

TEST_F(ScoresControllerTest, TheTabShownStartsTheFirstRefreshAndListsThePlayersBestScores)
{
    build();
    // Waiting for a ready and configured view makes the zero below meaningful: rows could already
    // be fetched, but the tab has not been shown.
    ASSERT_TRUE(until([&] { return online->ready().value() && online->configured().value(); }));
    EXPECT_EQ(rows(), 0) << "nothing is fetched before the tab shows";
    showTab();
    ASSERT_TRUE(loadedRows(20));
    EXPECT_NE(item(QStringLiteral("osu-player")), nullptr);
    EXPECT_NE(item(QStringLiteral("osu-scores-more")), nullptr);
    EXPECT_EQ(row(0).value(QStringLiteral("rank")).toString(), QStringLiteral("#1"));
    EXPECT_EQ(keys().first(), QStringLiteral("osu-heading"));
    EXPECT_EQ(keys().last(), QStringLiteral("osu-navigation-clearance"));

    // Pages add 20 rows: 20, then 40, then the last 5 make 45. With nothing left, the item that
    // offers more disappears.
    controller->loadMore();
    ASSERT_TRUE(loadedRows(40));
    controller->loadMore();
    ASSERT_TRUE(loadedRows(45));
    EXPECT_EQ(item(QStringLiteral("osu-scores-more")), nullptr);
}

TEST_F(ScoresControllerTest, ModesAndKindsSwitchTheList)
{
    build();
    showTab();
    ASSERT_TRUE(loadedRows(20));
    // The lists differ in length (20 best, 5 recent, 1 in mode 0), so a row count is enough to
    // tell that the switch has arrived.
    controller->selectKind(QStringLiteral("recent"));
    ASSERT_TRUE(loadedRows(5));
    const QString time = row(0).value(QStringLiteral("timeText")).toString();
    EXPECT_FALSE(time.isEmpty());
    // A raw ISO time such as 2024-05-01T12:34:56Z would show its T.
    EXPECT_FALSE(time.contains(QStringLiteral("UTC")) || time.contains(u'T')) << "a recent play shows in local time";
    controller->selectKind(QStringLiteral("best"));
    controller->selectMode(0);
    ASSERT_TRUE(loadedRows(1));
    EXPECT_EQ(row(0).value(QStringLiteral("title")).toString(), QStringLiteral("Night Drive"));
}

TEST_F(ScoresControllerTest, ATapOpensTheScoreOnlyWhileItsCardStillNamesIt)
{
    build();
    showTab();
    ASSERT_TRUE(loadedRows(20));
    // The key is taken once and reused below while the list changes under it, as with a tap that
    // arrives late.
    const QVariant card = row(2).value(QStringLiteral("card"));
    ASSERT_TRUE(card.canConvert<ScoreCardKey>());

    // Another list at that place: nothing opens.
    controller->selectKind(QStringLiteral("recent"));
    ASSERT_TRUE(loadedRows(5));
    controller->openScore(2, card);
    EXPECT_TRUE(routes.isEmpty());
    EXPECT_FALSE(controller->hasSelection());

    controller->selectKind(QStringLiteral("best"));
    ASSERT_TRUE(loadedRows(20));
    // The list is the right one again, but the key of place 2 is offered with index 3.
    controller->openScore(3, card);
    EXPECT_TRUE(routes.isEmpty()) << "a card opens only its own place";

    // A refresh that moved another score to that place: nothing opens either.
    const core::json::Value best = core::json::parse(site.answer(bestPath).body);
    std::vector<std::string> reversed;
    for (const core::json::Value& element : best.elements()) {
        // Inserting at the front reverses the order, so place 2 now holds the score that was third
        // from the end.
        reversed.insert(reversed.begin(), element.toText());
    }
    site.setScores(7, "mania", false, reversed);
    controller->refresh();
    // The row count cannot tell the two orders apart, so the wait is for a changed card once
    // loading has ended.
    ASSERT_TRUE(until([&] { return !online->loading().value() && row(2).value(QStringLiteral("card")) != card; }));
    controller->openScore(2, card);
    EXPECT_TRUE(routes.isEmpty());
    // Reversing again restores the first order. The old key then equals the new row's key, so it
    // is compared by content and survives refreshes.
    site.setScores(7, "mania", false, std::vector<std::string>(reversed.rbegin(), reversed.rend()));
    controller->refresh();
    ASSERT_TRUE(until([&] { return !online->loading().value() && row(2).value(QStringLiteral("card")) == card; }));

    controller->openScore(2, card);
    // A single route also proves that none of the earlier taps moved the room.
    ASSERT_EQ(routes, QStringList { QStringLiteral("score-detail") });
    ASSERT_TRUE(controller->hasSelection());
    EXPECT_EQ(controller->selected()->id, row(2).value(QStringLiteral("card")).value<ScoreCardKey>().record.id);
    EXPECT_FALSE(controller->detailItems()->items().isEmpty());
}

TEST_F(ScoresControllerTest, ATapElsewhereThanTheTabOpensNothing)
{
    build();
    showTab();
    ASSERT_TRUE(loadedRows(20));
    const QVariant card = row(0).value(QStringLiteral("card"));
    // The room stays in front and only the route differs, so the refusal comes from the route
    // alone.
    view.setPlace({ QStringLiteral("api"), 1, false, true });
    controller->openScore(0, card);
    EXPECT_TRUE(routes.isEmpty());
}

TEST_F(ScoresControllerTest, TheDetailPagesButtonsAskTheRoom)
{
    build();
    showTab();
    ASSERT_TRUE(loadedRows(20));
    controller->openScore(0, row(0).value(QStringLiteral("card")));
    ASSERT_TRUE(controller->hasSelection());
    // Copied before the buttons are pressed; the demo's map has an id, which the dereference
    // relies on.
    const std::int64_t mapId = *controller->selected()->map.id;
    controller->analyseSelected();
    EXPECT_EQ(analysed,
        (std::vector<std::pair<std::optional<std::int64_t>, std::string>> { { mapId, controller->selected()->mods } }))
        << "the score's mods go with its map";
    controller->previewSelected();
    EXPECT_EQ(routes,
        (QStringList { QStringLiteral("score-detail"), QStringLiteral("analysis"), QStringLiteral("preview") }));
    // The harness overwrites these arguments at each move, so they must be read before the next
    // button moves the room.
    EXPECT_EQ(lastArguments.value(QStringLiteral("beatmapId")).toLongLong(), mapId);
    EXPECT_EQ(lastArguments.value(QStringLiteral("setId")).toLongLong(), *controller->selected()->map.setId);
    EXPECT_EQ(lastArguments.value(QStringLiteral("title")).toString(), QStringLiteral("Sky Chart"));
    EXPECT_EQ(lastArguments.value(QStringLiteral("version")).toString(), QStringLiteral("Normal"));
    controller->connectAccount();
    EXPECT_EQ(routes.last(), QStringLiteral("api"));
}

TEST_F(ScoresControllerTest, AnOpenedScoreIsKeptWhereTheRoomKeepsItAndShownAgainByTheNextController)
{
    build();
    showTab();
    ASSERT_TRUE(loadedRows(20));
    controller->openScore(1, row(1).value(QStringLiteral("card")));
    ASSERT_TRUE(controller->hasSelection());
    ASSERT_TRUE(selection.json.has_value());
    EXPECT_EQ(selection.authKey, online->authKey().value());
    // Reading the kept JSON back gives an equal score, so nothing the comparison covers is lost on
    // the way.
    EXPECT_EQ(osu::online::scoreFromJson(*selection.json), *controller->selected());
    // A copy, because the controller that owns the selected score is destroyed next.
    const osu::online::OsuScore opened = *controller->selected();

    // The room rebuilt on the detail page (a switch to the other room and back, a sign-in).
    controller.reset();
    // The place is set before building, so the new controller starts on the detail page and must
    // restore the score without a tap.
    view.setPlace({ QStringLiteral("score-detail"), 1, false, true });
    build();
    ASSERT_TRUE(controller->hasSelection());
    EXPECT_EQ(*controller->selected(), opened);
    EXPECT_NE(controller->detailItems()->items().size(), 2) << "the detail shows more than its header";

    // The room dropped it (another key): the page shows its header alone.
    selection.json.reset();
    view.setPlace({ QStringLiteral("home"), 1, false, true });
    // A change of place makes the controller read the kept selection again; clearing the JSON is
    // noticed through that move.
    EXPECT_FALSE(controller->hasSelection());
    EXPECT_EQ(controller->detailItems()->items().size(), 2);

    // Text that does not decode is no score.
    selection.json = "{\"id\":";
    view.setPlace({ QStringLiteral("score-detail"), 1, false, true });
    EXPECT_FALSE(controller->hasSelection());
}

TEST_F(ScoresControllerTest, ATapWaitsForTheRoomInFrontAndItsPagesStandingStill)
{
    build();
    showTab();
    ASSERT_TRUE(loadedRows(20));
    const QVariant card = row(0).value(QStringLiteral("card"));
    // The two conditions are tried one at a time: first the tab is in front but the pages are
    // moving, then the pages stand still but the room is behind.
    settled = false;
    controller->openScore(0, card);
    view.setPlace({ QStringLiteral("home"), 1, false, false });
    settled = true;
    controller->openScore(0, card);
    EXPECT_TRUE(routes.isEmpty()) << "during a page change or a back gesture, or behind the host";
    // A refused tap must leave no trace in the kept selection either, or a later controller would
    // open it.
    EXPECT_FALSE(selection.json.has_value());
    showTab();
    controller->openScore(0, card);
    EXPECT_EQ(routes, QStringList { QStringLiteral("score-detail") });
}

TEST_F(ScoresControllerTest, TheTabTellsTheRoomItsRulesetKeyAndRefresh)
{
    build();
    showTab();
    ASSERT_TRUE(loadedRows(20));
    const auto tells = [&](int ruleset) {
        return until([&] {
            // Only the latest report counts, and it is compared with the live key and refresh
            // state at each poll, since both can change while the test waits.
            return !told.empty()
                && told.back() == OsuScoresShown { ruleset, online->authKey().value(), online->refreshing() };
        });
    };
    EXPECT_TRUE(tells(3));
    controller->selectMode(0);
    ASSERT_TRUE(loadedRows(1));
    EXPECT_TRUE(tells(0));
}

TEST_F(ScoresControllerTest, AScoreWhoseMapHasNoIdIsStillHandedToTheAnalysis)
{
    osu::online::OsuScore score;
    score.id = 77;
    score.map.title = "Local Only";
    score.mode = 3;
    // Planted as if an earlier controller had kept it. The key carries the revision rev-1 and
    // player 7 that the memory relay answers with.
    selection = { osu::online::scoreToJson(score), "official:rev-1:7" };
    view.setPlace({ QStringLiteral("score-detail"), 1, false, true });
    build();
    ASSERT_TRUE(controller->hasSelection());
    controller->analyseSelected();
    // The missing map id is passed on as no value, and a score without mods is handed over as NM.
    EXPECT_EQ(analysed, (std::vector<std::pair<std::optional<std::int64_t>, std::string>> { { std::nullopt, "NM" } }))
        << "the tool says it cannot read the input";
    EXPECT_EQ(routes.last(), QStringLiteral("analysis"));
}

TEST_F(ScoresControllerTest, APrivateServerScoresMapIsCheckedWhileItsDetailShows)
{
    // Must come before build(), because it closes the online view and replaces it, and the
    // controller takes the one it is given.
    addPrivateServer();
    const testing_support::FakeVeyraMap demo = testing_support::FakeVeyra::demoMaps().front();
    osu::online::OsuScore score;
    score.id = 500'001;
    score.mode = 3;
    score.map.id = demo.id;
    score.map.setId = demo.setId;
    score.map.md5 = demo.md5;
    score.map.title = demo.title;
    score.map.version = demo.version;
    score.map.mode = 3;
    score.map.provider = "veyra";
    // Starts unconfirmed, so the later change to true can only come from the check.
    score.map.officialReference = false;
    // The key the score is listed under is the authorised one.
    ASSERT_TRUE(until([&] { return online->ready().value() && online->configured().value(); }));
    selection = { osu::online::scoreToJson(score), online->authKey().value() };
    build();
    ASSERT_TRUE(controller->hasSelection());
    EXPECT_FALSE(controller->selected()->map.officialReference) << "not while the page does not show";

    // Showing the detail page is what starts the check, which runs asynchronously; hence the wait.
    view.setPlace({ QStringLiteral("score-detail"), 1, false, true });
    ASSERT_TRUE(until([&] { return controller->selected()->map.officialReference; }));
    // Read from the room's copy, not the controller's: the confirmed map has to be written back,
    // or a rebuild would restore the unconfirmed one.
    const osu::online::OsuScore checked = osu::online::scoreFromJson(*selection.json);
    EXPECT_TRUE(checked.map.officialReference) << "the room keeps the confirmed map";
    EXPECT_EQ(checked.map.cover, controller->selected()->map.cover);
    EXPECT_TRUE(checked.map.cover.has_value());
    // The check replaces details of the map, while the score keeps its identity.
    EXPECT_EQ(checked.id, score.id);
}

TEST_F(ScoresControllerTest, AViewWithoutALinkPromptsToConnect)
{
    // The harness's linked view is closed before another takes its place. The new one has neither
    // a score cache nor a relay, so no account can be linked and the tab has only the prompt to
    // offer.
    online->close();
    auto storage = std::make_shared<osu::online::DesktopOsuStorage>("", keychain, "test.scorvane");
    online = std::make_shared<osu::online::OsuOnline>(osu::online::OsuOnline::Parts {
        std::make_shared<osu::online::OsuApi>(std::make_shared<testing::NoTransport>(), core::systemClock()), storage,
        storage, nullptr, "", nullptr, true, nullptr, scope, core::systemClock(), OsuSite(site.origin()), {} });
    build();
    showTab();
    // The item is looked up again after the wait, because the pointer belongs to a list that may
    // be rebuilt while the loop is pumped.
    ASSERT_TRUE(until([&] { return item(QStringLiteral("osu-config-required")) != nullptr; }));
    EXPECT_EQ(item(QStringLiteral("osu-config-required"))->payload.toMap().value(QStringLiteral("text")).toString(),
        QStringLiteral("通过 osu! 官网登录后查看本人成绩"));
}

} // namespace
} // namespace osu::ui
