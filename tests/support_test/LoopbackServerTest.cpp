/*
 * Drives the scripted server over real sockets and checks both ends of an exchange: what libcurl
 * received and what the server recorded. A test starts its own server, scripts routes where it
 * needs them, and fetches with fetch() or, where a connection must stay open, with fetchWith().
 * The earlier groups cover routing, recording, body framing, broken connections and redirects. The
 * last group is about stop(): it has to cut delayed, trickling and idle connections short, and
 * must leave descriptors of another thread alone.
 */
#include "support/LoopbackServer.h"

#include "support/TestCertificates.h"
#include "support_test/CurlFetch.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <thread>

namespace testing_support {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far longer than any scripted pause a test cuts short, far shorter than the server's own 5 s waits.
constexpr auto kPromptly = 2s;

std::string decimal(std::size_t value)
{
    // The longest 64-bit value has 20 digits, so 24 characters are enough. std::to_chars writes no
    // terminator; the string is built from the start of the buffer up to the end pointer it
    // returns.
    std::array<char, 24> digits {};
    return { digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr };
}

TEST(LoopbackServerReplies, ScriptedStatusHeadersAndBodyArriveAsScripted)
{
    LoopbackServer server;
    server.reply("GET", "/db/v2/songs.json",
        jsonReply(429, R"({"success":false})").withHeader("Retry-After", "3").withHeader("ETag", "\"v7\""));

    const Fetched fetched = fetch(server.url("/db/v2/songs.json"));

    // Asserted first, because after a failed transfer the status, body and header checks below
    // would only add noise.
    ASSERT_EQ(fetched.code, CURLE_OK);
    EXPECT_EQ(fetched.status, 429);
    EXPECT_EQ(fetched.body, R"({"success":false})");
    // header() returns an optional, so a missing field fails the comparison instead of being
    // dereferenced.
    EXPECT_EQ(fetched.header("Content-Type"), "application/json");
    EXPECT_EQ(fetched.header("Retry-After"), "3");
    EXPECT_EQ(fetched.header("ETag"), "\"v7\"");
}

TEST(LoopbackServerReplies, UnscriptedRouteAnswersAnEmpty404AndIsRecorded)
{
    LoopbackServer server;
    server.reply("GET", "/db/dlcs.json", reply(200, "[]"));

    const Fetched fetched = fetch(server.url("/db/v2/songs.json"));

    EXPECT_EQ(fetched.status, 404);
    EXPECT_EQ(fetched.body, "");
    // The size is asserted before requests()[0] is read; an empty record would otherwise be
    // indexed out of range.
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].path, "/db/v2/songs.json");
}

TEST(LoopbackServerReplies, SequenceIsAnsweredInOrderThenRepeatsItsLast)
{
    LoopbackServer server;
    server.replies("GET", "/feed", { reply(503), reply(429), reply(200, "fresh") });

    std::vector<long> statuses;
    // Four fetches meet three scripted replies, so the fourth shows that the final 200 is given
    // again.
    for (int i = 0; i < 4; ++i) {
        statuses.push_back(fetch(server.url("/feed")).status);
    }

    EXPECT_EQ(statuses, (std::vector<long> { 503, 429, 200, 200 }));
}

TEST(LoopbackServerReplies, HandlerAnswersFromTheRequest)
{
    LoopbackServer server;
    // The three parts are joined with "|" so that one body shows them all; a lost X-Probe field
    // would read "a=1|b|-".
    server.on("POST", "/echo", [](const RecordedRequest& request) {
        return reply(200, request.query + "|" + request.body + "|" + request.header("X-Probe").value_or("-"));
    });

    const Fetched fetched
        = fetch(server.url("/echo?a=1"), { .method = "POST", .headers = { "X-Probe: p" }, .body = "b" });

    EXPECT_EQ(fetched.body, "a=1|b|p");
}

TEST(LoopbackServerReplies, PathsWithoutARouteFallToTheirLongestPrefixRoute)
{
    LoopbackServer server;
    // The two prefixes overlap: "/objects/a/2" starts with both, and the longer one has to win.
    // The exact route for "/objects/a/own" then has to win over both prefixes.
    server.onPrefix(
        "GET", "/objects/", [](const RecordedRequest& request) { return reply(200, "any " + request.path); });
    server.onPrefix(
        "GET", "/objects/a/", [](const RecordedRequest& request) { return reply(200, "a " + request.path); });
    server.reply("GET", "/objects/a/own", reply(200, "own"));

    EXPECT_EQ(fetch(server.url("/objects/b/1")).body, "any /objects/b/1");
    // The handler echoes request.path, so the expected body also shows that "?x=1" is not part of
    // the path.
    EXPECT_EQ(fetch(server.url("/objects/a/2?x=1")).body, "a /objects/a/2");
    EXPECT_EQ(fetch(server.url("/objects/a/own")).body, "own");
    // "/object" is shorter than either prefix and matches none. The DELETE below has a matching
    // path, but the routes were scripted for GET.
    EXPECT_EQ(fetch(server.url("/object")).status, 404);
    EXPECT_EQ(fetch(server.url("/objects/b/1"), { .method = "DELETE" }).status, 404);
}

TEST(LoopbackServerReplies, HeadIsAnsweredByTheGetRouteWithoutBody)
{
    LoopbackServer server;
    server.reply("GET", "/file", reply(200, "12345"));

    const Fetched fetched = fetch(server.url("/file"), { .method = "HEAD" });

    ASSERT_EQ(fetched.code, CURLE_OK);
    EXPECT_EQ(fetched.status, 200);
    // The length is that of the GET body "12345", although none of its bytes are sent.
    EXPECT_EQ(fetched.header("Content-Length"), "5");
    EXPECT_EQ(fetched.body, "");
    EXPECT_EQ(server.requests().at(0).method, "HEAD");
}

TEST(LoopbackServerReplies, BodyIsNeverCompressedForClientsThatAcceptIt)
{
    LoopbackServer server;
    // A run of 4000 spaces compresses extremely well, so a server that compressed at all would
    // have good cause to do it here.
    const std::string json = R"({"songs":[)" + std::string(4000, ' ') + "]}";
    server.reply("GET", "/songs", jsonReply(200, json));

    const Fetched fetched = fetch(server.url("/songs"), { .headers = { "Accept-Encoding: gzip, br" } });

    EXPECT_EQ(fetched.header("Content-Encoding"), std::nullopt);
    EXPECT_EQ(fetched.body, json);
}

TEST(LoopbackServerRecording, RecordsMethodPathAsSentQueryHeadersAndBody)
{
    LoopbackServer server;
    // The route is scripted in its escaped form. Decoding "%2F" would turn "b%2Fc" into two path
    // segments, so the text has to stay as it was sent.
    server.reply("PUT", "/api/v2/archive/a%20b%2Fc/button/4", reply(204));

    fetch(server.url("/api/v2/archive/a%20b%2Fc/button/4?x=1%202"),
        { .method = "PUT",
            .headers = { "Authorization: Bearer t0k", "Content-Type: application/json" },
            .body = "{}" });

    ASSERT_TRUE(server.waitForRequests(1, kPromptly));
    const RecordedRequest request = server.requests()[0];
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.target, "/api/v2/archive/a%20b%2Fc/button/4?x=1%202");
    EXPECT_EQ(request.path, "/api/v2/archive/a%20b%2Fc/button/4");
    EXPECT_EQ(request.query, "x=1%202");
    EXPECT_EQ(request.body, "{}");
    // Looked up in lower case although sent as "Authorization": field names are matched without
    // regard to case.
    EXPECT_EQ(request.header("authorization"), "Bearer t0k");
    // Names the client never sent must give nothing, including this one, which looks like a server
    // variable rather than a header.
    EXPECT_EQ(request.header("REMOTE_ADDR"), std::nullopt);
    EXPECT_EQ(request.header("Cookie"), std::nullopt);
}

TEST(LoopbackServerRecording, KeepsArrivalOrderAcrossRoutes)
{
    LoopbackServer server;
    // The routes are unscripted, and each fetch returns before the next begins, so the expected
    // order is fixed. "/b" comes twice to show that repeats are kept apart.
    for (const char* path : { "/b", "/a", "/b", "/c" }) {
        fetch(server.url(path));
    }

    std::vector<std::string> paths;
    for (const RecordedRequest& request : server.requests()) {
        paths.push_back(request.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string> { "/b", "/a", "/b", "/c" }));
}

struct BodyCase {
    const char* name;
    Reply answer;
    std::string expected;
    // Selects which framing header the test demands: Transfer-Encoding when true, Content-Length
    // when false.
    bool chunkedTransfer;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BodyCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class LoopbackServerBodies : public ::testing::TestWithParam<BodyCase> { };

TEST_P(LoopbackServerBodies, ArriveIntactWithTheirFraming)
{
    LoopbackServer server;
    server.reply("GET", "/body", GetParam().answer);

    const Fetched fetched = fetch(server.url("/body"));

    ASSERT_EQ(fetched.code, CURLE_OK);
    EXPECT_EQ(fetched.body, GetParam().expected);
    // HTTP/1.1 frames a body by chunks or by its length, not both, so the chunked case also
    // requires that Content-Length is absent.
    if (GetParam().chunkedTransfer) {
        EXPECT_EQ(fetched.header("Transfer-Encoding"), "chunked");
        EXPECT_EQ(fetched.header("Content-Length"), std::nullopt);
    } else {
        EXPECT_EQ(fetched.header("Content-Length"), decimal(GetParam().expected.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopbackServerBodies,
    ::testing::Values(BodyCase { "Empty", reply(200), "", false },
        BodyCase { "Trickled", reply(200, "0123456789abcdef").trickled(3, 2ms), "0123456789abcdef", false },
        BodyCase { "TrickledChunked", reply(200, "0123456789").trickled(4, 1ms).chunked(), "0123456789", true },
        BodyCase { "GeneratedOneByte", generatedReply(1), generatedBody(1), false },
        BodyCase { "GeneratedAtWriteSize", generatedReply(65536), generatedBody(65536), false },
        BodyCase { "GeneratedPastWriteSize", generatedReply(65537), generatedBody(65537), false },
        BodyCase { "GeneratedChunked", generatedReply(200000).chunked(), generatedBody(200000), true }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(LoopbackServerDrops, DroppedConnectionGivesNoReplyAtAll)
{
    // Over HTTPS the same result also shows that the handshake had succeeded before the drop; a
    // TLS failure would give another code. The CA file has no effect on the plain HTTP round.
    for (const Transport transport : { Transport::Http, Transport::Https }) {
        LoopbackServer server(transport);
        SCOPED_TRACE(server.baseUrl());
        server.reply("GET", "/gone", droppedConnection());

        const Fetched fetched = fetch(server.url("/gone"), { .caFile = TestCertificates::shared().caFile() });

        EXPECT_EQ(fetched.code, CURLE_GOT_NOTHING);
        EXPECT_EQ(fetched.status, 0);
    }
}

TEST(LoopbackServerDrops, DropAfterBytesCutsTheBodyThere)
{
    LoopbackServer server;
    server.reply("GET", "/cut", generatedReply(100).droppedAfter(10));

    const Fetched fetched = fetch(server.url("/cut"));

    // The headers announced 100 bytes and 10 arrived, which libcurl reports as a partial file.
    // Status 200 shows that the head of the reply was still sent whole.
    EXPECT_EQ(fetched.code, CURLE_PARTIAL_FILE);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body, generatedBody(10));
}

TEST(LoopbackServerRedirects, RedirectLeadsFromHttpToAnotherHttpsServer)
{
    LoopbackServer target(Transport::Https);
    // The target starts first because its URL goes into the origin's redirect. The CA file given
    // to fetch matters only for this second, HTTPS hop.
    target.reply("GET", "/landing", reply(200, "arrived"));
    LoopbackServer origin;
    origin.reply("GET", "/start", redirectReply(302, target.url("/landing")));

    const Fetched fetched
        = fetch(origin.url("/start"), { .caFile = TestCertificates::shared().caFile(), .followRedirects = true });

    ASSERT_EQ(fetched.code, CURLE_OK);
    EXPECT_EQ(fetched.body, "arrived");
    EXPECT_EQ(origin.requests().size(), 1U);
    EXPECT_EQ(target.requests().size(), 1U);
}

TEST(LoopbackServerStop, DelayHoldsTheReplyAndStopCutsItShort)
{
    LoopbackServer server;
    server.reply("GET", "/slow", reply(200, "late").afterDelay(60s));

    // The client gives up after 30 ms while the server still has nearly all of its 60 s delay
    // ahead, so stop() meets a reply that is waiting.
    const Fetched fetched = fetch(server.url("/slow"), { .timeoutMs = 30 });
    const auto stopping = Clock::now();
    server.stop();

    EXPECT_EQ(fetched.code, CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(fetched.status, 0);
    EXPECT_LT(Clock::now() - stopping, kPromptly);
}

TEST(LoopbackServerStop, StopEndsATrickleInProgress)
{
    LoopbackServer server(Transport::Https);
    server.reply("GET", "/trickle", generatedReply(1000).trickled(1, 60s));
    Fetched fetched;
    std::thread client([&] {
        // The timeout is raised from the default 10 s to 60 s, so that the server's stop ends the
        // transfer and not the client's own limit.
        fetched = fetch(server.url("/trickle"), { .caFile = TestCertificates::shared().caFile(), .timeoutMs = 60000 });
    });
    ASSERT_TRUE(server.waitForRequests(1, kPromptly));

    const auto stopping = Clock::now();
    server.stop();
    // The join comes before fetched is read: the client thread writes it, and joining makes that
    // write visible here.
    client.join();

    EXPECT_LT(Clock::now() - stopping, kPromptly);
    EXPECT_NE(fetched.code, CURLE_OK);
    EXPECT_LT(fetched.body.size(), 1000U);
}

TEST(LoopbackServerStop, StopEndsIdleKeptAliveConnections)
{
    LoopbackServer server;
    server.reply("GET", "/ping", reply(200, "pong"));
    // The handle keeps its connection open after the exchange and lives past both stop() calls, so
    // the server has an idle peer to end.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    ASSERT_EQ(fetchWith(handle.get(), server.url("/ping")).body, "pong");

    const auto stopping = Clock::now();
    server.stop();
    // A second stop() must be harmless and just as quick.
    server.stop();

    EXPECT_LT(Clock::now() - stopping, kPromptly);
}

/// A connected pair of loopback sockets that are none of any server's business.
struct SocketPair {
    SocketPair()
    {
        // On failure the constructor throws, so the destructor does not run and no descriptor is
        // closed that was never opened.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            throw std::runtime_error("socketpair failed");
        }
    }
    ~SocketPair()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    // A copy would close the same two numbers again, by then perhaps belonging to somebody else.
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    [[nodiscard]] bool carries() const
    {
        char byte = 'x';
        // MSG_NOSIGNAL turns a write to a shut-down peer into an error instead of a SIGPIPE that
        // would end the test process. A shut-down receiving end reads 0 bytes, so it counts as
        // broken too.
        return ::send(ends[0], &byte, 1, MSG_NOSIGNAL) == 1 && ::recv(ends[1], &byte, 1, 0) == 1;
    }

    std::array<int, 2> ends {};
};

// Servers stop while another thread keeps closing and reopening descriptors: only the servers' own
// connections may end, never a socket that happens to take a number one of them had.
TEST(LoopbackServerStop, StoppingTouchesOnlyTheServersOwnConnections)
{
    std::atomic<bool> done { false };
    std::atomic<int> broken { 0 };
    std::thread churn([&] {
        while (!done) {
            // A new pair in each pass frees two descriptor numbers and takes two again, so numbers
            // just given up by a server are soon reused.
            const SocketPair pair;
            for (int i = 0; i < 20; ++i) {
                if (!pair.carries()) {
                    ++broken;
                }
            }
        }
    });
    for (int round = 0; round < 30; ++round) {
        LoopbackServer server;
        server.reply("GET", "/ping", reply(200, "pong"));
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
        // An expectation rather than an assertion: returning here would skip the join, and
        // destroying a running std::thread terminates the process.
        EXPECT_EQ(fetchWith(handle.get(), server.url("/ping")).body, "pong");
        server.stop();
    }
    // Set before the join, since the churn loop ends only when it sees this flag.
    done = true;
    churn.join();
    EXPECT_EQ(broken, 0);
}

} // namespace
} // namespace testing_support
