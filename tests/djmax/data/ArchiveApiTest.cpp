/*
 * Runs ArchiveApi against a local fake server and checks the requests it sends, the texts it makes
 * from failures and the values it decodes. A call builds a URL from path segments, fetches the
 * body under a size cap, maps error statuses to ArchiveException, and then decodes the JSON. When
 * decoding fails, the reply's envelope (its success and errorCode fields) is consulted for a
 * better explanation. The envelope tests call decodeArchiveReply directly, without a server, while
 * the endpoint tests cover the whole path. Replies must be registered before the call that needs
 * them.
 */
#include "ArchivePlayer.h"
#include "fixtures/archive/FakeArchive.h"

#include "djmax/data/ArchiveApi.h"
#include "djmax/data/ArchiveException.h"
#include "djmax/data/ArchivePath.h"

#include "djmax/domain/PlayerJson.h"

#include "core/Failure.h"
#include "core/HttpTransportFailure.h"
#include "core/async/Dispatchers.h"
#include "core/async/Scope.h"
#include "core/json/JsonError.h"
#include "support/FailureText.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace djmax::test {
namespace {

using testing_support::failureText;
using testing_support::generatedReply;
using testing_support::jsonReply;
using testing_support::reply;

// These paths also steer the error texts: code 111 reads differently for a djClass path than for
// the other two.
const ArchiveApi::Path kScoresPath { "api", "v2", "archive", "Kite", "button", "4" };
const ArchiveApi::Path kDjClassPath { "api", "v2", "archive", "Kite", "djClass", "4" };
const ArchiveApi::Path kTierPath { "api", "v2", "archive", "Kite", "tier", "4" };

// api_ is created from archive_, so archive_ must be declared first; it is then also destroyed
// last.
class ArchiveApiTest : public ::testing::Test {
protected:
    FakeArchive archive_;
    ArchiveApi api_ = archive_.api();
};

// Requests ---------------------------------------------------------------------------------------

TEST(ArchivePathTest, EncodesEachSegmentAsOneSegment)
{
    struct Case {
        std::string segment;
        std::string encoded;
    };
    // Slashes, blanks, question marks and hashes are escaped because they would split or end the
    // segment. Non-ASCII text is escaped byte by byte in UTF-8, so one Korean syllable becomes
    // three escapes. The segments "." and ".." are escaped because URL handling would resolve them
    // as directory steps, while "..." has no such meaning and stays.
    const std::vector<Case> cases {
        { "a b/c", "a%20b%2Fc" },
        { "", "" },
        { "한", "%ED%95%9C" },
        { "50%?#[]", "50%25%3F%23%5B%5D" },
        { "a-._~!$&'()*+,;=:@z", "a-._~!$&'()*+,;=:@z" },
        { "..", "%2E%2E" },
        { ".", "%2E" },
        { "...", "..." },
        { "\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodePathSegment(c.segment), c.encoded) << c.segment;
    }
}

TEST(ArchivePathTest, AppendsSegmentsToTheBasePath)
{
    const std::vector<std::string> path { "api", "v2", "archive", "a b/c", "button", "4" };
    EXPECT_EQ(archiveUrl("https://example.net/", path), "https://example.net/api/v2/archive/a%20b%2Fc/button/4");
    // An empty nickname keeps its place as an empty segment, giving a double slash. Dropping it
    // would shift "button" into the nickname's position.
    const std::vector<std::string> empty { "api", "v2", "archive", "", "button", "4" };
    EXPECT_EQ(archiveUrl("https://example.net/", empty), "https://example.net/api/v2/archive//button/4");
}

TEST_F(ArchiveApiTest, NicknameStaysOneSegmentOnTheWire)
{
    archive_.scores("a b/c", 4, jsonReply(200, FakeArchive::json(archiveSnapshot(4, {}).scores)));

    EXPECT_EQ(api_.scores("a b/c", 4).userNo, kArchiveUser);
    // Checks the target as the server received it, so an HTTP layer that decoded or normalised the
    // URL would be noticed.
    const auto requests = archive_.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/api/v2/archive/a%20b%2Fc/button/4");
}

TEST_F(ArchiveApiTest, SendsJsonHeadersAndTheBearerTokenOnlyWithAToken)
{
    archive_.server().reply("GET", "/x", reply(200, "plain"));

    EXPECT_EQ(api_.get({ "x" }, std::nullopt), "plain");
    EXPECT_EQ(api_.get({ "x" }, std::string("t0k en")), "plain");
    // An empty string is a token that is present, unlike nullopt.
    EXPECT_EQ(api_.get({ "x" }, std::string()), "plain");

    const auto requests = archive_.server().requests();
    // Stops the test on a wrong count, since the indexes below would otherwise run past the end.
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.body, "");
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_EQ(request.header("Accept"), "application/json");
    }
    EXPECT_EQ(requests[0].header("Authorization"), std::nullopt);
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer t0k en");
    // An empty token still sends the header; the receiver drops the trailing blank, as HTTP lets it.
    EXPECT_EQ(requests[2].header("Authorization"), "Bearer");
}

// Statuses ---------------------------------------------------------------------------------------

TEST_F(ArchiveApiTest, MapsStatusesAndErrorCodesToTexts)
{
    struct Case {
        int status;
        std::string body;
        ArchiveApi::Path path;
        std::string text;
    };
    // A known errorCode can outrank the status: 111 gives the no-tier text even with 503 or 401,
    // and may arrive as a string. Status 403 keeps its own text in spite of code 101. A body that
    // is not a JSON object, such as HTML or an array, counts as having no code, so 404 falls back
    // to its general text and 418 to the service text.
    const std::vector<Case> cases {
        { 401, "", kScoresPath, "Token 无效" },
        { 403, R"({"success":false,"errorCode":101})", kScoresPath,
            "V-ARCHIVE 拒绝请求（HTTP 403），请检查网络或稍后重试" },
        { 404, R"({"success":false,"errorCode":101})", kScoresPath, "V-ARCHIVE 找不到该昵称，请核对网站昵称" },
        { 404, "<html>Not Found</html>", kScoresPath, "玩家或资料不存在" },
        { 404, R"({"success":false,"errorCode":111})", kDjClassPath, "暂无 DJ CLASS" },
        { 503, R"({"errorCode":"111"})", kScoresPath, "尚无 Tier" },
        { 401, R"({"errorCode":111})", { "db" }, "尚无 Tier" },
        { 429, "", kScoresPath, "请求频繁，请稍后重试" },
        { 500, "", kScoresPath, "V-ARCHIVE 服务暂不可用（HTTP 500）" },
        { 302, "", kScoresPath, "V-ARCHIVE 服务暂不可用（HTTP 302）" },
        { 418, R"([{"errorCode":111}])", kScoresPath, "V-ARCHIVE 服务暂不可用（HTTP 418）" },
    };
    for (const Case& c : cases) {
        // With "/" as the base, archiveUrl yields the request target the server sees. Several
        // cases reuse a path, so each registration has to take the place of the earlier one.
        archive_.server().reply("GET", archiveUrl("/", c.path), jsonReply(c.status, c.body));
        EXPECT_EQ(failureText<ArchiveException>([&] { (void)api_.get(c.path, std::nullopt); }), c.text)
            << c.status << " " << c.body;
    }
}

TEST_F(ArchiveApiTest, AnErrorCodeThatIsNoPrimitiveIsAnArgumentFailure)
{
    // The code is an object here, and reading it as a plain value fails. That failure comes
    // through instead of the usual 404 text.
    archive_.server().reply("GET", "/x", jsonReply(404, R"({"errorCode":{"code":111}})"));
    EXPECT_THROW((void)api_.get({ "x" }, std::nullopt), core::InvalidArgument);
}

TEST_F(ArchiveApiTest, NoContentIsASuccessThatDoesNotDecode)
{
    archive_.scores("Kite", 4, reply(204));
    // get returns the raw body without decoding, so an empty reply is fine here and fails once
    // scores tries to parse it.
    EXPECT_EQ(api_.get(kScoresPath, std::nullopt), "");
    EXPECT_THROW((void)api_.scores("Kite", 4), core::json::JsonError);
}

TEST_F(ArchiveApiTest, BodiesOverTheirCapFailAsTooLarge)
{
    // One byte over the limit is the smallest body that must be refused.
    archive_.scores("Kite", 4, generatedReply(ARCHIVE_BODY_LIMIT + 1));
    // Sent with status 500, yet the size text is expected: the cap also holds for error replies
    // and wins over the status text.
    archive_.tier("Kite", 4, generatedReply(ARCHIVE_BODY_LIMIT + 1, 500));
    // The song database has the larger cap: 9 MiB arrive whole and then fail as JSON.
    archive_.songs(generatedReply(9 * 1024 * 1024));

    EXPECT_EQ(failureText<ArchiveException>([&] { (void)api_.scores("Kite", 4); }), "响应过大");
    EXPECT_EQ(failureText<ArchiveException>([&] { (void)api_.tier("Kite", 4); }), "响应过大");
    EXPECT_THROW((void)api_.catalog(), core::json::JsonError);
}

TEST_F(ArchiveApiTest, TransportFailuresPassThrough)
{
    // With the server stopped there is no status to map, so the transport's own exception type
    // must reach the caller unwrapped.
    archive_.server().stop();
    EXPECT_THROW((void)api_.identity("token"), core::HttpTransportFailure);
}

TEST_F(ArchiveApiTest, CancellingTheTaskCancelsTheExchange)
{
    // The reply is held back for 30 seconds, far beyond the 5 seconds allowed below, so the test
    // cannot pass by simply waiting for it.
    archive_.scores("Kite", 4, jsonReply(200, "{}").afterDelay(std::chrono::seconds(30)));
    core::Scope scope([](std::exception_ptr) {});
    const auto job = scope.async(core::Dispatchers::io(), [this] { return api_.scores("Kite", 4); });
    // Waits until the request has reached the server; cancelling earlier might stop the task
    // before any exchange began.
    ASSERT_TRUE(archive_.server().waitForRequests(1, std::chrono::seconds(10)));

    const auto started = std::chrono::steady_clock::now();
    job.cancel();
    EXPECT_THROW((void)job.await(), core::Cancelled);
    // Await must return soon after cancel. A cancel that was noticed after the reply would take
    // about 30 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// Envelope ---------------------------------------------------------------------------------------

TEST(ArchiveEnvelopeTest, ExplainsBodiesThatDoNotDecode)
{
    struct Case {
        std::string body;
        ArchiveApi::Path path;
        std::string text;
    };
    // None of these bodies holds scores, so decoding fails first and the envelope then supplies
    // the text. An unknown code such as 7, or no code, gives the general text. Quoted values count
    // like plain ones: "false" and "101" lead to the nickname text.
    const std::vector<Case> cases {
        { R"({"success":false,"errorCode":111})", kTierPath, "尚无 Tier" },
        { R"({"success":false,"errorCode":111})", kScoresPath, "尚无 Tier" },
        { R"({"success":false,"errorCode":111})", kDjClassPath, "暂无 DJ CLASS" },
        { R"({"success":false,"errorCode":101})", kScoresPath, "V-ARCHIVE 找不到该昵称，请核对网站昵称" },
        { R"({"success":false})", kScoresPath, "数据暂不可用" },
        { R"({"success":false,"errorCode":7})", kScoresPath, "数据暂不可用" },
        { R"({"success":"false","errorCode":"101"})", kScoresPath, "V-ARCHIVE 找不到该昵称，请核对网站昵称" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            failureText<ArchiveException>([&] { (void)decodeArchiveReply(c.body, c.path, decodeScores); }), c.text)
            << c.body;
    }
}

TEST(ArchiveEnvelopeTest, KeepsTheDecodingFailureWhenTheEnvelopeSaysNothing)
{
    // None of these says success is false, so there is nothing better to report and the original
    // JSON error is kept.
    for (const std::string body : { R"({"success":true})", R"({})", "[1]", "not json", "" }) {
        EXPECT_THROW((void)decodeArchiveReply(body, kScoresPath, decodeScores), core::json::JsonError) << body;
    }
    // An array cannot be read as a flag, so inspecting the envelope fails with its own error type.
    EXPECT_THROW((void)decodeArchiveReply(R"({"success":[false]})", kScoresPath, decodeScores), core::InvalidArgument);
}

TEST(ArchiveEnvelopeTest, AnEmptyNextMeansTheTopTier)
{
    // The top tier has no successor and the service sends an empty object for it.
    // EnvelopeRule::Tier lets that count as no next tier, the same as null.
    const std::string top
        = R"({"success":true,"userNo":1,"tierPoint":1500.5,"tier":{"name":"Master","rating":1500},"next":{}})";
    const Tier tier = decodeArchiveReply(top, kTierPath, decodeTier, EnvelopeRule::Tier);
    EXPECT_EQ(tier.tier.name, "Master");
    EXPECT_EQ(tier.next, std::nullopt);

    const std::string withNull
        = R"({"success":true,"userNo":1,"tierPoint":1,"tier":{"name":"A","rating":1},"next":null})";
    EXPECT_EQ(decodeArchiveReply(withNull, kTierPath, decodeTier, EnvelopeRule::Tier).next, std::nullopt);

    // A next object that has content is not excused; it must decode as a proper tier entry.
    const std::string broken
        = R"({"success":true,"userNo":1,"tierPoint":1,"tier":{"name":"A","rating":1},"next":{"x":1}})";
    EXPECT_THROW((void)decodeArchiveReply(broken, kTierPath, decodeTier, EnvelopeRule::Tier), core::json::JsonError);
    // The same body without the tier rule fails, which shows that the leniency is opt-in.
    EXPECT_THROW((void)decodeArchiveReply(top, kScoresPath, decodeTier), core::json::JsonError);
    // A failed envelope is reported as such even when next is empty, so the rule must not hide
    // success being false.
    const std::string failedTop = R"({"success":false,"tierPoint":1,"next":{}})";
    EXPECT_EQ(failureText<ArchiveException>(
                  [&] { (void)decodeArchiveReply(failedTop, kTierPath, decodeTier, EnvelopeRule::Tier); }),
        "数据暂不可用");
}

// Endpoints --------------------------------------------------------------------------------------

TEST_F(ArchiveApiTest, CatalogStopsAtAFailedSongList)
{
    archive_.songs(reply(503));
    // Registered although it must not be used, so the zero count below means that the pack list
    // was never requested.
    archive_.packs(jsonReply(200, "[]"));

    EXPECT_EQ(failureText<ArchiveException>([&] { (void)api_.catalog(); }), "V-ARCHIVE 服务暂不可用（HTTP 503）");
    EXPECT_EQ(archive_.requestsTo("/db/dlcs.json"), 0u);
}

TEST_F(ArchiveApiTest, CatalogTakesBothListsAsTheyAreAtTheTaskClocksTime)
{
    archive_.songs(jsonReply(200, "[]"));
    archive_.packs(jsonReply(200, "[]"));
    // The clock is handed to the scope, and catalog takes checkedAt from the clock of the task it
    // runs in. Calling it outside this scope would not give the fixed time.
    testing_support::TestClock clock(1'700'000'000'000);
    core::Scope scope([](std::exception_ptr) {}, clock);

    const Catalog catalog = scope.async(core::Dispatchers::io(), [this] { return api_.catalog(); }).await();

    EXPECT_TRUE(catalog.songs.empty());
    EXPECT_TRUE(catalog.packs.empty());
    EXPECT_EQ(catalog.checkedAt, 1'700'000'000'000);
    EXPECT_EQ(archive_.requestsTo("/db/v2/songs.json"), 1u);
}

TEST_F(ArchiveApiTest, ScoresMergeRepeatedEqualRecordsAndRefuseConflicts)
{
    const Record first = chart(1, "MX", 99.5);
    archive_.scores(
        "Kite", 4, jsonReply(200, FakeArchive::json(archiveSnapshot(4, { first, chart(2, "SC", 90), first }).scores)));
    // The same chart appears with 99.5 and 98.0. Neither can be preferred, so the whole reply is
    // refused.
    archive_.scores(
        "Kite", 5, jsonReply(200, FakeArchive::json(archiveSnapshot(5, { first, chart(1, "MX", 98.0) }).scores)));

    const Scores scores = api_.scores("Kite", 4);
    // Three records arrive and the repeated one is merged, leaving two, while count still holds 3.
    // It must therefore not be used as the size of records.
    ASSERT_EQ(scores.records.size(), 2u);
    EXPECT_EQ(scores.records[0], first);
    EXPECT_EQ(scores.count, 3);
    // Caught by hand because the message matters as well as the type.
    try {
        (void)api_.scores("Kite", 5);
        ADD_FAILURE() << "conflict accepted";
    } catch (const core::InvalidArgument& failure) {
        EXPECT_EQ(failure.message(), "成绩包含冲突记录");
    }
}

TEST_F(ArchiveApiTest, ScoresFailWithTheEnvelopesText)
{
    // Both replies have status 200, so the failure is recognised from the body alone.
    archive_.scores("Kite", 4, jsonReply(200, R"({"success":false,"errorCode":101})"));
    archive_.scores("Kite", 5, jsonReply(200, R"({"success":false,"errorCode":111})"));
    EXPECT_EQ(
        failureText<ArchiveException>([&] { (void)api_.scores("Kite", 4); }), "V-ARCHIVE 找不到该昵称，请核对网站昵称");
    EXPECT_EQ(failureText<ArchiveException>([&] { (void)api_.scores("Kite", 5); }), "尚无 Tier");
}

TEST_F(ArchiveApiTest, DjClassAndTierAreAbsentOnlyForTheirNoDataTexts)
{
    // Code 111 means no data and becomes nullopt, whether it comes with status 404 as here or with
    // 200 as for tier below. Code 101 says the nickname is unknown and must stay an error,
    // otherwise a mistyped name would look like a player without a class.
    archive_.djClass("Kite", 4, jsonReply(404, R"({"success":false,"errorCode":111})"));
    archive_.djClass("Kite", 5, jsonReply(404, R"({"success":false,"errorCode":101})"));
    archive_.tier("Kite", 4, jsonReply(200, R"({"success":false,"errorCode":111})"));
    archive_.tier("Kite", 5,
        jsonReply(200, R"({"success":true,"userNo":7,"tierPoint":2,"tier":{"name":"T","rating":2},"next":{}})"));
    // Code 5 has no text of its own; tier must throw the general one instead of returning nullopt.
    archive_.tier("Kite", 6, jsonReply(200, R"({"success":false,"errorCode":5})"));

    EXPECT_EQ(api_.djClass("Kite", 4), std::nullopt);
    EXPECT_EQ(failureText<ArchiveException>([&] { (void)api_.djClass("Kite", 5); }),
        "V-ARCHIVE 找不到该昵称，请核对网站昵称");
    EXPECT_EQ(api_.tier("Kite", 4), std::nullopt);
    const std::optional<Tier> top = api_.tier("Kite", 5);
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->userNo, 7);
    // Shows that the endpoint itself applies the tier rule to the empty next object.
    EXPECT_EQ(top->next, std::nullopt);
    EXPECT_EQ(failureText<ArchiveException>([&] { (void)api_.tier("Kite", 6); }), "数据暂不可用");
}

TEST_F(ArchiveApiTest, IdentityCarriesTheTokenAndReportsAnInvalidOne)
{
    archive_.identity(Identity { .success = true, .userNo = 9, .nickname = "Kite" });
    EXPECT_EQ(api_.identity("secret"), (Identity { .success = true, .userNo = 9, .nickname = "Kite" }));
    EXPECT_EQ(archive_.server().requests().at(0).header("Authorization"), "Bearer secret");

    // Replaces the successful reply, so the second call sees the 401.
    archive_.identity(reply(401));
    EXPECT_EQ(failureText<ArchiveException>([&] { (void)api_.identity("wrong"); }), "Token 无效");
}

} // namespace
} // namespace djmax::test
