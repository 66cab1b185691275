#include "osu/online/OsuScoreCache.h"
#include "osu/online/VeyraSettings.h"
#include "osu/online/VeyraStore.h"

#include "core/AtomicDataFile.h"

#include "VeyraViewFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace osu::online {
namespace {

using testing_support::jsonReply;

constexpr std::string_view kLoadFailed = "veyra本机关联暂不可用，可重新关联；官网资料不受影响";
const std::string kRevision = "5b1c0a3e-6f5d-4c2b-9a8e-7d6c5b4a3f2e";

class VeyraOnlineTest : public test::VeyraViewFixture {
protected:
    void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    /// Files as an earlier run left them: the demo player linked under kRevision, and `cache`.
    void stored(const std::optional<OsuScoreCacheData>& cache, std::int32_t mode = 3)
    {
        VeyraStore files { test::kDataSpace };
        VeyraSettings settings;
        settings.player = OsuPlayer { 1000, "VeyraDemo", "https://a.veyra.example/1000", "CN", 1.0, 2.0, 3, 4, 5,
            std::nullopt, std::nullopt };
        settings.revision = kRevision;
        settings.mode = mode;
        files.writeAssociation(settings);
        if (cache) {
            files.writeScores(*cache);
        }
    }

    static OsuScoreCacheData cacheOf(std::int32_t mode, bool recent, std::size_t scores = 2)
    {
        OsuScore score;
        score.id = 9;
        score.map.provider = "veyra";
        score.map.officialReference = false;
        score.mode = mode;
        const OsuPlayer player { 1000, "cached", std::nullopt, std::nullopt, 99.0, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt };
        return OsuScoreCacheData { 1, 1000, kRevision,
            { OsuScoreSnapshot {
                mode, recent, player, std::vector<OsuScore>(scores, score), 1'700'000'000'000, false } } };
    }

    std::size_t scoreRequests() const
    {
        std::size_t count = 0;
        for (const std::string& target : fake.targets()) {
            count += target.starts_with("/v1/get_player_scores") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(VeyraOnlineTest, AFreshInstallIsReadyUnlinkedAndAsksForALink)
{
    const std::shared_ptr<VeyraOnline> view = loadedView();
    EXPECT_EQ(view->authKey().value(), "veyra::null");
    EXPECT_FALSE(view->configured().value());
    EXPECT_FALSE(view->hasMore().value());
    EXPECT_EQ(view->player().value(), std::nullopt);
    view->activate();
    EXPECT_EQ(view->message().value(), "请先关联veyra公开玩家资料");
    EXPECT_FALSE(view->loading().value());
    EXPECT_TRUE(fake.targets().empty());
}

TEST_F(VeyraOnlineTest, ALinkedPlayersScoresArriveOnActivationAndAreCached)
{
    const OsuPlayer found = demoPlayer();
    fake.clearTargets();
    const std::shared_ptr<VeyraOnline> view = loadedView();
    associate(view, found);
    const std::string revision = view->settings().value().revision;
    EXPECT_EQ(revision.size(), 36U);
    EXPECT_EQ(view->authKey().value(), "veyra:" + revision + ":1000");
    EXPECT_EQ(view->player().value()->pp, std::nullopt);
    EXPECT_EQ(view->player().value()->name, "VeyraDemo");
    EXPECT_TRUE(fake.targets().empty());

    view->activate();
    EXPECT_TRUE(view->loading().value());
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->message().value(), std::nullopt);
    // A fresh install starts on osu!'s best scores.
    EXPECT_EQ(view->scores().value().size(), 6U);
    EXPECT_EQ(view->player().value()->pp, 3120.5);
    EXPECT_EQ(view->updatedAt().value(), main.clock.wallMillis());
    EXPECT_FALSE(view->updating().value());
    EXPECT_EQ(fake.targets(),
        (std::vector<std::string> { "/v1/get_player_info?scope=all&id=1000",
            "/v1/get_player_scores?scope=best&id=1000&mode=0&limit=100&include_failed=true" }));

    const std::optional<OsuScoreCacheData> cached = store->readScores(store->readAssociation());
    ASSERT_TRUE(cached.has_value());
    ASSERT_EQ(cached->snapshots.size(), 1U);
    EXPECT_EQ(cached->snapshots[0].scores, view->scores().value());
    EXPECT_EQ(cached->revision, revision);

    // Fetched once for this link: showing the page again asks nothing.
    view->activate();
    EXPECT_FALSE(view->loading().value());
    view->refresh(true, true);
    EXPECT_FALSE(view->loading().value());
    EXPECT_EQ(fake.targets().size(), 2U);
}

TEST_F(VeyraOnlineTest, ShowsWhatTheCacheHeldBeforeAnythingIsFetched)
{
    stored(cacheOf(3, false));
    const std::shared_ptr<VeyraOnline> view = loadedView();
    EXPECT_EQ(view->authKey().value(), "veyra:" + kRevision + ":1000");
    EXPECT_EQ(view->mode().value(), Ruleset::Mania);
    EXPECT_EQ(view->player().value()->name, "cached");
    EXPECT_EQ(view->scores().value().size(), 2U);
    EXPECT_EQ(view->updatedAt().value(), 1'700'000'000'000);
    EXPECT_TRUE(view->updating().value());
    EXPECT_EQ(view->message().value(), std::nullopt);
    // Cached but not fetched since the start: the page's first showing refreshes.
    view->activate();
    EXPECT_TRUE(view->loading().value());
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->scores().value().size(), 18U);
}

TEST_F(VeyraOnlineTest, DropsACacheOfAnotherLinkOrAnyBrokenPartWhole)
{
    OsuScoreCacheData otherRevision = cacheOf(3, false);
    otherRevision.revision = "another";
    OsuScoreCacheData official = cacheOf(3, false);
    official.snapshots[0].scores[1].map.provider = "official";
    OsuScoreCacheData nine = cacheOf(3, false);
    for (int i = 0; i < 8; ++i) {
        nine.snapshots.push_back(nine.snapshots[0]);
    }
    for (const OsuScoreCacheData& cache : { otherRevision, official, nine }) {
        stored(cache);
        const std::shared_ptr<VeyraOnline> view = loadedView();
        EXPECT_TRUE(view->configured().value());
        EXPECT_EQ(view->scores().value(), std::vector<OsuScore> {});
        EXPECT_EQ(view->player().value()->pp, std::nullopt);
        EXPECT_EQ(view->player().value()->name, "VeyraDemo");
        EXPECT_EQ(view->message().value(), std::nullopt);
        EXPECT_FALSE(view->updating().value());
    }
}

TEST_F(VeyraOnlineTest, UnreadableFilesLeaveTheViewUnlinkedWithItsMessage)
{
    const auto check = [&](const char* why) {
        const std::shared_ptr<VeyraOnline> view = loadedView();
        EXPECT_EQ(view->message().value(), kLoadFailed) << why;
        EXPECT_EQ(view->authKey().value(), "veyra::null") << why;
        EXPECT_FALSE(view->configured().value()) << why;
    };
    stored(std::nullopt);
    writeText(VeyraStore(test::kDataSpace).scoresPath(), "{not json");
    check("a cache that is not JSON");
    VeyraStore files { test::kDataSpace };
    files.deleteScores();
    writeText(files.associationPath(), R"({"player":{"id":1000,"name":"x"},"revision":" "})");
    check("a blank revision");
    writeText(files.associationPath(), std::string(VeyraStore::kAssociationLimit + 1, ' '));
    check("an association too large");
}

TEST_F(VeyraOnlineTest, ChoicesBeforeTheFilesAreReadChangeAndSaveNothing)
{
    stored(cacheOf(3, false), 3);
    const std::string before
        = core::textOf(core::AtomicDataFile(VeyraStore(test::kDataSpace).associationPath()).read());
    const std::shared_ptr<VeyraOnline> view = makeView();
    view->selectMode(Ruleset::Osu);
    view->selectRecent(true);
    view->select(true);
    EXPECT_EQ(view->persist(), std::nullopt);
    view->refresh(false, true);
    main.loop.runUntilIdle();
    EXPECT_EQ(view->mode().value(), Ruleset::Osu);
    EXPECT_FALSE(view->recent().value());
    EXPECT_FALSE(view->loading().value());
    EXPECT_EQ(core::textOf(core::AtomicDataFile(store->associationPath()).read()), before);

    whilePumping([&] {
        view->load();
        return true;
    });
    ASSERT_TRUE(until([&] { return view->ready().value(); }));
    EXPECT_EQ(view->mode().value(), Ruleset::Mania);
    EXPECT_FALSE(view->selected());
    EXPECT_TRUE(fake.targets().empty());
}

TEST_F(VeyraOnlineTest, SwitchingShowsTheCachedListAtOnceAndSavesTheChoice)
{
    stored(cacheOf(3, false));
    const std::shared_ptr<VeyraOnline> view = loadedView();
    view->selectMode(Ruleset::Mania);
    main.loop.runUntilIdle();
    EXPECT_FALSE(view->loading().value()) << "the same mode changes nothing";

    // No cached recent list: the profile stays with its figures, the list empties.
    view->selectRecent(true);
    EXPECT_EQ(view->player().value()->pp, 99.0);
    EXPECT_TRUE(view->scores().value().empty());
    EXPECT_FALSE(view->updating().value());
    EXPECT_TRUE(view->loading().value());
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->scores().value().size(), 6U);

    // No cached osu! list: the linked player without figures.
    view->selectMode(Ruleset::Osu);
    EXPECT_EQ(view->player().value()->name, "VeyraDemo");
    EXPECT_EQ(view->player().value()->pp, std::nullopt);
    EXPECT_TRUE(view->scores().value().empty());
    ASSERT_TRUE(settled(view));

    // Back to the cached mania best list at once, marked as cached while it refreshes.
    view->selectRecent(false);
    view->selectMode(Ruleset::Mania);
    EXPECT_EQ(view->scores().value().size(), 2U);
    EXPECT_EQ(view->player().value()->name, "cached");
    EXPECT_TRUE(view->updating().value());
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->scores().value().size(), 18U);
    EXPECT_TRUE(until([&] { return store->readAssociation().mode == 3; }));
    EXPECT_FALSE(store->readAssociation().recent);
}

TEST_F(VeyraOnlineTest, KeepsEightListsAtMostOneForEachModeAndKind)
{
    stored(std::nullopt);
    const std::shared_ptr<VeyraOnline> view = loadedView();
    for (const Ruleset mode : kRulesets) {
        for (const bool recent : { false, true }) {
            view->selectMode(mode);
            view->selectRecent(recent);
            view->refresh(false, true);
            ASSERT_TRUE(settled(view));
        }
    }
    const std::optional<OsuScoreCacheData> cached = store->readScores(store->readAssociation());
    ASSERT_TRUE(cached.has_value());
    ASSERT_EQ(cached->snapshots.size(), 8U);
    for (const OsuScoreSnapshot& snapshot : cached->snapshots) {
        EXPECT_FALSE(snapshot.hasMore);
    }
}

TEST_F(VeyraOnlineTest, ARefreshOfAnEarlierLinkShowsAndWritesNothing)
{
    stored(std::nullopt);
    const std::shared_ptr<VeyraOnline> view = loadedView();
    fake.override("/v1/get_player_scores", jsonReply(200, "{}").afterDelay(std::chrono::seconds(60)), 1);
    view->refresh(false, true);
    ASSERT_TRUE(until([&] { return scoreRequests() == 1; }));
    OsuPlayer other = demoPlayer();
    other.id = 1001;
    other.name = "veyra two";
    associate(view, other);
    main.loop.runUntilIdle();
    EXPECT_FALSE(view->loading().value());
    EXPECT_EQ(view->player().value()->name, "veyra two");
    EXPECT_TRUE(view->scores().value().empty());
    EXPECT_EQ(view->message().value(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(store->scoresPath()));

    // A second refresh replaces the first: only its list shows.
    associate(view, demoPlayer());
    fake.override("/v1/get_player_scores", jsonReply(200, "{}").afterDelay(std::chrono::seconds(60)), 1);
    view->refresh(false, true);
    ASSERT_TRUE(until([&] { return scoreRequests() == 2; }));
    view->refresh(false, true);
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->scores().value().size(), 18U);
    EXPECT_EQ(view->message().value(), std::nullopt);
}

TEST_F(VeyraOnlineTest, UnlinkingDeletesTheCacheAndShowsNobody)
{
    stored(cacheOf(3, false));
    writeText(VeyraStore(test::kDataSpace).scoresPath() + ".new", "{");
    const std::shared_ptr<VeyraOnline> view = loadedView();
    associate(view, std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(store->scoresPath()));
    EXPECT_FALSE(std::filesystem::exists(store->scoresPath() + ".new"));
    EXPECT_FALSE(view->configured().value());
    EXPECT_EQ(view->player().value(), std::nullopt);
    EXPECT_TRUE(view->scores().value().empty());
    EXPECT_EQ(view->updatedAt().value(), std::nullopt);
    const std::string revision = view->settings().value().revision;
    EXPECT_NE(revision, kRevision);
    EXPECT_EQ(view->authKey().value(), "veyra:" + revision + ":null");
    EXPECT_EQ(store->readAssociation().player, std::nullopt);
    EXPECT_EQ(store->readAssociation().mode, 3);
}

TEST_F(VeyraOnlineTest, AssociateBeforeTheFilesAreReadIsRefused)
{
    const std::shared_ptr<VeyraOnline> view = makeView();
    EXPECT_THROW(associate(view, demoPlayer()), core::InvalidState);
    EXPECT_FALSE(std::filesystem::exists(store->associationPath()));
}

TEST_F(VeyraOnlineTest, FailuresKeepTheShownListAndSayWhatHappened)
{
    stored(cacheOf(3, false));
    const std::shared_ptr<VeyraOnline> view = loadedView();
    fake.override("/v1/get_player_info", jsonReply(404, "{}"), 1);
    view->refresh(false, true);
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->message().value(), "veyra找不到该玩家");
    EXPECT_EQ(view->scores().value().size(), 2U);

    fake.override("/v1/get_player_info", jsonReply(200, "{}").afterDelay(std::chrono::seconds(120)), 1);
    view->refresh(false, true);
    ASSERT_TRUE(until([&] { return main.clock.waiters() >= 2; }));
    main.clock.advanceBy(VeyraOnline::kRefreshLimitMillis);
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->message().value(), "veyra刷新超时，已保留上次成绩");
    EXPECT_EQ(view->scores().value().size(), 2U);
    EXPECT_EQ(view->player().value()->name, "cached");
}

TEST_F(VeyraOnlineTest, AFailedCacheWriteKeepsTheNewListOnScreen)
{
    stored(std::nullopt);
    std::filesystem::create_directories(VeyraStore(test::kDataSpace).scoresPath() + ".new/blocked");
    const std::shared_ptr<VeyraOnline> view = loadedView();
    view->refresh(false, true);
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->scores().value().size(), 18U);
    EXPECT_EQ(view->message().value(), "veyra资料未能保存在本机，请检查存储空间");
}

TEST_F(VeyraOnlineTest, AChoiceThatCannotBeSavedSaysSo)
{
    stored(std::nullopt);
    const std::shared_ptr<VeyraOnline> view = loadedView();
    std::filesystem::create_directories(store->associationPath() + ".new/blocked");
    view->select(true);
    EXPECT_TRUE(until([&] { return view->message().value().has_value(); }));
    EXPECT_EQ(view->message().value(), "veyra选择未能保存在本机，请重试");
    EXPECT_TRUE(view->selected());
}

} // namespace
} // namespace osu::online
