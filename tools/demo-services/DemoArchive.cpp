#include "DemoServices.h"

#include "fixtures/archive/FakeArchive.h"
#include "fixtures/djmax/DjmaxFixture.h"

#include <memory>

namespace demo {

namespace {

constexpr const char* kPlayer = "Scorvane Demo";

} // namespace

void registerArchiveService(DemoServices& services)
{
    auto& archive = services.keep(std::make_unique<djmax::test::FakeArchive>());
    const testing_support::DjmaxFixture& data = testing_support::DjmaxFixture::shared();
    archive.catalog(data.catalog);
    for (const djmax::Snapshot& snapshot : data.snapshots) {
        archive.player(kPlayer, snapshot);
    }
    services.note(std::string("archive: the player \"") + kPlayer + "\" has records in every key mode");
    services.set("SCORVANE_ARCHIVE_ORIGIN", archive.server().baseUrl());
}

} // namespace demo
