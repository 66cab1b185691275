#include "support/ConditionalReply.h"

#include "support/LoopbackServer.h"
#include "support_test/CurlFetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {
namespace {

constexpr const char* kEtag = "\"v1\"";
constexpr const char* kLastModified = "Wed, 21 Oct 2015 07:28:00 GMT";

struct ConditionalCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> validators;
    int expectedStatus;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ConditionalCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class ConditionalReplyAnswers : public ::testing::TestWithParam<ConditionalCase> { };

TEST_P(ConditionalReplyAnswers, NotModifiedOnlyWhenAValidatorMatches)
{
    const RouteHandler route = conditionalReply(jsonReply(200, "[1]"), kEtag, kLastModified);
    RecordedRequest request;
    request.method = "GET";
    request.headers = GetParam().validators;

    const Reply answer = route(request);

    EXPECT_EQ(answer.status, GetParam().expectedStatus);
    EXPECT_EQ(answer.body, answer.status == 200 ? "[1]" : "");
    const auto& headers = answer.headers;
    EXPECT_NE(std::ranges::find(headers, std::pair<std::string, std::string>("ETag", kEtag)), headers.end());
    EXPECT_NE(
        std::ranges::find(headers, std::pair<std::string, std::string>("Last-Modified", kLastModified)), headers.end());
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionalReplyAnswers,
    ::testing::Values(ConditionalCase { "Unconditional", {}, 200 },
        ConditionalCase { "SameTag", { { "If-None-Match", "\"v1\"" } }, 304 },
        ConditionalCase { "WeakTag", { { "if-none-match", "W/\"v1\"" } }, 304 },
        ConditionalCase { "TagInList", { { "If-None-Match", "\"v0\" , \"v1\"" } }, 304 },
        ConditionalCase { "AnyTag", { { "If-None-Match", "*" } }, 304 },
        ConditionalCase { "OtherTag", { { "If-None-Match", "\"v2\"" } }, 200 },
        ConditionalCase {
            "TagWinsOverDate", { { "If-Modified-Since", kLastModified }, { "If-None-Match", "\"v2\"" } }, 200 },
        ConditionalCase { "SameDate", { { "If-Modified-Since", kLastModified } }, 304 },
        ConditionalCase { "OtherDate", { { "If-Modified-Since", "Thu, 22 Oct 2015 07:28:00 GMT" } }, 200 }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ConditionalReplyAnswers, WithoutValidatorsNothingMatches)
{
    const RouteHandler route = conditionalReply(reply(200, "x"), "", "");
    RecordedRequest request;
    request.headers = { { "If-None-Match", "*" } };

    const Reply answer = route(request);

    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.headers.empty());
}

TEST(ConditionalReplyAnswers, ServesA304WithoutBodyOverTheWire)
{
    LoopbackServer server;
    server.on("GET", "/db/v2/songs.json", conditionalReply(jsonReply(200, "[]"), kEtag));

    const Fetched first = fetch(server.url("/db/v2/songs.json"));
    const Fetched second = fetch(
        server.url("/db/v2/songs.json"), { .headers = { "If-None-Match: " + first.header("ETag").value_or("") } });

    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(second.status, 304);
    EXPECT_EQ(second.body, "");
    EXPECT_EQ(second.header("ETag"), kEtag);
}

} // namespace
} // namespace testing_support
