// The session's refresh against the fake inbox: the bootstrap, the sync pass over pages, older
// history, the limits of a page and of the stored state, and what stays when the service fails.

#include "SessionFixture.h"

#include "account/AccountError.h"
#include "account/inbox/InboxTexts.h"

#include "core/json/Parser.h"
#include "support/Reply.h"

#include <atomic>
#include <chrono>

namespace account::inbox::test {
namespace {

using testing_support::jsonReply;
using testing_support::RecordedRequest;
using testing_support::Reply;

class InboxSyncTest : public SessionFixture { };

std::string opOf(const RecordedRequest& request)
{
    if (request.path != InboxSession::QUERY_PATH) {
        return {};
    }
    const core::json::Value body = core::json::parse(request.body);
    return std::string(body.find("op")->asString()) + ":" + std::string(body.find("state")->asString());
}

TEST_F(InboxSyncTest, AFirstRefreshBootstrapsBothConversationsAndStaysReadableOffline)
{
    FakeAccountService::InboxScript script;
    FakeAccountService::InboxMessage twin = messageOf(4);
    twin.id = idOf(5);
    twin.created = messageOf(4).created;
    FakeAccountService::InboxMessage hidden = messageOf(6);
    hidden.hidden = true;
    FakeAccountService::InboxMessage retracted = messageOf(7);
    retracted.retracted = true;
    script.messages = { messageOf(1), messageOf(2, "system"), messageOf(4), twin, hidden, retracted };
    fake.serveInbox(script);
    open();
    EXPECT_FALSE(session->loaded().value());

    refreshed();
    EXPECT_EQ(session->notice().value(), std::nullopt);
    EXPECT_TRUE(session->loaded().value());
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(7), idOf(5), idOf(4), idOf(1) }))
        << "newest first, the greater id first on a tie, hidden left out, retracted kept";
    EXPECT_EQ(shownIds("system"), (std::vector { idOf(2) }));
    EXPECT_EQ(session->rows("admin").front().row->find("title")->asString(), "消息已撤回");
    EXPECT_EQ(session->rows("admin")[1].row->find("body"), nullptr) << "rows carry no body";
    EXPECT_EQ(state()->countOf("admin"), 3);
    EXPECT_EQ(state()->countOf("system"), 1);
    EXPECT_EQ(unread(), 4);
    EXPECT_TRUE(state()->bothInitialized());
    EXPECT_GT(session->cacheBytes().value(), 0);
    EXPECT_EQ(queries("bootstrap").size(), 2U);
    EXPECT_EQ(queries("sync").size(), 1U);

    fake.server().stop();
    open();
    refreshed();
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(7), idOf(5), idOf(4), idOf(1) })) << "read from the device";
    ASSERT_TRUE(session->notice().value().has_value());
    EXPECT_TRUE(session->notice().value()->starts_with("账号服务")) << *session->notice().value();
    EXPECT_TRUE(session->loaded().value());
    EXPECT_EQ(reported.load(), 0);
}

TEST_F(InboxSyncTest, TheEnvelopeCarriesTheStateItWasBuiltFrom)
{
    FakeAccountService::InboxScript script;
    script.messages = { messageOf(1), messageOf(2, "system") };
    fake.serveInbox(script);
    open();
    refreshed();
    const std::vector<core::json::Value> bootstraps = queries("bootstrap");
    ASSERT_EQ(bootstraps.size(), 2U);
    EXPECT_EQ(bootstraps[0].toText(),
        R"({"protocol":2,"op":"bootstrap","state":"admin","epoch":"","cursor":0,"upper":0,"after":0})");
    EXPECT_EQ(bootstraps[1].find("state")->asString(), "system");
    EXPECT_EQ(queries("sync").front().toText(),
        R"({"protocol":2,"op":"sync","state":"all","epoch":"epoch-1","cursor":2,"upper":0,"after":2})");
}

TEST_F(InboxSyncTest, TheBootstrapTakesTheSmallerCursor)
{
    FakeAccountService::InboxScript script;
    script.intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        const std::string op = opOf(request);
        if (op == "bootstrap:admin") {
            return jsonReply(200, R"({"protocol":2,"epoch":"epoch-1","cursor":7,"items":[]})");
        }
        if (op == "bootstrap:system") {
            return jsonReply(200, R"({"protocol":2,"epoch":"epoch-1","cursor":5,"items":[]})");
        }
        return jsonReply(200, R"({"protocol":2,"epoch":"epoch-1","cursor":5,"more":false,"items":[]})");
    };
    fake.serveInbox(script);
    open();
    refreshed();
    EXPECT_EQ(session->notice().value(), std::nullopt);
    EXPECT_EQ(state()->cursor, 5);
    EXPECT_EQ(queries("sync").front().find("cursor")->literal(), "5");
}

TEST_F(InboxSyncTest, ABootstrapChecksBothAnswersBeforeItClearsAnything)
{
    FakeAccountService::InboxScript script;
    script.messages = { messageOf(1), messageOf(2, "system") };
    std::atomic<bool> malformed = false;
    script.intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        if (malformed && opOf(request) == "bootstrap:system") {
            return jsonReply(200,
                R"({"protocol":2,"epoch":"epoch-2","cursor":5,"items":[{"id":")" + idOf(9)
                    + R"(","kind":"friends"}]})");
        }
        return std::nullopt;
    };
    fake.serveInbox(script);
    open();
    refreshed();
    ASSERT_EQ(shownIds("admin"), (std::vector { idOf(1) }));

    malformed = true;
    fake.setInboxEpoch("epoch-2");
    refreshed();
    EXPECT_EQ(session->notice().value(), std::string(texts::SYNC_FAILED));
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) }));
    EXPECT_EQ(queries("bootstrap").size(), 4U);

    fake.server().stop();
    open();
    refreshed();
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) })) << "the cache was never cleared";
    EXPECT_EQ(shownIds("system"), (std::vector { idOf(2) }));
}

TEST_F(InboxSyncTest, AServiceThatAlwaysResetsGetsOneBootstrapPerRefresh)
{
    FakeAccountService::InboxScript script;
    script.messages = { messageOf(1) };
    script.intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        if (opOf(request) == "sync:all") {
            return jsonReply(200, R"({"protocol":2,"epoch":"epoch-1","reset":true})");
        }
        return std::nullopt;
    };
    fake.serveInbox(script);
    open();
    refreshed();
    EXPECT_EQ(queries("bootstrap").size(), 2U) << "one bootstrap, of two queries";
    EXPECT_EQ(queries("sync").size(), 1U);
    EXPECT_EQ(session->notice().value(), std::string(texts::SYNC_FAILED));
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) })) << "what the bootstrap brought stays";

    refreshed();
    EXPECT_EQ(queries("bootstrap").size(), 4U);
    EXPECT_EQ(queries("sync").size(), 3U);
    EXPECT_EQ(session->notice().value(), std::string(texts::SYNC_FAILED));
    EXPECT_EQ(reported.load(), 0) << "a misbehaving service is no fault of the app";
}

TEST_F(InboxSyncTest, ASyncPassOverPagesKeepsItsStartAndResumesWhereItStopped)
{
    FakeAccountService::InboxScript script;
    script.pageSize = 2;
    script.messages = { messageOf(1) };
    std::atomic<int> syncs = 0;
    std::atomic<bool> failThird = true;
    script.intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        if (opOf(request) == "sync:all" && ++syncs == 4 && failThird) {
            return jsonReply(503, R"({"detail":"服务繁忙"})");
        }
        return std::nullopt;
    };
    fake.serveInbox(script);
    open();
    refreshed();
    ASSERT_EQ(state()->cursor, 1);
    for (int n = 2; n <= 7; ++n) {
        fake.postInboxMessage(messageOf(n));
    }

    refreshed();
    EXPECT_EQ(session->notice().value(), std::string("服务繁忙"));
    EXPECT_EQ(state()->syncFrom, 1) << "the pass's start is saved with each page";
    EXPECT_EQ(state()->syncUpper, 7);
    EXPECT_EQ(state()->cursor, 5);
    EXPECT_EQ(shownIds("admin").size(), 5U);

    failThird = false;
    refreshed();
    EXPECT_EQ(session->notice().value(), std::nullopt);
    const std::vector<core::json::Value> sent = queries("sync");
    ASSERT_EQ(sent.size(), 5U);
    const std::vector<std::pair<std::int64_t, std::int64_t>> afterAndUpper { { 0, 0 }, { 1, 0 }, { 1, 7 }, { 1, 7 },
        { 1, 7 } };
    for (std::size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].find("after")->literal(), std::to_string(afterAndUpper[i].first)) << i;
        EXPECT_EQ(sent[i].find("upper")->literal(), std::to_string(afterAndUpper[i].second)) << i;
    }
    EXPECT_EQ(state()->syncFrom, std::nullopt) << "cleared with the last page";
    EXPECT_EQ(state()->syncUpper, 0);
    EXPECT_EQ(state()->cursor, 7);
    EXPECT_EQ(shownIds("admin").size(), 7U);
}

TEST_F(InboxSyncTest, ALongPageOfEscapedTextIsAppliedAndOneUnitTooManyFailsIt)
{
    FakeAccountService::InboxScript script;
    script.escapeText = true;
    std::string longBody;
    for (int i = 0; i < 8000; ++i) {
        longBody += "字";
    }
    for (int n = 1; n <= 20; ++n) {
        FakeAccountService::InboxMessage message = messageOf(n);
        message.body = longBody;
        script.messages.push_back(message);
    }
    fake.serveInbox(script);
    open();
    refreshed();
    EXPECT_EQ(session->notice().value(), std::nullopt);
    ASSERT_EQ(shownIds("admin").size(), 20U);
    session->visible({ idOf(20) });
    ASSERT_TRUE(account::test::eventually([&] { return !session->bodies().value()->empty(); }));
    EXPECT_EQ(session->bodies().value()->front().second.find("body")->asString(), longBody);

    FakeAccountService::InboxMessage tooLong = messageOf(21);
    tooLong.body = longBody + "字";
    fake.postInboxMessage(tooLong);
    fake.postInboxMessage(messageOf(22));
    refreshed();
    EXPECT_EQ(session->notice().value(), std::string(texts::SYNC_FAILED));
    EXPECT_EQ(shownIds("admin").size(), 20U) << "nothing of the page was kept";
}

TEST_F(InboxSyncTest, OlderHistoryFollowsTheMarkerUntilThereIsNone)
{
    FakeAccountService::InboxScript script;
    script.pageSize = 2;
    for (int n = 1; n <= 5; ++n) {
        script.messages.push_back(messageOf(n));
    }
    fake.serveInbox(script);
    open();
    refreshed();
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(5), idOf(4) }));
    ASSERT_NE(lookup(state()->before, "admin"), nullptr);
    ASSERT_TRUE(lookup(state()->before, "admin")->has_value());
    EXPECT_FALSE(lookup(state()->before, "system")->has_value()) << "no older system messages";

    session->more("system");
    EXPECT_FALSE(session->loadingOlder().value()) << "no marker, no request";
    session->more("admin");
    EXPECT_TRUE(session->loadingOlder().value());
    ASSERT_TRUE(settled());
    session->more("admin");
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(5), idOf(4), idOf(3), idOf(2), idOf(1) }));
    EXPECT_FALSE(lookup(state()->before, "admin")->has_value());
    const std::vector<core::json::Value> sent = queries("history");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].find("before_created")->literal(), std::to_string(messageOf(4).created));
    EXPECT_EQ(sent[0].find("before_id")->asString(), idOf(4));

    session->more("admin");
    EXPECT_FALSE(session->loadingOlder().value());
    EXPECT_EQ(queries("history").size(), 2U);
}

TEST_F(InboxSyncTest, AMoreJobShowsTheServicesTextOrItsOwn)
{
    FakeAccountService::InboxScript script;
    script.pageSize = 1;
    script.messages = { messageOf(1), messageOf(2) };
    std::atomic<int> mode = 0;
    script.intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        if (opOf(request) != "history:admin") {
            return std::nullopt;
        }
        if (mode == 0) {
            return jsonReply(429, R"({"detail":"操作频繁，请稍后再试"})");
        }
        return jsonReply(200, R"({"protocol":3,"items":[]})");
    };
    fake.serveInbox(script);
    open();
    refreshed();
    session->more("admin");
    ASSERT_TRUE(settled());
    EXPECT_EQ(session->notice().value(), std::string("操作频繁，请稍后再试"));
    mode = 1;
    session->more("admin");
    ASSERT_TRUE(settled());
    EXPECT_EQ(session->notice().value(), std::string(texts::OLDER_FAILED)) << "a broken answer never shows English";
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(2) }));
}

TEST_F(InboxSyncTest, TheStoredStateHasItsLimit)
{
    InboxCacheState state(account::test::kAlice);
    const std::string empty = encodeInboxState(state);
    const std::string id = idOf(1);
    // One row whose title fills the state to exactly the limit.
    const std::string shell = R"({"id":")" + id + R"(","title":""})";
    const std::size_t overhead = empty.size() + id.size() + 3 + shell.size();
    const std::string title(InboxSession::STATE_LIMIT - overhead, 'x');
    state.rows.put(InboxId::require(id),
        std::make_shared<const core::json::Value>(
            core::json::parse(R"({"id":")" + id + R"(","title":")" + title + "\"}")));
    EXPECT_EQ(InboxSession::indexText(state).size(), InboxSession::STATE_LIMIT);

    state.epoch = "e";
    try {
        static_cast<void>(InboxSession::indexText(state));
        FAIL() << "stored";
    } catch (const AccountError& full) {
        EXPECT_EQ(full.message(), texts::CACHE_FULL);
        EXPECT_EQ(full.status(), 0);
    }
}

TEST_F(InboxSyncTest, AFullCacheKeepsTheStateAsItWas)
{
    FakeAccountService::InboxScript script;
    script.messages = { messageOf(1) };
    fake.serveInbox(script);
    // What an account with years of messages has stored: just under the limit.
    InboxCacheState stored(account::test::kAlice);
    stored.epoch = "epoch-1";
    stored.cursor = 1;
    stored.initialized = { "admin", "system" };
    stored.rows.put(InboxId::require(idOf(1)),
        std::make_shared<const core::json::Value>(core::json::parse(R"({"id":")" + idOf(1)
            + R"(","kind":"admin","title":")" + std::string(InboxSession::STATE_LIMIT - 2000, 't') + "\"}")));
    InboxCache(account::test::kAlice, std::make_unique<EncryptedInboxStore>(keychain, account::test::kAlice))
        .write("index", encodeInboxState(stored));
    open();
    FakeAccountService::InboxMessage next = messageOf(2);
    next.title = std::string(3000, 'n');
    fake.postInboxMessage(next);

    refreshed();
    EXPECT_EQ(session->notice().value(), std::string(texts::CACHE_FULL));
    EXPECT_EQ(*state(), stored);
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) }));
}

TEST_F(InboxSyncTest, ARefreshThatRunsPastItsLimitKeepsWhatWasSaved)
{
    FakeAccountService::InboxScript script;
    script.messages = { messageOf(1) };
    std::atomic<bool> stall = false;
    std::atomic<bool> stalled = false;
    script.intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        if (stall && opOf(request) == "sync:all") {
            stalled = true;
            return jsonReply(200, "{}").afterDelay(std::chrono::minutes(10));
        }
        return std::nullopt;
    };
    fake.serveInbox(script);
    open();
    refreshed();
    stall = true;
    fake.postInboxMessage(messageOf(2));
    session->refresh();
    ASSERT_TRUE(account::test::eventually([&] { return stalled.load(); }));
    session->refresh();
    clock.advanceBy(61'000);
    ASSERT_TRUE(account::test::eventually([&] { return !session->refreshing().value(); }));
    EXPECT_EQ(session->notice().value(), std::string(texts::SYNC_TIMEOUT));
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) }));
    EXPECT_EQ(queries("sync").size(), 2U) << "a refresh while one runs does nothing";
}

TEST_F(InboxSyncTest, ClosingCancelsQuietlyAndTheNextSessionShowsTheStoredCopy)
{
    FakeAccountService::InboxScript script;
    script.messages = { messageOf(1) };
    std::atomic<bool> stall = false;
    std::atomic<bool> stalled = false;
    script.intercept = [&](const RecordedRequest& request) -> std::optional<Reply> {
        if (stall && opOf(request) == "sync:all") {
            stalled = true;
            return jsonReply(200, "{}").afterDelay(std::chrono::minutes(10));
        }
        return std::nullopt;
    };
    fake.serveInbox(script);
    open();
    refreshed();
    stall = true;
    session->refresh();
    ASSERT_TRUE(account::test::eventually([&] { return stalled.load(); }));
    session->close();
    ASSERT_TRUE(account::test::eventually([&] { return !session->refreshing().value(); }));
    EXPECT_EQ(session->notice().value(), std::nullopt);
    EXPECT_TRUE(state()->rows.empty());
    session->refresh();
    EXPECT_FALSE(session->refreshing().value()) << "a closed session refreshes no more";

    stall = false;
    open();
    refreshed();
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) }));
}

TEST_F(InboxSyncTest, AnotherSignedInUserEndsTheWorkWithoutAWord)
{
    FakeAccountService::InboxScript script;
    script.messages = { messageOf(1) };
    fake.serveInbox(script);
    open();
    callers.run([&] {
        service.logout();
        return true;
    });
    refreshed();
    EXPECT_EQ(session->notice().value(), std::nullopt);
    EXPECT_FALSE(session->loaded().value());
    EXPECT_TRUE(fake.requestsTo("POST", InboxSession::QUERY_PATH).empty());
}

} // namespace
} // namespace account::inbox::test
