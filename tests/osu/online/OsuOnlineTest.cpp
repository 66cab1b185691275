#include "OnlineFixture.h"

#include "core/Failure.h"
#include "core/json/Parser.h"
#include "support/Eventually.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace osu::online::test {
namespace {

class OsuOnlineTest : public OnlineFixture {
protected:
    std::shared_ptr<OsuOnline> linkedView()
    {
        fake.linkOsu("alice@example.com", 7);
        auto view = makeView();
        EXPECT_TRUE(settled(view));
        return view;
    }

    /// Pumps until the view has no refresh running.
    bool refreshed(const std::shared_ptr<OsuOnline>& view)
    {
        return until([&] { return !view->loading().value(); });
    }

    [[nodiscard]] std::size_t scoreReads() const
    {
        std::size_t reads = 0;
        for (const std::string& path : site.apiPaths()) {
            reads += path.find("/scores/") != std::string::npos ? 1 : 0;
        }
        return reads;
    }
};

TEST_F(OsuOnlineTest, AFreshInstallWithoutALinkIsReadyButRefusesToRefresh)
{
    const auto view = makeView();
    ASSERT_TRUE(settled(view));
    EXPECT_FALSE(view->configured().value());
    EXPECT_EQ(view->authKey().value(), "cloud:false::null");
    const std::size_t checks = fake.requestsTo("GET", "/v1/osu/status").size();

    view->activate();
    EXPECT_FALSE(view->loading().value());
    EXPECT_EQ(view->message().value(), "暂时无法刷新，请检查网络或官网授权；上次成绩已保留");
    main.loop.runUntilIdle();
    EXPECT_EQ(fake.requestsTo("GET", "/v1/osu/status").size(), checks) << "activate checks nothing";

    view->refresh();
    ASSERT_TRUE(until([&] { return fake.requestsTo("GET", "/v1/osu/status").size() == checks + 1; }))
        << "a refresh asks the sign-in to check again";
    ASSERT_TRUE(settled(view));
}

TEST_F(OsuOnlineTest, ShowsTheLinkedPlayersScoresPageByPageAndKeepsThem)
{
    const auto view = linkedView();
    EXPECT_TRUE(view->configured().value());
    EXPECT_EQ(view->authKey().value(), "cloud:true:rev-1:7");
    EXPECT_EQ(view->mode().value(), Ruleset::Mania) << "the player's own mode";
    ASSERT_TRUE(view->player().value());

    view->activate();
    EXPECT_TRUE(view->loading().value());
    ASSERT_TRUE(refreshed(view));
    EXPECT_EQ(view->message().value(), std::nullopt);
    EXPECT_EQ(view->scores().value().size(), 20U);
    EXPECT_TRUE(view->hasMore().value()) << "a page of exactly 20";
    EXPECT_EQ(view->player().value()->pp, 8123.45);
    EXPECT_EQ(view->updatedAt().value(), main.clock.wallMillis());

    view->refresh(true);
    view->refresh(true);
    ASSERT_TRUE(refreshed(view));
    EXPECT_EQ(view->scores().value().size(), 40U);
    view->refresh(true);
    ASSERT_TRUE(refreshed(view));
    EXPECT_EQ(view->scores().value().size(), 45U);
    EXPECT_FALSE(view->hasMore().value());
    EXPECT_EQ(scoreReads(), 3U) << "a next page does not disturb a running one";

    ASSERT_TRUE(until([&] { return std::filesystem::exists(cache->path()); }));
    ASSERT_TRUE(until([&] {
        const auto data = cache->read();
        return data && data->snapshots.size() == 1 && data->snapshots[0].scores.size() == 45;
    }));
    EXPECT_EQ(storage->readSelection(), R"({"mode":3,"recent":false})");
}

TEST_F(OsuOnlineTest, AStartAgainShowsTheCacheAndKeepsItForTheSameAuthorisation)
{
    {
        const auto first = linkedView();
        first->activate();
        ASSERT_TRUE(refreshed(first));
        ASSERT_TRUE(until([&] { return cache->read().has_value(); }));
        first->close();
    }
    const std::size_t reads = scoreReads();
    const auto view = makeView();
    ASSERT_TRUE(until([&] { return view->ready().value(); }));
    ASSERT_TRUE(settled(view));
    EXPECT_EQ(view->authKey().value(), "cloud:true:rev-1:7");
    EXPECT_EQ(view->scores().value().size(), 20U) << "kept: same player, same revision";
    EXPECT_TRUE(view->updating().value());
    EXPECT_EQ(view->mode().value(), Ruleset::Mania) << "from the selection file";
    EXPECT_TRUE(std::filesystem::exists(cache->path()));
    EXPECT_EQ(scoreReads(), reads) << "nothing refreshes before the tab is shown";
}

TEST_F(OsuOnlineTest, ANewRevisionDropsTheListsAndTheCacheFileAndRefreshesAnActiveTab)
{
    const auto view = linkedView();
    view->activate();
    ASSERT_TRUE(refreshed(view));
    ASSERT_TRUE(until([&] { return std::filesystem::exists(cache->path()); }));

    fake.renewOsuRevisions();
    ASSERT_TRUE(view->cloud()->check());
    ASSERT_TRUE(until([&] { return view->authKey().value() == "cloud:true:rev-2:7"; }));
    EXPECT_TRUE(view->loading().value()) << "the active tab refreshes";
    ASSERT_TRUE(refreshed(view));
    EXPECT_EQ(view->scores().value().size(), 20U);

    // Same report again: nothing changes.
    const std::size_t reads = scoreReads();
    view->applyAuthentication();
    EXPECT_FALSE(view->loading().value());
    EXPECT_EQ(scoreReads(), reads);
}

TEST_F(OsuOnlineTest, ALinkWithoutAUsablePlayerCountsAsUnlinkedAndDropsTheCache)
{
    const auto view = linkedView();
    view->activate();
    ASSERT_TRUE(refreshed(view));
    ASSERT_TRUE(until([&] { return std::filesystem::exists(cache->path()); }));

    fake.server().reply("GET", "/v1/osu/status",
        testing_support::jsonReply(200, R"({"available":true,"linked":true,"revision":"rev-1","user":{"id":0}})"));
    ASSERT_TRUE(view->cloud()->check());
    ASSERT_TRUE(until([&] { return !view->configured().value(); }));
    EXPECT_EQ(view->authKey().value(), "cloud:true:rev-1:null");
    EXPECT_TRUE(view->scores().value().empty());
    EXPECT_EQ(view->player().value(), std::nullopt);
    ASSERT_TRUE(until([&] { return !std::filesystem::exists(cache->path()); }));
}

TEST_F(OsuOnlineTest, SwitchingModeShowsTheCachedListOrTheBarePlayerAtOnce)
{
    const auto view = linkedView();
    view->activate();
    ASSERT_TRUE(refreshed(view));

    view->selectMode(Ruleset::Taiko);
    EXPECT_TRUE(view->scores().value().empty());
    ASSERT_TRUE(view->player().value());
    EXPECT_EQ(view->player().value()->name, "Demo Player");
    EXPECT_EQ(view->player().value()->pp, std::nullopt);
    EXPECT_FALSE(view->updating().value());
    ASSERT_TRUE(refreshed(view));

    view->selectMode(Ruleset::Mania);
    EXPECT_EQ(view->scores().value().size(), 20U) << "shown before any request";
    EXPECT_TRUE(view->updating().value());
    ASSERT_TRUE(refreshed(view));

    const std::size_t reads = scoreReads();
    view->selectMode(Ruleset::Mania);
    EXPECT_FALSE(view->loading().value());
    EXPECT_EQ(scoreReads(), reads);

    EXPECT_TRUE(view->cachedSnapshot(Ruleset::Mania).has_value());
    EXPECT_EQ(view->cachedSnapshot(Ruleset::Catch), std::nullopt);
}

// A refresh whose answer waits for Main when a newer one replaces it leaves before Main takes the
// answer; Main then drops it without reaching into the job that is gone (the sanitizer run sees it).
TEST_F(OsuOnlineTest, ARefreshReplacedWhileItsAnswerWaitsForMainIsDropped)
{
    const auto view = linkedView();
    view->activate();
    ASSERT_TRUE(refreshed(view));

    const std::size_t reads = scoreReads();
    view->selectMode(Ruleset::Taiko);
    // Main is not pumped: the answer of the taiko refresh waits there.
    ASSERT_TRUE(testing_support::eventually([&] { return scoreReads() == reads + 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    view->selectMode(Ruleset::Mania);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    ASSERT_TRUE(refreshed(view));
    EXPECT_EQ(view->mode().value(), Ruleset::Mania);
    EXPECT_EQ(view->scores().value().size(), 20U);
}

TEST_F(OsuOnlineTest, CardDataReadsUpToFivePagesOfBestScores)
{
    const auto view = linkedView();
    const std::size_t reads = scoreReads();
    const auto data = whilePumping([&] { return view->cardData(Ruleset::Mania); });
    EXPECT_EQ(data.first.id, 7);
    EXPECT_EQ(data.second.size(), 45U);
    EXPECT_EQ(scoreReads(), reads + 3);
    EXPECT_EQ(testing_support::failureText<core::InvalidState>(
                  [&] { view->ensureSameAuthorization("cloud:true:rev-0:7", 7); }),
        "账号已变化，请重新打开分享卡片");
}

TEST_F(OsuOnlineTest, ADisabledViewIsReadyAtOnceWithoutASignIn)
{
    const auto view = makeView({}, false);
    EXPECT_TRUE(view->ready().value());
    EXPECT_EQ(view->cloud(), nullptr);
    view->activate();
    view->refresh();
    EXPECT_FALSE(view->loading().value());
    const auto guest = makeView({}, true, false);
    EXPECT_EQ(guest->cloud(), nullptr);
    ASSERT_TRUE(settled(guest));
}

TEST_F(OsuOnlineTest, ActivateBeforeStartUpEndsWaitsForIt)
{
    fake.linkOsu("alice@example.com", 7);
    const auto view = makeView();
    view->activate();
    EXPECT_TRUE(view->loading().value());
    ASSERT_TRUE(until([&] { return !view->scores().value().empty() && !view->loading().value(); }));
}

} // namespace
} // namespace osu::online::test
