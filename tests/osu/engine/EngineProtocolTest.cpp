/*
 * Follows a request from its id and script text to the reply that comes back. The call text
 * carries the request as JSON inside a script expression, which yields a value starting with "E:"
 * when the call throws. The result itself arrives as a separate message that is parsed into a
 * reply, or dropped if it cannot be read. A request ended by a restart gets a reply built locally.
 */
#include "osu/engine/EngineProtocol.h"

#include "core/json/Parser.h"
#include "core/text/Regex.h"

#include <gtest/gtest.h>

namespace osu::engine {
namespace {

// This must match the opening of the generated script character for character, since the request
// is cut out by its length.
constexpr std::string_view kStart = "(function(){try{window.qzAnalyze(";

/// The request JSON inside a call text.
std::string requestOf(const std::string& call)
{
    const std::size_t end = call.find(");return 0}");
    EXPECT_TRUE(call.starts_with(kStart));
    return call.substr(kStart.size(), end - kStart.size());
}

TEST(EngineProtocolTest, MakesUpperCaseRequestIds)
{
    const core::text::Regex uuid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    const std::string first = newRequestId();
    EXPECT_TRUE(uuid.matches(first)) << first;
    EXPECT_NE(first, newRequestId());
}

TEST(EngineProtocolTest, WritesTheRequestWithNormalisedOptions)
{
    // The algorithm, the rate and the conversion are unsupported here and come out as defaults,
    // while "HR" and "0.74.0" are kept. The request writes every option, with null for a missing
    // flag, unlike the JSON form of the options, which leaves defaults out.
    AnalysisOptions options { "nope", 2.5, "HR", "XX", "0.74.0" };
    const std::string call = analysisCallText("ID-1", "osu file format v14", options);
    EXPECT_EQ(requestOf(call),
        R"({"id":"ID-1","rawText":"osu file format v14","algorithm":"Mixed",)"
        R"("options":{"speedRate":1.0,"odFlag":"HR","cvtFlag":null,"etternaVersion":"0.74.0"}})");
    EXPECT_TRUE(call.ends_with("return 'E:'+t}})()"));
}

TEST(EngineProtocolTest, KeepsAnyTextInsideItsString)
{
    // The text tries to close the string and the call, and adds control characters, U+2028,
    // U+2029, a euro sign and the ill-formed byte 0xFF.
    const std::string text = "\");alert(1);//\\\n\r\t\xE2\x80\xA8\xE2\x80\xA9\xE2\x82\xAC</script>\x01\xFF";
    const std::string request = requestOf(analysisCallText("x", text, {}));
    // No raw separator is left, and the JSON says the same text (ill-formed bytes as U+FFFD).
    EXPECT_EQ(request.find("\xE2\x80\xA8"), std::string::npos);
    // The two separators must be escaped because older JavaScript engines treat them as line ends
    // inside a string literal. The euro sign may stay as raw UTF-8.
    EXPECT_EQ(request.find("\xE2\x80\xA9"), std::string::npos);
    EXPECT_NE(request.find("\\u2028\\u2029\xE2\x82\xAC"), std::string::npos);
    const core::json::Value parsed = core::json::parse(request);
    EXPECT_EQ(parsed.find("rawText")->asString(),
        "\");alert(1);//\\\n\r\t\xE2\x80\xA8\xE2\x80\xA9\xE2\x82\xAC</script>\x01\xEF\xBF\xBD");
}

TEST(EngineProtocolTest, TellsAFailedCallByItsValue)
{
    EXPECT_EQ(callFailure(std::string("E:TypeError: x")), "TypeError: x");
    // An empty text after "E:" is still a failure, distinct from no failure at all, so callers
    // must test the optional and not the length of its text.
    EXPECT_EQ(callFailure(std::string("E:")), "");
    EXPECT_EQ(callFailure(std::string("0")), std::nullopt);
    EXPECT_EQ(callFailure(std::nullopt), std::nullopt);
}

TEST(EngineProtocolTest, ReadsTheFourMembersOfAMessage)
{
    // The flag is read leniently but not loosely: the text "TRUE" counts as true, while the number
    // 1 below does not. Unknown members are ignored.
    const std::optional<EngineReply> reply
        = readEngineMessage(R"({"id":"A","ok":"TRUE","result":{"star":4.5},"error":null,"more":1})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, "A");
    EXPECT_TRUE(reply->ok);
    ASSERT_TRUE(reply->result);
    EXPECT_EQ(reply->result->toText(), R"({"star":4.5})");
    EXPECT_EQ(reply->error, std::nullopt);

    // A number as id becomes its text, and so does a false error. A result that is not an object
    // is treated as absent.
    const std::optional<EngineReply> other = readEngineMessage(R"({"id":12,"ok":1,"result":[],"error":false})");
    EXPECT_EQ(other->id, "12");
    EXPECT_FALSE(other->ok);
    EXPECT_FALSE(other->result);
    EXPECT_EQ(other->error, "false");

    const std::optional<EngineReply> bare = readEngineMessage(R"({"id":null,"ok":true})");
    EXPECT_EQ(bare->id, "");
    EXPECT_TRUE(bare->ok);
    EXPECT_FALSE(bare->result);
}

TEST(EngineProtocolTest, DropsMessagesItCannotRead)
{
    for (const char* text : { "", "not json", "[1]", "\"ready\"", "{\"id\":", "{\"id\":\"a\"} x" }) {
        EXPECT_FALSE(readEngineMessage(text)) << text;
    }
    // Longer than 8 MiB: dropped although it is a valid reply.
    std::string padded = R"({"id":"ready","pad":")" + std::string(kMaxEngineMessageBytes, 'x') + "\"}";
    EXPECT_FALSE(readEngineMessage(padded));
    std::string fits = R"({"id":"ready","pad":")";
    // The filler is the limit less the opening already in the text and the two closing characters,
    // so the message lands exactly on the limit, which is still accepted.
    fits += std::string(kMaxEngineMessageBytes - fits.size() - 2, 'x') + "\"}";
    EXPECT_EQ(fits.size(), kMaxEngineMessageBytes);
    EXPECT_TRUE(readEngineMessage(fits));
}

TEST(EngineProtocolTest, EndsARequestAsRestarted)
{
    const EngineReply reply = restartedReply("X");
    EXPECT_EQ(reply.id, "X");
    EXPECT_FALSE(reply.ok);
    // The exact lower-case text matters, as the error mapping recognises a restart only in this
    // form.
    EXPECT_EQ(reply.error, "engine restarted");
}

} // namespace
} // namespace osu::engine
