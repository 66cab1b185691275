// The inbox pages' items and texts, without a scene. Dates are Shanghai's whatever the device's
// zone: this runs under every test zone.

#include "account/ui/inbox/InboxItems.h"

#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <memory>

namespace account::ui::inbox {
namespace {

using account::inbox::InboxCacheState;
using account::inbox::InboxId;
using account::inbox::InboxRows;
using core::json::Value;

std::string itemIdOf(int n)
{
    char id[40];
    std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", n);
    return id;
}

InboxRows::Entry entry(int n, std::int64_t created, std::string extra = {})
{
    return { InboxId::require(itemIdOf(n)),
        std::make_shared<const Value>(core::json::parse(R"({"id":")" + itemIdOf(n) + R"(","kind":"admin","title":"t)"
            + std::to_string(n) + R"(","created":)" + std::to_string(created) + extra + "}")) };
}

QStringList keysOf(const QList<design::KeyedItem>& items)
{
    QStringList keys;
    for (const design::KeyedItem& item : items) {
        keys.append(item.key);
    }
    return keys;
}

TEST(InboxItemsTest, TheCacheItemCountsWholeKibibytes)
{
    const std::vector<std::pair<std::int64_t, const char*>> cases {
        { 0, "清理本机缓存 · 0 KB" },
        { 1023, "清理本机缓存 · 0 KB" },
        { 1024, "清理本机缓存 · 1 KB" },
        { 10'485'760, "清理本机缓存 · 10240 KB" },
    };
    for (const auto& [bytes, label] : cases) {
        EXPECT_EQ(cacheItemLabel(bytes), QString::fromUtf8(label)) << bytes;
    }
}

TEST(InboxItemsTest, BadgesStopAtNinetyNine)
{
    const std::vector<std::pair<std::int32_t, const char*>> cases { { 0, "" }, { -3, "" }, { 1, "1" }, { 99, "99" },
        { 100, "99+" }, { 250, "99+" } };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(badgeText(count), QString::fromUtf8(text)) << count;
    }
}

TEST(InboxItemsTest, DatesAndTimesAreShanghais)
{
    // 2024-03-01 16:30 UTC is 2024-03-02 00:30 in Shanghai.
    EXPECT_EQ(shanghaiText(1'709'310'600, "MM-dd"), QStringLiteral("03-02"));
    EXPECT_EQ(shanghaiText(1'709'310'600, "HH:mm"), QStringLiteral("00:30"));
    // 23:30 UTC belongs to the next Shanghai day.
    EXPECT_EQ(shanghaiText(1'741'390'200, "yyyy-MM-dd"), QStringLiteral("2025-03-08"));
    EXPECT_EQ(shanghaiText(0, "MM-dd"), QStringLiteral("01-01")) << "no numeric created: the epoch";
}

TEST(InboxItemsTest, TheListShowsEachConversationsNewestMessage)
{
    auto state = std::make_shared<InboxCacheState>("u");
    for (const InboxRows::Entry& row :
        { entry(1, 1'709'310'600), entry(2, 1'709'310'600), entry(3, 100, R"(,"hidden":true)") }) {
        state->rows.put(row.id, row.row);
    }
    state->counts = { { "admin", 100 } };
    InboxListView view { true, true, std::string("暂未同步，已有消息仍可阅读"), state };
    const QList<design::KeyedItem> items = inboxListItems(view);
    EXPECT_EQ(keysOf(items),
        (QStringList {
            QStringLiteral("heading"), QStringLiteral("error"), QStringLiteral("admin"), QStringLiteral("system") }));
    const QVariantMap admin = items[2].payload.toMap();
    EXPECT_EQ(admin.value(QStringLiteral("preview")).toString(), QStringLiteral("t2")) << "the greater id on a tie";
    EXPECT_EQ(admin.value(QStringLiteral("date")).toString(), QStringLiteral("03-02"));
    EXPECT_EQ(admin.value(QStringLiteral("badge")).toString(), QStringLiteral("99+"));
    const QVariantMap system = items[3].payload.toMap();
    EXPECT_EQ(system.value(QStringLiteral("preview")).toString(), QStringLiteral("暂无消息"));
    EXPECT_EQ(system.value(QStringLiteral("date")).toString(), QString());
    EXPECT_EQ(system.value(QStringLiteral("badge")).toString(), QString());

    view.loaded = false;
    view.notice.reset();
    view.state = std::make_shared<InboxCacheState>("u");
    const QList<design::KeyedItem> loading = inboxListItems(view);
    EXPECT_EQ(keysOf(loading),
        (QStringList { QStringLiteral("heading"), QStringLiteral("admin"), QStringLiteral("system") }));
    EXPECT_EQ(
        loading[1].payload.toMap().value(QStringLiteral("preview")).toString(), QStringLiteral("正在读取本机消息"));

    const QList<design::KeyedItem> guest = inboxListItems(InboxListView {});
    EXPECT_EQ(keysOf(guest), (QStringList { QStringLiteral("heading"), QStringLiteral("signin") }));
    EXPECT_FALSE(guest[0].payload.toMap().value(QStringLiteral("menu")).toBool());
}

TEST(InboxItemsTest, TheChatLabelsEachDayOverItsOldestMessage)
{
    // Three messages of 2025-03-07 and two of 2025-03-06 (Shanghai), newest first.
    InboxChatView view;
    view.kind = "admin";
    view.loaded = true;
    view.rows = { entry(5, 1'741'330'000), entry(4, 1'741'320'000), entry(3, 1'741'310'000), entry(2, 1'741'230'000),
        entry(1, 1'741'220'000) };
    EXPECT_EQ(keysOf(inboxChatItems(view)),
        (QStringList { QStringLiteral("m:") + QString::fromStdString(itemIdOf(5)),
            QStringLiteral("m:") + QString::fromStdString(itemIdOf(4)),
            QStringLiteral("m:") + QString::fromStdString(itemIdOf(3)), QStringLiteral("day:2025-03-07"),
            QStringLiteral("m:") + QString::fromStdString(itemIdOf(2)),
            QStringLiteral("m:") + QString::fromStdString(itemIdOf(1)), QStringLiteral("day:2025-03-06") }));
    EXPECT_EQ(chatItemIndex(view.rows, 5, 3), 4) << "past the label of the day before";
    EXPECT_EQ(chatItemIndex(view.rows, 5, 0), 0);

    view.shownLimit = 2;
    const QList<design::KeyedItem> fewer = inboxChatItems(view);
    EXPECT_EQ(fewer.back().key, QStringLiteral("older")) << "more rows than shown";
    EXPECT_EQ(fewer[fewer.size() - 2].key, QStringLiteral("day:2025-03-07")) << "the oldest shown has its label";

    view.rows.clear();
    EXPECT_EQ(keysOf(inboxChatItems(view)), QStringList { QStringLiteral("empty") })
        << "no older item without a marker";
    view.olderAtService = true;
    view.loaded = false;
    const QList<design::KeyedItem> waiting = inboxChatItems(view);
    EXPECT_EQ(keysOf(waiting), (QStringList { QStringLiteral("empty"), QStringLiteral("older") }));
    EXPECT_EQ(waiting[0].payload.toMap().value(QStringLiteral("text")).toString(), QStringLiteral("正在读取本机消息"));
}

TEST(InboxItemsTest, AMessageShowsWhereItsBodyStands)
{
    InboxChatView view;
    view.kind = "admin";
    view.loaded = true;
    view.idle = true;
    view.rows = { entry(3, 300, R"(,"retracted":1,"title":"消息已撤回")"), entry(2, 200), entry(1, 100) };
    auto bodies = std::make_shared<account::inbox::InboxBodies>();
    bodies->emplace_back(InboxId::require(itemIdOf(1)), core::json::parse(R"({"body":"正文","song":"1203"})"));
    view.bodies = bodies;
    view.missing = std::make_shared<std::vector<InboxId>>(std::vector { InboxId::require(itemIdOf(2)) });
    const QList<design::KeyedItem> items = inboxChatItems(view);
    const QVariantMap retracted = items[0].payload.toMap();
    EXPECT_TRUE(retracted.value(QStringLiteral("retracted")).toBool());
    EXPECT_EQ(retracted.value(QStringLiteral("body")).toString(), QString());
    const QVariantMap missing = items[1].payload.toMap();
    EXPECT_EQ(missing.value(QStringLiteral("bodyState")).toString(), QStringLiteral("missing"));
    EXPECT_EQ(missing.value(QStringLiteral("body")).toString(), QStringLiteral("这条正文尚未缓存"));
    const QVariantMap shown = items[2].payload.toMap();
    EXPECT_EQ(shown.value(QStringLiteral("body")).toString(), QStringLiteral("正文"));
    EXPECT_EQ(shown.value(QStringLiteral("song")).toInt(), 1203);

    view.bodies = std::make_shared<account::inbox::InboxBodies>();
    view.missing = std::make_shared<std::vector<InboxId>>();
    EXPECT_EQ(inboxChatItems(view)[2].payload.toMap().value(QStringLiteral("body")).toString(),
        QStringLiteral("正在读取本机正文…"));
}

TEST(InboxItemsTest, OnlyAWholeNumberInThirtyTwoBitsIsASong)
{
    const std::vector<std::pair<const char*, std::optional<std::int32_t>>> cases {
        { R"({"song":1203})", 1203 },
        { R"({"song":"1203"})", 1203 },
        { R"({"song":12.5})", std::nullopt },
        { R"({"song":2147483648})", std::nullopt },
        { R"({"song":null})", std::nullopt },
        { R"({"song":{"id":1}})", std::nullopt },
        { R"({})", std::nullopt },
    };
    for (const auto& [json, song] : cases) {
        EXPECT_EQ(songOf(core::json::parse(json)), song) << json;
    }
}

} // namespace
} // namespace account::ui::inbox
