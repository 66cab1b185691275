#include "DemoArt.h"
#include "DemoServices.h"

#include "fixtures/archive/FakeArchive.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <memory>
#include <string>

namespace demo {

namespace {

constexpr const char* kPlayer = "Scorvane Demo";
// The archive's jackets are square.
constexpr std::int32_t kJacketSide = 256;

} // namespace

void registerArchiveService(DemoServices& services)
{
    auto& archive = services.keep(std::make_unique<djmax::test::FakeArchive>());
    const testing_support::DjmaxFixture& data = testing_support::DjmaxFixture::shared();
    archive.catalog(data.catalog);
    for (const djmax::Snapshot& snapshot : data.snapshots) {
        archive.player(kPlayer, snapshot);
    }
    // Made at each request: the app keeps what it fetched in its own caches.
    archive.jackets(data.catalog, [](std::int32_t title) {
        return testing_support::Reply { 200, { { "Content-Type", "image/png" } },
            core::textOf(demoPicture(kJacketSide, kJacketSide, static_cast<std::uint32_t>(title))) };
    });
    services.note("archive: " + std::to_string(data.catalog.songs.size())
        + " generated songs with generated jackets; the player \"" + kPlayer + "\" has records in every key mode");
    services.set("SCORVANE_ARCHIVE_ORIGIN", archive.server().baseUrl());
}

} // namespace demo
