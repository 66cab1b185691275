#include "core/AuthorAvatarStore.h"
#include "core/AppJson.h"
#include "core/AvatarRecord.h"
#include "core/Base64.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/json/Codec.h"
#include "core/json/JsonError.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestClock.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace core {
namespace {

using namespace std::chrono_literals;
using image_fixtures::encodeImage;
using image_fixtures::ImageKind;
using image_fixtures::solidRgba;
using testing_support::loopbackClient;
using testing_support::LoopbackServer;
using testing_support::Reply;
using testing_support::Transport;

constexpr const char* kEtag = "\"v1\"";
constexpr const char* kLastModified = "Wed, 21 Oct 2015 07:28:00 GMT";

std::string png(int width, int height)
{
    return std::string(textOf(encodeImage(ImageKind::Png, width, height, solidRgba(width, height, 200, 30, 30, 255))));
}

Reply imageReply(std::string body, std::string type = "image/png")
{
    return testing_support::reply(200, std::move(body),
        { { "Content-Type", std::move(type) }, { "ETag", kEtag }, { "Last-Modified", kLastModified } });
}

std::string storedContent(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AuthorAvatarStoreTest : public ::testing::Test {
protected:
    void serve(Reply answer) { server_.reply("GET", "/avatar.png", std::move(answer)); }

    void writeCache(const AvatarRecord& record)
    {
        std::filesystem::create_directories(cacheDirectory_);
        std::ofstream(cacheDirectory_ / "cache.json", std::ios::binary)
            << json::encode(record, encodeAvatarRecord, appJson);
    }

    [[nodiscard]] AvatarRecord cachedRecord() const
    {
        return json::decode(storedContent(cacheDirectory_ / "cache.json"), decodeAvatarRecord);
    }

    [[nodiscard]] AvatarRecord recordOf(const std::string& image, std::int64_t checkedAt) const
    {
        return AvatarRecord { source_, checkedAt, base64Encode(bytesOf(image)), kEtag, kLastModified };
    }

    [[nodiscard]] std::optional<std::string> lastHeader(std::string_view name) const
    {
        return server_.requests().back().header(name);
    }

    testing_support::TempDir directory_;
    std::filesystem::path cacheDirectory_ = directory_ / "author-avatar";
    LoopbackServer server_ { Transport::Https };
    std::string source_ = server_.url("/avatar.png");
    testing_support::TestClock clock_;
    AuthorAvatarStore store_ { source_, loopbackClient(&configureAvatarClient), clock_, cacheDirectory_.string() };
};

TEST_F(AuthorAvatarStoreTest, FirstOpeningFetchesUnconditionallyAndCaches)
{
    const std::string image = png(600, 300);
    serve(imageReply(image));

    store_.onPageOpened();

    ASSERT_EQ(server_.requests().size(), 1u);
    EXPECT_EQ(lastHeader("Cache-Control"), "no-cache");
    EXPECT_EQ(lastHeader("If-None-Match"), std::nullopt);
    EXPECT_EQ(lastHeader("If-Modified-Since"), std::nullopt);
    const std::optional<AuthorAvatarImage> shown = store_.image().value();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->bitmap->width, 300);
    EXPECT_EQ(shown->bitmap->height, 150);
    EXPECT_EQ(shown->checkedAt, clock_.wallMillis());
    EXPECT_EQ(cachedRecord(), recordOf(image, clock_.wallMillis()));
    EXPECT_FALSE(std::filesystem::exists(cacheDirectory_ / "cache.pending"));
}

TEST_F(AuthorAvatarStoreTest, AFreshCacheIsShownWithoutAskingAndIsDueAfterADay)
{
    const std::int64_t checkedAt = clock_.wallMillis() - AuthorAvatarStore::kRecheckAfterMillis + 1;
    writeCache(recordOf(png(64, 64), checkedAt));
    serve(testing_support::reply(304));

    store_.onPageOpened();
    EXPECT_TRUE(server_.requests().empty());
    ASSERT_TRUE(store_.image().value().has_value());
    EXPECT_EQ(store_.image().value()->checkedAt, checkedAt);

    clock_.advanceBy(1);
    store_.onPageOpened();
    ASSERT_EQ(server_.requests().size(), 1u);
    EXPECT_EQ(lastHeader("If-None-Match"), kEtag);
    EXPECT_EQ(lastHeader("If-Modified-Since"), kLastModified);
}

TEST_F(AuthorAvatarStoreTest, NotModifiedKeepsTheBitmapAndMovesTheCheckTime)
{
    const std::string image = png(64, 64);
    writeCache(recordOf(image, clock_.wallMillis() - AuthorAvatarStore::kRecheckAfterMillis));
    serve(testing_support::reply(304));
    store_.onPageOpened();
    // Loaded and confirmed in one opening; now confirm again a day later.
    const std::shared_ptr<const Bitmap> bitmap = store_.image().value()->bitmap;
    clock_.advanceBy(AuthorAvatarStore::kRecheckAfterMillis);

    store_.onPageOpened();

    EXPECT_EQ(server_.requests().size(), 2u);
    EXPECT_EQ(store_.image().value(), (AuthorAvatarImage { bitmap, clock_.wallMillis() }));
    EXPECT_EQ(cachedRecord(), recordOf(image, clock_.wallMillis()));
}

TEST_F(AuthorAvatarStoreTest, NotModifiedWithoutACacheChangesNothing)
{
    serve(testing_support::reply(304));

    store_.onPageOpened();

    EXPECT_EQ(store_.image().value(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(cacheDirectory_));
}

TEST_F(AuthorAvatarStoreTest, UnusableCacheFilesAreIgnoredAndReplaced)
{
    const std::int64_t now = clock_.wallMillis();
    AvatarRecord otherSource = recordOf(png(8, 8), now);
    otherSource.source = server_.url("/old.png");
    AvatarRecord future = recordOf(png(8, 8), now + 1000);
    future.etag.reset();
    future.lastModified.reset();
    const std::vector<std::pair<std::string, std::string>> files {
        { "another source", json::encode(otherSource, encodeAvatarRecord, appJson) },
        { "checked at 0", json::encode(recordOf(png(8, 8), 0), encodeAvatarRecord, appJson) },
        { "checked before 1970", json::encode(recordOf(png(8, 8), -5), encodeAvatarRecord, appJson) },
        { "not an image", json::encode(recordOf("not an image", now), encodeAvatarRecord, appJson) },
        { "missing key", R"({"source":")" + source_ + R"(","checkedAt":1})" },
        { "over 2 MiB", std::string(AuthorAvatarStore::kMaxCacheFileBytes + 1, ' ') },
        { "check time in the future", json::encode(future, encodeAvatarRecord, appJson) },
    };
    const std::string image = png(16, 16);
    serve(imageReply(image));
    for (const auto& [name, content] : files) {
        AuthorAvatarStore store(source_, loopbackClient(&configureAvatarClient), clock_, cacheDirectory_.string());
        std::filesystem::create_directories(cacheDirectory_);
        std::ofstream(cacheDirectory_ / "cache.json", std::ios::binary) << content;
        const std::size_t before = server_.requests().size();

        store.onPageOpened();

        ASSERT_EQ(server_.requests().size(), before + 1) << name;
        if (name != "check time in the future") {
            EXPECT_EQ(lastHeader("If-None-Match"), std::nullopt) << name;
        }
        EXPECT_EQ(cachedRecord(), recordOf(image, clock_.wallMillis())) << name;
    }
}

TEST_F(AuthorAvatarStoreTest, OnlyImageTypesAreTaken)
{
    const std::string image = png(16, 16);
    for (const auto& [type, taken] :
        std::vector<std::pair<std::string, bool>> { { "image/png; charset=binary", true }, { "image/webp", true },
            { "IMAGE/PNG", false }, { "text/html", false }, { "application/octet-stream", false } }) {
        std::filesystem::remove_all(cacheDirectory_);
        static_cast<void>(store_.clearCachedImage());
        serve(imageReply(image, type));

        store_.onPageOpened();

        EXPECT_EQ(store_.image().value().has_value(), taken) << type;
        EXPECT_EQ(std::filesystem::exists(cacheDirectory_ / "cache.json"), taken) << type;
    }
}

TEST_F(AuthorAvatarStoreTest, TakesABodyOfExactlyOneMebibyteAndNoMore)
{
    // Bytes after the image's end are not read by the decoder, so the padding keeps it decodable.
    const std::string image = png(16, 16);
    const std::string exact = image + std::string(AuthorAvatarStore::kMaxImageBytes - image.size(), '\0');
    const std::string over = exact + '\0';
    const std::vector<std::pair<Reply, bool>> cases {
        { imageReply(exact), true },
        { imageReply(over), false },
        { imageReply(over).chunked(), false },
    };
    for (const auto& [answer, taken] : cases) {
        static_cast<void>(store_.clearCachedImage());
        serve(answer);

        store_.onPageOpened();

        EXPECT_EQ(store_.image().value().has_value(), taken)
            << answer.body.size() << (answer.chunkedEncoding ? " chunked" : "");
    }
}

TEST_F(AuthorAvatarStoreTest, FailuresChangeNothing)
{
    const std::string image = png(16, 16);
    serve(imageReply(image));
    store_.onPageOpened();
    const std::optional<AuthorAvatarImage> shown = store_.image().value();
    const std::string cached = storedContent(cacheDirectory_ / "cache.json");

    for (const Reply& answer :
        { testing_support::reply(500), imageReply("garbage"), testing_support::droppedConnection() }) {
        clock_.advanceBy(AuthorAvatarStore::kRecheckAfterMillis);
        serve(answer);

        store_.onPageOpened();

        EXPECT_EQ(store_.image().value(), shown);
        EXPECT_EQ(storedContent(cacheDirectory_ / "cache.json"), cached);
    }
}

TEST_F(AuthorAvatarStoreTest, ASecondOpeningDuringACheckReturnsAtOnce)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const std::string image = png(16, 16);
    server_.on("GET", "/avatar.png", [&](const testing_support::RecordedRequest&) {
        released.wait();
        return imageReply(image);
    });

    std::thread first([&] { store_.onPageOpened(); });
    ASSERT_TRUE(server_.waitForRequests(1, 10s));
    store_.onPageOpened();
    const std::size_t duringCheck = server_.requests().size();
    release.set_value();
    first.join();

    EXPECT_EQ(duringCheck, 1u);
    EXPECT_TRUE(store_.image().value().has_value());
}

TEST_F(AuthorAvatarStoreTest, ACancelledCheckLeavesTheCacheAndTheLock)
{
    const std::string image = png(16, 16);
    writeCache(recordOf(image, clock_.wallMillis() - AuthorAvatarStore::kRecheckAfterMillis));
    const std::string cached = storedContent(cacheDirectory_ / "cache.json");
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server_.on("GET", "/avatar.png", [&](const testing_support::RecordedRequest&) {
        released.wait();
        return imageReply(png(32, 32));
    });

    Scope scope([](std::exception_ptr) {});
    const Deferred<bool> opening = scope.async(Dispatchers::io(), [&] {
        try {
            store_.onPageOpened();
        } catch (const Cancelled&) {
            return true;
        }
        return false;
    });
    ASSERT_TRUE(server_.waitForRequests(1, 10s));
    opening.cancel();
    opening.join();
    release.set_value();

    EXPECT_TRUE(opening.isCancelled());
    EXPECT_EQ(storedContent(cacheDirectory_ / "cache.json"), cached);
    serve(testing_support::reply(304));
    store_.onPageOpened();
    EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(AuthorAvatarStoreTest, ClearingForgetsTheImageAndTheNextOpeningStartsOver)
{
    serve(imageReply(png(16, 16)));
    store_.onPageOpened();

    EXPECT_TRUE(store_.clearCachedImage());

    EXPECT_EQ(store_.image().value(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(cacheDirectory_));
    store_.onPageOpened();
    EXPECT_EQ(server_.requests().size(), 2u);
    EXPECT_EQ(lastHeader("If-None-Match"), std::nullopt);
    EXPECT_TRUE(store_.clearCachedImage());
    EXPECT_TRUE(store_.clearCachedImage());
}

TEST(AvatarRecord, CodecLeavesOutAbsentValidatorsAndReadsThemAsNull)
{
    const AvatarRecord record { "https://a.example/me.png", 7, "aW1n", std::nullopt, "yesterday" };

    const std::string written = json::encode(record, encodeAvatarRecord, appJson);

    EXPECT_EQ(
        written, R"({"source":"https://a.example/me.png","checkedAt":7,"image":"aW1n","lastModified":"yesterday"})");
    EXPECT_EQ(json::decode(R"({"source":"s","checkedAt":1,"image":"","extra":true})", decodeAvatarRecord),
        (AvatarRecord { "s", 1, "", std::nullopt, std::nullopt }));
    EXPECT_THROW(static_cast<void>(json::decode(R"({"source":"s","image":""})", decodeAvatarRecord)), json::JsonError);
    EXPECT_EQ(record.toString(),
        "AvatarRecord(source=https://a.example/me.png, checkedAt=7, image=aW1n, etag=null, lastModified=yesterday)");
}

TEST(AvatarHttpClient, UsesTheAvatarTimeOutsAndFollowsRedirects)
{
    const HttpClient client = avatarHttpClient();
    const HttpClientConfig& config = client.config();

    EXPECT_EQ(config.requestTimeoutMillis, 15000);
    EXPECT_EQ(config.connectTimeoutMillis, 5000);
    EXPECT_EQ(config.socketTimeoutMillis, 8000);
    EXPECT_TRUE(config.followRedirects);
}

} // namespace
} // namespace core
