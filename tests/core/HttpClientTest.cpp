#include "core/HttpClient.h"
#include "core/BoundedBody.h"
#include "core/CoreTexts.h"
#include "core/Failure.h"
#include "core/HttpTransportFailure.h"
#include "core/NetworkFailure.h"
#include "core/ResponseSink.h"
#include "support/ConditionalReply.h"
#include "support/LoopbackClient.h"
#include "support/LoopbackServer.h"
#include "support/TestMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace core {
namespace {

using testing_support::generatedBody;
using testing_support::generatedReply;
using testing_support::getRequest;
using testing_support::loopbackClient;
using testing_support::LoopbackServer;
using testing_support::redirectReply;
using testing_support::reply;
using testing_support::Transport;

std::string text(const HttpResponse& response)
{
    return std::string(textOf(response.body));
}

class HttpClientTest : public ::testing::Test {
protected:
    LoopbackServer server_ { Transport::Https };
    HttpClient client_ = loopbackClient();
};

TEST_F(HttpClientTest, ReturnsStatusHeadersAndBodyOfEveryStatus)
{
    server_.reply("GET", "/ok", reply(200, "hello", { { "ETag", "\"v1\"" }, { "Retry-After", "120" } }));
    server_.reply("GET", "/busy", reply(503, "later", { { "Retry-After", "30" } }));

    const HttpResponse ok = client_.send(getRequest(server_.url("/ok")), 1024);
    const HttpResponse busy = client_.send(getRequest(server_.url("/busy")), 1024);

    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(text(ok), "hello");
    EXPECT_EQ(ok.headers.get("etag"), "\"v1\"");
    EXPECT_EQ(ok.headers.get("RETRY-AFTER"), "120");
    EXPECT_EQ(ok.headers.get("Content-Length"), "5");
    EXPECT_EQ(ok.headers.get("Last-Modified"), std::nullopt);
    EXPECT_EQ(busy.status, 503);
    EXPECT_EQ(text(busy), "later");
    EXPECT_EQ(busy.headers.get("Retry-After"), "30");
}

TEST_F(HttpClientTest, SendsMethodHeadersAndBodyAsGiven)
{
    server_.reply("PATCH", "/v1/me", reply(204));
    server_.reply("DELETE", "/v1/me", reply(204));

    const HttpRequest patch { "PATCH", server_.url("/v1/me?x=1"),
        { { "Accept", "application/json" }, { "Authorization", "Bearer secret" } }, R"({"name":"a"})" };
    EXPECT_EQ(client_.send(patch, 0).status, 204);
    EXPECT_EQ(client_.send(HttpRequest { "DELETE", server_.url("/v1/me"), {}, std::nullopt }, 0).status, 204);

    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PATCH");
    EXPECT_EQ(requests[0].target, "/v1/me?x=1");
    EXPECT_EQ(requests[0].body, R"({"name":"a"})");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer secret");
    // No form type slips in for a body the caller did not type, and nothing waits for 100-continue.
    EXPECT_EQ(requests[0].header("Content-Type"), std::nullopt);
    EXPECT_EQ(requests[0].header("Expect"), std::nullopt);
    EXPECT_EQ(requests[1].method, "DELETE");
    EXPECT_EQ(requests[1].header("Content-Length").value_or("0"), "0");
}

TEST_F(HttpClientTest, KeepsNoCookies)
{
    server_.reply("GET", "/login", reply(200, "", { { "Set-Cookie", "session=abc; Path=/" } }));
    server_.reply("GET", "/next", reply(200));

    static_cast<void>(client_.send(getRequest(server_.url("/login")), 0));
    static_cast<void>(client_.send(getRequest(server_.url("/next")), 0));

    EXPECT_EQ(server_.requests().at(1).header("Cookie"), std::nullopt);
}

TEST_F(HttpClientTest, RefusesHeadersThatWouldSplitTheRequest)
{
    for (const HttpRequest& request : { getRequest(server_.url("/"), { { "X-A", "one\r\nX-B: two" } }),
             getRequest(server_.url("/"), { { "Bad Name", "x" } }),
             HttpRequest { "GE T", server_.url("/"), {}, std::nullopt } }) {
        EXPECT_THROW(static_cast<void>(client_.send(request, 0)), InvalidArgument);
    }
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(HttpClientTest, ConditionalGetRoundTripsTheEntityTag)
{
    server_.on("GET", "/avatar",
        testing_support::conditionalReply(reply(200, "image"), "\"abc\"", "Wed, 21 Oct 2015 07:28:00 GMT"));

    const HttpResponse first = client_.send(getRequest(server_.url("/avatar")), 1024);
    const HttpResponse again
        = client_.send(getRequest(server_.url("/avatar"), { { "If-None-Match", *first.headers.get("ETag") } }), 1024);

    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(again.status, 304);
    EXPECT_TRUE(again.body.empty());
    EXPECT_EQ(again.headers.get("ETag"), "\"abc\"");
    EXPECT_EQ(again.headers.get("Last-Modified"), "Wed, 21 Oct 2015 07:28:00 GMT");
}

struct CapCase {
    const char* name;
    std::uint64_t bodySize;
    std::int32_t limit;
    bool chunked;
    bool accepted;
};

void PrintTo(const CapCase& cap, std::ostream* out)
{
    *out << cap.name;
}

class HttpClientCap : public HttpClientTest, public ::testing::WithParamInterface<CapCase> { };

TEST_P(HttpClientCap, TakesABodyUpToItsCapAndRefusesOneByteMore)
{
    const CapCase& cap = GetParam();
    testing_support::Reply answer = generatedReply(cap.bodySize);
    server_.reply("GET", "/body", cap.chunked ? answer.chunked() : answer);

    if (cap.accepted) {
        const HttpResponse response = client_.send(getRequest(server_.url("/body")), cap.limit);
        EXPECT_EQ(text(response), generatedBody(cap.bodySize));
        return;
    }
    try {
        static_cast<void>(client_.send(getRequest(server_.url("/body")), cap.limit));
        FAIL() << "an oversized body was taken";
    } catch (const InvalidArgument& failure) {
        EXPECT_EQ(failure.message(), texts::kResponseTooLarge);
        EXPECT_EQ(networkFailure(failure), NetworkFailure::OTHER);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientCap,
    ::testing::Values(CapCase { "Empty", 0, 0, false, true }, CapCase { "ExactlyTheCap", 65536, 65536, false, true },
        CapCase { "ExactlyTheCapChunked", 65536, 65536, true, true },
        CapCase { "OneByteOver", 65537, 65536, false, false },
        CapCase { "OneByteOverChunked", 65537, 65536, true, false },
        CapCase { "OneByteOverZeroCap", 1, 0, false, false }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HttpClientTest, StopsReadingAHugeBodyAtTheCap)
{
    // 100 MB announced and generated; the exchange must end long before the server could send it.
    server_.reply("GET", "/huge", generatedReply(100'000'000));

    EXPECT_THROW(static_cast<void>(client_.send(getRequest(server_.url("/huge")), 1 << 20)), InvalidArgument);
}

TEST_F(HttpClientTest, HeadCheckRunsBeforeAnyBodyIsRead)
{
    server_.reply("GET", "/huge", generatedReply(100'000'000));
    std::optional<HttpResponseHead> seen;

    EXPECT_THROW(static_cast<void>(client_.send(getRequest(server_.url("/huge")), 1024,
                     [&](const HttpResponseHead& head) {
                         seen = head;
                         throw InvalidArgument();
                     })),
        InvalidArgument);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->status, 200);
    EXPECT_EQ(seen->headers.get("Content-Type"), "application/octet-stream");
    EXPECT_EQ(seen->headers.get("Content-Length"), "100000000");
}

TEST_F(HttpClientTest, HeadCheckSeesRepliesWithoutABody)
{
    server_.reply("GET", "/empty", reply(204));
    int checks = 0;

    const HttpResponse response = client_.send(getRequest(server_.url("/empty")), 0, [&](const HttpResponseHead& head) {
        ++checks;
        EXPECT_EQ(head.status, 204);
    });

    EXPECT_EQ(checks, 1);
    EXPECT_EQ(response.status, 204);
}

TEST_F(HttpClientTest, StreamsTheBodyToASink)
{
    class Collect final : public ResponseSink {
    public:
        void head(const HttpResponseHead& received) override { status = received.status; }
        void body(ByteView chunk) override
        {
            ++pieces;
            bytes.append(textOf(chunk));
        }
        std::int32_t status = 0;
        int pieces = 0;
        std::string bytes;
    };
    server_.reply("GET", "/file", generatedReply(300'000).chunked());
    Collect sink;

    client_.exchange(getRequest(server_.url("/file")), sink);

    EXPECT_EQ(sink.status, 200);
    EXPECT_GT(sink.pieces, 1);
    EXPECT_EQ(sink.bytes, generatedBody(300'000));
}

TEST_F(HttpClientTest, ALengthLeftToTheCallerEndsNothingButTheStream)
{
    server_.reply("GET", "/negative", reply(200, "whole body", { { "Content-Length", "-1" } }));
    server_.reply("GET", "/word", reply(200, "whole body", { { "Content-Length", "many" } }));
    server_.reply("GET", "/short", generatedReply(10'000).droppedAfter(9'999));
    const HttpClient strict = loopbackClient();
    const HttpClient lenient = loopbackClient([](HttpClientConfig& config) { config.ignoreContentLength = true; });

    EXPECT_THROW(static_cast<void>(strict.send(getRequest(server_.url("/negative")), 1024)), HttpTransportFailure);
    for (const char* path : { "/negative", "/word" }) {
        const HttpResponse response = lenient.send(getRequest(server_.url(path)), 1024);
        EXPECT_EQ(text(response), "whole body") << path;
        EXPECT_EQ(response.headers.get("Content-Length").has_value(), true) << "the caller still reads it";
    }
    // A body cut short is the caller's to notice.
    EXPECT_EQ(lenient.send(getRequest(server_.url("/short")), 20'000).body.size(), 9'999u);
    EXPECT_EQ(server_.requests().back().header("Connection"), "close");
}

TEST_F(HttpClientTest, RedirectsComeBackOrAreFollowedByConfiguration)
{
    server_.reply("GET", "/old", redirectReply(302, "/new"));
    server_.reply("GET", "/new", reply(200, "moved", { { "X-Final", "yes" } }));
    const HttpClient followsNone = loopbackClient([](HttpClientConfig& config) { config.followRedirects = false; });

    const HttpResponse kept = followsNone.send(getRequest(server_.url("/old")), 1024);
    const HttpResponse followed = client_.send(getRequest(server_.url("/old")), 1024);

    EXPECT_EQ(kept.status, 302);
    EXPECT_EQ(kept.headers.get("Location"), "/new");
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(text(followed), "moved");
    // The final reply's fields only, not those of the hop before it.
    EXPECT_EQ(followed.headers.get("Location"), std::nullopt);
    EXPECT_EQ(followed.headers.get("X-Final"), "yes");
}

TEST_F(HttpClientTest, NeverFollowsOrStartsCleartext)
{
    LoopbackServer plain(Transport::Http);
    plain.reply("GET", "/", reply(200, "plain"));
    server_.reply("GET", "/down", redirectReply(302, plain.url("/")));

    for (const std::string& url : { plain.url("/"), server_.url("/down") }) {
        try {
            static_cast<void>(client_.send(getRequest(url), 1024));
            FAIL() << url;
        } catch (const HttpTransportFailure& failure) {
            EXPECT_EQ(networkFailure(failure), NetworkFailure::SSL) << url;
        }
    }
    EXPECT_TRUE(plain.requests().empty());
}

TEST_F(HttpClientTest, NeverRunsOnMain)
{
    testing_support::TestMain main;
    server_.reply("GET", "/", reply(200));

    EXPECT_THROW(static_cast<void>(client_.send(getRequest(server_.url("/")), 0)), InvalidState);
    EXPECT_TRUE(server_.requests().empty());
}

TEST(HttpClientConfig, RefusesTimeOutsThatAreNotPositive)
{
    EXPECT_THROW(platformHttpClient([](HttpClientConfig& config) { config.socketTimeoutMillis = 0; }), InvalidArgument);
    const HttpClient plain = platformHttpClient();
    EXPECT_TRUE(plain.config().followRedirects);
    EXPECT_EQ(plain.config().requestTimeoutMillis, std::nullopt);
}

} // namespace
} // namespace core
