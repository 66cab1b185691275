// The lobby's keyed items as tables of what a page shows.

#include "account/ui/lobby/LobbyItems.h"
#include "account/lobby/LobbySession.h"

#include "core/json/Parser.h"

#include <gtest/gtest.h>

#include <QVariantMap>

namespace account::ui::lobby {
namespace {

using account::lobby::LobbyState;

using Keys = std::vector<std::string>;

// Keeps the list's order, so comparing with a Keys value checks the order of the items as well as
// their presence.
Keys keysOf(const QList<design::KeyedItem>& items)
{
    Keys keys;
    for (const design::KeyedItem& item : items) {
        keys.push_back(item.key.toStdString());
    }
    return keys;
}

// An absent entry is an invalid QVariant and reads as "", the same as an entry with empty text.
std::string text(const QVariant& value)
{
    return value.toString().toStdString();
}

// Returns the first match. A missing key fails the test by itself, which matters where the
// caller's own check, such as EXPECT_FALSE on a flag, would pass on the empty map.
QVariantMap payloadOf(const QList<design::KeyedItem>& items, const char* key)
{
    for (const design::KeyedItem& item : items) {
        if (item.key == QString::fromUtf8(key)) {
            return item.payload.toMap();
        }
    }
    ADD_FAILURE() << key;
    return {};
}

// Also marks the state as loaded, so withRooms({}) means a list that was read and is empty, unlike
// a default LobbyState, which has not been read yet.
LobbyState withRooms(std::vector<const char*> rooms)
{
    LobbyState state;
    auto list = std::make_shared<std::vector<core::json::Value>>();
    for (const char* room : rooms) {
        list->push_back(core::json::parse(room));
    }
    state.rooms = list;
    state.loaded = true;
    return state;
}

TEST(LobbyListItems, whatEachAccountSees)
{
    // A null state is the signed-out case and gives the login item. With a state present, a false
    // second field gives `denied` in place of the controls.
    EXPECT_EQ(keysOf(lobbyListItems({ nullptr, true })), (Keys { "heading", "login" }));
    EXPECT_FALSE(payloadOf(lobbyListItems({ nullptr, true }), "heading")[QStringLiteral("refresh")].toBool());
    LobbyState empty;
    EXPECT_EQ(keysOf(lobbyListItems({ &empty, false })), (Keys { "heading", "denied" }));
    EXPECT_EQ(keysOf(lobbyListItems({ &empty, true })), (Keys { "heading", "controls", "empty" }));
    // The same `empty` item carries two texts: reading in progress before the first load, and no
    // matching rooms after it.
    EXPECT_EQ(text(payloadOf(lobbyListItems({ &empty, true }), "empty")[QStringLiteral("text")]), "正在读取大厅…");
    LobbyState loaded = withRooms({});
    EXPECT_EQ(text(payloadOf(lobbyListItems({ &loaded, true }), "empty")[QStringLiteral("text")]),
        "暂无符合条件的房间，来发起一次约玩吧。");
}

TEST(LobbyListItems, roomCardsBySlotWithTheirLines)
{
    // The two rooms leave out different fields: the first has no host, the second no count,
    // capacity or password.
    LobbyState state = withRooms({ R"({"id":"a","game":"osu","mode":"fruits","count":2,"capacity":8,"has_password":true})",
        R"({"id":"b","game":"djmax","mode":"any","host":{"nickname":"H"},"server":"steam","client":"respect-v","expires":1700000000})" });
    state.nextOffset = 2;
    state.error = "出错了";
    state.myRoomId = "a";
    const QList<design::KeyedItem> items = lobbyListItems({ &state, true });
    // Cards are keyed by position, not by the room ids a and b. The error sits above the cards,
    // and the item for more rooms below them.
    EXPECT_EQ(keysOf(items), (Keys { "heading", "controls", "error", "room-slot:0", "room-slot:1", "more" }));
    const QVariantMap first = payloadOf(items, "room-slot:0");
    EXPECT_EQ(text(first[QStringLiteral("gameLine")]), "osu! · catch");
    // With no host the name is empty, so the line starts with the separator.
    EXPECT_EQ(text(first[QStringLiteral("hostLine")]), " · 约玩 2 / 8 人");
    EXPECT_EQ(text(first[QStringLiteral("passwordNote")]), "加入后可查看游戏密码");
    const QVariantMap second = payloadOf(items, "room-slot:1");
    EXPECT_EQ(text(second[QStringLiteral("gameLine")]), "DJMAX · 不限模式");
    // 1700000000 is 22:13 UTC on 14 November, which is 06:13 on the 15th at UTC+8, the offset this
    // expected text needs.
    EXPECT_EQ(text(second[QStringLiteral("placeLine")]), "steam / respect-v · 11-15 06:13 到期");
    EXPECT_FALSE(payloadOf(items, "controls")[QStringLiteral("createEnabled")].toBool()) << "one room per user";
    EXPECT_EQ(text(payloadOf(items, "more")[QStringLiteral("label")]), "更多房间");
}

// Fills the detail only; the list fields keep their defaults.
LobbyState withDetail(const char* room)
{
    LobbyState state;
    state.detail = std::make_shared<const core::json::Value>(core::json::parse(room));
    return state;
}

TEST(LobbyDetailItems, theJoinButtonByPlacesBusyAndOwnRoom)
{
    struct Case {
        const char* room;
        bool busy;
        bool inARoom;
        const char* label;
        bool enabled;
    };
    // Places run out at count >= capacity: 7 of 7 and 8 of 7 are full, 6 of 7 still has one. Being
    // in another room or busy blocks joining even with six places free. A room without a capacity
    // counts as full.
    const Case cases[] = {
        { R"({"count":7,"capacity":7})", false, false, "名额已满", false },
        { R"({"count":8,"capacity":7})", false, false, "名额已满", false },
        { R"({"count":6,"capacity":7})", false, false, "加入约玩", true },
        { R"({"count":1,"capacity":7})", false, true, "请先退出当前房间", false },
        { R"({"count":1,"capacity":7})", true, false, "正在确认", false },
        { R"({"count":1})", false, false, "名额已满", false },
    };
    for (const Case& c : cases) {
        LobbyState state = withDetail(c.room);
        state.busy = c.busy;
        if (c.inARoom) {
            state.myRoomId = "other";
        }
        // The second field says whether actions are possible, and the third whether the room was
        // just copied, which changes the copy label further down.
        const QVariantMap room = payloadOf(lobbyDetailItems({ &state, true, false }), "room");
        EXPECT_EQ(text(room[QStringLiteral("role")]), "outsider");
        EXPECT_EQ(text(room[QStringLiteral("joinLabel")]), c.label) << c.room;
        EXPECT_EQ(room[QStringLiteral("joinEnabled")].toBool(), c.enabled) << c.room;
    }
}

TEST(LobbyDetailItems, hostMembersAndPasswords)
{
    // The two adjacent raw strings join into one JSON text. The host's id h also appears among the
    // members, which is how the list can tell the host's row from m's.
    LobbyState state = withDetail(
        R"({"id":"r","is_host":true,"password_error":true,"has_password":true,)"
        R"("host":{"id":"h","nickname":"Host"},"members":[{"id":"h","nickname":"Host"},{"id":"m","nickname":"M"}]})");
    QList<design::KeyedItem> items = lobbyDetailItems({ &state, true, false });
    QVariantMap room = payloadOf(items, "room");
    EXPECT_EQ(text(room[QStringLiteral("role")]), "host");
    EXPECT_FALSE(room[QStringLiteral("editEnabled")].toBool()) << "a password the service cannot read cannot be edited";
    EXPECT_TRUE(room[QStringLiteral("actEnabled")].toBool());
    EXPECT_EQ(text(room[QStringLiteral("passwordNote")]), "密码暂时无法读取，请联系房主");
    const QVariantList members = payloadOf(items, "members")[QStringLiteral("members")].toList();
    ASSERT_EQ(members.size(), 2);
    EXPECT_TRUE(members[0].toMap()[QStringLiteral("isHost")].toBool());
    // Even the host cannot remove the host's own row; only the other member's is removable.
    EXPECT_FALSE(members[0].toMap()[QStringLiteral("removable")].toBool());
    EXPECT_TRUE(members[1].toMap()[QStringLiteral("removable")].toBool());

    // Inactive: every action off, the copy buttons stay (they carry no flag).
    room = payloadOf(lobbyDetailItems({ &state, false, true }), "room");
    EXPECT_FALSE(room[QStringLiteral("actEnabled")].toBool());
    EXPECT_EQ(text(room[QStringLiteral("copyLabel")]), "已复制房间信息");

    // A password that is present wins over password_error: it is shown and the note stays empty.
    // `joined` without `is_host` makes the viewer a member.
    LobbyState shown = withDetail(R"({"password":"pw","has_password":true,"password_error":true,"joined":true})");
    room = payloadOf(lobbyDetailItems({ &shown, true, false }), "room");
    EXPECT_EQ(text(room[QStringLiteral("password")]), "游戏密码：pw");
    EXPECT_EQ(text(room[QStringLiteral("passwordNote")]), "");
    EXPECT_EQ(text(room[QStringLiteral("role")]), "member");
}

TEST(LobbyDetailItems, loadingAndItsFailure)
{
    EXPECT_EQ(keysOf(lobbyDetailItems({ nullptr, true, false })), (Keys { "heading", "loading" }));
    LobbyState failed;
    // The two errors land in different places: detailError replaces the loading item's text and
    // turns on its retry, while `error` gets an item of its own above it.
    failed.detailError = "房间不存在或已关闭";
    failed.error = "别的错误";
    const QList<design::KeyedItem> items = lobbyDetailItems({ &failed, true, false });
    EXPECT_EQ(keysOf(items), (Keys { "heading", "error", "loading" }));
    EXPECT_EQ(text(payloadOf(items, "loading")[QStringLiteral("text")]), "房间不存在或已关闭");
    EXPECT_TRUE(payloadOf(items, "loading")[QStringLiteral("retry")].toBool());
}

TEST(LobbyDetailItems, confirmationTexts)
{
    EXPECT_EQ(confirmTitle(QStringLiteral("close")).toStdString(), "关闭房间");
    EXPECT_EQ(confirmText(QStringLiteral("close")).toStdString(), "关闭后所有成员将退出，这个房间不能再加入。");
    EXPECT_EQ(confirmTitle(QStringLiteral("leave")).toStdString(), "退出约玩");
    // The action comes in as a string; member-1 is neither close nor leave and gets the texts for
    // removing a member.
    EXPECT_EQ(confirmTitle(QStringLiteral("member-1")).toStdString(), "移除成员");
    EXPECT_EQ(confirmText(QStringLiteral("member-1")).toStdString(), "确认后更新约玩名额，游戏内房间不会受控。");
}

} // namespace
} // namespace account::ui::lobby
