/*
 * Checks how the repository changes players, enters and leaves demo mode, and refreshes one key
 * mode for an export. Most tests begin with a player who has been refreshed once, so that whatever
 * a change must clear or keep is really there. They then compare the published state, the
 * preference file and the token in the keychain, which can differ from one another on purpose.
 * Where the order of events matters, a promise holds back an answer of the fake archive until the
 * state in between has been looked at.
 */
#include "RepositoryHarness.h"

#include "djmax/data/ArchiveException.h"
#include "djmax/data/TokenVault.h"

#include "djmax/domain/DemoData.h"

#include "core/Failure.h"
#include "support/FailureText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace djmax::test {
namespace {

using ::testing::IsEmpty;
using testing_support::failureText;
using testing_support::reply;

// Entered as a nickname, this text switches to demo mode; entered as a token, it is stored like
// any other.
constexpr const char* kDemoNickname = "样例值308417";

class RepositoryPlayerTest : public ::testing::Test {
protected:
    /// Starts with "Kite" refreshed once.
    AppData startWithKite()
    {
        // The player and the answers have to be in place before the start, which sets off the
        // first refresh.
        harness_.configureKite();
        harness_.serveKite();
        repository_.start();
        return harness_.awaitConfirmations(1);
    }

    // A new vault over the harness's keychain reads what was really stored, independent of the
    // repository.
    [[nodiscard]] std::optional<std::string> storedToken() { return TokenVault(harness_.keychain, "").read(); }

    RepositoryHarness harness_;
    // Bound once, when the fixture is built, so harness_ must be declared above it and a test
    // using this reference must not call harness_.rebuild().
    Repository& repository_ = harness_.repository();
};

// Configuration ----------------------------------------------------------------------------------

TEST_F(RepositoryPlayerTest, ANicknameIsStoredTrimmedAndTheOldRecordsGoAtOnce)
{
    startWithKite();
    // Saved so that its removal by configure can be observed.
    TokenVault(harness_.keychain, "").save("old token");
    for (const std::int32_t button : { 4, 5, 6, 8 }) {
        harness_.archive.player("Mira", archiveSnapshot(button, { chart(5, "HD", 92.0) }, 31, "Mira"));
    }
    // The refresh that configure starts is held until the cleared state has been looked at.
    std::promise<void> release;
    // Shared, because the request handler keeps a copy and could be called more than once.
    std::shared_future<void> released = release.get_future().share();
    const Snapshot mira4 = archiveSnapshot(4, { chart(5, "HD", 92.0) }, 31, "Mira");
    harness_.archive.server().on("GET", FakeArchive::playerPath("Mira", "button", 4), [released, mira4](const auto&) {
        released.wait();
        return testing_support::jsonReply(200, FakeArchive::json(mira4.scores));
    });

    repository_.configure("nickname", std::string("  Mira \t"));
    // Read without waiting: the cleared state must already be published when configure returns.
    const AppData cleared = repository_.data().value();
    EXPECT_TRUE(cleared.snapshots.empty());
    EXPECT_TRUE(cleared.histories->empty());
    EXPECT_TRUE(cleared.events.empty());
    EXPECT_EQ(cleared.preferences.nickname, "Mira");
    // The new player's number is still unknown; 31 arrives with the refresh that is being held.
    EXPECT_EQ(cleared.preferences.userNo, 0);
    EXPECT_EQ(repository_.confirmedName().value(), std::nullopt);
    EXPECT_EQ(storedToken(), std::nullopt);
    const Preferences stored = harness_.storedPreferences();
    EXPECT_EQ(stored.nickname, "Mira");
    EXPECT_EQ(stored.method, "nickname");
    EXPECT_EQ(stored.userNo, 0);

    // Has to happen before the harness is destroyed, since its shutdown joins the refresh that
    // waits here. The message then counts four records, one for each key mode of Mira.
    release.set_value();
    EXPECT_EQ(harness_.awaitMessage(), "更新 4 条");
    EXPECT_EQ(harness_.awaitConfirmations(1).preferences.userNo, 31);
}

TEST_F(RepositoryPlayerTest, ABlankTokenDeletesTheTokenAndTheRefreshAsksForOne)
{
    startWithKite();
    TokenVault(harness_.keychain, "").save("old token");
    // Trimming leaves nothing, which counts as a request to delete the token, unlike a missing
    // value, which throws.
    repository_.configure("token", std::string("   "));
    EXPECT_EQ(harness_.awaitMessage(), "先配置 Token");
    EXPECT_EQ(storedToken(), std::nullopt);
    const Preferences stored = harness_.storedPreferences();
    EXPECT_EQ(stored.nickname, "");
    EXPECT_EQ(stored.method, "token");
}

TEST_F(RepositoryPlayerTest, ATokenIsStoredTrimmedEvenWhenItIsTheDemoNickname)
{
    startWithKite();
    // The service rejects the token, which ends the refresh with a message but leaves the token
    // stored.
    harness_.archive.identity(reply(401));
    repository_.configure("token", std::string(" ") + kDemoNickname);
    EXPECT_EQ(harness_.awaitMessage(), "Token 无效");
    EXPECT_EQ(storedToken(), kDemoNickname);
    EXPECT_FALSE(repository_.data().value().preferences.demoMode);
}

TEST_F(RepositoryPlayerTest, AnyOtherMethodIsStoredWithoutNicknameOrToken)
{
    startWithKite();
    TokenVault(harness_.keychain, "").save("old token");
    // The value is dropped for such a method, and the token of the earlier configuration is
    // deleted too.
    repository_.configure("qr", std::string("ignored"));
    const Preferences stored = harness_.storedPreferences();
    EXPECT_EQ(stored.method, "qr");
    EXPECT_EQ(stored.nickname, "");
    EXPECT_EQ(storedToken(), std::nullopt);
}

TEST_F(RepositoryPlayerTest, AMissingValueFailsBeforeAnythingIsStored)
{
    startWithKite();
    for (const char* method : { "nickname", "token" }) {
        EXPECT_THROW(repository_.configure(method, std::nullopt), core::MissingValue) << method;
    }
    EXPECT_EQ(harness_.storedPreferences().nickname, kArchiveNickname);
    // The confirmation made by startWithKite is withdrawn although configure throws, while the
    // records and the stored nickname stay.
    EXPECT_EQ(repository_.confirmedName().value(), std::nullopt);
    EXPECT_EQ(repository_.data().value().snapshots.size(), 4u);
}

TEST_F(RepositoryPlayerTest, ASecretStoreFailureStopsBeforeThePreferences)
{
    startWithKite();
    // Changing to a nickname clears the stored token first, so a failure there leaves the
    // preference file as it was.
    harness_.keychain.failClears(true);
    try {
        repository_.configure("nickname", std::string("Mira"));
        ADD_FAILURE() << "configured";
    } catch (const core::InvalidState& failure) {
        EXPECT_EQ(failure.message(), "无法清除安全存储");
    }
    EXPECT_EQ(harness_.storedPreferences().nickname, kArchiveNickname);
}

// Demo mode --------------------------------------------------------------------------------------

TEST_F(RepositoryPlayerTest, TheDemoNicknameEntersDemoModeAndKeepsThePlayer)
{
    startWithKite();
    TokenVault(harness_.keychain, "").save("kept");
    // The blanks are trimmed before the comparison, so this still matches the demo nickname.
    repository_.configure("nickname", std::string(" ") + kDemoNickname + " ");
    AppData data = repository_.data().value();
    EXPECT_TRUE(data.preferences.demoMode);
    EXPECT_EQ(data.snapshots.at(4)->scores.userNo, DEMO_USER_NO);
    EXPECT_EQ(data.snapshots.at(4)->queriedAt, harness_.clock.wallMillis());

    // Entering again rebuilds the demo data at the current time.
    harness_.clock.advanceBy(5'000);
    repository_.configure("nickname", std::string(kDemoNickname));
    data = repository_.data().value();
    EXPECT_EQ(data.snapshots.at(4)->queriedAt, harness_.clock.wallMillis());

    repository_.refresh(true);
    EXPECT_EQ(harness_.awaitMessage(), "演示数据已就绪");

    // The file keeps the real player beside the demo flag, and the token survives as well, whereas
    // an ordinary nickname would have replaced both.
    const Preferences stored = harness_.storedPreferences();
    EXPECT_TRUE(stored.demoMode);
    EXPECT_EQ(stored.nickname, kArchiveNickname);
    EXPECT_EQ(stored.userNo, kArchiveUser);
    EXPECT_EQ(storedToken(), "kept");

    repository_.exitDemo();
    data = repository_.data().value();
    EXPECT_FALSE(data.preferences.demoMode);
    EXPECT_FALSE(harness_.storedPreferences().demoMode);
    // The player's own records are back as soon as exitDemo returns, before the automatic refresh
    // has been waited for.
    EXPECT_EQ(data.snapshots.at(4)->scores.userNo, kArchiveUser);
    EXPECT_EQ(data.histories->size(), 4u);
    EXPECT_EQ(data.preferences.nickname, kArchiveNickname);
    // exitDemo asks for an automatic refresh, which confirms the player again.
    harness_.awaitConfirmations(1);
}

TEST_F(RepositoryPlayerTest, DemoModeNeedsACatalog)
{
    // The repository has not been started, so no catalog is loaded from which demo data could be
    // made. The flag must not be stored in that case.
    EXPECT_THROW(repository_.configure("nickname", std::string(kDemoNickname)), core::MissingValue);
    EXPECT_FALSE(harness_.storedPreferences().demoMode);
}

TEST_F(RepositoryPlayerTest, LeavingDemoModeWithoutAPlayerPublishesNothing)
{
    // Demo mode is on from the start and no nickname is stored, so there are no player's records
    // to return to.
    harness_.prefs().demoMode(true);
    repository_.start();
    harness_.awaitData([](const AppData& data) { return data.initialized; });
    repository_.exitDemo();
    const AppData data = repository_.data().value();
    EXPECT_FALSE(data.preferences.demoMode);
    EXPECT_TRUE(data.snapshots.empty());
    EXPECT_TRUE(data.histories->empty());
    EXPECT_TRUE(data.events.empty());
    repository_.refresh(true);
    EXPECT_EQ(harness_.awaitMessage(), "先设置查分玩家");
}

// Export refresh ---------------------------------------------------------------------------------

TEST_F(RepositoryPlayerTest, AnExportRefreshesOneKeyModeOfTheSamePlayer)
{
    AppData before = startWithKite();
    harness_.clock.advanceBy(1'000);
    // Replaces Kite's charts 60 and 61 with chart 60 alone at a higher score, so the result shows
    // whether old records are replaced or merged.
    harness_.archive.player(kArchiveNickname, archiveSnapshot(6, { chart(60, "NM", 100.0) }));

    const AppData after = repository_.refreshForExport(kArchiveUser, 6, false);
    EXPECT_EQ(after.snapshots.at(6)->scores.records, std::vector { chart(60, "NM", 100.0) });
    EXPECT_EQ(after.snapshots.at(6)->queriedAt, harness_.clock.wallMillis());
    EXPECT_EQ(after.snapshots.at(4), before.snapshots.at(4));
    // Four entries from the first refresh and one from the export.
    EXPECT_EQ(after.histories->size(), 5u);
    // The single request comes from the first refresh; the export left the 4B mode alone.
    EXPECT_EQ(harness_.archive.requestsTo(FakeArchive::playerPath(kArchiveNickname, "button", 4)), 1u);
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());
}

TEST_F(RepositoryPlayerTest, AnExportChecksItsArgumentsAndThePlayer)
{
    // 7 is not a key mode, and this is reported although no player is configured and nothing has
    // been started.
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)repository_.refreshForExport(kArchiveUser, 7, false); }),
        "键数无效");
    startWithKite();
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)repository_.refreshForExport(99, 4, false); }),
        "查分玩家已变化，请返回成绩页重新生成");
    // The number is right but the demo flag is not; both have to agree with the current state.
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)repository_.refreshForExport(kArchiveUser, 4, true); }),
        "查分玩家已变化，请返回成绩页重新生成");

    repository_.configure("nickname", std::string(kDemoNickname));
    // In demo mode the flag must be true, and number 0 is accepted for it.
    const AppData demo = repository_.refreshForExport(0, 4, true);
    EXPECT_EQ(demo.snapshots.at(4)->scores.userNo, DEMO_USER_NO);
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)repository_.refreshForExport(kArchiveUser, 4, false); }),
        "查分玩家已变化，请返回成绩页重新生成");
}

TEST_F(RepositoryPlayerTest, AnExportNeedsAConfiguredPlayer)
{
    // A nickname of blanks counts as none, even with a player number that equals the requested
    // one.
    harness_.prefs().identity(" ", "nickname", kArchiveUser);
    repository_.start();
    harness_.awaitData([](const AppData& data) { return data.initialized; });
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)repository_.refreshForExport(kArchiveUser, 4, false); }),
        "请先配置查分玩家");
}

TEST_F(RepositoryPlayerTest, AFailedExportRefreshReportsItsTextOnlyInTheState)
{
    startWithKite();
    // Only the 5B scores are refused, and that is the one mode the export asks for.
    harness_.archive.scores(kArchiveNickname, 5, reply(429));
    try {
        (void)repository_.refreshForExport(kArchiveUser, 5, false);
        ADD_FAILURE() << "refreshed";
    } catch (const ArchiveException& failure) {
        EXPECT_EQ(failure.message(), "请求频繁，请稍后重试");
    }
    // The caller gets the exception and the state keeps the text, so no message is sent as well.
    EXPECT_EQ(repository_.data().value().error, "请求频繁，请稍后重试");
    EXPECT_THAT(harness_.takeMessages(), IsEmpty());
}

TEST_F(RepositoryPlayerTest, AnExportWaitsForTheRunningRefreshAndNoticesAChangedPlayer)
{
    harness_.configureKite();
    const std::vector<Snapshot> served = harness_.serveKite();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Replaces the 4B answer set up by serveKite with one that blocks, which keeps the first
    // refresh running.
    harness_.archive.server().on("GET", FakeArchive::playerPath(kArchiveNickname, "button", 4),
        [released, scores = served[0].scores](const auto&) {
            released.wait();
            return testing_support::jsonReply(200, FakeArchive::json(scores));
        });
    repository_.start();
    // Without this wait the export could get ahead of the refresh it is meant to queue behind.
    harness_.awaitData([](const AppData& data) { return data.busy; });

    // Prepared while no player number was known; the running refresh then confirms one.
    auto exported = std::async(std::launch::async, [&] { return repository_.refreshForExport(0, 4, false); });
    // refreshForExport blocks its caller, hence the separate thread; still unfinished after 20 ms,
    // it is taken to be waiting.
    EXPECT_EQ(exported.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    // The refresh now confirms Kite's number, so the 0 given to the export no longer matches when
    // its turn comes.
    release.set_value();
    EXPECT_EQ(
        failureText<core::InvalidArgument>([&] { (void)exported.get(); }), "查分玩家已变化，请返回成绩页重新生成");
    // The export was refused before sending a request of its own, so the held one remains the only
    // one.
    EXPECT_EQ(harness_.archive.requestsTo(FakeArchive::playerPath(kArchiveNickname, "button", 4)), 1u);
}

} // namespace
} // namespace djmax::test
