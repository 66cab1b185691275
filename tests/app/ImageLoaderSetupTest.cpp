/*
 * Checks the image loader the app builds for itself, and the reduction of a jacket to 144 pixel
 * values. The first test reads the limits and cache place from the loader's configuration without
 * loading anything. The second fetches real PNGs from a loopback HTTPS server through
 * jacketPixels().
 */
#include "app/ImageLoaderSetup.h"

#include "app/JacketPixels.h"
#include "core/AppDirectories.h"
#include "core/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/ScopedDataHome.h"
#include "ui/images/ImageFixtures.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ImageLoaders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(ImageLoaderSetupConfig, TheAppsLoaderKeepsJacketsInTheCachesDirectoryWithItsLimits)
{
    const testing_support::ScopedDataHome home;

    const auto loader = newImageLoader();
    const images::ImageLoaderConfig& config = loader->config();
    // The directory is given by a callable, which is tested for being set before it is called
    // below.
    ASSERT_TRUE(config.diskCacheDirectory);
    EXPECT_EQ(config.diskCacheDirectory(), fs::path(core::systemDirectory(core::kCachesDirectory)) / "jackets");
    EXPECT_EQ(config.diskCacheDirectory().parent_path().parent_path(), home.root() / "cache");
    // 128 * 1024 * 1024 bytes.
    EXPECT_EQ(config.diskCacheMaxBytes, 134'217'728U);
    const core::HttpClient client = config.makeClient();
    EXPECT_EQ(client.config().connectTimeoutMillis, kImageConnectTimeoutMillis);
    EXPECT_EQ(client.config().socketTimeoutMillis, kImageSocketTimeoutMillis);
    EXPECT_EQ(client.config().requestTimeoutMillis, kImageRequestTimeoutMillis);
    EXPECT_EQ(config.maxBodyBytes, kImageMaxBodyBytes);
    EXPECT_FALSE(defaultImageLoader()->config().diskCacheDirectory) << "the default loader keeps memory only";
}

TEST(JacketPixelsOf, AJacketIsTwelveByTwelveColumnByColumn)
{
    testing_support::LoopbackServer server(testing_support::Transport::Https);
    server.reply("GET", "/j/left.png",
        testing_support::reply(
            200, images::testing::textOf(images::testing::pngWithLeftColumn(12, Qt::red, Qt::blue))));
    images::ImageLoaders loaders(images::testing::loopbackLoaderFactory());

    const auto pixels = jacketPixels(loaders, server.url("/j/left.png"));
    ASSERT_TRUE(pixels.has_value());
    ASSERT_EQ(pixels->size(), 144U);
    // Only the left column is red, so twelve reds in a row prove the order. Row by row, index 1
    // would already be blue.
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ((*pixels)[i], 0xFFFF0000U) << i;
    }
    EXPECT_EQ((*pixels)[12], 0xFF0000FFU);

    // The server was given no reply for this path, and the failed load comes back as an empty
    // optional.
    EXPECT_FALSE(jacketPixels(loaders, server.url("/j/none.png")).has_value());
}

} // namespace
} // namespace app
