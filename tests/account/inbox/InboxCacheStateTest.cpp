// The stored form of the inbox's sync state and the row tests.

#include "account/inbox/InboxCacheState.h"
#include "account/inbox/InboxRowTests.h"

#include "core/json/JsonError.h"
#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <memory>

namespace account::inbox {
namespace {

using core::json::Value;

const std::string kId = "0f1e2d3c-0000-4000-8000-00000000abcd";
const std::string kOther = "0f1e2d3c-0000-4000-8000-00000000abce";

InboxRow rowFromJson(std::string_view json)
{
    return std::make_shared<const Value>(core::json::parse(json));
}

TEST(InboxCacheStateTest, TheEmptyStateWritesAllElevenMembers)
{
    EXPECT_EQ(encodeInboxState(InboxCacheState("u1")),
        R"({"owner":"u1","epoch":"","cursor":0,"syncFrom":null,"syncUpper":0,"rows":{},"before":{},)"
        R"("initialized":[],"pending":[],"counts":{},"anchors":{}})");
}

TEST(InboxCacheStateTest, AStateComesBackAsItWasStored)
{
    InboxCacheState state("u1");
    state.epoch = "e7";
    state.cursor = 9'007'199'254'740'993;
    state.syncFrom = 4;
    state.syncUpper = 12;
    state.rows.put(
        InboxId::require(kId), rowFromJson(R"({"id":")" + kId + R"(","kind":"admin","title":"通知 é","created":1})"));
    state.rows.put(
        InboxId::require(kOther), rowFromJson(R"({"id":")" + kOther + R"(","kind":"system","read_at":null})"));
    state.before = { { "admin", core::json::parse(R"({"created":1,"id":"x"})") }, { "system", std::nullopt } };
    state.initialized = { "admin", "system" };
    state.pending = { InboxId::require(kOther) };
    state.counts = { { "admin", 3 }, { "system", 0 } };
    state.anchors = { { "admin", InboxAnchor { kId, 12, 80 } } };

    const std::string text = encodeInboxState(state);
    EXPECT_NE(text.find("通知 é"), std::string::npos) << "texts stay raw UTF-8";
    const InboxCacheState back = decodeInboxState(text);
    EXPECT_EQ(back, state);
    EXPECT_EQ(back.toString(), state.toString());
    EXPECT_EQ(encodeInboxState(back), text);
    EXPECT_NE(back.toString().find("InboxAnchor(id=" + kId + ", offset=12, limit=80)"), std::string::npos);
}

TEST(InboxCacheStateTest, MissingMembersTakeTheirDefaultsAndOwnerIsRequired)
{
    const InboxCacheState state = decodeInboxState(R"({"owner":"u1","future":[1,2],"counts":{"admin":-5}})");
    EXPECT_EQ(state.epoch, "");
    EXPECT_EQ(state.cursor, 0);
    EXPECT_EQ(state.syncFrom, std::nullopt);
    EXPECT_TRUE(state.rows.empty());
    EXPECT_EQ(state.countOf("admin"), 0) << "a negative count is stored as 0";
    EXPECT_EQ(state.countOf("system"), 0);

    for (const char* bad : { R"({"epoch":"e"})", R"({"owner":1})", R"({"owner":"u","cursor":"1"})",
             R"({"owner":"u","rows":{"0f1e2d3c-0000-4000-8000-00000000abcd":1}})", R"({"owner":"u","pending":"x"})",
             R"({"owner":"u","anchors":{"admin":{"offset":1.5}}})", "[]" }) {
        EXPECT_THROW(static_cast<void>(decodeInboxState(bad)), core::json::JsonError) << bad;
    }
}

TEST(InboxCacheStateTest, StoredIdsThatAreNoMessageIdsAreDropped)
{
    const InboxCacheState state = decodeInboxState(R"({"owner":"u1","rows":{"../x":{"id":"../x","kind":"admin"},)"
                                                   R"(")"
        + kId + R"(":{"id":")" + kId
        + R"(","kind":"admin"},)"
          R"(")"
        + kOther
        + R"(":{"kind":"admin","hidden":{"a":1}}},)"
          R"("pending":["../x",")"
        + kId + R"(",")" + kId + R"("]})");
    ASSERT_EQ(state.rows.size(), 1U) << "the planted id and the row the readers would fail on are gone";
    EXPECT_EQ(state.rows.begin()->id.view(), kId);
    ASSERT_EQ(state.pending.size(), 1U);
    EXPECT_EQ(state.pending.front().view(), kId);
    EXPECT_EQ(encodeInboxState(state).find("../x"), std::string::npos);
}

TEST(InboxCacheStateTest, RowTests)
{
    struct Case {
        const char* row;
        bool unread;
        bool retracted;
        bool hidden;
    };
    const std::vector<Case> cases {
        { R"({})", true, false, false },
        { R"({"read_at":null})", true, false, false },
        { R"({"read_at":0})", false, false, false },
        { R"({"retracted":true})", true, true, false },
        { R"({"retracted":"TRUE"})", true, true, false },
        { R"({"retracted":1})", true, true, false },
        { R"({"retracted":"1"})", true, true, false },
        { R"({"retracted":2})", true, false, false },
        { R"({"retracted":false,"hidden":false})", true, false, false },
        { R"({"hidden":true})", true, false, true },
        { R"({"hidden":"True"})", true, false, true },
        { R"({"hidden":1})", true, false, false },
        { R"({"hidden":null})", true, false, false },
    };
    for (const Case& c : cases) {
        const Value row = core::json::parse(c.row);
        EXPECT_EQ(isUnread(row), c.unread) << c.row;
        EXPECT_EQ(isRetracted(row), c.retracted) << c.row;
        EXPECT_EQ(isHidden(row), c.hidden) << c.row;
    }
    EXPECT_THROW(static_cast<void>(isHidden(core::json::parse(R"({"hidden":[true]})"))), core::json::JsonError);
    EXPECT_FALSE(isWellFormedRow(core::json::parse(R"({"created":{}})")));
    EXPECT_TRUE(isWellFormedRow(core::json::parse(R"({"created":"5","song":{}})")));
}

TEST(InboxCacheStateTest, AnAnchorIsStoredClamped)
{
    EXPECT_EQ((InboxAnchor { "m", -3, 10 }.clamped()), (InboxAnchor { "m", 0, 40 }));
    EXPECT_EQ((InboxAnchor { "m", 7, 120 }.clamped()), (InboxAnchor { "m", 7, 120 }));
}

} // namespace
} // namespace account::inbox
