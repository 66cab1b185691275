#include "core/TrustStore.h"

#include "core/HttpClient.h"
#include "core/HttpTransportFailure.h"
#include "core/NetworkFailure.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace core::detail {
namespace {

using testing_support::getRequest;
using testing_support::LoopbackServer;
using testing_support::reply;
using testing_support::TempDir;
using testing_support::TestCertificates;
using testing_support::Transport;

/// A test server, and a CA file of its own for the client, so that no other test's store is touched.
class TrustStoreTest : public ::testing::Test {
protected:
    TrustStoreTest() { server_.reply("GET", "/", reply(200, "ok")); }

    [[nodiscard]] HttpClient clientTrusting(const std::filesystem::path& caFile) const
    {
        return platformHttpClient([&](HttpClientConfig& config) { config.extraCaFile = caFile.string(); });
    }

    void placeCaFile() const { std::filesystem::copy_file(TestCertificates::shared().caFile(), caFile_); }

    [[nodiscard]] std::string fetch(const HttpClient& client) const
    {
        return std::string(textOf(client.send(getRequest(server_.url("/")), 64).body));
    }

    LoopbackServer server_ { Transport::Https };
    TempDir directory_;
    std::filesystem::path caFile_ = directory_ / "anchors.pem";
};

TEST_F(TrustStoreTest, EachSetOfAnchorsIsLoadedOnceAndShared)
{
    placeCaFile();
    const std::optional<std::string> extra = caFile_.string();

    const TrustStore& systemOnly = TrustStore::of(std::nullopt);
    const TrustStore& withExtra = TrustStore::of(extra);

    EXPECT_EQ(&TrustStore::of(std::nullopt), &systemOnly);
    EXPECT_EQ(&TrustStore::of(extra), &withExtra);
    EXPECT_NE(&systemOnly, &withExtra);
}

TEST_F(TrustStoreTest, LaterExchangesNeverReadTheCaFileAgain)
{
    placeCaFile();
    const HttpClient client = clientTrusting(caFile_);
    ASSERT_EQ(fetch(client), "ok");

    // Gone from disk, the file can only be trusted from what the first exchange parsed.
    std::filesystem::remove(caFile_);
    for (int exchange = 0; exchange < 20; ++exchange) {
        ASSERT_EQ(fetch(client), "ok") << exchange;
    }
    EXPECT_EQ(fetch(clientTrusting(caFile_)), "ok");
    EXPECT_EQ(server_.requests().size(), 22u);
}

TEST_F(TrustStoreTest, ASharedStoreStillVerifiesEveryPeer)
{
    placeCaFile();
    ASSERT_EQ(fetch(clientTrusting(caFile_)), "ok");
    LoopbackServer untrusted(Transport::HttpsUntrustedCa);
    LoopbackServer wrongHost(Transport::HttpsWrongHost);

    // The extra anchors stay with their own configuration: the system's store never gains them.
    const std::string urls[] = { server_.url("/"), untrusted.url("/"), wrongHost.url("/") };
    const HttpClient clients[] = { platformHttpClient(), clientTrusting(caFile_), clientTrusting(caFile_) };
    for (std::size_t index = 0; index < std::size(urls); ++index) {
        try {
            static_cast<void>(clients[index].send(getRequest(urls[index]), 64));
            ADD_FAILURE() << urls[index] << " was trusted";
        } catch (const HttpTransportFailure& failure) {
            EXPECT_EQ(networkFailure(failure), NetworkFailure::SSL) << urls[index];
        }
    }
}

TEST_F(TrustStoreTest, ConcurrentHandshakesShareTheStore)
{
    placeCaFile();
    const HttpClient client = clientTrusting(caFile_);
    std::vector<std::thread> callers;
    std::atomic<int> answered { 0 };
    for (int caller = 0; caller < 8; ++caller) {
        callers.emplace_back([&] {
            for (int exchange = 0; exchange < 4; ++exchange) {
                try {
                    answered += fetch(client) == "ok" ? 1 : 0;
                } catch (const std::exception& failure) {
                    ADD_FAILURE() << failure.what();
                }
            }
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    EXPECT_EQ(answered, 32);
}

TEST_F(TrustStoreTest, AnUnreadableCaFileFailsAsSslAndIsReadAgainOnTheNextExchange)
{
    const HttpClient client = clientTrusting(caFile_);
    try {
        static_cast<void>(fetch(client));
        FAIL() << "an exchange ran without its anchors";
    } catch (const HttpTransportFailure& failure) {
        EXPECT_EQ(networkFailure(failure), NetworkFailure::SSL);
    }
    EXPECT_TRUE(server_.requests().empty());

    placeCaFile();
    EXPECT_EQ(fetch(client), "ok");
}

} // namespace
} // namespace core::detail
