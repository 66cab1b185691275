#include "djmax/ui/share/QqAvatars.h"
#include "core/AuthorAvatarStore.h"
#include "core/Failure.h"
#include "core/async/Cancelled.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/async/ScopedMainDispatcher.h"
#include "support/ConditionalReply.h"
#include "support/Eventually.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"
#include "support/TestClock.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>

namespace {

using namespace djmax::ui;
using namespace std::chrono_literals;
using testing_support::LoopbackServer;
using testing_support::Transport;

constexpr const char* kEtag = "\"qq-1\"";
constexpr std::int64_t kDay = 86'400'000;

std::string avatarPng()
{
    QImage image(640, 640, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class QqAvatarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.on("GET", "/g",
            testing_support::conditionalReply(
                testing_support::reply(200, avatarPng(), { { "Content-Type", "image/png" } }), kEtag));
    }

    std::shared_ptr<QqAvatars> avatars()
    {
        return std::make_shared<QqAvatars>(
            server.baseUrl(), temp.path(), [] { return testing_support::loopbackClient(&core::configureAvatarClient); },
            clock);
    }

    /// Runs a load on a worker of a scope on the test clock.
    core::Deferred<QImage> loadLater(QqAvatars& from, const std::string& qq, bool revalidate)
    {
        return scope.async(core::Dispatchers::io(), [&from, qq, revalidate] { return from.load(qq, revalidate); });
    }

    /// The avatar service answers only once `released` is set.
    void holdTheService(std::shared_future<void> released)
    {
        server.on("GET", "/g", [released](const testing_support::RecordedRequest&) {
            released.wait();
            return testing_support::reply(200, avatarPng(), { { "Content-Type", "image/png" } });
        });
    }

    testing_support::TempDir temp;
    LoopbackServer server { Transport::Https };
    testing_support::TestClock clock;
    core::Scope scope { [](std::exception_ptr) {}, clock };
};

TEST_F(QqAvatarsTest, OnlyQqNumbersHaveAvatars)
{
    auto qq = avatars();
    for (const char* text : { "1234", "123456789012", "012345", "12a45", "" }) {
        EXPECT_TRUE(qq->load(text, true).isNull()) << text;
        EXPECT_TRUE(qq->forget(text)) << text;
        EXPECT_THROW((void)qq->store(text), core::InvalidArgument) << text;
    }
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(qq->store("12345"), qq->store("12345"));
    EXPECT_EQ(QqAvatars::sourceOf("https://q.test", "12345"), "https://q.test/g?b=qq&nk=12345&s=640");
}

TEST_F(QqAvatarsTest, FetchesOnceADayAndRevalidatesWith304)
{
    {
        auto qq = avatars();
        const QImage first = loadLater(*qq, "1234567", true).await();
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.size(), QSize(320, 320)) << "halved until it is within 512";
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests().back().query, "b=qq&nk=1234567&s=640");
        EXPECT_TRUE(std::filesystem::exists(temp.path() / "profile-avatar" / "1234567" / "cache.json"));
    }
    {
        // Another run the same day shows the cached avatar without asking.
        auto qq = avatars();
        EXPECT_FALSE(loadLater(*qq, "1234567", true).await().isNull());
        EXPECT_EQ(server.requests().size(), 1u);
    }
    clock.advanceBy(kDay + 1);
    {
        auto qq = avatars();
        EXPECT_FALSE(loadLater(*qq, "1234567", true).await().isNull());
        ASSERT_TRUE(testing_support::eventually([&] { return server.requests().size() == 2u; }));
        EXPECT_EQ(server.requests().back().header("If-None-Match"), kEtag);
        EXPECT_TRUE(testing_support::eventually([&] {
            const auto shown = qq->store("1234567")->image().value();
            return shown && shown->checkedAt == clock.wallMillis();
        })) << "a 304 keeps the avatar and renews its check";
    }
}

TEST_F(QqAvatarsTest, WithoutRevalidationNothingLoadedMeansNoneAfterTheLimit)
{
    auto qq = avatars();
    core::Deferred<QImage> load = loadLater(*qq, "7654321", false);
    ASSERT_TRUE(testing_support::eventually([&] { return clock.waiters() > 0; }));
    clock.advanceBy(QqAvatars::kLoaderLimitMillis);
    EXPECT_TRUE(load.await().isNull());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(QqAvatarsTest, ForgetRemovesTheCacheFolder)
{
    auto qq = avatars();
    ASSERT_FALSE(loadLater(*qq, "1234567", true).await().isNull());
    EXPECT_TRUE(qq->forget("1234567"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "profile-avatar" / "1234567"));
    EXPECT_FALSE(qq->store("1234567")->image().value().has_value());
}

// Their owner (the application) lets go of them on Main at exit, while the service still holds a
// revalidation: Main must not wait for it, and the revalidation must still end and let go of its store.
TEST_F(QqAvatarsTest, EndingOnMainNeitherWaitsForARevalidationNorLeavesItRunning)
{
    std::promise<void> release;
    holdTheService(release.get_future().share());
    std::shared_ptr<QqAvatars> qq = avatars();
    const std::weak_ptr<core::AuthorAvatarStore> store = qq->store("1234567");
    core::Deferred<QImage> load = loadLater(*qq, "1234567", true);
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    scope.cancel();
    EXPECT_THROW((void)load.await(), core::Cancelled);
    {
        testing_support::ManualLoop main { clock };
        const core::ScopedMainDispatcher installed { main };
        qq.reset();
    }
    release.set_value();
    EXPECT_TRUE(testing_support::eventually([&] { return store.expired(); }));
}

// A load in flight (an export's, an image's) holds the avatars it reads, so their owner may go
// meanwhile: the load still gets its avatar, and the avatars go when it has ended.
TEST_F(QqAvatarsTest, ALoadInFlightKeepsTheAvatarsItReads)
{
    std::promise<void> release;
    holdTheService(release.get_future().share());
    std::shared_ptr<QqAvatars> owner = avatars();
    const std::weak_ptr<QqAvatars> watched = owner;
    core::Deferred<QImage> load
        = scope.async(core::Dispatchers::io(), [held = owner] { return held->load("1234567", true); });
    ASSERT_TRUE(server.waitForRequests(1, 10s));
    {
        testing_support::ManualLoop main { clock };
        const core::ScopedMainDispatcher installed { main };
        owner.reset();
    }
    EXPECT_FALSE(watched.expired());
    release.set_value();
    EXPECT_FALSE(load.await().isNull());
    EXPECT_TRUE(testing_support::eventually([&] { return watched.expired(); }));
}

} // namespace
