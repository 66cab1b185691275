#include "account/ui/lobby/LobbyItems.h"

#include "account/FieldReaders.h"
#include "account/lobby/LobbyReaders.h"
#include "account/lobby/LobbyTexts.h"

#include <QVariantList>
#include <QVariantMap>

namespace account::ui::lobby {

namespace {

using account::lobby::lobbyFlag;
using account::lobby::lobbyHost;
using account::lobby::lobbyInt;
using account::lobby::lobbyText;

QString itemText(const std::string& text)
{
    return QString::fromStdString(text);
}

QString itemText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

design::KeyedItem lobbyItem(const QString& key, QVariantMap payload = {})
{
    return { key, key, payload };
}

/// The first line of a room: game label, " · ", mode label.
QString gameLine(const core::json::Value& room)
{
    return itemText(account::lobby::gameLabel(lobbyText(room, "game"))) + QStringLiteral(" · ")
        + itemText(account::lobby::modeLabel(lobbyText(room, "mode")));
}

QVariantMap roomCard(const core::json::Value& room)
{
    const core::json::Value host = lobbyHost(room);
    return {
        { QStringLiteral("id"), itemText(lobbyText(room, "id")) },
        { QStringLiteral("gameLine"), gameLine(room) },
        { QStringLiteral("title"), itemText(lobbyText(room, "title")) },
        { QStringLiteral("hostLine"),
            itemText(lobbyText(host, "nickname")) + QStringLiteral(" · 约玩 ")
                + QString::number(lobbyInt(room, "count")) + QStringLiteral(" / ")
                + QString::number(lobbyInt(room, "capacity")) + QStringLiteral(" 人") },
        { QStringLiteral("placeLine"),
            itemText(lobbyText(room, "server")) + QStringLiteral(" / ") + itemText(lobbyText(room, "client"))
                + QStringLiteral(" · ") + itemText(account::lobby::expiryText(room)) + QStringLiteral(" 到期") },
        { QStringLiteral("passwordNote"),
            lobbyFlag(room, "has_password") ? QStringLiteral("加入后可查看游戏密码") : QString() },
    };
}

} // namespace

QList<design::KeyedItem> lobbyListItems(const LobbyListView& view)
{
    const account::lobby::LobbyState* state = view.state;
    const bool shown = state != nullptr && view.allowed;
    QList<design::KeyedItem> items;
    items.append(lobbyItem(QStringLiteral("heading"),
        { { QStringLiteral("title"), QStringLiteral("联机大厅") }, { QStringLiteral("refresh"), shown },
            { QStringLiteral("refreshEnabled"), shown && !state->refreshing } }));
    if (state == nullptr) {
        items.append(lobbyItem(QStringLiteral("login"),
            { { QStringLiteral("heading"), QStringLiteral("登录后一起约玩") },
                { QStringLiteral("note"),
                    QStringLiteral("使用 tarn Wick 账号浏览、建房与加入；实际对局在电脑游戏中进行。") },
                { QStringLiteral("button"), QStringLiteral("登录 tarn Wick") } }));
        return items;
    }
    if (!view.allowed) {
        items.append(lobbyItem(QStringLiteral("denied"),
            { { QStringLiteral("heading"), QStringLiteral("此账号暂未开放联机大厅") },
                { QStringLiteral("note"), QStringLiteral("可联系管理员调整功能权限。") } }));
        return items;
    }
    items.append(lobbyItem(QStringLiteral("controls"),
        { { QStringLiteral("game"), itemText(state->game) }, { QStringLiteral("busy"), state->busy },
            { QStringLiteral("createEnabled"), !state->busy && !state->myRoomId },
            { QStringLiteral("myRoom"), state->myRoomId ? itemText(*state->myRoomId) : QString() } }));
    if (state->error) {
        items.append(lobbyItem(QStringLiteral("error"), { { QStringLiteral("text"), itemText(*state->error) } }));
    }
    if (state->rooms->empty()) {
        items.append(lobbyItem(QStringLiteral("empty"),
            { { QStringLiteral("text"),
                state->loaded ? QStringLiteral("暂无符合条件的房间，来发起一次约玩吧。")
                              : QStringLiteral("正在读取大厅…") } }));
    }
    // Slots by position: after a refresh the card in slot 3 is the room now third.
    for (qsizetype at = 0; at < static_cast<qsizetype>(state->rooms->size()); ++at) {
        items.append({ QStringLiteral("room-slot:") + QString::number(at), QStringLiteral("room"),
            roomCard((*state->rooms)[static_cast<std::size_t>(at)]) });
    }
    if (state->nextOffset) {
        items.append(lobbyItem(QStringLiteral("more"),
            { { QStringLiteral("label"), state->refreshing ? QStringLiteral("正在加载") : QStringLiteral("更多房间") },
                { QStringLiteral("enabled"), !state->refreshing } }));
    }
    return items;
}

QList<design::KeyedItem> lobbyDetailItems(const LobbyDetailView& view)
{
    const account::lobby::LobbyState* state = view.state;
    QList<design::KeyedItem> items;
    items.append(lobbyItem(QStringLiteral("heading"), { { QStringLiteral("title"), QStringLiteral("约玩房间") } }));
    if (state != nullptr && state->error) {
        items.append(lobbyItem(QStringLiteral("error"), { { QStringLiteral("text"), itemText(*state->error) } }));
    }
    if (state == nullptr || state->detail == nullptr) {
        const bool failed = state != nullptr && state->detailError;
        items.append(lobbyItem(QStringLiteral("loading"),
            { { QStringLiteral("text"), failed ? itemText(*state->detailError) : QStringLiteral("正在读取房间…") },
                { QStringLiteral("retry"), failed } }));
        return items;
    }
    const core::json::Value& room = *state->detail;
    const bool busy = state->busy;
    const bool acting = view.active && !busy;
    const std::int32_t count = lobbyInt(room, "count");
    const std::int32_t capacity = lobbyInt(room, "capacity");
    const std::string password = lobbyText(room, "password");
    const bool isHost = lobbyFlag(room, "is_host");
    const bool joined = lobbyFlag(room, "joined");
    const bool passwordError = lobbyFlag(room, "password_error");
    QString passwordNote;
    if (password.empty() && lobbyFlag(room, "has_password")) {
        passwordNote
            = passwordError ? QStringLiteral("密码暂时无法读取，请联系房主") : QStringLiteral("加入后可查看游戏密码");
    }
    QString joinLabel = busy ? QStringLiteral("正在确认")
        : state->myRoomId    ? QStringLiteral("请先退出当前房间")
        : count < capacity   ? QStringLiteral("加入约玩")
                             : QStringLiteral("名额已满");
    const core::json::Value host = lobbyHost(room);
    items.append(lobbyItem(QStringLiteral("room"),
        {
            { QStringLiteral("id"), itemText(lobbyText(room, "id")) },
            { QStringLiteral("gameLine"), gameLine(room) },
            { QStringLiteral("title"), itemText(lobbyText(room, "title")) },
            { QStringLiteral("placeLine"),
                itemText(lobbyText(room, "server")) + QStringLiteral(" / ") + itemText(lobbyText(room, "client")) },
            { QStringLiteral("gameRoomLine"),
                QStringLiteral("游戏房名／编号：") + itemText(lobbyText(room, "game_room")) },
            { QStringLiteral("copyLabel"),
                view.copied ? QStringLiteral("已复制房间信息") : QStringLiteral("复制房间信息") },
            { QStringLiteral("note"), itemText(lobbyText(room, "note")) },
            { QStringLiteral("countLine"),
                QStringLiteral("约玩 ") + QString::number(count) + QStringLiteral(" / ") + QString::number(capacity)
                    + QStringLiteral(" 人 · ") + itemText(account::lobby::expiryText(room)) + QStringLiteral(" 到期") },
            { QStringLiteral("hostLine"), QStringLiteral("房主：") + itemText(lobbyText(host, "nickname")) },
            { QStringLiteral("password"),
                password.empty() ? QString() : QStringLiteral("游戏密码：") + itemText(password) },
            { QStringLiteral("passwordNote"), passwordNote },
            { QStringLiteral("role"),
                isHost       ? QStringLiteral("host")
                    : joined ? QStringLiteral("member")
                             : QStringLiteral("outsider") },
            { QStringLiteral("editEnabled"), acting && !passwordError },
            { QStringLiteral("actEnabled"), acting },
            { QStringLiteral("joinEnabled"), acting && count < capacity && !state->myRoomId },
            { QStringLiteral("joinLabel"), joinLabel },
        }));
    const std::string hostId = lobbyText(host, "id");
    QVariantList members;
    for (const core::json::Value* entry : account::objectsIn(&room, "members")) {
        const core::json::Value& member = *entry;
        const std::string id = lobbyText(member, "id");
        members.append(QVariantMap {
            { QStringLiteral("id"), itemText(id) },
            { QStringLiteral("nickname"), itemText(lobbyText(member, "nickname")) },
            { QStringLiteral("isHost"), id == hostId },
            { QStringLiteral("removable"), id != hostId && isHost },
            { QStringLiteral("removeEnabled"), acting },
        });
    }
    items.append(lobbyItem(QStringLiteral("members"), { { QStringLiteral("members"), members } }));
    return items;
}

QString confirmTitle(const QString& action)
{
    if (action == QStringLiteral("close")) {
        return QStringLiteral("关闭房间");
    }
    return action == QStringLiteral("leave") ? QStringLiteral("退出约玩") : QStringLiteral("移除成员");
}

QString confirmText(const QString& action)
{
    return action == QStringLiteral("close") ? QStringLiteral("关闭后所有成员将退出，这个房间不能再加入。")
                                             : QStringLiteral("确认后更新约玩名额，游戏内房间不会受控。");
}

} // namespace account::ui::lobby
