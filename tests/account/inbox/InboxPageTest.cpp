// Merging one answer page into the state, and the read marks, without a service.

#include "account/inbox/InboxPage.h"
#include "account/inbox/InboxRowTests.h"

#include "core/Failure.h"
#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <memory>

namespace account::inbox {
namespace {

using core::json::Value;

const std::string kA = "0f1e2d3c-0000-4000-8000-00000000000a";
const std::string kB = "0f1e2d3c-0000-4000-8000-00000000000b";
constexpr std::int64_t kNow = 1'709'337'600;

std::shared_ptr<const InboxCacheState> stateWith(std::vector<std::string> rows, std::vector<std::string> pending = {})
{
    auto state = std::make_shared<InboxCacheState>("u1");
    for (const std::string& row : rows) {
        const Value value = core::json::parse(row);
        state->rows.put(InboxId::require(value.find("id")->asString()), std::make_shared<const Value>(value));
    }
    for (const std::string& id : pending) {
        state->pending.push_back(InboxId::require(id));
    }
    state->counts = { { "admin", 4 } };
    return state;
}

std::string item(const std::string& id, std::string members)
{
    return R"({"id":")" + id + R"(","kind":"admin")" + (members.empty() ? "" : ",") + members + "}";
}

struct Merged {
    InboxCacheState state;
    std::vector<CacheChange> changes;
    std::vector<InboxId> changed;
};

Merged merged(const std::shared_ptr<const InboxCacheState>& base, const std::string& items, std::string extra = {})
{
    Merged out { InboxCacheState("u1"), {}, {} };
    out.state = mergePage(core::json::parse(R"({"epoch":"e2","items":[)" + items + "]" + extra + "}"),
        PageMerge::over(base), kNow, out.changes, out.changed);
    return out;
}

std::string rowText(const InboxCacheState& state, const std::string& id)
{
    const InboxRow* row = state.rows.find(InboxId::require(id));
    return row != nullptr ? (*row)->toText() : "none";
}

TEST(InboxPageTest, RevisionsDecideWhichRowStays)
{
    const auto base = stateWith({ item(kA, R"("title":"old","revision":5)") });
    EXPECT_EQ(rowText(merged(base, item(kA, R"("title":"new","revision":4,"read_at":9)")).state, kA),
        item(kA, R"("title":"old","revision":5)"))
        << "a lower revision changes nothing, not even the read mark";
    EXPECT_EQ(rowText(merged(base, item(kA, R"("title":"new","revision":5)")).state, kA),
        item(kA, R"("title":"new","revision":5)"))
        << "an equal one is laid over";
}

TEST(InboxPageTest, RetractedAndHiddenMessagesLoseTheirBody)
{
    const auto base = stateWith({ item(kA, R"("title":"t","song":1203)") }, { kA });
    const Merged retracted = merged(base, item(kA, R"("retracted":1,"body":"b")") + "," + item(kB, R"("hidden":true)"));
    EXPECT_EQ(rowText(retracted.state, kA), item(kA, R"("title":"消息已撤回","retracted":1)"));
    EXPECT_EQ(rowText(retracted.state, kB), item(kB, R"("hidden":true,"title":"消息已撤回")"))
        << "a retracted or hidden message never seen is stored as such";
    ASSERT_EQ(retracted.changes.size(), 2U);
    EXPECT_FALSE(retracted.changes[0].text.has_value());
    EXPECT_TRUE(retracted.state.pending.empty());
}

TEST(InboxPageTest, BodiesGoToTheCacheAsRawTextAndRowsKeepNone)
{
    const auto base = stateWith({ item(kA, R"("title":"t")") });
    const Merged withBody = merged(base, item(kB, R"("title":"\u4f60","body":"\u597d","song":7)"));
    ASSERT_EQ(withBody.changes.size(), 1U);
    EXPECT_EQ(*withBody.changes[0].text, item(kB, R"("title":"你","body":"好","song":7)"));
    EXPECT_EQ(rowText(withBody.state, kB), item(kB, R"("title":"你","song":7)"));
    EXPECT_EQ(withBody.changed.size(), 1U);

    const Merged update = merged(base, item(kA, R"("revision":2)") + "," + item(kB, R"("title":"x")"));
    EXPECT_EQ(rowText(update.state, kA), item(kA, R"("title":"t","revision":2)")) << "merged, the body stays";
    EXPECT_EQ(rowText(update.state, kB), "none") << "an update of a message never seen is not stored";
    EXPECT_TRUE(update.changes.empty());
}

TEST(InboxPageTest, PendingMarksFollowWhatTheServiceSays)
{
    const auto base = stateWith({ item(kA, R"("read_at":100)"), item(kB, R"("read_at":100)") }, { kA, kB });
    const Merged page = merged(base, item(kA, R"("read_at":200)") + "," + item(kB, R"("read_at":null)"));
    EXPECT_EQ(page.state.pending.size(), 1U);
    EXPECT_EQ(page.state.pending.front().view(), kB);
    EXPECT_EQ(rowText(page.state, kB), item(kB, R"("read_at":)" + std::to_string(kNow)))
        << "read on the device stays read";
}

TEST(InboxPageTest, CountsAndChecks)
{
    const auto base = stateWith({});
    EXPECT_EQ(merged(base, "", R"(,"counts":{"admin":-5,"system":"3"})").state.counts,
        (KindMap<std::int32_t> { { "admin", 0 }, { "system", 3 } }));
    EXPECT_EQ(merged(base, "").state.counts, base->counts) << "no counts: the stored ones stay";
    EXPECT_THROW(static_cast<void>(merged(base, "", R"(,"counts":{"admin":1.5})")), core::InvalidArgument);

    std::string twentyOne;
    for (int i = 0; i < 21; ++i) {
        twentyOne += (i > 0 ? "," : "") + item(kA, "");
    }
    std::string tooLong(8001, 'x');
    std::string longest(8000, 'x');
    const std::vector<std::string> refused { twentyOne, item("../x", ""), R"({"id":")" + kA + R"(","kind":"Admin"})",
        item(kA, R"("body":")" + tooLong + "\""), item(kA, R"("created":[1])") };
    for (const std::string& page : refused) {
        std::vector<CacheChange> changes;
        std::vector<InboxId> changed;
        EXPECT_THROW(static_cast<void>(mergePage(core::json::parse(R"({"items":[)" + page + "]}"),
                         PageMerge::over(base), kNow, changes, changed)),
            core::InvalidArgument)
            << page.substr(0, 80);
        EXPECT_TRUE(changes.empty());
    }
    EXPECT_EQ(merged(base, item(kA, R"("body":")" + longest + "\"")).changes.size(), 1U);
}

TEST(InboxPageTest, MarkedReadTakesOnlyFreshUnreadRows)
{
    const auto base = stateWith({ item(kA, ""), item(kB, R"("read_at":1)") });
    std::size_t marked = 0;
    const InboxCacheState once
        = markedRead(*base, { kA, kA, kB, "../x", "0f1e2d3c-0000-4000-8000-0000000000ff" }, kNow, marked);
    EXPECT_EQ(marked, 1U);
    EXPECT_EQ(once.pending.size(), 1U);
    EXPECT_FALSE(isUnread(**once.rows.find(InboxId::require(kA))));
    const InboxCacheState twice = markedRead(once, { kA }, kNow, marked);
    EXPECT_EQ(marked, 0U) << "pending already";
    EXPECT_EQ(twice, once);
}

} // namespace
} // namespace account::inbox
