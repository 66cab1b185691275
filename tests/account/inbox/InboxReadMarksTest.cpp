// The session's view of what the reader has on screen: stored bodies, read marks made on the
// device first and sent in batches, and each chat's place.

#include "SessionFixture.h"

#include "account/inbox/InboxTexts.h"

#include "core/json/Parser.h"
#include "support/Reply.h"

#include <atomic>

namespace account::inbox::test {
namespace {

using testing_support::jsonReply;
using testing_support::RecordedRequest;
using testing_support::Reply;

class InboxReadMarksTest : public SessionFixture {
protected:
    /// The service holds `count` unread admin messages, all applied here.
    void loadUnread(int count)
    {
        FakeAccountService::InboxScript script;
        for (int n = 1; n <= count; ++n) {
            script.messages.push_back(messageOf(n));
        }
        script.intercept = [this](const RecordedRequest& request) -> std::optional<Reply> {
            if (request.path != InboxSession::QUERY_PATH) {
                return std::nullopt;
            }
            const core::json::Value body = core::json::parse(request.body);
            if (body.find("op")->asString() == "read" && failRead && ++reads == failRead.load()) {
                return jsonReply(503, R"({"detail":"服务繁忙"})");
            }
            return std::nullopt;
        };
        fake.serveInbox(script);
        open();
        refreshed();
        loadOlder();
    }

    /// Loads the admin conversation's older pages until none is left.
    void loadOlder()
    {
        while (lookup(state()->before, "admin") != nullptr && lookup(state()->before, "admin")->has_value()) {
            session->more("admin");
            ASSERT_TRUE(settled());
        }
    }

    /// Waits until `done` holds of the published state.
    bool stateWhere(const std::function<bool(const InboxCacheState&)>& done)
    {
        return account::test::eventually([&] { return done(*state()); });
    }

    std::atomic<int> failRead { 0 };
    std::atomic<int> reads { 0 };
};

std::vector<std::string> idsFrom(int first, int last)
{
    std::vector<std::string> ids;
    for (int n = first; n <= last; ++n) {
        ids.push_back(idOf(n));
    }
    return ids;
}

TEST_F(InboxReadMarksTest, VisibleLoadsTheFirstSixtyDistinctBodies)
{
    FakeAccountService::InboxScript script;
    script.pageSize = 20;
    for (int n = 1; n <= 70; ++n) {
        script.messages.push_back(messageOf(n));
    }
    fake.serveInbox(script);
    open();
    refreshed();
    loadOlder();
    ASSERT_EQ(shownIds("admin").size(), 70U);

    std::vector<std::string> ids = idsFrom(1, 70);
    ids.insert(ids.begin() + 5, idOf(2));
    ids.insert(ids.begin(), "../x");
    session->visible(ids);
    ASSERT_TRUE(account::test::eventually([&] { return session->bodies().value()->size() == 60; }));
    EXPECT_EQ(session->bodies().value()->front().first.view(), idOf(1));
    EXPECT_EQ(session->bodies().value()->back().first.view(), idOf(60));
    EXPECT_EQ(session->bodies().value()->back().second.find("body")->asString(), "正文 60");
    EXPECT_TRUE(session->missingBodies().value()->empty());
}

TEST_F(InboxReadMarksTest, TheLatestVisibleCallWinsAndUnstoredBodiesAreMissing)
{
    loadUnread(3);
    session->visible({ idOf(1), idOf(2) });
    session->visible({ idOf(3), idOf(9) });
    ASSERT_TRUE(account::test::eventually([&] {
        const auto bodies = session->bodies().value();
        return bodies->size() == 1 && bodies->front().first.view() == idOf(3);
    }));
    EXPECT_TRUE(session->missingBodies().value()->empty()) << "an id without a row is neither shown nor missing";
}

TEST_F(InboxReadMarksTest, MarkingReadLowersTheCountAtOnceAndSendsTheMarks)
{
    loadUnread(3);
    alice->updateUnread(2);
    session->markVisible({ idOf(1), idOf(2), idOf(3), idOf(3), "../x" });
    ASSERT_TRUE(stateWhere([](const InboxCacheState& s) { return s.pending.empty() && s.countOf("admin") == 0; }));
    EXPECT_EQ(unread(), 0) << "not below 0";
    for (const InboxRows::Entry& entry : session->rows("admin")) {
        EXPECT_EQ(entry.row->find("read_at")->literal(), std::to_string(clock.wallMillis() / 1000));
    }
    const std::vector<core::json::Value> sent = queries("read");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].find("ids")->toText(), "[\"" + idOf(1) + "\",\"" + idOf(2) + "\",\"" + idOf(3) + "\"]");

    session->markVisible({ idOf(1) });
    ASSERT_TRUE(settled());
    EXPECT_EQ(queries("read").size(), 1U) << "already read: nothing saved, nothing sent";
    EXPECT_EQ(session->notice().value(), std::nullopt);
}

TEST_F(InboxReadMarksTest, MarksGoInBatchesOfFiftyAndTheUnsentStayPending)
{
    loadUnread(120);
    ASSERT_EQ(shownIds("admin").size(), 120U);
    failRead = 2;
    session->markVisible(idsFrom(1, 120));
    ASSERT_TRUE(account::test::eventually([&] { return session->notice().value().has_value(); }));
    EXPECT_EQ(session->notice().value(), std::string(texts::READ_NOT_SENT));
    ASSERT_TRUE(stateWhere([](const InboxCacheState& s) { return s.pending.size() == 70; }));
    EXPECT_EQ(state()->pending.front().view(), idOf(51)) << "the first batch was confirmed";
    EXPECT_EQ(session->rows("admin").size(), 120U);
    for (const InboxRows::Entry& entry : session->rows("admin")) {
        EXPECT_FALSE(isUnread(*entry.row)) << "read on the device whatever the service said";
    }

    failRead = 0;
    refreshed();
    EXPECT_TRUE(state()->pending.empty()) << "the next sync sends them";
    const std::vector<core::json::Value> sent = queries("read");
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[2].find("ids")->elements().size(), 50U);
    EXPECT_EQ(sent[3].find("ids")->elements().size(), 20U);
}

TEST_F(InboxReadMarksTest, AnAnchorIsClampedStoredOnceAndSpacedWhileScrolling)
{
    loadUnread(3);
    session->anchor("admin", idOf(2), -3, 10);
    ASSERT_TRUE(stateWhere([](const InboxCacheState& s) { return !s.anchors.empty(); }));
    EXPECT_EQ(*lookup(state()->anchors, "admin"), (InboxAnchor { idOf(2), 0, 40 }));

    session->anchor("admin", idOf(3), 12, 80);
    session->anchor("admin", idOf(1), 14, 80);
    ASSERT_TRUE(clock.awaitWaiters(1));
    clock.advanceBy(1'000);
    EXPECT_EQ(*lookup(state()->anchors, "admin"), (InboxAnchor { idOf(2), 0, 40 })) << "spaced by 5 s";
    clock.advanceBy(4'000);
    ASSERT_TRUE(stateWhere([&](const InboxCacheState& s) {
        return *lookup(s.anchors, "admin") == InboxAnchor { idOf(1), 14, 80 };
    }));

    session->anchor("system", idOf(1), 5, 40, true);
    ASSERT_TRUE(stateWhere([](const InboxCacheState& s) { return lookup(s.anchors, "system") != nullptr; }))
        << "leaving stores at once";

    open();
    refreshed();
    EXPECT_EQ(*lookup(state()->anchors, "admin"), (InboxAnchor { idOf(1), 14, 80 })) << "it outlives the session";
}

} // namespace
} // namespace account::inbox::test
