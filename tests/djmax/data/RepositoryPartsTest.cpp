// The repository's parts work alone over a RepositoryParts, without the façade.

#include "fixtures/archive/FakeArchive.h"

#include "djmax/data/BackupService.h"
#include "djmax/data/CatalogRefresher.h"
#include "djmax/data/DirectoryResourceRoot.h"
#include "djmax/data/RepositoryParts.h"

#include "core/async/Scope.h"
#include "support/InMemoryKeychainStore.h"
#include "support/ScopedDataHome.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>

namespace djmax::test {
namespace {

constexpr std::int64_t kDayMillis = 86'400'000;

// Declaration order matters: parts refers to the members above it, so it is built last and
// destroyed first. Background failures are ignored here, unlike in RepositoryHarness.
struct Surroundings {
    testing_support::ScopedDataHome home;
    testing_support::TestClock clock { 1'750'000'000'000 };
    testing_support::InMemoryKeychainStore keychain;
    DirectoryResourceRoot resources { SCORVANE_SOURCE_DIR "/resources" };
    FakeArchive archive;
    core::Scope scope { [](std::exception_ptr) {}, clock };
    RepositoryParts parts { scope, archive.api(), keychain, resources, {} };
};

// userNo is the configured player and confirmedUser the one a refresh has confirmed; without a
// value, nothing is set as confirmed.
struct BackupPlayerCase {
    std::string name;
    bool initialized;
    bool demoMode;
    std::int64_t userNo;
    std::optional<std::int64_t> confirmedUser;
    std::optional<std::int64_t> expected;
};

class BackupPlayer : public testing::TestWithParam<BackupPlayerCase> { };

TEST_P(BackupPlayer, IsTheConfiguredPlayerOnceARefreshConfirmedIt)
{
    const BackupPlayerCase& backup = GetParam();
    Surroundings surroundings;
    RepositoryParts& parts = surroundings.parts;
    parts.data.update([&](AppData data) {
        data.initialized = backup.initialized;
        data.preferences.demoMode = backup.demoMode;
        data.preferences.userNo = backup.userNo;
        return data;
    });
    if (backup.confirmedUser) {
        parts.confirmed.set(ConfirmedPlayer { "Kite", *backup.confirmedUser, 1 });
    }
    // The service is asked directly over the arranged state, with no repository started.
    EXPECT_EQ(BackupService(parts).confirmedPlayer(), backup.expected);
}

// The first row meets all conditions, and the others each break one. NoPlayer shows that equal
// numbers are not enough: 0 matches 0 and still yields no player. The row names become part of the
// test names.
INSTANTIATE_TEST_SUITE_P(Rules, BackupPlayer,
    testing::Values(BackupPlayerCase { "Confirmed", true, false, 7, 7, 7 },
        BackupPlayerCase { "BeforeStart", false, false, 7, 7, std::nullopt },
        BackupPlayerCase { "InDemoMode", true, true, 7, 7, std::nullopt },
        BackupPlayerCase { "NoPlayer", true, false, 0, 0, std::nullopt },
        BackupPlayerCase { "NotConfirmed", true, false, 7, std::nullopt, std::nullopt },
        BackupPlayerCase { "AnotherConfirmed", true, false, 7, 8, std::nullopt }),
    [](const auto& named) { return named.param.name; });

TEST(CatalogRefresherAlone, FetchesOnlyOnceTheCatalogIsADayOld)
{
    Surroundings surroundings;
    RepositoryParts& parts = surroundings.parts;
    const Catalog fetched { .songs = { Song { .title = 1, .name = "Fetched", .dlcCode = "R" } },
        .packs = { Pack { .dlcCode = "R", .dlcName = "RESPECT" } } };
    surroundings.archive.catalog(fetched);
    const std::int64_t now = surroundings.clock.wallMillis();
    parts.data.update([&](AppData data) {
        // The age is 86'399'999 ms, one short of a day.
        data.catalog = Shared<Catalog>(Catalog { .checkedAt = now - kDayMillis + 1 });
        return data;
    });
    CatalogRefresher refresher(parts);

    refresher.refresh();
    // Counts requests to any path, so not even the pack list may have been asked for.
    EXPECT_EQ(surroundings.archive.server().requests().size(), 0U) << "checked less than a day ago";

    // The age is now exactly 86'400'000 ms, which is enough for a fetch. The result is checked
    // right after refresh returns, without waiting, so the call has to finish the work itself.
    surroundings.clock.advanceBy(1);
    refresher.refresh();
    EXPECT_EQ((*parts.data.value().catalog)->songs, fetched.songs);
    EXPECT_EQ(parts.data.value().catalogError, std::nullopt);
}

} // namespace
} // namespace djmax::test
