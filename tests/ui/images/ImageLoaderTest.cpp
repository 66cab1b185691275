/*
 * Checks the image loader from request to decoded picture, against a local HTTPS server and a disk
 * cache in a temporary folder. The server's request log shows whether a load came from the network
 * or from a cache, and the file count shows what was stored. Between them the tests cover reuse,
 * scaling, failed answers and addresses or pictures that are refused.
 */
#include "ui/images/ImageLoader.h"

#include "core/Failure.h"
#include "core/HttpClient.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "ui/images/ImageFixtures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace images {
namespace {

namespace fs = std::filesystem;
using testing::pngOf;
using testing::textOf;
using testing_support::LoopbackServer;
using testing_support::TempDir;
using testing_support::Transport;

/// A loader that trusts the test CA, with its disk cache in a folder of the test.
ImageLoaderConfig testConfig(const fs::path& cacheDirectory)
{
    ImageLoaderConfig config;
    config.makeClient = [] {
        // The test's own timeouts keep a stuck request from hanging the run.
        return testing_support::loopbackClient(
            [](core::HttpClientConfig& client) { client.timeouts(10'000, 5'000, 5'000); });
    };
    // The path is copied into the lambda, which runs after this function has returned and its
    // parameter is gone. Two loaders built with the same path share one cache folder.
    config.diskCacheDirectory = [cacheDirectory] { return cacheDirectory; };
    config.diskCacheMaxBytes = 1024 * 1024;
    return config;
}

// A missing folder counts as zero files, so a test can check that nothing was cached without the
// folder having been made.
std::size_t filesIn(const fs::path& directory)
{
    if (!fs::exists(directory)) {
        return 0;
    }
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

class ImageLoaderFetch : public ::testing::Test {
protected:
    TempDir temp;
    LoopbackServer server { Transport::Https };
    fs::path jackets = temp / "jackets";

    void SetUp() override
    {
        // The picture is 40 × 20, wider than tall, so the scaling tests can tell which side set
        // the limit.
        server.reply("GET", "/j/1.png",
            testing_support::reply(200, textOf(pngOf(QSize(40, 20), Qt::red)), { { "Content-Type", "image/png" } }));
    }
};

TEST_F(ImageLoaderFetch, FetchesOnceThenServesFromMemoryAndDisk)
{
    ImageLoader loader(testConfig(jackets));
    const QImage first = loader.load(server.url("/j/1.png"), QSize());
    const QImage again = loader.load(server.url("/j/1.png"), QSize());
    // A smaller size of a known address is made from what is already held: 40 × 20 fitted into 12
    // × 12 is scaled by 0.3 to 12 × 6, with no new request and no second file.
    const QImage smaller = loader.load(server.url("/j/1.png"), QSize(12, 12));

    EXPECT_EQ(first.size(), QSize(40, 20));
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(again, first);
    EXPECT_EQ(smaller.size(), QSize(12, 6));
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(filesIn(jackets), 1U);

    ImageLoader afterRestart(testConfig(jackets));
    EXPECT_EQ(afterRestart.load(server.url("/j/1.png"), QSize()).size(), QSize(40, 20));
    EXPECT_EQ(server.requests().size(), 1U) << "the disk cache outlives the loader";
}

// A side of zero sets no limit, so 0 × 10 scales by height alone to 20 × 10, and 10 × 0 by width
// to 10 × 5. Negative sides, or a box larger than the picture, give the source size.
TEST_F(ImageLoaderFetch, ScalesDownToFitTheRequestAndNeverUp)
{
    ImageLoader loader(testConfig(jackets));
    const struct {
        QSize requested;
        QSize expected;
    } cases[] = {
        { QSize(12, 12), QSize(12, 6) },
        { QSize(0, 10), QSize(20, 10) },
        { QSize(10, 0), QSize(10, 5) },
        { QSize(-1, -1), QSize(40, 20) },
        { QSize(400, 400), QSize(40, 20) },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(loader.load(server.url("/j/1.png"), c.requested).size(), c.expected)
            << c.requested.width() << "x" << c.requested.height();
    }
}

TEST_F(ImageLoaderFetch, FailuresCacheNothing)
{
    server.reply("GET", "/missing.png", testing_support::reply(404, "gone"));
    // The status and content type look right, so this fails at decoding. It must not be stored, or
    // the bad bytes would be served again.
    server.reply("GET", "/text.png", testing_support::reply(200, "not an image", { { "Content-Type", "image/png" } }));
    server.reply("GET", "/big.png", testing_support::generatedReply(101));
    ImageLoaderConfig config = testConfig(jackets);
    // One byte below the 101-byte body, and well above the 12 bytes of the text reply, which
    // therefore gets as far as the decoder.
    config.maxBodyBytes = 100;
    ImageLoader loader(std::move(config));

    EXPECT_THROW((void)loader.load(server.url("/missing.png"), QSize()), core::Failure);
    EXPECT_THROW((void)loader.load(server.url("/text.png"), QSize()), core::InvalidArgument);
    try {
        (void)loader.load(server.url("/big.png"), QSize());
        ADD_FAILURE() << "a body over the cap loaded";
    } catch (const core::InvalidArgument& failure) {
        EXPECT_STREQ(failure.what(), "响应过大");
    }
    EXPECT_EQ(filesIn(jackets), 0U);

    EXPECT_THROW((void)loader.load(server.url("/missing.png"), QSize()), core::Failure);
    // Three first attempts and one repeat.
    EXPECT_EQ(server.requests().size(), 4U) << "a failed address is asked again next time";
}

TEST_F(ImageLoaderFetch, RefusesCleartextAddressesAndOversizedSources)
{
    LoopbackServer plain(Transport::Http);
    // The picture itself is valid and within the size limit, so the refusal can come just from the
    // plain HTTP address.
    plain.reply("GET", "/j/1.png", testing_support::reply(200, textOf(pngOf(QSize(4, 4), Qt::red))));
    ImageLoaderConfig config = testConfig(jackets);
    config.maxSourceSide = 32;
    ImageLoader loader(std::move(config));

    EXPECT_ANY_THROW((void)loader.load(plain.url("/j/1.png"), QSize()));
    // The address is refused before a request goes out.
    EXPECT_TRUE(plain.requests().empty());
    EXPECT_THROW((void)loader.load(server.url("/j/1.png"), QSize()), core::InvalidArgument) << "40 px is over 32";
}

} // namespace
} // namespace images
