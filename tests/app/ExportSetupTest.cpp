#include "app/ExportSetup.h"

#include "AppTestEnvironment.h"
#include "app/Application.h"
#include "core/AppDirectories.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"
#include "ui/images/ImageFixtures.h"
#include "ui/images/ImageLoaders.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

namespace app {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, int ageSeconds)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "png";
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(ExportSetup, StartKeepsOnlyTheNewestExportsAndNoWorkingCopies)
{
    testing::AppTestEnvironment surroundings;
    const fs::path caches = core::systemDirectory(core::kCachesDirectory);
    const std::string older = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const std::string newer = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    writeFile(caches / "shared" / ("qz-b100-" + older + ".png"), 600);
    writeFile(caches / "shared" / ("qz-b100-" + newer + ".png"), 60);
    writeFile(caches / "shared" / ("qz-card-" + older + ".png"), 600);
    writeFile(caches / "b100-share" / ("b100-" + older + ".png"), 600);
    writeFile(caches / "b100-share" / ("b100-" + newer + ".png"), 60);
    writeFile(caches / "b100-share" / ("b100-" + newer + ".png.part"), 1);
    writeFile(caches / "tmp" / ("qz-b100-" + newer + ".png"), 1);

    Application application(surroundings.environment());
    application.start();
    const auto swept = [&] {
        return namesIn(caches / "b100-share") == std::set<std::string> { "b100-" + newer + ".png" }
        && namesIn(caches / "tmp").empty();
    };
    EXPECT_TRUE(testing_support::eventually(swept));
    EXPECT_EQ(namesIn(caches / "b100-share"), std::set<std::string> { "b100-" + newer + ".png" });
    EXPECT_TRUE(namesIn(caches / "tmp").empty());
    EXPECT_EQ(namesIn(caches / "shared"),
        (std::set<std::string> { "qz-b100-" + newer + ".png", "qz-card-" + older + ".png" }));
    EXPECT_EQ(surroundings.escaped, 0);
}

TEST(ExportSetup, PlatformsLoadThroughTheProcessLoaderIntoTheAppsFolders)
{
    testing::AppTestEnvironment surroundings;
    images::ImageLoaders loaders(images::testing::loopbackLoaderFactory());
    testing_support::LoopbackServer server(testing_support::Transport::Https);
    server.reply("GET", "/jacket.png",
        testing_support::reply(200, images::testing::textOf(images::testing::pngOf(QSize(40, 20), Qt::red)),
            { { "Content-Type", "image/png" } }));

    int reported = 0;
    const ui::DesktopExportServices services = exportServices(loaders, [&reported](std::exception_ptr) { ++reported; });
    EXPECT_EQ(services.loadImage(server.url("/jacket.png"), QSize(10, 10)).size(), QSize(10, 5));
    EXPECT_GT(services.memoryBytes(), 0U);
    const fs::path caches = core::systemDirectory(core::kCachesDirectory);
    EXPECT_EQ(services.folders.shared, caches / "shared");
    EXPECT_EQ(services.folders.temporary, caches / "tmp");
    EXPECT_EQ(services.folders.pictures.filename(), "Scorvane");
    // What escapes an export's run reaches the app's handler.
    ASSERT_TRUE(services.onFailure);
    services.onFailure(std::make_exception_ptr(std::logic_error("a run's bug")));
    EXPECT_EQ(reported, 1);
}

} // namespace
} // namespace app
