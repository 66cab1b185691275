/*
 * Checks exporting and restoring a player's backup, and how both wait for other work on the same
 * data. An export is possible only for the player confirmed by a refresh; a restore merges
 * documents into the database and publishes the result, or changes nothing at all. The last two
 * tests stall a refresh or a configuration by holding the preference file in an open edit, then
 * show that the export or restore stays blocked until that edit ends.
 */
#include "RepositoryHarness.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"
#include "djmax/data/DataSpace.h"
#include "djmax/data/PreferenceFileStore.h"
#include "djmax/data/SharedSettingsStore.h"
#include "djmax/data/StoredRecords.h"

#include "core/Failure.h"
#include "support/Eventually.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace djmax::test {
namespace {

using testing_support::failureText;

/// Holds the data space's preference file in one edit until released, so that whoever writes a
/// preference next waits, with the locks it holds.
class HeldPreferences {
public:
    // Returns only once the edit callback is running, so the file is already held when the test
    // goes on.
    explicit HeldPreferences(const std::string& storageId)
    {
        std::shared_future<void> released = release_.get_future().share();
        std::promise<void> entered;
        std::future<void> inside = entered.get_future();
        holder_ = std::async(std::launch::async, [storageId, released, &entered] {
            sharedSettingsStore(preferenceFilePath(storageId))->edit([&](PreferenceMap&) {
                entered.set_value();
                released.wait();
            });
        });
        inside.wait();
    }

    // Needed when a test leaves early. The future from std::async waits for its thread on
    // destruction, and that thread waits for the promise, so without this call the destructor
    // would hang.
    ~HeldPreferences() { release(); }

    void release()
    {
        // Lets a test release early and the destructor run later; setting the promise twice would
        // throw.
        if (!released_) {
            released_ = true;
            release_.set_value();
            holder_.get();
        }
    }

private:
    std::promise<void> release_;
    std::future<void> holder_;
    bool released_ = false;
};

class RepositoryBackupTest : public ::testing::Test {
protected:
    // Keeps the snapshots the archive served, so that tests can compare exports with them or
    // derive a conflicting one.
    AppData startWithKite()
    {
        harness_.configureKite();
        served_ = harness_.serveKite();
        repository_.start();
        return harness_.awaitConfirmations(1);
    }

    // Counts through a separate connection, so only committed rows are seen.
    std::size_t storedHistoryRows() { return AppDatabase(harness_.databasePath()).dao().history(kArchiveUser).size(); }

    RepositoryHarness harness_;
    Repository& repository_ = harness_.repository();
    std::vector<Snapshot> served_;
};

TEST_F(RepositoryBackupTest, ABackupNeedsALoadedConfirmedPlayerOutsideDemoMode)
{
    EXPECT_EQ(repository_.confirmedBackupPlayer(), std::nullopt);
    harness_.configureKite(kArchiveUser);
    // One failing key mode is enough to leave the refresh without a confirmation.
    harness_.archive.scores(kArchiveNickname, 4, testing_support::reply(500));
    repository_.start();
    harness_.awaitError("V-ARCHIVE 服务暂不可用（HTTP 500）");
    // Loaded with a stored player number, yet no refresh has confirmed it.
    EXPECT_EQ(repository_.confirmedBackupPlayer(), std::nullopt);

    harness_.serveKite();
    harness_.refreshNow();
    EXPECT_EQ(repository_.confirmedBackupPlayer(), kArchiveUser);

    // A changed nickname withdraws the confirmation at once, without waiting for a refresh to
    // fail.
    repository_.configure("nickname", std::string("样例值308417"));
    EXPECT_EQ(repository_.confirmedBackupPlayer(), std::nullopt);
}

TEST_F(RepositoryBackupTest, ExportsHistoryOldestFirstThenSnapshotsByKeyMode)
{
    startWithKite();
    // Gives the second refresh a query time of its own. Each refresh adds one history row per key
    // mode, so the export holds 8 history documents and 4 snapshots, 12 in all.
    harness_.clock.advanceBy(1'000);
    harness_.refreshNow();

    EXPECT_EQ(
        failureText<core::InvalidArgument>([&] { (void)repository_.backupDocuments(1); }), "请先确认同一查分玩家");
    const std::vector<DjmaxBackupDocument> documents = repository_.backupDocuments(kArchiveUser);
    ASSERT_EQ(documents.size(), 12u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(documents[i].kind, "history");
        // The first four history documents come from the refresh one second earlier, the next four
        // from the latest.
        EXPECT_EQ(documents[i].queriedAt, harness_.clock.wallMillis() - (i < 4 ? 1'000 : 0));
    }
    const std::vector<std::int32_t> buttons { 4, 5, 6, 8 };
    for (std::size_t i = 0; i < 4; ++i) {
        const DjmaxBackupDocument& snapshot = documents[8 + i];
        EXPECT_EQ(snapshot.kind, "snapshot");
        EXPECT_EQ(snapshot.button, buttons[i]);
        EXPECT_EQ(snapshot.schema, 1);
        EXPECT_EQ(snapshot.player, kArchiveUser);
        EXPECT_EQ(snapshot.snapshot().scores, served_[i].scores);
    }
}

TEST_F(RepositoryBackupTest, RestoringMergesStoresAndPublishes)
{
    const AppData before = startWithKite();
    // An empty backup is valid: no conflicts, and both stored and published data stay as they
    // were.
    EXPECT_EQ(repository_.restoreBackup(kArchiveUser, {}), 0);
    EXPECT_EQ(storedHistoryRows(), 4u);
    EXPECT_EQ(repository_.data().value().snapshots, before.snapshots);

    // One second newer than the stored snapshot of key mode 6, so it takes that one's place.
    Snapshot newer = archiveSnapshot(6, { chart(61, "MX", 100.0) });
    newer.queriedAt = harness_.clock.wallMillis() + 1'000;
    // Same key mode and query time as a stored snapshot but a different score. Neither is newer,
    // so this counts as a conflict and the stored one is kept.
    Snapshot clash = served_[0];
    clash.queriedAt = harness_.clock.wallMillis();
    clash.scores.records[0].score = 50.0;
    const std::vector<DjmaxBackupDocument> documents { DjmaxBackupDocument::fromSnapshot(newer),
        DjmaxBackupDocument::fromHistory(Snapshot::toCurveSnapshot(newer)), DjmaxBackupDocument::fromSnapshot(clash) };

    const std::int32_t conflicts = repository_.restoreBackup(kArchiveUser, documents);
    EXPECT_EQ(conflicts, 1);
    const AppData after = repository_.data().value();
    EXPECT_EQ(*after.snapshots.at(6), newer);
    EXPECT_EQ(after.snapshots.at(4), before.snapshots.at(4));
    // Four rows from the first refresh plus the one restored; the conflicting document adds none.
    EXPECT_EQ(after.histories->size(), 5u);
    EXPECT_EQ(storedHistoryRows(), 5u);
    // Snapshots are read back by key mode, 4, 5, 6 and 8, so index 2 is key mode 6.
    EXPECT_EQ(decodeSnapshots(AppDatabase(harness_.databasePath()).dao().snapshots(kArchiveUser))[2], newer);

    // The same documents again add nothing and meet the same conflict.
    EXPECT_EQ(repository_.restoreBackup(kArchiveUser, documents), conflicts);
    EXPECT_EQ(storedHistoryRows(), 5u);
}

TEST_F(RepositoryBackupTest, ARestoreForAnotherPlayerOrWithAForeignDocumentChangesNothing)
{
    const AppData before = startWithKite();
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)repository_.restoreBackup(1, {}); }), "查分玩家已变化");

    Snapshot foreign = archiveSnapshot(6, { chart(61, "MX", 100.0) }, 1);
    foreign.queriedAt = harness_.clock.wallMillis() + 1'000;
    // Valid by itself and placed before the foreign document, so that a restore which stored
    // documents as it went would leave a trace.
    Snapshot own = archiveSnapshot(5, { chart(51, "MX", 100.0) });
    own.queriedAt = harness_.clock.wallMillis() + 1'000;
    const std::vector<DjmaxBackupDocument> documents { DjmaxBackupDocument::fromSnapshot(own),
        DjmaxBackupDocument::fromSnapshot(foreign) };
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)repository_.restoreBackup(kArchiveUser, documents); }),
        "Failed requirement.");
    EXPECT_EQ(repository_.data().value().snapshots, before.snapshots);
    std::vector<Snapshot> published;
    for (const auto& [button, snapshot] : before.snapshots) {
        published.push_back(*snapshot);
    }
    EXPECT_EQ(decodeSnapshots(AppDatabase(harness_.databasePath()).dao().snapshots(kArchiveUser)), published);
}

TEST_F(RepositoryBackupTest, AnExportWaitsForARefreshThatIsStoring)
{
    startWithKite();
    harness_.clock.advanceBy(1'000);
    // Taken before the refresh starts, so the refresh is certain to stop at its preference write.
    HeldPreferences held(harness_.storageId());
    const auto refreshing
        = repository_.startRefresh(true, { 4, 5, 6, 8 }, repository_.data().value().preferences, std::nullopt);
    // The refresh has committed its rows and now waits to write the preferences, holding backupLock.
    ASSERT_TRUE(testing_support::eventually([&] { return storedHistoryRows() >= 8; }));
    auto exported = std::async(std::launch::async, [&] { return repository_.backupDocuments(kArchiveUser); });
    // The short wait shows only that the export has not finished yet; the documents counted below
    // show that it saw the whole refresh, 8 history rows and 4 snapshots.
    EXPECT_EQ(exported.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    held.release();
    EXPECT_EQ(exported.get().size(), 12u);
    EXPECT_EQ(refreshing.await().histories->size(), 8u);
}

TEST_F(RepositoryBackupTest, ARestoreWaitsForAConfigurationAndSeesItsOutcome)
{
    startWithKite();
    HeldPreferences held(harness_.storageId());
    auto configured = std::async(std::launch::async, [&] { repository_.configure("nickname", std::string("Mira")); });
    // The confirmed name is cleared before the preference write. Seeing it empty means that
    // configure is under way, so the restore started next has to queue behind it.
    ASSERT_TRUE(awaitValue<std::optional<ConfirmedPlayer>>(
        repository_.confirmedName(), [](const std::optional<ConfirmedPlayer>& player) { return !player; }));

    auto restored = std::async(std::launch::async, [&] { return repository_.restoreBackup(kArchiveUser, {}); });
    EXPECT_EQ(restored.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    // Must come before configured.get(), which would otherwise wait for a write that the held file
    // blocks.
    held.release();
    configured.get();
    // The restore asked for the player who was confirmed earlier. It checks only after its wait,
    // when the nickname has changed, and get() rethrows its failure here.
    EXPECT_EQ(failureText<core::InvalidArgument>([&] { (void)restored.get(); }), "查分玩家已变化");
}

} // namespace
} // namespace djmax::test
