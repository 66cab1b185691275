#include "SessionFixture.h"

#include "account/AccountError.h"

#include "core/Failure.h"
#include "support/FailureText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace account {
namespace {

using namespace std::chrono_literals;
using test::kAlice;
using test::kBob;
using testing_support::jsonReply;
using testing_support::RecordedRequest;
using testing_support::Reply;

class AccountSessionTest : public test::SessionFixture {
protected:
    /// Answers "/v1/me/profile" with the bearer token it was sent.
    void echoToken()
    {
        fake.server().on("GET", "/v1/me/profile", [](const RecordedRequest& request) {
            return jsonReply(200, R"({"token":")" + request.header("Authorization").value_or("") + R"("})");
        });
    }

    [[nodiscard]] AccountState state() const { return service.state().value(); }
};

TEST_F(AccountSessionTest, RestorePublishesAValidStoredSessionEvenWhenExpired)
{
    EXPECT_EQ(state(), (AccountState { true, std::nullopt })) << "checking until restored";
    signIn(sessionOf(kAlice, -60'000));
    EXPECT_EQ(state().toString(),
        "AccountState(checking=false, user=AccountUser(id=" + kAlice + ", email=someone@example.com))");

    renewWith("fresh");
    echoToken();
    EXPECT_EQ(request("/v1/me/profile").toText(), R"({"token":"Bearer fresh"})");
    EXPECT_EQ(refreshes(), 1U);
}

TEST_F(AccountSessionTest, RestoreDropsWhatItCannotUse)
{
    const std::vector<std::pair<std::string, StoredSession>> unusable {
        { "upper-case id", sessionOf("A11CE000-0000-4000-8000-000000000001", 60'000) },
        { "blank refresh",
            [&] {
                auto session = sessionOf(kAlice, 60'000);
                session.refresh = " \t";
                return session;
            }() },
        { "blank e-mail",
            [&] {
                auto session = sessionOf(kAlice, 60'000);
                session.email = "";
                return session;
            }() },
    };
    for (const auto& [why, session] : unusable) {
        signIn(session);
        EXPECT_EQ(state(), AccountState {}) << why;
        EXPECT_EQ(stored(), std::nullopt) << why;
    }
    vault().ensureInstalled();
    keychain.save(kService, SessionVault::kAccount, core::bytesOf("{not json"));
    callers.run([&] { service.restore(); });
    EXPECT_EQ(state(), AccountState {});
    EXPECT_EQ(keychain.size(), 0U);
}

TEST_F(AccountSessionTest, TokensAreRenewedWithinThirtySecondsOfTheirEnd)
{
    echoToken();
    renewWith("fresh");
    signIn(sessionOf(kAlice, 31'000));
    EXPECT_EQ(request("/v1/me/profile").toText(), R"({"token":"Bearer old-access"})");
    EXPECT_EQ(refreshes(), 0U);

    signIn(sessionOf(kAlice, 30'000));
    EXPECT_EQ(request("/v1/me/profile").toText(), R"({"token":"Bearer fresh"})");
    ASSERT_EQ(refreshes(), 1U);
    const RecordedRequest refresh = fake.requestsTo("POST", "/v1/auth/refresh")[0];
    EXPECT_TRUE(refresh.body.starts_with(R"({"refresh_token":"old-refresh","request_id":")")) << refresh.body;
    EXPECT_EQ(refresh.header("Authorization"), std::nullopt);

    const std::optional<StoredSession> renewed = stored();
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->access, "fresh");
    EXPECT_EQ(renewed->refresh, "new-refresh");
    EXPECT_EQ(renewed->expires, clock.wallMillis() + 900'000);
    EXPECT_EQ(renewed->pendingRefreshId, std::nullopt);
}

TEST_F(AccountSessionTest, ConcurrentCallersShareOneRenewal)
{
    echoToken();
    renewWith("fresh");
    signIn(sessionOf(kAlice, 10'000));
    std::vector<core::Deferred<core::json::Value>> calls;
    for (int i = 0; i < 4; ++i) {
        calls.push_back(callers.scope().async(
            core::Dispatchers::io(), [&] { return service.request("/v1/me/profile", "GET", std::nullopt, kAlice); }));
    }
    for (const auto& call : calls) {
        EXPECT_EQ(call.await().toText(), R"({"token":"Bearer fresh"})");
    }
    EXPECT_EQ(refreshes(), 1U);
}

TEST_F(AccountSessionTest, AFailedRenewalIsRepeatedWithTheSameRequestId)
{
    echoToken();
    signIn(sessionOf(kAlice, 0));
    fake.server().reply("POST", "/v1/auth/refresh", testing_support::droppedConnection());
    EXPECT_EQ(testing_support::failureText<AccountError>([&] { static_cast<void>(request("/v1/me/profile")); }),
        "账号服务连接中断（REQUEST-IO）");
    const std::optional<StoredSession> pending = stored();
    ASSERT_TRUE(pending && pending->pendingRefreshId);
    EXPECT_EQ(pending->access, "old-access");
    EXPECT_EQ(state().user->id, kAlice) << "still signed in";

    renewWith("fresh");
    EXPECT_EQ(request("/v1/me/profile").toText(), R"({"token":"Bearer fresh"})");
    const auto bodies = fake.requestsTo("POST", "/v1/auth/refresh");
    ASSERT_EQ(bodies.size(), 2U);
    EXPECT_EQ(bodies[0].body, bodies[1].body);
    EXPECT_NE(bodies[1].body.find(*pending->pendingRefreshId), std::string::npos);
}

TEST_F(AccountSessionTest, APendingRefreshIdOfTheWrongFormStopsEveryCall)
{
    echoToken();
    signIn(sessionOf(kAlice, 3'600'000, "NOT-AN-ID"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(
            testing_support::failureText<core::InvalidArgument>([&] { static_cast<void>(request("/v1/me/profile")); }),
            "Failed requirement.");
    }
    EXPECT_EQ(refreshes(), 0U);
    EXPECT_EQ(state().user->id, kAlice);
}

TEST_F(AccountSessionTest, AnUnkeptRenewalRevokesItsNewRefreshToken)
{
    echoToken();
    signIn(sessionOf(kAlice, 0));
    fake.server().on("POST", "/v1/auth/refresh", [this](const RecordedRequest&) {
        keychain.failSaves(true);
        return jsonReply(200, R"({"access_token":"fresh","refresh_token":"new-refresh","expires_in":900})");
    });
    fake.server().reply("POST", "/v1/auth/logout", jsonReply(200, "{}"));
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] { static_cast<void>(request("/v1/me/profile")); }),
        "无法保存安全存储");
    const auto revoked = fake.requestsTo("POST", "/v1/auth/logout");
    ASSERT_EQ(revoked.size(), 1U);
    EXPECT_EQ(revoked[0].body, R"({"refresh_token":"new-refresh"})");
    keychain.failSaves(false);
    const std::optional<StoredSession> kept = stored();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->refresh, "old-refresh");
    EXPECT_TRUE(kept->pendingRefreshId);
}

TEST_F(AccountSessionTest, ExpiryFromTheServiceIsClampedToAYear)
{
    echoToken();
    signIn(sessionOf(kAlice, 0));
    for (const auto& [given, expected] : std::vector<std::pair<std::string, std::int64_t>> {
             { "9223372036854775807", 365LL * 24 * 3600 * 1000 }, { "-5", 0 }, { "60", 60'000 } }) {
        fake.server().reply("POST", "/v1/auth/refresh",
            jsonReply(200, R"({"access_token":"a","refresh_token":"r","expires_in":)" + given + "}"));
        signIn(sessionOf(kAlice, 0));
        static_cast<void>(request("/v1/me/profile"));
        EXPECT_EQ(stored()->expires, clock.wallMillis() + expected) << given;
    }
}

TEST_F(AccountSessionTest, OneUnauthorisedAnswerRenewsAndRepeats)
{
    renewWith("fresh");
    fake.server().replies("GET", "/v1/me/profile", { jsonReply(401, "{}"), jsonReply(200, R"({"ok":1})") });
    signIn(sessionOf(kAlice, 3'600'000));
    EXPECT_EQ(request("/v1/me/profile").toText(), R"({"ok":1})");
    EXPECT_EQ(refreshes(), 1U);
    const auto calls = fake.requestsTo("GET", "/v1/me/profile");
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[1].header("Authorization"), "Bearer fresh");
    EXPECT_EQ(state().user->id, kAlice);
}

TEST_F(AccountSessionTest, TwoUnauthorisedAnswersSignOut)
{
    renewWith("fresh");
    fake.server().replies(
        "GET", "/v1/me/profile", { jsonReply(401, R"({"detail":"first"})"), jsonReply(401, R"({"detail":"second"})") });
    signIn(sessionOf(kAlice, 3'600'000));
    try {
        static_cast<void>(request("/v1/me/profile"));
        ADD_FAILURE() << "no failure";
    } catch (const AccountError& error) {
        EXPECT_EQ(error.message(), "second");
        EXPECT_EQ(error.status(), 401);
    }
    EXPECT_EQ(refreshes(), 1U);
    EXPECT_EQ(fake.requestsTo("GET", "/v1/me/profile").size(), 2U);
    EXPECT_EQ(state(), AccountState {});
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(AccountSessionTest, ARejectedRenewalSignsOut)
{
    fake.server().reply("POST", "/v1/auth/refresh", jsonReply(401, R"({"detail":"会话已失效"})"));
    signIn(sessionOf(kAlice, 0));
    EXPECT_EQ(testing_support::failureText<AccountError>([&] { static_cast<void>(request("/v1/me/profile")); }),
        "会话已失效");
    EXPECT_EQ(state(), AccountState {});
    EXPECT_EQ(fake.requestsTo("GET", "/v1/me/profile").size(), 0U);
}

TEST_F(AccountSessionTest, ARenewalWithBlankTokensSignsOut)
{
    renewWith(" ");
    signIn(sessionOf(kAlice, 0));
    EXPECT_EQ(testing_support::failureText<AccountError>([&] { static_cast<void>(request("/v1/me/profile")); }),
        "请重新登录");
    EXPECT_EQ(state(), AccountState {});
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_EQ(fake.requestsTo("GET", "/v1/me/profile").size(), 0U);
}

TEST_F(AccountSessionTest, RequestsForAnotherAccountAreCancelledUnsent)
{
    echoToken();
    signIn(sessionOf(kAlice, 3'600'000));
    EXPECT_EQ(callers.cancellationOf([&] { static_cast<void>(request("/v1/me/profile", kBob)); }), "账号已切换");
    EXPECT_EQ(request("/v1/me/profile", kAlice).toText(), R"({"token":"Bearer old-access"})");
    EXPECT_EQ(fake.server().requests().size(), 1U);

    callers.run([&] { service.logout(); });
    EXPECT_EQ(callers.cancellationOf([&] { static_cast<void>(request("/v1/me/profile", kAlice)); }), "账号已切换");
    try {
        static_cast<void>(request("/v1/me/profile"));
        ADD_FAILURE() << "no failure";
    } catch (const AccountError& error) {
        EXPECT_EQ(error.message(), "请重新登录");
        EXPECT_EQ(error.status(), 401);
    }
}

TEST_F(AccountSessionTest, SignOutDoesNotWaitForASlowRequestWhoseAnswerIsThenDropped)
{
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    fake.server().on("GET", "/v1/me/export-status", [&](const RecordedRequest&) {
        std::unique_lock lock(mutex);
        released.wait_for(lock, 10s, [&] { return open; });
        return jsonReply(200, R"({"secret":"of alice"})");
    });
    fake.server().reply("POST", "/v1/auth/logout", jsonReply(200, "{}"));
    signIn(sessionOf(kAlice, 3'600'000));
    std::optional<core::Cancelled> dropped;
    auto slow = callers.scope().async(core::Dispatchers::io(), [&] {
        try {
            return service.request("/v1/me/export-status", "GET", std::nullopt, kAlice);
        } catch (const core::Cancelled& cancelled) {
            dropped = cancelled;
            throw;
        }
    });
    ASSERT_TRUE(fake.server().waitForRequests(1, 5s));

    callers.run([&] { service.logout(); });
    EXPECT_EQ(state(), AccountState {});
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/logout")[0].body, R"({"refresh_token":"old-refresh"})");
    {
        std::lock_guard lock(mutex);
        open = true;
    }
    released.notify_all();
    EXPECT_THROW(static_cast<void>(slow.await()), core::Cancelled);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->message(), "账号已切换");
}

TEST_F(AccountSessionTest, SignOutIsLocalFirstAndTheRevocationBestEffort)
{
    signIn(sessionOf(kAlice, 3'600'000));
    fake.server().reply("POST", "/v1/auth/logout", testing_support::droppedConnection());
    callers.run([&] { service.logout(); });
    EXPECT_EQ(state(), AccountState {});
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/logout").size(), 1U);

    callers.run([&] { service.logout(); });
    EXPECT_EQ(fake.requestsTo("POST", "/v1/auth/logout").size(), 1U) << "nothing to revoke when signed out";

    signIn(sessionOf(kAlice, 3'600'000));
    keychain.failClears(true);
    EXPECT_THROW(callers.run([&] { service.logout(); }), core::InvalidState);
    EXPECT_EQ(state(), AccountState {}) << "signed out is published anyway";
}

TEST_F(AccountSessionTest, ActivityPostsTheGame)
{
    fake.server().reply("POST", "/v1/activity", testing_support::reply(204));
    signIn(sessionOf(kAlice, 3'600'000));
    callers.run([&] { service.activity("osu", kAlice); });
    const auto posted = fake.requestsTo("POST", "/v1/activity");
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_EQ(posted[0].body, R"({"game":"osu"})");
}

TEST_F(AccountSessionTest, EraseInboxClearsOnlyThatOwnersItems)
{
    const std::string mine = inboxKeychainService(kAlice);
    EXPECT_EQ(mine, "net.scorvane.app.inbox.178e70c4882aeaf6dfc72a74b43c5187564571ee45a2862913166ecc9925f9e4");
    keychain.save(mine, "sync", core::bytesOf("1"));
    keychain.save(mine, "message-1", core::bytesOf("2"));
    keychain.save(inboxKeychainService(kBob), "sync", core::bytesOf("3"));
    callers.run([&] { service.eraseInbox(kAlice); });
    EXPECT_EQ(keychain.size(), 1U);
    keychain.failClears(true);
    EXPECT_EQ(testing_support::failureText<core::InvalidState>([&] { callers.run([&] { service.eraseInbox(kBob); }); }),
        "消息缓存暂未清理，请重试");
}

} // namespace
} // namespace account
