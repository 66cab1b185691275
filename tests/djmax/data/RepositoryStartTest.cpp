/*
 * Checks what a Repository publishes from local sources when it starts: shipped resources, the
 * catalog document, preferences and the player's database rows. A test prepares those sources
 * first and then calls started(), which waits for the first data marked as initialized. The
 * sources are read independently, so one that cannot be read is published empty with an error
 * while the others still appear, and the stored rows are kept. The last tests cover the
 * constructor's arguments instead.
 */
#include "RepositoryHarness.h"

#include "djmax/data/AppDao.h"
#include "djmax/data/AppDatabase.h"
#include "djmax/data/ResourceStore.h"
#include "djmax/data/ShippedCatalog.h"
#include "djmax/data/ShippedRadar.h"
#include "djmax/data/StoredRecords.h"

#include "djmax/domain/DemoData.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/Failure.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace djmax::test {
namespace {

using ::testing::IsEmpty;

void writeFile(const std::string& path, const std::string& text)
{
    core::AtomicDataFile(path).write(core::bytesOf(text));
}

class RepositoryStartTest : public ::testing::Test {
protected:
    // start() returns before loading is done, so this waits for initialized. A refresh may still
    // be running by then. The repository is fetched from the harness on each call, which lets the
    // avatar test use this again after rebuild().
    AppData started()
    {
        harness_.repository().start();
        return harness_.awaitData([](const AppData& data) { return data.initialized; });
    }

    /// Stores two key modes, two history points and an event of the player before start.
    void storeRecords(const std::string& brokenPayload = {})
    {
        AppDatabase database(harness_.databasePath());
        std::vector<SnapshotEntity> rows { snapshotRow(kArchiveUser, snapshots_[0]),
            snapshotRow(kArchiveUser, snapshots_[1]) };
        // Spoils only the row of key mode 6. The row of mode 4, the history points and the event
        // stay readable, so a test can tell which parts one bad row affects.
        if (!brokenPayload.empty()) {
            rows[1].payload = brokenPayload;
        }
        database.dao().saveSnapshots(rows);
        const std::vector<HistoryEntity> points { historyRow(kArchiveUser, Snapshot::toCurveSnapshot(snapshots_[0])),
            historyRow(kArchiveUser, Snapshot::toCurveSnapshot(snapshots_[1])) };
        database.dao().saveHistory(points);
        database.dao().saveEvent(event_);
        database.close();
    }

    RepositoryHarness harness_;
    // Built by lambdas because queriedAt has to be set after archiveSnapshot() returns and the
    // list itself is const. The times 100 and 200 give the two history points a definite order.
    const std::vector<Snapshot> snapshots_ {
        [] {
            Snapshot first = archiveSnapshot(4, { chart(1, "MX", 99.0) });
            first.queriedAt = 100;
            return first;
        }(),
        [] {
            Snapshot second = archiveSnapshot(6, { chart(2, "SC", 98.0) });
            second.queriedAt = 200;
            return second;
        }(),
    };
    // Belongs to the same player and key mode as the first snapshot, and its key names that
    // snapshot's chart: number 1, "MX".
    const RecommendationEvent event_ { .userNo = kArchiveUser, .button = 4, .chartKey = "1:MX", .shownAt = 50 };
};

// With nothing prepared, all published parts must equal the shipped ones, and the absence of a
// catalog document is no error. checkedAt is 0 because no catalog check has taken place.
TEST_F(RepositoryStartTest, WithoutACatalogDocumentTheShippedCatalogIsPublished)
{
    const AppData data = started();
    ASSERT_TRUE(data.catalog.has_value());
    EXPECT_EQ(**data.catalog, shippedCatalog(harness_.resources));
    EXPECT_EQ((*data.catalog)->checkedAt, 0);
    EXPECT_THAT(*data.changes, IsEmpty());
    EXPECT_EQ(data.error, std::nullopt);
    EXPECT_EQ(data.preferences, Preferences {});
    EXPECT_TRUE(data.snapshots.empty());
    EXPECT_EQ(*data.radar, loadShippedRadar(harness_.resources));
    EXPECT_EQ(*data.resources, ResourceStore::forApp(harness_.resources).shippedData());
    EXPECT_EQ(data.resourceVersion, 0);
}

// Uses no fixture because the harness needs its own resource directory. That directory links to
// every shipped resource except the radar document, so only the radar can fail to load.
TEST(RepositoryStartShipped, ABrokenRadarDocumentIsReportedAndPublishedEmpty)
{
    testing_support::TempDir shipped;
    for (const auto& entry : std::filesystem::directory_iterator(SCORVANE_SOURCE_DIR "/resources")) {
        if (entry.path().filename() != "radar.json") {
            std::filesystem::create_symlink(entry.path(), shipped / entry.path().filename());
        }
    }
    // The text is well-formed JSON, so it is refused for its content and not for its syntax.
    std::ofstream(shipped / "radar.json") << R"({"charts":{"1:4:MX":{"level":99,"values":{}}}})";
    // shipped is declared first and is therefore destroyed after the harness, so the directory
    // exists as long as the harness may read from it.
    RepositoryHarness harness({}, shipped.path().string());
    harness.repository().start();
    const AppData data = harness.awaitData([](const AppData& published) { return published.initialized; });

    EXPECT_EQ(*data.radar, RadarData {});
    EXPECT_EQ(data.error, "部分本机资料读取失败，本机数据已保留");
}

TEST_F(RepositoryStartTest, ABrokenCatalogDocumentCountsAsMissing)
{
    // The JSON is cut off after the key. Unlike a broken radar document, this falls back to the
    // shipped catalog without an error.
    writeFile(core::appDataPath("catalog.json"), "{\"catalog\":");
    const AppData data = started();
    EXPECT_EQ(**data.catalog, shippedCatalog(harness_.resources));
    EXPECT_EQ(data.error, std::nullopt);
    // The broken document is left for the next successful catalog refresh to replace.
    EXPECT_TRUE(std::filesystem::exists(core::appDataPath("catalog.json")));
}

TEST_F(RepositoryStartTest, PublishesThePlayersStoredRecords)
{
    // The user number has to be in the preferences before start(), since stored rows are looked up
    // by it.
    harness_.configureKite(kArchiveUser);
    storeRecords();
    const AppData data = started();
    ASSERT_EQ(data.snapshots.size(), 2u);
    EXPECT_EQ(*data.snapshots.at(4), snapshots_[0]);
    EXPECT_EQ(*data.snapshots.at(6), snapshots_[1]);
    ASSERT_EQ(data.histories->size(), 2u);
    EXPECT_EQ(data.histories->at(1), Snapshot::toCurveSnapshot(snapshots_[1]));
    EXPECT_EQ(data.events, std::vector { event_ });
    EXPECT_EQ(data.preferences.userNo, kArchiveUser);
}

// The rows exist but the preferences hold no user number, so start() cannot tell whose they are
// and publishes none.
TEST_F(RepositoryStartTest, WithoutAPlayerNumberNothingIsReadForAPlayer)
{
    storeRecords();
    const AppData data = started();
    EXPECT_TRUE(data.initialized);
    EXPECT_TRUE(data.snapshots.empty());
    EXPECT_TRUE(data.histories->empty());
    EXPECT_TRUE(data.events.empty());
}

TEST_F(RepositoryStartTest, DemoModePublishesDemoDataWithoutReadingTheDatabase)
{
    harness_.configureKite(kArchiveUser);
    harness_.prefs().demoMode(true);
    // The unreadable payload works as a tripwire: if demo mode read the database, data.error would
    // be set, as it is for a normal start with a broken row.
    storeRecords("not a snapshot");
    const AppData data = started();

    // Demo data depends on the catalog and the time, so the expected set is built from the
    // published catalog and the harness clock.
    const auto demo = demoSnapshots(**data.catalog, harness_.clock.wallMillis());
    ASSERT_EQ(data.snapshots.size(), demo.size());
    for (const auto& [button, snapshot] : demo) {
        EXPECT_EQ(*data.snapshots.at(button), snapshot);
    }
    // Demo mode provides one history point per demo snapshot.
    EXPECT_EQ(data.histories->size(), demo.size());
    EXPECT_TRUE(data.events.empty());
    EXPECT_EQ(data.error, std::nullopt);
    EXPECT_TRUE(data.preferences.demoMode);
}

// One broken row empties the whole snapshot part, the readable row of key mode 4 included. History
// and events are loaded separately and still arrive.
TEST_F(RepositoryStartTest, AnUnreadablePartIsPublishedEmptyWithAnErrorAndTheFileIsKept)
{
    harness_.configureKite(kArchiveUser);
    storeRecords("{\"scores\":");
    const AppData data = started();

    EXPECT_EQ(data.error, "部分本机资料读取失败，本机数据已保留");
    EXPECT_TRUE(data.initialized);
    EXPECT_TRUE(data.snapshots.empty());
    EXPECT_EQ(data.histories->size(), 2u);
    EXPECT_EQ(data.events, std::vector { event_ });
    EXPECT_TRUE(data.catalog.has_value());
    // Shuts the harness down before the file is opened again. Both rows must still be there, the
    // broken one too.
    harness_.shutdown();
    EXPECT_EQ(AppDatabase(harness_.databasePath()).dao().snapshots(kArchiveUser).size(), 2u);
}

// Calls start() twice in a row and once more after the refresh is confirmed. One request each for
// key mode 4 and the song list shows that neither the records nor the catalog are fetched again.
TEST_F(RepositoryStartTest, ASecondStartDoesNothing)
{
    harness_.configureKite();
    harness_.serveKite();
    harness_.repository().start();
    harness_.repository().start();
    harness_.awaitConfirmations(1);
    harness_.repository().start();
    EXPECT_EQ(harness_.archive.requestsTo(FakeArchive::playerPath(kArchiveNickname, "button", 4)), 1u);
    EXPECT_EQ(harness_.archive.requestsTo("/db/v2/songs.json"), 1u);
}

// A file is deleted only if it lies directly in the application support directory and its name
// follows the avatar pattern. The cases fail one condition each: another name, another directory,
// a subdirectory. The preference is cleared in all four.
TEST_F(RepositoryStartTest, OnlyALegacyAvatarInTheDataDirectoryIsDeletedButThePreferenceAlwaysGoes)
{
    const std::string support = core::systemDirectory(core::kApplicationSupportDirectory);
    const std::string outside = (harness_.home.root() / "avatar-outside.png").string();
    struct Case {
        std::string avatar;
        bool deleted;
    };
    const std::vector<Case> cases {
        { support + "/avatar-1.png", true },
        { support + "/photo.png", false },
        { outside, false },
        { support + "/sub/avatar-2.png", false },
    };
    for (const Case& c : cases) {
        writeFile(c.avatar, "png");
        // A second start() does nothing, so each case needs a repository that has not been
        // started.
        harness_.rebuild();
        harness_.prefs().text("avatar", c.avatar);
        started();
        // The preference may be cleared after the data is first marked as initialized, so this
        // needs a wait of its own.
        harness_.awaitData([](const AppData& data) { return data.preferences.avatar.empty(); });
        EXPECT_EQ(std::filesystem::exists(c.avatar), !c.deleted) << c.avatar;
        EXPECT_EQ(harness_.storedPreferences().avatar, "") << c.avatar;
    }
}

TEST_F(RepositoryStartTest, LaterPreferenceChangesArePublishedExceptDemoMode)
{
    started();
    // Demo mode is changed before the key mode on purpose. Once mode 6 is published, the earlier
    // change has had its chance to appear, so the false below does not merely come from looking
    // too soon.
    harness_.prefs().demoMode(true);
    harness_.prefs().mode(6);
    const AppData data = harness_.awaitData([](const AppData& d) { return d.preferences.mode == 6; });
    EXPECT_FALSE(data.preferences.demoMode);
}

TEST_F(RepositoryStartTest, SupplementsFollowThePublishedResources)
{
    // Before start() no resources are published, and the call has to return an empty result rather
    // than fail.
    EXPECT_TRUE(harness_.repository().supplements().empty());
    const AppData data = started();
    EXPECT_EQ(harness_.repository().supplements(), data.resources->supplements);
}

// The constructor must not call the factory; the first steam() does.
TEST_F(RepositoryStartTest, TheSteamStoreIsBuiltOnceOnFirstUse)
{
    int built = 0;
    core::Scope scope([](std::exception_ptr) {}, harness_.clock);
    Repository repository(
        scope, harness_.archive.api(), harness_.keychain, harness_.resources,
        [&] {
            ++built;
            // Returns a null pointer, so the count stays at 1 only if the repository remembers
            // that it has called the factory. Testing the stored pointer for null would call it
            // again.
            return std::shared_ptr<SteamStore>();
        },
        "");
    EXPECT_EQ(built, 0);
    (void)repository.steam();
    (void)repository.steam();
    EXPECT_EQ(built, 1);
}

TEST_F(RepositoryStartTest, AStorageIdMustBeALowerCaseUuid)
{
    core::Scope scope([](std::exception_ptr) {}, harness_.clock);
    const auto build = [&](const std::string& id) {
        return std::make_unique<Repository>(
            scope, harness_.archive.api(), harness_.keychain, harness_.resources,
            [] { return std::shared_ptr<SteamStore>(); }, id);
    };
    // This has the right length and hyphens and fails only because of its upper-case letters.
    EXPECT_THROW((void)build("ABCDEF00-0000-0000-0000-000000000000"), core::InvalidArgument);
    EXPECT_THROW((void)build("../x"), core::InvalidArgument);
    const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    EXPECT_EQ(build(id)->storageId(), id);
}

} // namespace
} // namespace djmax::test
