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

// The service's time in Unix seconds, which reads 03-02 08:00 in Shanghai. The event times below
// are offsets from it, so the expected clock texts and countdowns can be worked out by hand.
constexpr std::int64_t kNow = 1'709'337'600;

// Writes a published event that began an hour ago, takes submissions for two more hours and is
// reviewed until a day from now. extra goes in unchanged before the closing brace, so it must
// begin with a comma. A key repeated there comes after the first one and is used to override it.
std::string eventOf(const std::string& id, const std::string& extra = {})
{
    return R"({"id":")" + id + R"(","title":"活动 )" + id + R"(","type":"d2_djpower_v1","state":"published","starts":)"
        + std::to_string(kNow - 3600) + R"(,"submit_ends":)" + std::to_string(kNow + 7200) + R"(,"review_ends":)"
        + std::to_string(kNow + 86400) + extra + "}";
}

// Builds a loaded state with the given events and selects the first of them. The detail belongs to
// that selected event.
EventsState stateOf(const std::vector<std::string>& events, const std::string& detail = {})
{
    EventsState state;
    state.loaded = true;
    state.serverNowAtLoad = kNow;
    for (const std::string& event : events) {
        state.catalogItems.push_back(parse(event));
    }
    // front() on an empty list is undefined, so without events the selection is left alone.
    if (!state.catalogItems.empty()) {
        state.selected = std::string(state.catalogItems.front().find("id")->asString());
    }
    // An empty text leaves the detail unset, which is not the same as a detail without content:
    // for a signed-in user the first shows "pending", while {"rounds":[]} shows "verify".
    if (!detail.empty()) {
        state.detail = parse(detail);
    }
    return state;
}

// The user id "u" comes back as the first part of the description key checked further down.
EventsView signedIn()
{
    EventsView view;
    view.signedIn = true;
    view.userId = QStringLiteral("u");
    return view;
}

// Keeps the order of the items, so a comparison covers the sequence of the sections as well as
// their presence.
std::vector<std::string> keysOf(const QList<design::KeyedItem>& items)
{
    std::vector<std::string> keys;
    for (const design::KeyedItem& item : items) {
        keys.push_back(item.key.toStdString());
    }
    return keys;
}

// Returns the payload of the first item with this key. A missing key gives an empty map, in which
// a value reads as false or as an empty text.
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
    // Two events add a card for each, c:a and c:b, while a single one has none. The case with a
    // second "starts" moves the beginning to 60 s after kNow, so the event is not open yet and
    // shows "closed". A type the panel does not know replaces the overview and all that follows
    // with "unsupported". In the last case has_more is the text "True" and not a boolean, and the
    // "history" pager is still listed.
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

TEST(EventsItems, AHistoryPageShowsItsRoundsUnderTheEventsOwnParticipant)
{
    // The detail and the history page disagree on purpose: round 2 with more to come here, round 1
    // with nothing after it there. The expected values thus tell which of the two each section was
    // built from.
    EventsState state = stateOf({ eventOf("a") },
        R"({"participant":{"qq":"1","button":5},"current_round":{"id":"r","number":3,"target":{"rank":"A"}},)"
        R"("rounds":[{"status":"completed","number":2,"target":{"rank":"B"}}],"has_more":true,)"
        R"("submissions":[{"id":"s","status":"pending"}]})");
    // Pages count from 0, so 1 is shown as page 2 and has a previous page.
    state.historyPage = 1;
    state.history = parse(R"({"rounds":[{"status":"completed","number":1,"target":{"rank":"C"}}],"has_more":false})");
    const QList<design::KeyedItem> items = eventsItems(state, signedIn());
    // A submission's key is "s:" and its id, hence "s:s" for the id "s".
    EXPECT_EQ(keysOf(items),
        (std::vector<std::string> {
            "tabs", "overview", "identity", "reference", "s:s", "history", "completed", "points" }));
    // The locked round still comes from the detail, whichever history page is open.
    EXPECT_EQ(payloadOf(items, "identity").value(QStringLiteral("locked")), QStringLiteral("第 3 轮 · 已锁定"));
    const QVariantMap pager = payloadOf(items, "history");
    EXPECT_EQ(pager.value(QStringLiteral("label")), QStringLiteral("历史第 2 页"));
    EXPECT_TRUE(pager.value(QStringLiteral("previous")).toBool());
    // The page's own has_more decides. Going by the detail's true would offer a page that does not
    // exist.
    EXPECT_FALSE(pager.value(QStringLiteral("next")).toBool());
    EXPECT_EQ(payloadOf(items, "completed").value(QStringLiteral("rounds")).toStringList(),
        QStringList { QStringLiteral("第 1 轮 · C") });
}

TEST(EventsItems, EmptyPagesSayWhyAndTheSkeletonWaitsForTheFirstLoad)
{
    EventsState state;
    // Until the first load has ended an empty catalog means nothing yet, so the skeleton stands in
    // place of the empty note.
    EXPECT_EQ(keysOf(eventsItems(state, {})), (std::vector<std::string> { "tabs", "skeleton" }));
    state.loaded = true;
    EXPECT_EQ(payloadOf(eventsItems(state, {}), "empty").value(QStringLiteral("text")),
        QStringLiteral("暂时没有开放的活动。"));
    // An empty history has two causes: a guest is asked to sign in, while a signed-in user is told
    // that there are no past events.
    state.period = "history";
    EXPECT_EQ(payloadOf(eventsItems(state, {}), "empty").value(QStringLiteral("text")),
        QStringLiteral("登录后查看曾参加过的历史活动。"));
    EXPECT_EQ(payloadOf(eventsItems(state, signedIn()), "empty").value(QStringLiteral("text")),
        QStringLiteral("暂无参加过的历史活动。"));
}

TEST(EventsItems, OverviewCountsDownOnTheServiceClock)
{
    EventsState state = stateOf({ eventOf("a") });
    // The service's time is its value at load plus what the monotonic clock has gained since, in
    // milliseconds. With both readings at 0 it is kNow itself, and the 7200 s up to the end of
    // submissions read as 2 hours and 0 minutes.
    state.serverNowAt = 0;
    state.clockNow = 0;
    QVariantMap overview = payloadOf(eventsItems(state, signedIn()), "overview");
    EXPECT_EQ(overview.value(QStringLiteral("badge")), QStringLiteral("进行中"));
    EXPECT_EQ(overview.value(QStringLiteral("countdown")), QStringLiteral("2 小时 0 分钟后截止提交"));
    // The estimate moves with the monotonic clock: past "submit_ends" it is settling.
    state.clockNow = 7'200'000;
    // 7,200,000 ms are 7200 s, so the time is exactly the end of submissions, and that moment
    // already counts as over. To the end of the review 86400 - 7200 = 79200 s remain, which is 22
    // hours.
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
    // In milliseconds, unlike the event times, hence the factor of 1000.
    reference.queriedAt = kNow * 1000;
    // References are filed by button, so the key must equal the participant's button, 5 here, for
    // the card to find it.
    view.references[5] = reference;
    const std::string detail = R"({"participant":{"qq":"1","button":5,"player":""},)"
                               R"("current_round":{"id":"r","number":2,"target":{"total":8500}}})";
    QVariantMap card = payloadOf(eventsItems(stateOf({ eventOf("a") }, detail), view), "reference");
    const QVariantList tiles = card.value(QStringLiteral("tiles")).toList();
    // Fatal, because the third tile is read next. It compares the reference with the round's
    // target, and 9000 against 8500 is reached.
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[2].toMap().value(QStringLiteral("value")), QStringLiteral("已达到"));
    EXPECT_EQ(card.value(QStringLiteral("distance")), QStringLiteral("查分参考已达到目标，仍需提交照片并等待审核"));
    // The basic value is padded to two decimals. The other part was never set, so it shows a dash
    // and not 0.00.
    EXPECT_EQ(card.value(QStringLiteral("classLine")), QStringLiteral("DJ CLASS： · B1 287.50 · N1 —"));
    // Another player's reference is not shown.
    const std::string foreign = R"({"participant":{"qq":"1","button":5,"player":"77"}})";
    card = payloadOf(eventsItems(stateOf({ eventOf("a") }, foreign), view), "reference");
    EXPECT_EQ(
        card.value(QStringLiteral("hint")), QStringLiteral("请切回报名时的查分玩家后刷新；暂时无参考也可以上传照片。"));
}

TEST(EventsItems, TheRoundAndTheReferenceWriteNumbersAsTheNumberText)
{
    EventsView view = signedIn();
    account::events::EventReference reference;
    reference.button = 4;
    reference.rank = "BEGINNER";
    // Two decimals have to round this up, and the carry runs through every digit to 9000.00.
    reference.total = 8999.995;
    // The trailing digits are the kind of noise binary fractions leave behind. They must not reach
    // the text, which ends at 99.99.
    reference.basic = 99.99000000000001;
    // The underscore is part of the field's name because new is a C++ keyword.
    reference.new_ = 300;
    view.references[4] = reference;
    const std::string detail = R"({"participant":{"qq":"1","button":4,"player":""},)"
                               R"("current_round":{"id":"r","number":1,"button":4,"target":{"total":9000}}})";
    const QList<design::KeyedItem> items = eventsItems(stateOf({ eventOf("a") }, detail), view);
    // The 4B comes from button 4, and the whole number 9000 gets the same two decimals as the
    // reference's values.
    EXPECT_EQ(payloadOf(items, "identity").value(QStringLiteral("goal")), QStringLiteral("4B · 总DJP 9000.00"));
    const QVariantMap card = payloadOf(items, "reference");
    const QVariantList tiles = card.value(QStringLiteral("tiles")).toList();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[1].toMap().value(QStringLiteral("value")), QStringLiteral("9000.00"));
    EXPECT_EQ(card.value(QStringLiteral("classLine")), QStringLiteral("DJ CLASS：BEGINNER · B1 99.99 · N1 300.00"));
}

TEST(EventsItems, TheLockedRoundsDescriptionKeepsItsOpenStateUnderAKeyOfItsOwn)
{
    const std::string detail = R"({"participant":{"qq":"1"},)"
                               R"("current_round":{"id":"r-7","number":1,"track":{"description":"六行以上的说明"}}})";
    const QVariantMap identity = payloadOf(eventsItems(stateOf({ eventOf("a") }, detail), signedIn()), "identity");
    EXPECT_EQ(identity.value(QStringLiteral("description")), QStringLiteral("六行以上的说明"));
    // The key joins the user, the event and the round's id. A description opened in one round
    // therefore does not come up open in another round, or for another user.
    EXPECT_EQ(identity.value(QStringLiteral("descriptionKey")), QStringLiteral("u:a:round:r-7"));
}

TEST(EventsItems, PointsAndTheRewardQueue)
{
    // The three operations cover a normal entry, an unknown state whose error is only blanks, and
    // one without any payload.
    EventsState state = stateOf({ eventOf("a") },
        R"({"participant":{"qq":"1"},"operations":[)"
        R"({"state":"queued","payload":{"delta":5,"reason":"签到"}},)"
        R"({"state":"odd","result":{"error":"   "},"payload":{"delta":-3,"reason":"扣"}},)"
        R"({"state":"done"}]})");
    // Mixes number forms: a fraction for earned, a text for the balance. The single row has a
    // delta of 0, a capitalised kind and a note made of blanks.
    state.points = parse(R"({"earned":12.9,"balance":"3","updated":0.5,"pages":3,"items":[)"
                         R"({"delta":0,"kind":"Draw","at":"今天","balance":3,"note":"  "}]})");
    // Counted from 0, so 2 is the third of three pages and there is no next one.
    state.pointPage = 2;
    const QList<design::KeyedItem> items = eventsItems(state, signedIn());
    const QVariantMap points = payloadOf(items, "points");
    // 12.9 is cut to 12 and not rounded to 13, so the card never shows more points than were
    // earned.
    EXPECT_EQ(points.value(QStringLiteral("earned")), QStringLiteral("12"));
    EXPECT_EQ(points.value(QStringLiteral("notes")).toStringList(),
        QStringList { QStringLiteral("旧记录不完整，无法确认全部累计积分；下方仅列出已明确归属的记录。") });
    const QVariantMap row = points.value(QStringLiteral("rows")).toList().front().toMap();
    // Zero carries no sign, unlike the +5 of the queued operation below.
    EXPECT_EQ(row.value(QStringLiteral("delta")), QStringLiteral("0"));
    EXPECT_EQ(row.value(QStringLiteral("label")), QStringLiteral("获得积分"));
    // A note of blanks counts as no note.
    EXPECT_EQ(row.value(QStringLiteral("note")), QString());
    EXPECT_EQ(points.value(QStringLiteral("pager")), QStringLiteral("积分 3 / 3"));
    EXPECT_FALSE(points.value(QStringLiteral("next")).toBool());
    const QVariantList operations = payloadOf(items, "operations").value(QStringLiteral("rows")).toList();
    ASSERT_EQ(operations.size(), 3);
    EXPECT_EQ(operations[0].toMap().value(QStringLiteral("change")), QStringLiteral("+5"));
    // The blank error counts as none, so the reason from the payload is shown. A state the panel
    // does not know gets the badge 待确认.
    EXPECT_EQ(operations[1].toMap().value(QStringLiteral("detail")), QStringLiteral("扣"));
    EXPECT_EQ(operations[1].toMap().value(QStringLiteral("badge")), QStringLiteral("待确认"));
    // Without a payload the change is unknown, and a dash says so where 0 would claim that nothing
    // changed.
    EXPECT_EQ(operations[2].toMap().value(QStringLiteral("change")), QStringLiteral("—"));
}

TEST(EventsItems, CardsDeadlinesAreShanghaiTime)
{
    // The epoch is midnight UTC, which is 08:00 at Shanghai's fixed offset of eight hours.
    EXPECT_EQ(shanghaiMinutes(0), QStringLiteral("01-01 08:00"));
    // Two events are needed, because a single one gets no card of its own.
    const QList<design::KeyedItem> items = eventsItems(stateOf({ eventOf("a"), eventOf("b") }), {});
    // kNow is 08:00 in Shanghai and submissions end 7200 s later, hence 10:00.
    EXPECT_EQ(payloadOf(items, "c:a").value(QStringLiteral("deadline")), QStringLiteral("提交截止 03-02 10:00"));
}

} // namespace
} // namespace account::ui::events

namespace account::ui::events {
namespace {

// Stops inside the open submissions array and is not valid JSON by itself. photoState appends the
// rest.
const std::string kRoundDetail = R"({"participant":{"status":"active","button":4},)"
                                 R"("current_round":{"id":"r1"},"rounds":[],"submissions":[)";

// The argument has to close the array and the object. The default "]}" leaves the list empty, and
// a caller with entries passes them followed by the same two characters.
EventsState photoState(const std::string& submissions = "]}")
{
    EventsState state = stateOf({ eventOf("a") }, kRoundDetail + submissions);
    state.photoReady = true;
    state.uploadId = "0f0f0f0f-0000-4000-8000-000000000000";
    return state;
}

TEST(EventsPhotoItems, TheFormFollowsPicksProgressAndTheFixedContent)
{
    EventsState state = photoState();
    QVariantMap form = payloadOf(eventsItems(state, signedIn()), "photos");
    EXPECT_EQ(form.value(QStringLiteral("addLabel")), QStringLiteral("选择照片"));
    EXPECT_FALSE(form.value(QStringLiteral("submitEnabled")).toBool());
    EXPECT_EQ(form.value(QStringLiteral("submitLabel")), QStringLiteral("提交审核"));

    // With photos picked, the button gives their number and offers to pick again.
    state.photoUris = { "/d/1.jpg", "/d/2.jpg", "/d/3.jpg" };
    state.busy = true;
    state.uploadClock = 10'000;
    // The values go by position: the text, 120 bytes confirmed of 100, a rate of 2048 bytes per
    // second and the time of that sample in milliseconds. Both amounts are below 1024 bytes, so
    // they read 0 KB even though the bar is full.
    state.uploadProgress
        = account::upload::EventUploadProgress { "正在上传第 1/3 张", 120, 100, 2048, 8'000, {}, "分片 1/2" };
    form = payloadOf(eventsItems(state, signedIn()), "photos");
    EXPECT_EQ(form.value(QStringLiteral("addLabel")), QStringLiteral("已选 3 张，重新选择"));
    EXPECT_FALSE(form.value(QStringLiteral("enabled")).toBool());
    QVariantMap progress = form.value(QStringLiteral("progress")).toMap();
    // More confirmed than the total: a full bar; a sample 2 s old: no rate any more.
    EXPECT_FLOAT_EQ(progress.value(QStringLiteral("fraction")).toFloat(), 1.0F);
    EXPECT_EQ(progress.value(QStringLiteral("amount")), QStringLiteral("100% · 0 KB / 0 KB 已确认"));
    EXPECT_EQ(progress.value(QStringLiteral("rate")), QStringLiteral("上传确认速率 0 KB/s"));
    // The sample is now 1500 ms old and still counts, so 2048 bytes per second show as 2 KB/s. At
    // 2000 ms above it was already dropped.
    state.uploadClock = 9'500;
    progress = payloadOf(eventsItems(state, signedIn()), "photos").value(QStringLiteral("progress")).toMap();
    EXPECT_EQ(progress.value(QStringLiteral("rate")), QStringLiteral("上传确认速率 2 KB/s"));

    // Without a total there is no share to compute, so the moving indicator takes the bar's place
    // and no division by zero arises.
    state.uploadProgress->total = 0;
    progress = payloadOf(eventsItems(state, signedIn()), "photos").value(QStringLiteral("progress")).toMap();
    EXPECT_TRUE(progress.value(QStringLiteral("indeterminate")).toBool());
    EXPECT_FALSE(progress.value(QStringLiteral("bar")).toBool());

    state.busy = false;
    // A prepared upload has its content fixed: the form stays locked although nothing is running,
    // and the user can only send the same upload again or cancel it.
    state.uploadPrepared = true;
    form = payloadOf(eventsItems(state, signedIn()), "photos");
    EXPECT_EQ(form.value(QStringLiteral("submitLabel")), QStringLiteral("重试本次上传"));
    EXPECT_TRUE(form.value(QStringLiteral("savedNote")).toBool());
    EXPECT_TRUE(form.value(QStringLiteral("cancelShown")).toBool());
    EXPECT_FALSE(form.value(QStringLiteral("enabled")).toBool());
    // An error takes the place of the saved note, so the two never stand together.
    state.uploadError = "上传失败";
    form = payloadOf(eventsItems(state, signedIn()), "photos");
    EXPECT_FALSE(form.value(QStringLiteral("savedNote")).toBool());
    EXPECT_EQ(form.value(QStringLiteral("error")), QStringLiteral("上传失败"));
}

TEST(EventsPhotoItems, SubmissionCardsShowTheirStateTextsAndReadyPhotos)
{
    // The first row has three photos, and only the one whose state is exactly "ready" is counted.
    // Rows without a creation time fall back to 0, shown as 01-01 08:00. "Approved" with a capital
    // is not a known state, so it appears as written in the muted tone, and its blank chart and
    // note come out empty.
    const struct {
        std::string entry;
        bool closed;
        const char* badge;
        int tone;
        bool cancel;
        const char* time;
        int photos;
    } cases[] = {
        { R"({"id":"s1","status":"uploading","created":1709337600,"goal_revision":"2",)"
          R"("photos":[{"id":"p1","state":"ready"},{"id":"p2","state":"READY"},{"id":"p3","state":"uploading"}]})",
            false, "尚未完成上传", static_cast<int>(account::events::EventTone::Warn), true,
            "提交于 03-02 08:00 · 目标修订 2", 1 },
        { R"({"id":"s1","status":"uploading"})", true, "尚未完成上传",
            static_cast<int>(account::events::EventTone::Warn), false, "提交于 01-01 08:00 · 目标修订 ", 0 },
        { R"({"id":"s1","status":"Approved","chart":"  ","review_note":" "})", false, "Approved",
            static_cast<int>(account::events::EventTone::Muted), false, "提交于 01-01 08:00 · 目标修订 ", 0 },
    };
    for (const auto& row : cases) {
        EventsState state = photoState(row.entry + "]}");
        if (row.closed) {
            // The review has ended on the service's clock.
            state.serverNowAtLoad = kNow + 86400;
        }
        const QVariantMap card = payloadOf(eventsItems(state, signedIn()), "s:s1");
        // Without this, a missing card would still pass the checks for an empty chart and review,
        // since payloadOf returns an empty map for it.
        ASSERT_FALSE(card.isEmpty()) << row.entry;
        EXPECT_EQ(card.value(QStringLiteral("badge")), QString::fromUtf8(row.badge)) << row.entry;
        EXPECT_EQ(card.value(QStringLiteral("tone")).toInt(), row.tone) << row.entry;
        EXPECT_EQ(card.value(QStringLiteral("cancelShown")).toBool(), row.cancel) << row.entry;
        EXPECT_EQ(card.value(QStringLiteral("time")), QString::fromUtf8(row.time)) << row.entry;
        EXPECT_EQ(card.value(QStringLiteral("photos")).toList().size(), row.photos) << row.entry;
        EXPECT_EQ(card.value(QStringLiteral("chart")), QString()) << row.entry;
        EXPECT_EQ(card.value(QStringLiteral("review")), QString()) << row.entry;
    }
    // In lower case the state is known and gets its own badge, and a note with content appears
    // behind its prefix.
    const QVariantMap reviewed = payloadOf(
        eventsItems(photoState(R"({"id":"s1","status":"approved","review_note":"清楚"}]})"), signedIn()), "s:s1");
    EXPECT_EQ(reviewed.value(QStringLiteral("badge")), QStringLiteral("照片已通过"));
    EXPECT_EQ(reviewed.value(QStringLiteral("review")), QStringLiteral("审核说明：清楚"));
}

} // namespace
} // namespace account::ui::events
