/*
 * Checks when the repository fetches a new song catalog, what it refuses, and what it publishes
 * and saves afterwards. A test arranges the fake archive's answers, and where needed a saved
 * catalog.json, before it starts the repository, because the start itself sets off the refresh. It
 * then waits for a published state and compares it with what was served, saved or shipped. Ages
 * are measured against the harness's test clock, so a saved catalog is made young or old through
 * its checkedAt.
 */
#include "RepositoryHarness.h"

#include "djmax/data/CatalogChanges.h"
#include "djmax/data/CatalogEnvelope.h"
#include "djmax/data/ShippedCatalog.h"

#include "djmax/domain/DemoData.h"

#include "core/AppDirectories.h"
#include "core/AtomicDataFile.h"
#include "core/json/Codec.h"
#include "support/SharedData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace djmax::test {
namespace {

using testing_support::jsonReply;
using testing_support::reply;

constexpr std::int64_t kDay = 86'400'000;
// The same text is expected whether the service answers 503 or the content it sent is refused.
constexpr const char* kFailed = "曲库更新失败，保留本地资料";

// The single 4B chart lets a test provoke a change row or a refusal through the level alone.
Song catalogSong(std::int32_t title, std::string name, std::int32_t level = 10)
{
    Song song { .title = title, .name = std::move(name), .composer = "Composer", .dlcCode = "R", .newTab = false };
    core::OrderedMap<std::string, Pattern> fourButtons;
    fourButtons.insertOrAssign("MX", Pattern { .level = level });
    song.patterns.insertOrAssign("4B", fourButtons);
    return song;
}

// The pack's code R matches the dlcCode of catalogSong. A served catalog can leave checkedAt at 0,
// since the refresh stamps the published one with the clock's time.
Catalog catalog(std::vector<Song> songs, std::int64_t checkedAt = 0)
{
    return Catalog {
        .songs = std::move(songs), .packs = { Pack { .dlcCode = "R", .dlcName = "RESPECT" } }, .checkedAt = checkedAt
    };
}

core::AtomicDataFile catalogFile()
{
    return core::AtomicDataFile(core::appDataPath("catalog.json"));
}

// Has to run before the repository starts, as the saved document is read during the start.
void saveCatalog(const CatalogEnvelope& envelope)
{
    catalogFile().write(core::bytesOf(core::json::encode(envelope, encodeCatalogEnvelope)));
}

CatalogEnvelope savedCatalog()
{
    return core::json::decode(core::textOf(catalogFile().read()), decodeCatalogEnvelope);
}

class RepositoryCatalogTest : public ::testing::Test {
protected:
    /// Starts and waits until the catalog refresh has published its outcome.
    AppData startAndRefreshCatalog()
    {
        harness_.repository().start();
        // Either outcome ends the wait: an error, or a catalog stamped with the clock's present
        // time. A saved catalog with an older stamp does not satisfy it, but one saved with the
        // present time would do so before any fetch.
        return harness_.awaitData([this](const AppData& data) {
            return data.catalogError || (data.catalog && (*data.catalog)->checkedAt == harness_.clock.wallMillis());
        });
    }

    RepositoryHarness harness_;
};

TEST_F(RepositoryCatalogTest, TheShippedCatalogIsReplacedAtTheFirstStartWithoutChangeRows)
{
    const Catalog fetched = catalog({ catalogSong(0, "A"), catalogSong(1, "B") });
    harness_.archive.catalog(fetched);
    const AppData data = startAndRefreshCatalog();

    const Catalog expected = catalog({ catalogSong(0, "A"), catalogSong(1, "B") }, harness_.clock.wallMillis());
    EXPECT_EQ(**data.catalog, expected);
    EXPECT_EQ(data.catalogError, std::nullopt);
    EXPECT_TRUE(data.changes->empty());
    EXPECT_EQ(savedCatalog(), (CatalogEnvelope { expected, {} }));

    // The next start reads the saved document and, a day not having passed, fetches nothing.
    harness_.rebuild();
    harness_.repository().start();
    EXPECT_EQ(**harness_.awaitData([](const AppData& d) { return d.initialized; }).catalog, expected);
}

TEST_F(RepositoryCatalogTest, ACatalogYoungerThanADayIsNotFetched)
{
    // 23 hours old, one hour short of the age at which a fetch is due.
    const Catalog saved = catalog({ catalogSong(0, "A") }, harness_.clock.wallMillis() - 23 * 3'600'000);
    saveCatalog(CatalogEnvelope { saved, {} });
    harness_.configureKite();
    harness_.serveKite();
    harness_.repository().start();
    // A skipped fetch has no outcome of its own to wait for, so the confirmed player refresh marks
    // the point at which the request count is read.
    const AppData data = harness_.awaitConfirmations(1);

    EXPECT_EQ(**data.catalog, saved);
    EXPECT_EQ(data.catalogError, std::nullopt);
    EXPECT_EQ(harness_.archive.requestsTo("/db/v2/songs.json"), 0u);
}

TEST_F(RepositoryCatalogTest, AnOlderCatalogGainsTheChangeRowsOfTheFetchedOne)
{
    // Title 9 is in neither catalog, so this row can only survive by being carried over from the
    // saved file, ahead of the new rows.
    const CatalogChange earlier { .title = 9, .label = "曲名", .before = "X", .after = "Y", .discoveredAt = 5 };
    // Exactly one day old, which already counts as due: the limit itself is included.
    const Catalog saved = catalog({ catalogSong(0, "A"), catalogSong(1, "B") }, harness_.clock.wallMillis() - kDay);
    saveCatalog(CatalogEnvelope { saved, { earlier } });
    harness_.archive.catalog(catalog({ catalogSong(0, "A2"), catalogSong(1, "B", 11), catalogSong(2, "C") }));
    const AppData data = startAndRefreshCatalog();

    std::vector<CatalogChange> expected { earlier };
    for (const CatalogChange& change : catalogChanges(saved, **data.catalog)) {
        expected.push_back(change);
    }
    // One earlier row plus at least three new ones, for the renamed title 0, the level of title 1
    // going from 10 to 11, and the added title 2. Without this check, an empty result of
    // catalogChanges would let the comparison pass unnoticed.
    EXPECT_GT(expected.size(), 3u);
    EXPECT_EQ(*data.changes, expected);
    EXPECT_EQ(savedCatalog().changes, expected);
}

TEST_F(RepositoryCatalogTest, AnInvalidCatalogReplacesNothing)
{
    // Each case below builds a harness of its own, so the fixture's repository is ended first.
    harness_.shutdown();
    struct Case {
        const char* name;
        Catalog fetched;
    };
    Catalog noPacks = catalog({ catalogSong(0, "A") });
    noPacks.packs.clear();
    // Each entry has one defect and is otherwise well formed, so the refusal can be put down to
    // that defect. Levels 0 and 16 lie on either side of the levels 10 to 14 that other tests here
    // get accepted.
    const std::vector<Case> cases {
        { "no songs", catalog({}) },
        { "no packs", noPacks },
        { "a title twice", catalog({ catalogSong(0, "A"), catalogSong(0, "B") }) },
        { "a negative title", catalog({ catalogSong(-1, "A") }) },
        { "level 0", catalog({ catalogSong(0, "A", 0) }) },
        { "level 16", catalog({ catalogSong(0, "A", 16) }) },
    };
    for (const Case& c : cases) {
        RepositoryHarness harness;
        // Two days old, so the fetch is certainly due, and title 5 is in none of the served
        // catalogs, so a replacement would show.
        const Catalog saved = catalog({ catalogSong(5, "Saved") }, harness.clock.wallMillis() - 2 * kDay);
        saveCatalog(CatalogEnvelope { saved, {} });
        harness.archive.catalog(c.fetched);
        harness.repository().start();
        const AppData data = harness.awaitData([](const AppData& d) { return d.catalogError.has_value(); });
        EXPECT_EQ(data.catalogError, kFailed) << c.name;
        EXPECT_EQ(**data.catalog, saved) << c.name;
        EXPECT_EQ(savedCatalog().catalog, saved) << c.name;
    }
}

TEST_F(RepositoryCatalogTest, ASongListInTheOlderFormIsRefusedWhole)
{
    const std::optional<std::string> reply = testing_support::sharedDataFile("varchive-songs-raw-2025-04.json");
    if (!reply) {
        GTEST_SKIP() << "no shared data";
    }
    // Both answers have status 200 and the pack list is well formed, which leaves the form of the
    // song list as the reason for the refusal.
    harness_.archive.songs(testing_support::jsonReply(200, *reply));
    harness_.archive.packs(testing_support::jsonReply(200, R"([{"dlcCode":"R","dlcName":"RESPECT"}])"));
    const AppData data = startAndRefreshCatalog();
    EXPECT_EQ(data.catalogError, kFailed);
    EXPECT_EQ(**data.catalog, shippedCatalog(harness_.resources));
    // The song list is judged before the packs are asked for, so a refused list costs no second
    // request.
    EXPECT_EQ(harness_.archive.requestsTo("/db/dlcs.json"), 0u);
}

TEST_F(RepositoryCatalogTest, ASongWithoutChartsIsValid)
{
    Song bare = catalogSong(3, "Bare");
    // No key mode at all, unlike a chart whose level is out of range, which gets the whole catalog
    // refused.
    bare.patterns = {};
    harness_.archive.catalog(catalog({ bare }));
    const AppData data = startAndRefreshCatalog();
    EXPECT_EQ(data.catalogError, std::nullopt);
    EXPECT_EQ((*data.catalog)->songs, std::vector { bare });
}

TEST_F(RepositoryCatalogTest, WithoutTheServiceTheCatalogStaysAndTheRecordsStillRefresh)
{
    harness_.configureKite();
    harness_.serveKite();
    // Only the song list fails; the player's answers stay in place, so the two refreshes can be
    // seen to end independently.
    harness_.archive.songs(reply(503));
    const AppData data = startAndRefreshCatalog();
    EXPECT_EQ(data.catalogError, kFailed);
    EXPECT_EQ(**data.catalog, shippedCatalog(harness_.resources));
    // A failed first fetch writes no file, so the next start has no saved catalog and tries again.
    EXPECT_FALSE(std::filesystem::exists(core::appDataPath("catalog.json")));
    EXPECT_EQ(harness_.awaitConfirmations(1).snapshots.size(), 4u);

    // A later start that succeeds clears the error.
    harness_.archive.catalog(catalog({ catalogSong(0, "A") }));
    harness_.rebuild();
    const AppData next = startAndRefreshCatalog();
    EXPECT_EQ(next.catalogError, std::nullopt);
    EXPECT_EQ((*next.catalog)->songs, std::vector { catalogSong(0, "A") });
}

TEST_F(RepositoryCatalogTest, InDemoModeTheDemoDataFollowsTheNewCatalog)
{
    // Stored before the start, so the repository comes up in demo mode and has to rebuild the demo
    // data once the fetched catalog replaces the shipped one.
    harness_.prefs().demoMode(true);
    harness_.archive.catalog(catalog({ catalogSong(0, "A", 12), catalogSong(1, "B", 14) }));
    const AppData data = startAndRefreshCatalog();

    const auto demo = demoSnapshots(**data.catalog, harness_.clock.wallMillis());
    ASSERT_EQ(data.snapshots.size(), 4u);
    // A missing key mode is compared as an empty Snapshot, so it fails the test instead of
    // dereferencing a null pointer.
    EXPECT_EQ(*data.snapshots.at(4), demo.find(4) ? *demo.find(4) : Snapshot {});
    // Both served songs have one 4B chart, which gives two records; demo data still built from the
    // shipped catalog would not follow these songs.
    EXPECT_EQ(data.snapshots.at(4)->scores.records.size(), 2u);
    EXPECT_EQ(data.histories->size(), 4u);
    EXPECT_TRUE(data.events.empty());
    EXPECT_FALSE(data.busy);
}

} // namespace
} // namespace djmax::test
