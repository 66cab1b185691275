/*
 * Exercises what a user does between refreshes: marking favourite songs and being shown or
 * skipping recommendations. The tests drive a repository on a temporary database with a fake clock
 * and a fake archive, and compare what it publishes with the rows read back from the database.
 * Showings are logged against a confirmed player, so those tests first complete one refresh, while
 * favourites need only an initialised repository.
 */
#include "RepositoryHarness.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"

#include "core/Failure.h"

#include <gtest/gtest.h>

#include <future>

namespace djmax::test {
namespace {

Song activitySong(std::int32_t title, std::string name)
{
    return Song { .title = title, .name = std::move(name), .composer = "C", .dlcCode = "R" };
}

Recommendation recommendation(std::int32_t title, double score = 95.0)
{
    Recommendation r;
    r.record = chart(title, "MX", score);
    r.target = 98.0;
    return r;
}

class RepositoryActivityTest : public ::testing::Test {
protected:
    // Returns only after the first refresh has confirmed the player; a showing reported earlier
    // would have nobody to be logged for.
    void startWithKite()
    {
        harness_.configureKite();
        harness_.serveKite();
        repository_.start();
        harness_.awaitConfirmations(1);
    }

    // Favourites reach the published data after the call returns, so the tests wait for a list of
    // the expected size instead of reading at once.
    std::vector<FavoriteEntity> awaitFavorites(std::size_t count)
    {
        return harness_.awaitData([&](const AppData& data) { return data.favorites.size() == count; }).favorites;
    }

    // Opens the database file a second time, so the result is what was really stored and not the
    // repository's own copy.
    std::vector<RecommendationEvent> storedEvents()
    {
        return AppDatabase(harness_.databasePath()).dao().events(kArchiveUser);
    }

    // Must come before the reference below, which is bound to the repository inside it.
    RepositoryHarness harness_;
    Repository& repository_ = harness_.repository();
};

TEST_F(RepositoryActivityTest, AFavouriteIsToggled)
{
    repository_.start();
    harness_.awaitData([](const AppData& data) { return data.initialized; });

    repository_.favorite(activitySong(12, "Glassline"));
    EXPECT_EQ(awaitFavorites(1), std::vector { (FavoriteEntity { 12, "Glassline" }) });
    // The song is recognised by its title number, so a changed name still removes the row instead
    // of adding a second.
    repository_.favorite(activitySong(12, "Glassline (renamed)"));
    EXPECT_TRUE(awaitFavorites(0).empty());
}

TEST_F(RepositoryActivityTest, QuickTapsOnOneSongToggleEachTime)
{
    repository_.start();
    harness_.awaitData([](const AppData& data) { return data.initialized; });

    // Twice before the published list can follow: the second tap sees the first one's row.
    repository_.favorite(activitySong(1, "A"));
    repository_.favorite(activitySong(1, "A"));
    // And three taps from three threads at once.
    std::vector<std::future<void>> taps;
    // An odd number of toggles must leave the song marked. If two taps acted on the same old
    // state, one toggle would be lost and the song could end up unmarked.
    for (int i = 0; i < 3; ++i) {
        taps.push_back(std::async(std::launch::async, [&] { repository_.favorite(activitySong(2, "B")); }));
    }
    for (auto& tap : taps) {
        tap.get();
    }
    // Makes the wait below unambiguous. A list of one entry already appears after the first tap on
    // song 2, but two entries exist only once all the taps are done and song 3 is added.
    repository_.favorite(activitySong(3, "C"));
    EXPECT_EQ(awaitFavorites(2), (std::vector { FavoriteEntity { 2, "B" }, FavoriteEntity { 3, "C" } }));
}

TEST_F(RepositoryActivityTest, FavouritesWorkInDemoMode)
{
    harness_.prefs().demoMode(true);
    repository_.start();
    harness_.awaitData([](const AppData& data) { return data.initialized; });
    repository_.favorite(activitySong(4, "D"));
    EXPECT_EQ(awaitFavorites(1).front().title, 4);
}

TEST_F(RepositoryActivityTest, AShowingIsLoggedOncePerTenMinutesAndKeyMode)
{
    startWithKite();
    const std::int64_t first = harness_.clock.wallMillis();
    repository_.shown(4, recommendation(1), false);
    // One millisecond short of ten minutes, so the repeat is still dropped.
    harness_.clock.advanceBy(599'999);
    repository_.shown(4, recommendation(1), false);
    EXPECT_EQ(storedEvents().size(), 1u);

    repository_.shown(5, recommendation(1), false);
    // Now exactly 600,000 ms have passed since the first showing, which is enough for a new row.
    // With the one for key mode 5, that makes three.
    harness_.clock.advanceBy(1);
    repository_.shown(4, recommendation(1), false);
    const std::vector<RecommendationEvent> events = storedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(repository_.data().value().events, events);

    const RecommendationEvent& logged = events.front();
    EXPECT_EQ(logged.userNo, kArchiveUser);
    EXPECT_EQ(logged.chartKey, "1:MX");
    EXPECT_EQ(logged.shownAt, first);
    EXPECT_EQ(logged.score, 95.0);
    EXPECT_EQ(logged.dp, 120.0);
    EXPECT_EQ(logged.maxDp, 150.0);
    EXPECT_EQ(logged.target, 98.0);
    EXPECT_FALSE(logged.skipped);
    EXPECT_EQ(logged.algorithm, "personal-v1-conservative");
}

TEST_F(RepositoryActivityTest, ASkipMarksTheRecentShowingOrLogsItsOwnRow)
{
    startWithKite();
    repository_.shown(4, recommendation(1), false);
    // The first skip finds the showing just logged and marks that row. Chart 2 was not shown
    // before, so its skip is stored as a row of its own, giving two rows and not three.
    repository_.shown(4, recommendation(1), true);
    repository_.shown(4, recommendation(2), true);
    const std::vector<RecommendationEvent> events = storedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].skipped);
    EXPECT_EQ(events[0].chartKey, "1:MX");
    EXPECT_TRUE(events[1].skipped);
    EXPECT_EQ(repository_.data().value().events, events);
}

TEST_F(RepositoryActivityTest, NothingIsLoggedInDemoModeOrWithoutAPlayer)
{
    repository_.start();
    harness_.awaitData([](const AppData& data) { return data.initialized; });
    repository_.shown(4, recommendation(1), false);
    repository_.configure("nickname", std::string("样例值308417"));
    repository_.shown(4, recommendation(1), false);
    EXPECT_TRUE(repository_.data().value().events.empty());
    EXPECT_TRUE(storedEvents().empty());
}

TEST_F(RepositoryActivityTest, ARecordWithoutItsPowersCannotBeLogged)
{
    startWithKite();
    Recommendation incomplete = recommendation(1);
    // The event needs the highest DJ POWER. Without it the call fails before anything is stored.
    incomplete.record.maxDjpower.reset();
    EXPECT_THROW(repository_.shown(4, incomplete, false), core::MissingValue);
    EXPECT_TRUE(storedEvents().empty());
}

TEST_F(RepositoryActivityTest, ARefreshAnswersAShownRecommendation)
{
    startWithKite();
    repository_.shown(4, recommendation(40, 95.0), false);
    harness_.clock.advanceBy(60'000);
    // The score of 98.5 passes the target of 98, and the update time is the moment expected below
    // as observedAt, 1,750,000,060,000 ms.
    Snapshot improved = archiveSnapshot(4, { chart(40, "MX", 98.5, "2025-06-15T15:07:40Z") });
    harness_.archive.player(kArchiveNickname, improved);
    const AppData data = harness_.refreshNow();

    ASSERT_EQ(data.events.size(), 1u);
    EXPECT_EQ(data.events[0].observedScore, 98.5);
    EXPECT_EQ(data.events[0].observedAt, 1'750'000'060'000);
    EXPECT_TRUE(data.events[0].reached);
    EXPECT_EQ(storedEvents(), data.events);
}

} // namespace
} // namespace djmax::test
