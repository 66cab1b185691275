/*
 * Runs a Repository against a fake archive server and checks what a refresh leaves behind in the
 * published AppData, the stored preferences and database, and the queue of user messages. Most
 * tests set up preferences and routes before start(), because start() launches a refresh of its
 * own once a player or token mode is configured. Work runs in the background, so tests block on
 * the harness's await helpers before they assert. HeldRoute keeps a request open while the test
 * starts another refresh, changes the player or closes the repository. takeMessages() hands out
 * pending messages once, so each check covers what arrived since the previous one.
 */
#include "RepositoryHarness.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"
#include "djmax/data/ArchiveException.h"
#include "djmax/data/SqliteConnection.h"
#include "djmax/data/StoredRecords.h"

#include "core/async/Cancelled.h"
#include "support/RouteHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace djmax::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::jsonReply;
using testing_support::RecordedRequest;
using testing_support::Reply;

/// A route that answers `answer` only once the test releases it, so a request can be held open.
class HeldRoute {
public:
    // released_ is built from release_, which works because members initialise in declaration
    // order and release_ is declared first. A promise gives out its future only once, so the
    // shared copy is taken here and kept.
    explicit HeldRoute(Reply answer)
        : answer_(std::move(answer))
        , released_(release_.get_future().share())
    {
    }

    // The returned lambda owns copies of the future and the reply, so it does not refer back to
    // this object. Requests wait on the server's side until release(). If the HeldRoute is
    // destroyed unreleased, the broken promise also makes the future ready and ends the wait.
    [[nodiscard]] testing_support::RouteHandler handler()
    {
        return [released = released_, answer = answer_](const RecordedRequest&) {
            released.wait();
            return answer;
        };
    }

    // May be called once: a second set_value would throw std::future_error. The future then stays
    // ready, so later requests to the route are answered without waiting.
    void release() { release_.set_value(); }

private:
    Reply answer_;
    std::promise<void> release_;
    std::shared_future<void> released_;
};

// Copies the snapshots out from behind their pointers so they compare by value. The result follows
// the map's iteration order, which the comparison with the served list (key modes 4, 5, 6, 8)
// depends on.
std::vector<Snapshot> published(const AppData& data)
{
    std::vector<Snapshot> snapshots;
    for (const auto& [button, snapshot] : data.snapshots) {
        snapshots.push_back(*snapshot);
    }
    return snapshots;
}

class RepositoryRefreshTest : public ::testing::Test {
protected:
    RepositoryHarness harness_;
    // Bound from harness_, so harness_ has to stay declared above it.
    Repository& repository_ = harness_.repository();
};

// Three refreshes of four key modes each: the first stores everything, the second finds nothing
// new, the third finds two differences. History grows by four points every time, from 4 to 8 to
// 12, whether or not a record changed.
TEST_F(RepositoryRefreshTest, AFullRefreshStoresPublishesAndCountsChanges)
{
    harness_.configureKite();
    std::vector<Snapshot> served = harness_.serveKite();
    repository_.start();
    AppData data = harness_.awaitConfirmations(1);

    // Published snapshots carry the time of the query, so the expected copies take the harness
    // clock's current time before they are compared.
    for (Snapshot& snapshot : served) {
        snapshot.queriedAt = harness_.clock.wallMillis();
    }
    EXPECT_EQ(published(data), served);
    ASSERT_EQ(data.histories->size(), 4u);
    // History keeps the curve form of a snapshot rather than the full one, hence the conversion of
    // the expected value.
    EXPECT_EQ(data.histories->front(), Snapshot::toCurveSnapshot(served.front()));
    EXPECT_EQ(data.preferences.userNo, kArchiveUser);
    EXPECT_EQ(data.preferences.nickname, kArchiveNickname);
    EXPECT_EQ(data.error, std::nullopt);
    EXPECT_EQ(harness_.storedPreferences().userNo, kArchiveUser);
    EXPECT_EQ(repository_.confirmedName().value(), (ConfirmedPlayer { kArchiveNickname, kArchiveUser, 1 }));
    // The automatic refresh of start reports nothing.
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());

    // The same records again: nothing changed, yet a new history point per key mode.
    harness_.clock.advanceBy(1'000);
    data = harness_.refreshNow();
    EXPECT_THAT(harness_.takeMessages(), ElementsAre("更新 0 条"));
    EXPECT_EQ(data.histories->size(), 8u);

    // Only an update time differs, and one record is new.
    Snapshot changed = served[0];
    // An altered update time alone makes the record count as changed. With the record pushed
    // below, that gives the 2 in the message.
    changed.scores.records[0].updatedAt = "2025-06-01T00:00:00.000Z";
    changed.scores.records.push_back(chart(99, "HD", 80.0));
    // Keeps the count in step with the list: two served records plus the pushed one.
    changed.scores.count = 3;
    harness_.archive.player(kArchiveNickname, changed);
    harness_.clock.advanceBy(1'000);
    data = harness_.refreshNow();
    EXPECT_THAT(harness_.takeMessages(), ElementsAre("更新 2 条"));
    EXPECT_EQ(data.snapshots.at(4)->scores.records.size(), 3u);

    // Opens the same database file through a second handle, so the checks below see what was
    // really stored and not the repository's published state.
    AppDatabase database(harness_.databasePath());
    // Three refreshes times four key modes give 12 points, while the snapshot table holds just the
    // latest state per key mode.
    EXPECT_EQ(database.dao().history(kArchiveUser).size(), 12u);
    EXPECT_EQ(decodeSnapshots(database.dao().snapshots(kArchiveUser)), published(data));
}

// The argument of refresh() decides whether the user is told: false stays silent about the missing
// nickname, true queues the prompt. Neither call leaves the repository busy.
TEST_F(RepositoryRefreshTest, AManualRefreshWithoutANicknameAsksForOne)
{
    repository_.start();
    harness_.awaitData([](const AppData& data) { return data.initialized; });
    repository_.refresh(false);
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());
    repository_.refresh(true);
    EXPECT_THAT(harness_.takeMessages(), ElementsAre("先设置查分玩家"));
    EXPECT_FALSE(repository_.data().value().busy);
}

// A missing token ends the refresh before any request is sent, which the count of 0 on the
// identity route confirms. The error text is published in both cases, but only the manual refresh
// also queues it as a message.
TEST_F(RepositoryRefreshTest, TokenModeNeedsAStoredToken)
{
    harness_.prefs().identity("", "token", 0);
    repository_.start();
    harness_.awaitError("先配置 Token");
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());
    EXPECT_EQ(harness_.failedRefresh(), "先配置 Token");
    EXPECT_THAT(harness_.takeMessages(), ElementsAre("先配置 Token"));
    const AppData data = repository_.data().value();
    EXPECT_EQ(data.error, "先配置 Token");
    EXPECT_FALSE(data.busy);
    EXPECT_TRUE(data.snapshots.empty());
    EXPECT_EQ(harness_.archive.requestsTo("/api/v2/open-token/user"), 0u);
}

// Preferences start with no nickname and user number 0. The refresh first asks the identity route
// who owns the token, then queries that player's records and stores both the name and the number.
TEST_F(RepositoryRefreshTest, TokenModeQueriesTheTokensOwner)
{
    harness_.prefs().identity("", "token", 0);
    // The token has to be in the keychain before start(), because the automatic refresh already
    // needs it.
    TokenVault(harness_.keychain, "").save("secret");
    harness_.archive.identity(Identity { .success = true, .userNo = kArchiveUser, .nickname = kArchiveNickname });
    harness_.serveKite();
    repository_.start();
    const AppData data = harness_.awaitConfirmations(1);

    EXPECT_EQ(data.preferences.nickname, kArchiveNickname);
    EXPECT_EQ(data.preferences.userNo, kArchiveUser);
    EXPECT_EQ(data.preferences.method, "token");
    const Preferences stored = harness_.storedPreferences();
    EXPECT_EQ(stored.nickname, kArchiveNickname);
    EXPECT_EQ(stored.userNo, kArchiveUser);
    // The token goes to the identity route alone. All other recorded requests must lack the
    // Authorization header, so the secret is not sent along with the player queries.
    for (const RecordedRequest& request : harness_.archive.server().requests()) {
        const bool identity = request.path == "/api/v2/open-token/user";
        EXPECT_EQ(
            request.header("Authorization"), identity ? std::optional<std::string>("Bearer secret") : std::nullopt)
            << request.path;
    }
}

// Each identity breaks one condition and keeps the others valid: success is false, the user number
// is 0, or the nickname is made up of blanks, an ideographic space among them.
TEST_F(RepositoryRefreshTest, AnIdentityThatIsNotUsableIsRefused)
{
    harness_.prefs().identity("", "token", 0);
    TokenVault(harness_.keychain, "").save("secret");
    repository_.start();
    // Waits until the automatic refresh has failed and is no longer busy, so the refreshes started
    // in the loop do not overlap with it.
    harness_.awaitData([](const AppData& data) { return data.initialized && !data.busy && data.error; });
    for (const Identity& identity : { Identity { false, kArchiveUser, "Kite" }, Identity { true, 0, "Kite" },
             Identity { true, kArchiveUser, " \u3000" } }) {
        harness_.archive.identity(identity);
        // startRefresh is called directly so that its result can be awaited and the exception seen
        // here. Its first argument is true, which also queues the failure as a message.
        EXPECT_THROW(
            (void)repository_.startRefresh(true, { 4 }, repository_.data().value().preferences, std::nullopt).await(),
            ArchiveException);
        EXPECT_THAT(harness_.takeMessages(), ElementsAre("身份资料无效"));
    }
}

// Two replies are foreign: key mode 6 has scores of user 777, and key mode 8 has the right scores
// but a tier of user 1. Modes 4 and 5 answer correctly before the failure, yet nothing of them is
// stored, so a refresh stores nothing until all its replies have passed.
TEST_F(RepositoryRefreshTest, AnotherPlayerInAnyReplyStopsTheRefreshBeforeAnythingIsStored)
{
    harness_.configureKite();
    std::vector<Snapshot> served = harness_.serveKite();
    harness_.archive.player(kArchiveNickname, archiveSnapshot(6, { chart(1, "NM", 1.0) }, 777));
    Snapshot foreignTier = served[3];
    foreignTier.tier->userNo = 1;
    harness_.archive.player(kArchiveNickname, foreignTier);
    repository_.start();
    AppData data = harness_.awaitError("玩家身份已变化，请重试");

    EXPECT_TRUE(data.snapshots.empty());
    EXPECT_EQ(harness_.storedPreferences().userNo, 0);
    EXPECT_TRUE(AppDatabase(harness_.databasePath()).dao().snapshots(kArchiveUser).empty());
    // Key mode 8 is never asked for: the first failure ends the refresh.
    EXPECT_EQ(harness_.archive.requestsTo(FakeArchive::playerPath(kArchiveNickname, "button", 8)), 0u);

    // Restores key mode 6 so that the next refresh gets as far as mode 8, where the foreign tier
    // is refused. The single tier request below shows that it did.
    harness_.archive.player(kArchiveNickname, served[2]);
    EXPECT_EQ(harness_.failedRefresh(), "玩家身份已变化，请重试");
    EXPECT_EQ(harness_.archive.requestsTo(FakeArchive::playerPath(kArchiveNickname, "tier", 8)), 1u);
}

// A missing djClass or tier is a valid state and is published as nullopt. A djClass that is
// present but malformed fails the whole refresh instead.
TEST_F(RepositoryRefreshTest, AbsentDjClassAndTierAreStoredAsNullButABrokenDjClassIsRefused)
{
    harness_.configureKite();
    std::vector<Snapshot> served = harness_.serveKite();
    served[0].djClass.reset();
    served[0].tier.reset();
    harness_.archive.player(kArchiveNickname, served[0]);
    repository_.start();
    AppData data = harness_.awaitConfirmations(1);
    EXPECT_EQ(data.snapshots.at(4)->djClass, std::nullopt);
    EXPECT_EQ(data.snapshots.at(4)->tier, std::nullopt);

    // Each tuple breaks one field: the success flag, then the sum (-1.0), then the conversion
    // (-0.5).
    for (const auto& [success, sum, conversion] :
        { std::tuple { false, 1.0, 1.0 }, std::tuple { true, -1.0, 1.0 }, std::tuple { true, 1.0, -0.5 } }) {
        Snapshot broken = served[1];
        broken.djClass->success = success;
        broken.djClass->djPowerSum = sum;
        broken.djClass->djPowerConversion = conversion;
        harness_.archive.player(kArchiveNickname, broken);
        EXPECT_EQ(harness_.failedRefresh(), "成绩资料格式不兼容");
        EXPECT_THAT(harness_.takeMessages(), ElementsAre("成绩资料格式不兼容"));
        // A refused refresh leaves the class published by the first refresh in place, so it must
        // not be cleared on failure.
        EXPECT_EQ(repository_.data().value().snapshots.at(5)->djClass, served[1].djClass);
    }
}

// The automatic refresh is held on its first request while two manual ones are asked for. Those
// are dropped rather than queued: no message appears, and the route for key mode 4 is still hit
// just once after the release.
TEST_F(RepositoryRefreshTest, ARefreshRequestedWhileOneRunsIsIgnored)
{
    harness_.configureKite();
    harness_.serveKite();
    HeldRoute held(jsonReply(200, FakeArchive::json(archiveSnapshot(4, {}).scores)));
    harness_.archive.server().on("GET", FakeArchive::playerPath(kArchiveNickname, "button", 4), held.handler());
    repository_.start();
    ASSERT_TRUE(harness_.archive.server().waitForRequests(1, std::chrono::seconds(10)));
    // The request has reached the server, but the test also needs the busy state to be published
    // before it calls refresh().
    harness_.awaitData([](const AppData& data) { return data.busy; });

    repository_.refresh(true);
    repository_.refresh(true);
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());
    held.release();
    harness_.awaitConfirmations(1);
    EXPECT_EQ(harness_.archive.requestsTo(FakeArchive::playerPath(kArchiveNickname, "button", 4)), 1u);
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());
}

// Three refreshes overlap: a stale one of Kite held on key mode 4, a second one that takes its
// place, and the one caused by the change to "Other". The stale one fails last, and its error must
// not show up in the new player's data.
TEST_F(RepositoryRefreshTest, ARefreshOfAReplacedPlayerWritesNothingItsErrorIncluded)
{
    harness_.configureKite();
    harness_.serveKite();
    harness_.archive.player("Other", archiveSnapshot(4, { chart(7, "MX", 95.0) }, 5150, "Other"));
    for (const std::int32_t button : { 5, 6, 8 }) {
        harness_.archive.player("Other", archiveSnapshot(button, {}, 5150, "Other"));
    }
    repository_.start();
    harness_.awaitConfirmations(1);

    // A stale refresh: still running when another refresh took its place and the player changed.
    HeldRoute held(testing_support::reply(500));
    harness_.archive.server().on("GET", FakeArchive::playerPath(kArchiveNickname, "button", 4), held.handler());
    const Preferences kite = repository_.data().value().preferences;
    // Requests of the first refresh are already on record, so the wait below counts from here to
    // catch the stale refresh's own request.
    const std::size_t before = harness_.archive.server().requests().size();
    const auto stale = repository_.startRefresh(true, { 4 }, kite, std::nullopt);
    ASSERT_TRUE(harness_.archive.server().waitForRequests(before + 1, std::chrono::seconds(10)));
    (void)repository_.startRefresh(false, { 5 }, kite, std::nullopt).await();
    repository_.configure("nickname", std::string("Other"));
    // "Other" has one record in key mode 4 and none in 5, 6 and 8, and nothing stored before, so
    // one change is reported.
    EXPECT_EQ(harness_.awaitMessage(), "更新 1 条");
    harness_.awaitConfirmations(1);

    held.release();
    // The caller still gets the failure of the 500 reply through its own handle. What is
    // suppressed is the effect on published data and messages.
    EXPECT_THROW((void)stale.await(), ArchiveException);
    const AppData data = repository_.data().value();
    EXPECT_EQ(data.error, std::nullopt);
    EXPECT_FALSE(data.busy);
    EXPECT_EQ(data.preferences.nickname, "Other");
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());
}

// The held reply is a valid 200, so the outcome depends on close() alone. The waiting caller gets
// Cancelled, not an ArchiveException.
TEST_F(RepositoryRefreshTest, ARefreshAnsweredAfterCloseWritesAndPublishesNothing)
{
    harness_.configureKite();
    harness_.serveKite();
    repository_.start();
    harness_.awaitConfirmations(1);

    HeldRoute held(jsonReply(200, FakeArchive::json(archiveSnapshot(4, { chart(7, "MX", 100.0) }).scores)));
    harness_.archive.server().on("GET", FakeArchive::playerPath(kArchiveNickname, "button", 4), held.handler());
    const std::size_t before = harness_.archive.server().requests().size();
    const auto late = repository_.startRefresh(true, { 4 }, repository_.data().value().preferences, std::nullopt);
    ASSERT_TRUE(harness_.archive.server().waitForRequests(before + 1, std::chrono::seconds(10)));
    // Taken while the refresh is still open. The equality check below therefore covers every
    // field, so even the end of the refresh publishes no update after close().
    const AppData open = repository_.data().value();

    // close() has to come before the release; the other way round, the refresh could finish
    // normally.
    repository_.close();
    held.release();
    EXPECT_THROW((void)late.await(), core::Cancelled);
    EXPECT_EQ(repository_.data().value(), open);
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());
}

// The automatic refresh of Kite is held when the player changes. Its reply arrives afterwards and
// must neither be stored nor confirmed, so the one awaited confirmation belongs to "Other".
TEST_F(RepositoryRefreshTest, ConfiguringAnotherPlayerCancelsTheRunningRefresh)
{
    harness_.configureKite();
    harness_.serveKite();
    HeldRoute held(jsonReply(200, FakeArchive::json(archiveSnapshot(4, {}).scores)));
    harness_.archive.server().on("GET", FakeArchive::playerPath(kArchiveNickname, "button", 4), held.handler());
    for (const std::int32_t button : { 4, 5, 6, 8 }) {
        harness_.archive.player("Other", archiveSnapshot(button, { chart(3, "HD", 97.0) }, 5150, "Other"));
    }
    repository_.start();
    harness_.awaitData([](const AppData& data) { return data.busy; });

    repository_.configure("nickname", std::string("Other"));
    // Released only after configure(), otherwise Kite's refresh could complete and store its rows
    // before the change.
    held.release();
    const AppData data = harness_.awaitConfirmations(1);
    EXPECT_EQ(repository_.confirmedName().value()->nickname, "Other");
    EXPECT_EQ(data.snapshots.at(4)->scores.userNo, 5150);
    EXPECT_EQ(data.preferences.userNo, 5150);
    EXPECT_TRUE(AppDatabase(harness_.databasePath()).dao().snapshots(kArchiveUser).empty());
}

// A trigger makes every insert into HistoryEntity fail, so the replies are fine and only the
// commit breaks. The empty snapshot table at the end shows that snapshots and history are stored
// together or not at all.
TEST_F(RepositoryRefreshTest, AFailedCommitLeavesThePreferencesAndThePublishedRecordsAsTheyWere)
{
    harness_.configureKite();
    harness_.serveKite();
    {
        AppDatabase database(harness_.databasePath());
        database.write([](SqliteConnection& connection) {
            // RAISE(ABORT) undoes the failing statement but keeps the transaction open. Rows
            // written earlier in it vanish only if the whole transaction is rolled back.
            connection.execute("CREATE TRIGGER refuse BEFORE INSERT ON HistoryEntity BEGIN "
                               "SELECT RAISE(ABORT, 'disk says no'); END");
        });
        database.close();
    }
    repository_.start();
    // The user sees a general text; the database's own message from the trigger is not passed on.
    const AppData data = harness_.awaitError("刷新失败");

    EXPECT_TRUE(data.snapshots.empty());
    EXPECT_EQ(data.preferences.userNo, 0);
    EXPECT_EQ(harness_.storedPreferences().userNo, 0);
    EXPECT_EQ(repository_.confirmedName().value(), std::nullopt);
    EXPECT_TRUE(AppDatabase(harness_.databasePath()).dao().snapshots(kArchiveUser).empty());
}

TEST_F(RepositoryRefreshTest, ANetworkFailureBecomesItsText)
{
    harness_.configureKite();
    // The server is stopped before start(), so requests fail to connect instead of getting an
    // error status.
    harness_.archive.server().stop();
    repository_.start();
    const AppData data = harness_.awaitData([](const AppData& d) { return d.error && !d.busy; });
    EXPECT_EQ(data.error, "网络请求失败，请检查网络后重试");
}

} // namespace
} // namespace djmax::test
