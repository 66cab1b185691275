// The events panel's items and texts, built from states as the panel holds them.

#include "account/ui/events/EventsItems.h"

#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

namespace account::ui::events {
namespace {

using account::events::EventsState;
using core::json::parse;

constexpr std::int64_t kNow = 1'709'337'600;

std::string eventOf(const std::string& id, const std::string& extra = {})
{
    return R"({"id":")" + id + R"(","title":"活动 )" + id + R"(","type":"d2_djpower_v1","state":"published","starts":)"
        + std::to_string(kNow - 3600) + R"(,"submit_ends":)" + std::to_string(kNow + 7200) + R"(,"review_ends":)"
        + std::to_string(kNow + 86400) + extra + "}";
}

EventsState stateOf(const std::vector<std::string>& events, const std::string& detail = {})
{
    EventsState state;
    state.loaded = true;
    state.serverNowAtLoad = kNow;
    for (const std::string& event : events) {
        state.catalogItems.push_back(parse(event));
    }
    if (!state.catalogItems.empty()) {
        state.selected = std::string(state.catalogItems.front().find("id")->asString());
    }
    if (!detail.empty()) {
        state.detail = parse(detail);
    }
    return state;
}

EventsView signedIn()
{
    EventsView view;
    view.signedIn = true;
    view.userId = QStringLiteral("u");
    return view;
}

std::vector<std::string> keysOf(const QList<design::KeyedItem>& items)
{
    std::vector<std::string> keys;
    for (const design::KeyedItem& item : items) {
        keys.push_back(item.key.toStdString());
    }
    return keys;
}

QVariantMap payloadOf(const QList<design::KeyedItem>& items, const char* key)
{
    for (const design::KeyedItem& item : items) {
        if (item.key == QString::fromUtf8(key)) {
            return item.payload.toMap();
        }
    }
    return {};
}

TEST(EventsItems, SectionsFollowTheStateOfTheSelectedEvent)
{
    struct Case {
        std::vector<std::string> events;
        std::string detail;
        bool signedIn;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases {
        { { eventOf("a"), eventOf("b") }, {}, false, { "tabs", "c:a", "c:b", "overview", "signin" } },
        { { eventOf("a") }, {}, true, { "tabs", "overview", "pending" } },
        { { eventOf("a") }, R"({"rounds":[]})", true, { "tabs", "overview", "verify" } },
        { { eventOf("a", R"(,"starts":)" + std::to_string(kNow + 60)) }, R"({"rounds":[]})", true,
            { "tabs", "overview", "closed" } },
        { { R"({"id":"x","title":"新玩法","type":"coop_v9"})" }, R"({"participant":{}})", true,
            { "tabs", "unsupported" } },
        { { eventOf("a") },
            R"({"participant":{"qq":"1","button":5},"current_round":{"id":"r","number":1,"target":{"total":9000}},)"
            R"("rounds":[{"status":"completed","number":0,"target":{"rank":"A"}}],"has_more":"True",)"
            R"("operations":[{"state":"done"}]})",
            true, { "tabs", "overview", "identity", "reference", "history", "completed", "points", "operations" } },
    };
    for (const Case& c : cases) {
        const EventsView view = c.signedIn ? signedIn() : EventsView {};
        EXPECT_EQ(keysOf(eventsItems(stateOf(c.events, c.detail), view)), c.keys) << c.keys.size();
    }
}

TEST(EventsItems, EmptyPagesSayWhyAndTheSkeletonWaitsForTheFirstLoad)
{
    EventsState state;
    EXPECT_EQ(keysOf(eventsItems(state, {})), (std::vector<std::string> { "tabs", "skeleton" }));
    state.loaded = true;
    EXPECT_EQ(payloadOf(eventsItems(state, {}), "empty").value(QStringLiteral("text")), QStringLiteral("暂时没有开放的活动。"));
    state.period = "history";
    EXPECT_EQ(
        payloadOf(eventsItems(state, {}), "empty").value(QStringLiteral("text")), QStringLiteral("登录后查看曾参加过的历史活动。"));
    EXPECT_EQ(
        payloadOf(eventsItems(state, signedIn()), "empty").value(QStringLiteral("text")), QStringLiteral("暂无参加过的历史活动。"));
}

TEST(EventsItems, OverviewCountsDownOnTheServiceClock)
{
    EventsState state = stateOf({ eventOf("a") });
    state.serverNowAt = 0;
    state.clockNow = 0;
    QVariantMap overview = payloadOf(eventsItems(state, signedIn()), "overview");
    EXPECT_EQ(overview.value(QStringLiteral("badge")), QStringLiteral("进行中"));
    EXPECT_EQ(overview.value(QStringLiteral("countdown")), QStringLiteral("2 小时 0 分钟后截止提交"));
    // The estimate moves with the monotonic clock: past "submit_ends" it is settling.
    state.clockNow = 7'200'000;
    overview = payloadOf(eventsItems(state, signedIn()), "overview");
    EXPECT_EQ(overview.value(QStringLiteral("badge")), QStringLiteral("结算中"));
    EXPECT_EQ(overview.value(QStringLiteral("countdown")), QStringLiteral("22 小时 0 分钟后结算截止"));
    EXPECT_EQ(overview.value(QStringLiteral("status")), QStringLiteral("当前未开放提交，可查看已有参与记录。"));
}

TEST(EventsItems, ReferenceAgainstTheRoundsTarget)
{
    EventsView view = signedIn();
    account::events::EventReference reference;
    reference.button = 5;
    reference.player = "4242";
    reference.nickname = "Demo";
    reference.total = 9000;
    reference.basic = 287.5;
    reference.queriedAt = kNow * 1000;
    view.references[5] = reference;
    const std::string detail = R"({"participant":{"qq":"1","button":5,"player":""},)"
                               R"("current_round":{"id":"r","number":2,"target":{"total":8500}}})";
    QVariantMap card = payloadOf(eventsItems(stateOf({ eventOf("a") }, detail), view), "reference");
    const QVariantList tiles = card.value(QStringLiteral("tiles")).toList();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[2].toMap().value(QStringLiteral("value")), QStringLiteral("已达到"));
    EXPECT_EQ(card.value(QStringLiteral("distance")), QStringLiteral("查分参考已达到目标，仍需提交照片并等待审核"));
    EXPECT_EQ(card.value(QStringLiteral("classLine")), QStringLiteral("DJ CLASS： · B1 287.5 · N1 —"));
    // Another player's reference is not shown.
    const std::string foreign = R"({"participant":{"qq":"1","button":5,"player":"77"}})";
    card = payloadOf(eventsItems(stateOf({ eventOf("a") }, foreign), view), "reference");
    EXPECT_EQ(card.value(QStringLiteral("hint")), QStringLiteral("请切回报名时的查分玩家后刷新；暂时无参考也可以上传照片。"));
}

TEST(EventsItems, PointsAndTheRewardQueue)
{
    EventsState state = stateOf({ eventOf("a") },
        R"({"participant":{"qq":"1"},"operations":[)"
        R"({"state":"queued","payload":{"delta":5,"reason":"签到"}},)"
        R"({"state":"odd","result":{"error":"   "},"payload":{"delta":-3,"reason":"扣"}},)"
        R"({"state":"done"}]})");
    state.points = parse(R"({"earned":12.9,"balance":"3","updated":0.5,"pages":3,"items":[)"
                         R"({"delta":0,"kind":"Draw","at":"今天","balance":3,"note":"  "}]})");
    state.pointPage = 2;
    const QList<design::KeyedItem> items = eventsItems(state, signedIn());
    const QVariantMap points = payloadOf(items, "points");
    EXPECT_EQ(points.value(QStringLiteral("earned")), QStringLiteral("12"));
    EXPECT_EQ(points.value(QStringLiteral("notes")).toStringList(),
        QStringList { QStringLiteral("旧记录不完整，无法确认全部累计积分；下方仅列出已明确归属的记录。") });
    const QVariantMap row = points.value(QStringLiteral("rows")).toList().front().toMap();
    EXPECT_EQ(row.value(QStringLiteral("delta")), QStringLiteral("0"));
    EXPECT_EQ(row.value(QStringLiteral("label")), QStringLiteral("获得积分"));
    EXPECT_EQ(row.value(QStringLiteral("note")), QString());
    EXPECT_EQ(points.value(QStringLiteral("pager")), QStringLiteral("积分 3 / 3"));
    EXPECT_FALSE(points.value(QStringLiteral("next")).toBool());
    const QVariantList operations = payloadOf(items, "operations").value(QStringLiteral("rows")).toList();
    ASSERT_EQ(operations.size(), 3);
    EXPECT_EQ(operations[0].toMap().value(QStringLiteral("change")), QStringLiteral("+5"));
    EXPECT_EQ(operations[1].toMap().value(QStringLiteral("detail")), QStringLiteral("扣"));
    EXPECT_EQ(operations[1].toMap().value(QStringLiteral("badge")), QStringLiteral("待确认"));
    EXPECT_EQ(operations[2].toMap().value(QStringLiteral("change")), QStringLiteral("—"));
}

TEST(EventsItems, CardsDeadlinesAreShanghaiTime)
{
    EXPECT_EQ(shanghaiMinutes(0), QStringLiteral("01-01 08:00"));
    const QList<design::KeyedItem> items = eventsItems(stateOf({ eventOf("a"), eventOf("b") }), {});
    EXPECT_EQ(payloadOf(items, "c:a").value(QStringLiteral("deadline")), QStringLiteral("提交截止 03-02 10:00"));
}

} // namespace
} // namespace account::ui::events
