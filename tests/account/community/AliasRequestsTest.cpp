#include "CommunityFixture.h"

#include "account/community/AliasRequests.h"
#include "account/community/CommunityTexts.h"

#include "core/async/Scope.h"
#include "core/json/Parser.h"
#include "core/json/Value.h"
#include "support/ManualLoop.h"
#include "support/Reply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace account::community::test {
namespace {

using core::json::Value;
using testing_support::FakeAccountService;

constexpr std::int32_t kSong = 42;

class AliasRequestsTest : public CommunityFixture {
protected:
    AliasRequestsTest() { signIn(); }
    ~AliasRequestsTest() override
    {
        requests.reset();
        scope.cancelAndJoin();
    }

    /// The panel's values for the song, as alice over `through` (the fixture's service unless
    /// told), or with no account when `signedIn` is false.
    void open(bool signedIn = true, AccountService* through = nullptr)
    {
        AliasRequests::Call call;
        AccountService& account = through != nullptr ? *through : service;
        if (signedIn) {
            call = [&account](std::string_view path, const Value& body) {
                return account.request(path, "POST", body, kAlice);
            };
        }
        requests = std::make_unique<AliasRequests>(
            AliasRequests::Collaborators { scope, loop, std::move(call),
                [this] { return "key-" + std::to_string(++keys); }, [this] { ++changes; } },
            AliasRequests::Song { kSong, "Ladymade Star" });
    }

    /// Pumps Main until the running call has been applied.
    void settle()
    {
        ASSERT_TRUE(loop.runUntil([&] { return !requests->state().working; }));
    }

    [[nodiscard]] const AliasRequestsState& state() const { return requests->state(); }

    [[nodiscard]] std::vector<Value> submitted() const
    {
        std::vector<Value> bodies;
        for (const auto& request : fake.requestsTo("POST", AliasRequests::CREATE_PATH)) {
            bodies.push_back(core::json::parse(request.body));
        }
        return bodies;
    }

    void type(const std::string& alias, const std::string& reason = {})
    {
        requests->setAliasText(alias);
        requests->setReasonText(reason);
    }

    testing_support::ManualLoop loop { clock };
    core::Scope scope { [this](std::exception_ptr) { ++escaped; }, clock };
    std::unique_ptr<AliasRequests> requests;
    int keys = 0;
    int changes = 0;
    int escaped = 0;
};

TEST_F(AliasRequestsTest, ASubmitSendsTheTrimmedFormUnderItsKeyAndListsTheReply)
{
    open();
    type("  双打 ", "\t常见叫法  ");
    requests->pressSubmit();
    EXPECT_TRUE(state().confirming);
    EXPECT_EQ(requests->trimmedAlias(), "双打");
    requests->confirm();
    EXPECT_FALSE(state().confirming);
    settle();

    const std::vector<Value> bodies = submitted();
    ASSERT_EQ(bodies.size(), 1U);
    EXPECT_EQ(bodies[0].toText(),
        R"({"request_key":"key-1","song":42,"song_name":"Ladymade Star","alias":"双打","reason":"常见叫法"})");
    EXPECT_EQ(state().notice, texts::kRequestSubmitted);
    EXPECT_EQ(state().requestKey, "key-2");
    EXPECT_EQ(state().aliasText, "");
    EXPECT_EQ(state().reasonText, "");
    EXPECT_FALSE(state().pendingBody.has_value());
    ASSERT_EQ(state().requests.size(), 1U);
    EXPECT_EQ(state().requests[0].find("alias")->asString(), "双打");
    EXPECT_EQ(escaped, 0);
}

TEST_F(AliasRequestsTest, AnEmptyReasonIsSentAsAnEmptyTextAndABlankAliasNever)
{
    open();
    type(" \u3000 ");
    requests->pressSubmit();
    EXPECT_FALSE(state().confirming);
    type("DS");
    requests->pressSubmit();
    requests->confirm();
    settle();
    ASSERT_EQ(submitted().size(), 1U);
    EXPECT_EQ(submitted()[0].find("reason")->asString(), "");
}

TEST_F(AliasRequestsTest, ASubmitThatTimesOutResendsTheSameBodyAndKey)
{
    // The service stores the request but its answer never arrives in time.
    AccountService impatient { account::test::transportTo(
                                   fake, [](core::HttpClientConfig& config) { config.timeouts(400, 400, 400); }),
        SessionVault(keychain, "test.community-impatient-v1", marker), keychain, clock };
    callers.run([&] { impatient.login("alice@example.com", u"pw"); });
    open(true, &impatient);
    fake.setFault(
        "POST", AliasRequests::CREATE_PATH, FakeAccountService::Fault { 0, std::nullopt, std::chrono::seconds(2) });
    type("双打", "理由");
    requests->pressSubmit();
    requests->confirm();
    settle();
    ASSERT_TRUE(state().pendingBody.has_value());
    EXPECT_FALSE(state().notice.value_or("").empty());
    const std::string first = state().pendingBody->toText();

    // Nothing typed in between reaches the body: the form is locked until the outcome is known.
    fake.setFault("POST", AliasRequests::CREATE_PATH, std::nullopt);
    requests->pressSubmit();
    EXPECT_FALSE(state().confirming) << "a resend asks nothing";
    settle();
    const std::vector<Value> bodies = submitted();
    ASSERT_EQ(bodies.size(), 2U);
    EXPECT_EQ(bodies[0].toText(), first);
    EXPECT_EQ(bodies[1].toText(), first);
    EXPECT_EQ(fake.aliasRequestsOf(kAlice).size(), 1U) << "the key kept the service from storing it twice";
    EXPECT_FALSE(state().pendingBody.has_value());
    EXPECT_EQ(state().notice, texts::kRequestSubmitted);
    ASSERT_EQ(state().requests.size(), 1U);
}

TEST_F(AliasRequestsTest, ARefusalFreesTheFormAndTheNextSubmitCarriesANewKey)
{
    const struct {
        int status;
        bool bodyKept;
    } cases[] = { { 400, false }, { 403, false }, { 409, false }, { 422, false }, { 429, false }, { 500, true },
        { 503, true } };
    for (const auto& c : cases) {
        open();
        fake.setFault("POST", AliasRequests::CREATE_PATH, FakeAccountService::Fault { c.status });
        type("双打");
        requests->pressSubmit();
        requests->confirm();
        settle();
        EXPECT_EQ(state().pendingBody.has_value(), c.bodyKept) << c.status;
        EXPECT_EQ(state().requestKey, c.bodyKept ? "key-1" : "key-2") << c.status;
        EXPECT_EQ(state().aliasText, "双打") << "the form keeps what was typed";
        EXPECT_FALSE(state().notice.value_or("").empty()) << c.status;

        if (!c.bodyKept) {
            type("双打2");
            fake.setFault("POST", AliasRequests::CREATE_PATH, std::nullopt);
            requests->pressSubmit();
            requests->confirm();
            settle();
            const std::vector<Value> bodies = submitted();
            ASSERT_GE(bodies.size(), 2U);
            EXPECT_EQ(bodies.back().find("request_key")->asString(), "key-2") << c.status;
            EXPECT_EQ(bodies.back().find("alias")->asString(), "双打2");
        }
        fake.setFault("POST", AliasRequests::CREATE_PATH, std::nullopt);
        requests.reset();
        keys = 0;
    }
}

TEST_F(AliasRequestsTest, WithdrawSendsTheIdAsOneSegmentAndRefusesAnEmptyOne)
{
    open();
    const std::size_t before = fake.server().requests().size();
    requests->withdraw("");
    EXPECT_FALSE(state().working);
    loop.runUntilIdle();
    EXPECT_EQ(fake.server().requests().size(), before);

    requests->withdraw("a/b");
    settle();
    EXPECT_EQ(fake.requestsTo("POST", "/v1/me/alias-requests/a%2Fb/withdraw").size(), 1U);
    // The fake knows no such request: the service's text is the notice.
    EXPECT_EQ(state().notice, "申请不存在");
}

TEST_F(AliasRequestsTest, AWithdrawMarksTheRecordAndLeavesTheNoticeAlone)
{
    open();
    type("双打");
    requests->pressSubmit();
    requests->confirm();
    settle();
    const std::string id(state().requests.at(0).find("id")->asString());
    requests->withdraw(id);
    settle();
    EXPECT_EQ(state().requests.at(0).find("state")->asString(), "withdrawn");
    EXPECT_EQ(state().notice, texts::kRequestSubmitted);
    EXPECT_EQ(fake.requestsTo("POST", AliasRequests::QUERY_PATH).size(), 0U) << "no reload";
}

TEST_F(AliasRequestsTest, PagesAppendAndRepeatedIdsKeepTheirFirstRecord)
{
    fake.setAliasRequestPage(2);
    open();
    for (const char* alias : { "一", "二", "三" }) {
        type(alias);
        requests->pressSubmit();
        requests->confirm();
        settle();
    }
    requests.reset();
    open();
    requests->toggle();
    EXPECT_TRUE(state().expanded);
    settle();
    ASSERT_EQ(state().requests.size(), 2U);
    EXPECT_EQ(state().nextPage, 2);
    requests->loadMore();
    settle();
    ASSERT_EQ(state().requests.size(), 3U);
    EXPECT_EQ(state().nextPage, std::nullopt);
    EXPECT_EQ(state().requests[0].find("alias")->asString(), "三");
    EXPECT_EQ(state().requests[2].find("alias")->asString(), "一");

    // The list button without a next page reloads from the start, replacing the list.
    requests->loadMore();
    settle();
    EXPECT_EQ(state().requests.size(), 2U);
    const auto queries = fake.requestsTo("POST", AliasRequests::QUERY_PATH);
    ASSERT_EQ(queries.size(), 3U);
    EXPECT_EQ(queries[2].body, R"({"song":42,"offset":0})");

    // Closing runs nothing; opening again loads from 0.
    requests->toggle();
    EXPECT_FALSE(state().working);
    requests->toggle();
    settle();
    EXPECT_EQ(fake.requestsTo("POST", AliasRequests::QUERY_PATH).size(), 4U);
}

TEST_F(AliasRequestsTest, OneCallAtATimeAndNoneWithoutAnAccount)
{
    open();
    requests->toggle();
    EXPECT_TRUE(state().working);
    requests->loadMore();
    requests->withdraw("x");
    settle();
    EXPECT_EQ(fake.requestsTo("POST", AliasRequests::QUERY_PATH).size(), 1U);
    EXPECT_TRUE(fake.requestsTo("POST", "/v1/me/alias-requests/x/withdraw").empty());

    requests.reset();
    open(false);
    requests->toggle();
    type("双打");
    requests->submit();
    EXPECT_FALSE(state().working);
    EXPECT_EQ(fake.requestsTo("POST", AliasRequests::QUERY_PATH).size(), 1U);
    EXPECT_TRUE(submitted().empty());
}

TEST_F(AliasRequestsTest, AFailedLoadKeepsTheListAndSaysSo)
{
    open();
    requests->toggle();
    settle();
    fake.setFault("POST", AliasRequests::QUERY_PATH, FakeAccountService::Fault { 503 });
    requests->loadMore();
    settle();
    EXPECT_EQ(state().notice, "服务暂时不可用");
    const std::vector<Value> kept = state().requests;
    fake.setFault("POST", AliasRequests::QUERY_PATH, FakeAccountService::Fault { 200, std::nullopt, {}, 400'000 });
    requests->loadMore();
    settle();
    EXPECT_EQ(state().notice, "账号服务响应异常，请重试（RESPONSE）");
    // A page whose items are no list carries no text of the service: the feature's own shows.
    fake.setFault("POST", AliasRequests::QUERY_PATH, std::nullopt);
    fake.server().on("POST", AliasRequests::QUERY_PATH,
        [](const testing_support::RecordedRequest&) { return testing_support::jsonReply(200, R"({"items":"x"})"); });
    requests->loadMore();
    settle();
    EXPECT_EQ(state().notice, texts::kRequestsUnavailable);
    EXPECT_EQ(state().requests.size(), kept.size());
}

} // namespace
} // namespace account::community::test
