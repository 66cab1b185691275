#include "account/AccountHttp.h"

#include "AccountTestSupport.h"

#include "account/AccountError.h"

#include "core/ApplicationIdentity.h"
#include "core/Failure.h"
#include "core/json/Value.h"
#include "support/FailureText.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace account {
namespace {

using namespace std::chrono_literals;
using testing_support::jsonReply;
using testing_support::reply;

struct Outcome {
    std::string message;
    std::int32_t status;
    std::int32_t retryAfter;
};

class AccountHttpTest : public ::testing::Test {
protected:
    core::json::Value call(std::string_view path, std::string_view method = "GET",
        const std::optional<core::json::Value>& body = std::nullopt,
        const std::optional<std::string>& token = std::nullopt)
    {
        return callers.run([&] { return http.request(path, method, body, token); });
    }

    /// The AccountError that `path` ends in.
    Outcome failureOf(std::string_view path, std::string_view method = "GET")
    {
        try {
            static_cast<void>(call(path, method));
        } catch (const AccountError& error) {
            return Outcome { error.message(), error.status(), error.retryAfter() };
        }
        ADD_FAILURE() << "no AccountError";
        return {};
    }

    testing_support::FakeAccountService fake;
    testing_support::TestClock clock;
    test::Callers callers { clock };
    AccountHttp http = test::transportTo(fake);
};

TEST_F(AccountHttpTest, PathsThatCouldLeaveTheirRouteAreRefusedBeforeAnyRequest)
{
    for (const std::string& path : std::vector<std::string> { "/v1/me?x=1", "/v2/me", "/v1/../admin", "/v1/a#b",
             "/v1/a\nb", "/v1/a\rb", "v1/me", "/v1/%2e%2e/admin", "/v1/a%2Eb", "/v1/a b", std::string("/v1/a\0b", 7),
             "/v1/a\tb", "/v1/./me", "/v1/me/.", "/v1/me\xFF", "/v1/m\xC3\xA9" }) {
        EXPECT_EQ(testing_support::failureText<core::InvalidArgument>([&] { static_cast<void>(call(path)); }),
            "Failed requirement.")
            << path;
    }
    EXPECT_TRUE(fake.server().requests().empty());
    EXPECT_TRUE(isAccountPath("/v1/app/notices/0f0f0f0f-0000-4000-8000-000000000000"));
}

TEST_F(AccountHttpTest, ARequestCarriesItsHeadersAndCompactBody)
{
    fake.server().reply("POST", "/v1/activity", jsonReply(200, R"({"ok":true})"));
    core::json::Value body = core::json::Value::object();
    body.set("game", core::json::Value::string("djmax"));
    body.set("n", core::json::Value::number(std::int64_t { 2 }));
    const core::json::Value answer = call("/v1/activity", "POST", body, std::string("tok-1"));
    EXPECT_EQ(answer.toText(), R"({"ok":true})");

    fake.server().reply("GET", "/v1/me", jsonReply(200, "{}"));
    static_cast<void>(call("/v1/me"));

    const auto requests = fake.server().requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].body, R"({"game":"djmax","n":2})");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(requests[0].header("Accept"), "application/json");
    // The version is this build's, the one the application names itself with.
    EXPECT_EQ(
        requests[0].header("User-Agent"), "tarnWick-Desktop/" + core::ApplicationIdentity::fromContext().versionName);
    EXPECT_EQ(requests[1].header("Content-Type"), std::nullopt) << "a GET without body has no content type";
    EXPECT_EQ(requests[1].header("Authorization"), std::nullopt) << "no token, no authorization";
}

TEST_F(AccountHttpTest, TwoHundredsGiveTheirObjectOrAnEmptyOne)
{
    const std::vector<std::pair<testing_support::Reply, std::string>> cases {
        { reply(204), "{}" },
        { reply(200, "<html>maintenance</html>", { { "Content-Type", "text/html" } }), "{}" },
        { jsonReply(200, "[1,2]"), "{}" },
        { jsonReply(201, R"({"a":1.50})"), R"({"a":1.50})" },
        { reply(200, "{\"a\":\"\xff\"}", { { "Content-Type", "application/json" } }), "{\"a\":\"\xef\xbf\xbd\"}" },
    };
    for (const auto& [answer, expected] : cases) {
        fake.server().reply("GET", "/v1/me", answer);
        EXPECT_EQ(call("/v1/me").toText(), expected) << answer.body;
    }
}

TEST_F(AccountHttpTest, FailedStatusesBecomeAccountErrors)
{
    const std::string hundred(100, 'x');
    const std::vector<std::pair<testing_support::Reply, Outcome>> cases {
        { jsonReply(500, R"({"detail":"维护中"})"), { "维护中", 500, 0 } },
        { reply(429).withHeader("Retry-After", "120"), { "操作频繁，请稍后再试", 429, 120 } },
        { jsonReply(409, R"({"detail":42})"), { "42", 409, 0 } },
        { jsonReply(403, R"({"detail":false})"), { "false", 403, 0 } },
        { jsonReply(404, R"({"detail":null})"), { "账号服务暂不可用", 404, 0 } },
        { jsonReply(400, R"({"detail":""})"), { "", 400, 0 } },
        { jsonReply(400, R"({"detail":")" + hundred + R"("})"), { hundred, 400, 0 } },
        { jsonReply(400, R"({"detail":")" + hundred + R"(x"})"), { "账号服务暂不可用", 400, 0 } },
        { jsonReply(400, R"({"detail":{"code":1}})"), { "账号服务响应异常，请重试（RESPONSE）", 0, 0 } },
        { jsonReply(401, R"({"detail":["a"]})"), { "账号服务响应异常，请重试（RESPONSE）", 0, 0 } },
        { testing_support::redirectReply(301, "https://127.0.0.1:1/elsewhere"), { "账号服务暂不可用", 301, 0 } },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        fake.server().reply("GET", "/v1/me", cases[i].first);
        const Outcome outcome = failureOf("/v1/me");
        EXPECT_EQ(outcome.message, cases[i].second.message) << i;
        EXPECT_EQ(outcome.status, cases[i].second.status) << i;
        EXPECT_EQ(outcome.retryAfter, cases[i].second.retryAfter) << i;
    }
    // 100 UTF-16 units in 50 characters outside the basic plane.
    std::string emoji;
    for (int i = 0; i < 50; ++i) {
        emoji += "\xF0\x9F\x8E\xB5";
    }
    fake.server().reply("GET", "/v1/me", jsonReply(400, R"({"detail":")" + emoji + R"("})"));
    EXPECT_EQ(failureOf("/v1/me").message, emoji);
    fake.server().reply("GET", "/v1/me", jsonReply(400, R"({"detail":")" + emoji + R"(x"})"));
    EXPECT_EQ(failureOf("/v1/me").message, "账号服务暂不可用");
}

TEST_F(AccountHttpTest, RetryAfterIsClampedAndOnlyWholeSecondsCount)
{
    const std::vector<std::pair<std::optional<std::string>, std::int32_t>> cases {
        { "120", 120 },
        { "+7", 7 },
        { "999999", 86400 },
        { "99999999999999999999", 86400 },
        { "-5", 0 },
        { " 5", 0 },
        { "5 ", 0 },
        { "1.5", 0 },
        { "", 0 },
        { "+", 0 },
        { "Wed, 21 Oct 2015 07:28:00 GMT", 0 },
        { std::nullopt, 0 },
        { "86400", 86400 },
    };
    for (const auto& [header, seconds] : cases) {
        EXPECT_EQ(retryAfterSeconds(header), seconds) << header.value_or("(none)");
    }
    fake.server().reply("GET", "/v1/me", reply(503).withHeader("Retry-After", "999999"));
    EXPECT_EQ(failureOf("/v1/me").retryAfter, 86400);
}

TEST_F(AccountHttpTest, BodiesAreCappedByPathAndMethod)
{
    constexpr std::int32_t kSmall = 256 * 1024;
    fake.server().reply("GET", "/v1/me", testing_support::generatedReply(kSmall + 1));
    const Outcome tooLarge = failureOf("/v1/me");
    EXPECT_EQ(tooLarge.message, "账号服务响应异常，请重试（RESPONSE）");
    EXPECT_EQ(tooLarge.status, 0);

    fake.server().reply("GET", "/v1/me", testing_support::generatedReply(kSmall));
    EXPECT_EQ(call("/v1/me").toText(), "{}") << "exactly the cap is read";
    fake.server().reply("GET", "/v1/events/1", testing_support::generatedReply(kSmall + 1));
    EXPECT_EQ(call("/v1/events/1").toText(), "{}");
    fake.server().reply("GET", "/v1/me", testing_support::generatedReply(kSmall + 1, 500));
    EXPECT_EQ(failureOf("/v1/me").status, 0) << "the body is read under its cap whatever the status";

    const std::vector<std::tuple<std::string, std::string, std::int32_t>> caps {
        { "/v1/events", "GET", 12 * 1024 * 1024 },
        { "/v1/events/7/photos", "PUT", 12 * 1024 * 1024 },
        { "/v1/me/events", "POST", 12 * 1024 * 1024 },
        { "/v1/me/events/1", "GET", 12 * 1024 * 1024 },
        { "/v1/eventsx", "GET", kSmall },
        { "/v1/osu/api", "POST", 4 * 1024 * 1024 + 8 * 1024 },
        { "/v1/osu/api", "GET", kSmall },
        { "/v1/me/export", "POST", 4 * 1024 * 1024 },
        { "/v1/me/export", "post", kSmall },
        { "/v1/me/export", "GET", kSmall },
        { "/v1/me", "GET", kSmall },
        { "/v1/me/inbox/query", "POST", 2 * 1024 * 1024 },
        { "/v1/me/inbox/0f1e2d3c-0000-4000-8000-00000000abcd", "GET", 2 * 1024 * 1024 },
        { "/v1/me/inbox/read-all", "POST", 2 * 1024 * 1024 },
        { "/v1/me/inboxes", "GET", kSmall },
    };
    for (const auto& [path, method, cap] : caps) {
        EXPECT_EQ(replyBodyCap(path, method), cap) << method << " " << path;
    }
}

TEST_F(AccountHttpTest, TransportFailuresHaveOneTextPerKind)
{
    testing_support::LoopbackServer untrusted { testing_support::Transport::HttpsUntrustedCa };
    const AccountHttp wrongCa(accountHttpClient(&testing_support::trustTestCa), untrusted.baseUrl());
    testing_support::LoopbackServer closed { testing_support::Transport::Https };
    const std::string closedOrigin = closed.baseUrl();
    closed.stop();
    const AccountHttp refused(accountHttpClient(&testing_support::trustTestCa), closedOrigin);
    fake.server().reply("GET", "/v1/slow", jsonReply(200, "{}").afterDelay(2s));
    const AccountHttp impatient
        = test::transportTo(fake, [](core::HttpClientConfig& config) { config.timeouts(5000, 5000, 100); });
    fake.server().reply("GET", "/v1/cut", jsonReply(200, R"({"a":"0123456789"})").droppedAfter(5));

    const auto messageOf = [&](const AccountHttp& transport, std::string_view path) {
        try {
            callers.run([&] { return transport.request(path, "GET", std::nullopt, std::nullopt); });
        } catch (const AccountError& error) {
            EXPECT_EQ(error.status(), 0);
            return error.message();
        }
        return std::string("no AccountError");
    };
    EXPECT_EQ(messageOf(wrongCa, "/v1/me"), "账号服务安全连接失败，请检查系统时间（TLS）");
    EXPECT_EQ(messageOf(refused, "/v1/me"), "账号服务连接中断（REQUEST-IO）");
    EXPECT_EQ(messageOf(impatient, "/v1/slow"), "账号服务连接超时，请重试（TIMEOUT）");
    EXPECT_EQ(messageOf(http, "/v1/cut"), "账号服务连接中断（REQUEST-IO）");
}

TEST_F(AccountHttpTest, ACancelledCallerGetsItsCancellationNotAnError)
{
    fake.server().reply("GET", "/v1/slow", jsonReply(200, "{}").afterDelay(10s));
    auto task = callers.scope().async(
        core::Dispatchers::io(), [&] { return http.request("/v1/slow", "GET", std::nullopt, std::nullopt); });
    ASSERT_TRUE(fake.server().waitForRequests(1, 5s));
    task.cancel();
    EXPECT_THROW(static_cast<void>(task.await()), core::Cancelled);
}

} // namespace
} // namespace account
