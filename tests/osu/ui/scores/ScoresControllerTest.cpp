#include "ScoresHarness.h"

#include "osu/ui/scores/ScoreCardKey.h"

namespace osu::ui {
namespace {

class ScoresControllerTest : public ::testing::Test, public testing::ScoresHarness { };

const std::string bestPath = "/users/7/scores/best?mode=mania&limit=100&offset=0";

TEST_F(ScoresControllerTest, TheTabShownStartsTheFirstRefreshAndListsThePlayersBestScores)
{
    build();
    ASSERT_TRUE(until([&] { return online->ready().value() && online->configured().value(); }));
    EXPECT_EQ(rows(), 0) << "nothing is fetched before the tab shows";
    showTab();
    ASSERT_TRUE(loadedRows(20));
    EXPECT_NE(item(QStringLiteral("osu-player")), nullptr);
    EXPECT_NE(item(QStringLiteral("osu-scores-more")), nullptr);
    EXPECT_EQ(row(0).value(QStringLiteral("rank")).toString(), QStringLiteral("#1"));
    EXPECT_EQ(keys().first(), QStringLiteral("osu-heading"));
    EXPECT_EQ(keys().last(), QStringLiteral("osu-navigation-clearance"));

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
    controller->selectKind(QStringLiteral("recent"));
    ASSERT_TRUE(loadedRows(5));
    const QString time = row(0).value(QStringLiteral("timeText")).toString();
    EXPECT_FALSE(time.isEmpty());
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
    controller->openScore(3, card);
    EXPECT_TRUE(routes.isEmpty()) << "a card opens only its own place";

    // A refresh that moved another score to that place: nothing opens either.
    const core::json::Value best = core::json::parse(site.answer(bestPath).body);
    std::vector<std::string> reversed;
    for (const core::json::Value& element : best.elements()) {
        reversed.insert(reversed.begin(), element.toText());
    }
    site.setScores(7, "mania", false, reversed);
    controller->refresh();
    ASSERT_TRUE(until([&] { return !online->loading().value() && row(2).value(QStringLiteral("card")) != card; }));
    controller->openScore(2, card);
    EXPECT_TRUE(routes.isEmpty());
    site.setScores(7, "mania", false, std::vector<std::string>(reversed.rbegin(), reversed.rend()));
    controller->refresh();
    ASSERT_TRUE(until([&] { return !online->loading().value() && row(2).value(QStringLiteral("card")) == card; }));

    controller->openScore(2, card);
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
    const std::int64_t mapId = *controller->selected()->map.id;
    controller->analyseSelected();
    EXPECT_EQ(analysed, (std::vector<std::pair<std::int64_t, std::string>> { { mapId, controller->selected()->mods } }))
        << "the score's mods go with its map";
    controller->previewSelected();
    EXPECT_EQ(routes,
        (QStringList { QStringLiteral("score-detail"), QStringLiteral("analysis"), QStringLiteral("preview") }));
    EXPECT_EQ(lastArguments.value(QStringLiteral("beatmapId")).toLongLong(), mapId);
    EXPECT_EQ(lastArguments.value(QStringLiteral("setId")).toLongLong(), *controller->selected()->map.setId);
    EXPECT_EQ(lastArguments.value(QStringLiteral("title")).toString(), QStringLiteral("Sky Chart"));
    EXPECT_EQ(lastArguments.value(QStringLiteral("version")).toString(), QStringLiteral("Normal"));
    controller->connectAccount();
    EXPECT_EQ(routes.last(), QStringLiteral("api"));
}

TEST_F(ScoresControllerTest, AViewWithoutALinkPromptsToConnect)
{
    online->close();
    auto storage = std::make_shared<osu::online::DesktopOsuStorage>("", keychain, "test.scorvane");
    online = std::make_shared<osu::online::OsuOnline>(osu::online::OsuOnline::Parts {
        std::make_shared<osu::online::OsuApi>(std::make_shared<testing::NoTransport>(), core::systemClock()), storage,
        storage, nullptr, "", nullptr, true, nullptr, scope, core::systemClock(), OsuSite(site.origin()), {} });
    build();
    showTab();
    ASSERT_TRUE(until([&] { return item(QStringLiteral("osu-config-required")) != nullptr; }));
    EXPECT_EQ(item(QStringLiteral("osu-config-required"))->payload.toMap().value(QStringLiteral("text")).toString(),
        QStringLiteral("通过 osu! 官网登录后查看本人成绩"));
}

} // namespace
} // namespace osu::ui
