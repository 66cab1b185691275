// The reader's actions on the session: delete, read all, fetch a missing body again and clear
// the local cache, one at a time and within their limit.

#include "SessionFixture.h"

#include "account/inbox/InboxTexts.h"

#include "core/json/Parser.h"
#include "support/Reply.h"

#include <atomic>
#include <chrono>
#include <filesystem>

namespace account::inbox::test {
namespace {

using testing_support::jsonReply;
using testing_support::RecordedRequest;
using testing_support::Reply;

class InboxActionsTest : public SessionFixture {
protected:
    void load(std::vector<FakeAccountService::InboxMessage> messages)
    {
        FakeAccountService::InboxScript script;
        script.messages = std::move(messages);
        script.intercept = [this](const RecordedRequest& request) -> std::optional<Reply> {
            if (stallWrites && request.method == "DELETE") {
                stalled = true;
                return jsonReply(200, "{}").afterDelay(std::chrono::minutes(10));
            }
            return std::nullopt;
        };
        fake.serveInbox(script);
        open();
        refreshed();
    }

    /// Seeds Alice's store, before any session opens, with `stored` and these stored messages.
    void seed(const InboxCacheState& stored, const std::vector<std::pair<std::string, std::string>>& items)
    {
        InboxCache cache(account::test::kAlice, std::make_unique<EncryptedInboxStore>(keychain, account::test::kAlice));
        cache.write("index", encodeInboxState(stored));
        for (const auto& [key, text] : items) {
            cache.write(key, text);
        }
    }

    std::atomic<bool> stallWrites { false };
    std::atomic<bool> stalled { false };
};

TEST_F(InboxActionsTest, DeletingHidesTheMessageAfterTheServiceConfirms)
{
    load({ messageOf(1), messageOf(2) });
    session->markVisible({ idOf(1) });
    ASSERT_TRUE(account::test::eventually([&] { return !isUnread(**state()->rows.find(InboxId::require(idOf(1)))); }));
    session->visible({ idOf(1), idOf(2) });
    ASSERT_TRUE(account::test::eventually([&] { return session->bodies().value()->size() == 2; }));

    session->deleteMessage(idOf(1));
    EXPECT_TRUE(session->writing().value());
    ASSERT_TRUE(settled());
    EXPECT_EQ(session->notice().value(), std::nullopt);
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(2) }));
    EXPECT_TRUE(state()->rows.contains(InboxId::require(idOf(1)))) << "the hidden row stays";
    EXPECT_FALSE(state()->isPending(InboxId::require(idOf(1))));
    EXPECT_EQ(session->bodies().value()->size(), 1U);
    EXPECT_EQ(unreadReads(), 1U) << "the count follows the service's at once";
    EXPECT_EQ(unread(), 1) << "the service's count: message 2";
    EXPECT_EQ(fake.requestsTo("DELETE", InboxSession::MESSAGE_PATH + idOf(1)).size(), 1U);
    EXPECT_TRUE(fake.inboxMessages().front().hidden);
}

TEST_F(InboxActionsTest, ActionsWaitForIdleAndRunOneAtATime)
{
    load({ messageOf(1), messageOf(2) });
    stallWrites = true;
    session->deleteMessage(idOf(1));
    ASSERT_TRUE(account::test::eventually([&] { return stalled.load(); }));
    session->deleteMessage(idOf(2));
    session->readAll();
    ASSERT_TRUE(clock.awaitWaiters(1));
    clock.advanceBy(31'000);
    ASSERT_TRUE(settled());
    EXPECT_EQ(session->notice().value(), std::string(texts::WRITE_TIMEOUT));
    EXPECT_EQ(fake.requestsTo("DELETE", InboxSession::MESSAGE_PATH + idOf(2)).size(), 0U) << "dropped, not queued";
    EXPECT_TRUE(fake.requestsTo("POST", InboxSession::READ_ALL_PATH).empty());

    stallWrites = false;
    session->deleteMessage(idOf(2));
    ASSERT_TRUE(settled());
    EXPECT_EQ(session->notice().value(), std::nullopt) << "a new action is admitted";
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) }));
}

TEST_F(InboxActionsTest, ReadAllMarksEveryRowAndEmptiesTheMarks)
{
    FakeAccountService::InboxMessage old = messageOf(1);
    old.readAt = 1'000;
    load({ old, messageOf(2), messageOf(3, "system") });
    alice->updateUnread(2);
    session->readAll();
    ASSERT_TRUE(settled());
    const std::string now = std::to_string(clock.wallMillis() / 1000);
    for (const InboxRows::Entry& entry : state()->rows) {
        EXPECT_EQ(entry.row->find("read_at")->literal(), now);
    }
    EXPECT_TRUE(state()->pending.empty());
    EXPECT_EQ(state()->counts, (KindMap<std::int32_t> { { "admin", 0 }, { "system", 0 } }));
    EXPECT_EQ(unread(), 0);
    EXPECT_EQ(fake.requestsTo("POST", InboxSession::READ_ALL_PATH).front().body, "{}");
}

TEST_F(InboxActionsTest, AMissingBodyIsFetchedAgain)
{
    FakeAccountService::InboxScript script;
    FakeAccountService::InboxMessage second = messageOf(2);
    second.song = "1203";
    script.messages = { messageOf(1), second, messageOf(3) };
    fake.serveInbox(script);
    InboxCacheState stored(account::test::kAlice);
    stored.epoch = "epoch-1";
    stored.cursor = 3;
    stored.initialized = { "admin", "system" };
    for (int n = 1; n <= 4; ++n) {
        stored.rows.put(InboxId::require(idOf(n)),
            std::make_shared<const core::json::Value>(core::json::parse(R"({"id":")" + idOf(n)
                + R"(","kind":"admin","title":"t","revision":1)" + (n == 4 ? R"(,"retracted":1)" : "") + "}")));
    }
    seed(stored,
        { { idOf(1), R"({"id":")" + idOf(1) + R"(","body":"一"})" }, { idOf(2), "not json" }, { idOf(3), "[1]" } });
    open();
    refreshed();
    session->visible({ idOf(1), idOf(2), idOf(3), idOf(4) });
    ASSERT_TRUE(account::test::eventually([&] { return session->missingBodies().value()->size() == 2; }));
    EXPECT_EQ(session->bodies().value()->size(), 1U);
    EXPECT_EQ(session->missingBodies().value()->front().view(), idOf(2)) << "a retracted message is never missing";

    session->retryBody(idOf(4));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(fake.requestsTo("GET", InboxSession::MESSAGE_PATH + idOf(4)).empty()) << "retracted: no request";

    session->retryBody(idOf(2));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(account::test::eventually([&] {
        const auto bodies = session->bodies().value();
        const core::json::Value* body = bodyOf(*bodies, InboxId::require(idOf(2)));
        return body != nullptr && body->find("song") != nullptr;
    }));
    EXPECT_EQ(bodyOf(*session->bodies().value(), InboxId::require(idOf(2)))->find("body")->asString(), "正文 2");
    EXPECT_EQ(state()->rows.find(InboxId::require(idOf(2)))->get()->find("title")->asString(), "标题 2")
        << "the answer's members win";
}

TEST_F(InboxActionsTest, ClearingEmptiesTheCacheAndTheNextRefreshBootstraps)
{
    load({ messageOf(1), messageOf(2, "system") });
    ASSERT_GT(session->cacheBytes().value(), 0);
    session->visible({ idOf(1) });
    ASSERT_TRUE(account::test::eventually([&] { return !session->bodies().value()->empty(); }));

    session->clear();
    ASSERT_TRUE(settled());
    EXPECT_EQ(session->cacheBytes().value(), 0);
    EXPECT_TRUE(state()->rows.empty());
    EXPECT_TRUE(session->bodies().value()->empty());
    EXPECT_TRUE(session->loaded().value());
    EXPECT_FALSE(std::filesystem::exists(inboxFilePath(account::test::kAlice)));

    refreshed();
    EXPECT_EQ(queries("bootstrap").size(), 4U);
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) }));
}

TEST_F(InboxActionsTest, AFailedClearSaysSoAndKeepsTheMessages)
{
    load({ messageOf(1) });
    keychain.failClears(true);
    session->clear();
    ASSERT_TRUE(settled());
    EXPECT_EQ(session->notice().value(), std::string(texts::CACHE_NOT_CLEARED));
    EXPECT_EQ(shownIds("admin"), (std::vector { idOf(1) }));
    EXPECT_EQ(reported.load(), 0);
}

TEST_F(InboxActionsTest, StoredIdsThatAreNoMessageIdsNeverReachAPath)
{
    fake.serveInbox({});
    InboxCacheState stored(account::test::kAlice);
    stored.epoch = "epoch-1";
    stored.initialized = { "admin", "system" };
    std::string text = encodeInboxState(stored);
    text.replace(text.find(R"("rows":{})"), 9, R"("rows":{"../x":{"id":"../x","kind":"admin","title":"t"}})");
    InboxCache(account::test::kAlice, std::make_unique<EncryptedInboxStore>(keychain, account::test::kAlice))
        .write("index", text);
    open();
    refreshed();
    EXPECT_TRUE(shownIds("admin").empty());
    session->deleteMessage("../x");
    session->retryBody("../x");
    ASSERT_TRUE(settled());
    for (const auto& request : fake.server().requests()) {
        EXPECT_EQ(request.path.find(".."), std::string::npos) << request.path;
    }
}

TEST_F(InboxActionsTest, TheAccountServiceErasesTheOwnersFileAndKey)
{
    load({ messageOf(1) });
    session->close();
    ASSERT_TRUE(std::filesystem::exists(inboxFilePath(account::test::kAlice)));
    callers.run([&] {
        service.eraseInbox(account::test::kAlice);
        return true;
    });
    EXPECT_FALSE(std::filesystem::exists(inboxFilePath(account::test::kAlice)));
    EXPECT_EQ(
        keychain.read(inboxKeychainService(account::test::kAlice), EncryptedInboxStore::KEY_ACCOUNT), std::nullopt);
    fake.server().stop();
    open();
    refreshed();
    EXPECT_TRUE(shownIds("admin").empty());
}

} // namespace
} // namespace account::inbox::test
