/*
 * Holds the wording of the lobby pages. Functions without parameters return one fixed text, and
 * those with parameters build a line around the caller's values. There is no state, so they can be
 * called in any order. QStringLiteral lays out the string data at compile time, and as nothing
 * passes through tr(), an installed translator does not change these texts.
 */
#include "LobbyPageTexts.h"

namespace account::ui::lobby {

QString LobbyPageTexts::back()
{
    return QStringLiteral("返回");
}

// LobbyItems.h quotes this wording for a failed read of the room, so a change here has to be
// carried over there.
QString LobbyPageTexts::reload()
{
    return QStringLiteral("重新读取");
}

QString LobbyPageTexts::copyPassword()
{
    return QStringLiteral("复制游戏密码");
}

QString LobbyPageTexts::editRoom()
{
    return QStringLiteral("编辑房间");
}

// The two hours are plain text and not taken from a value. listNote() and slotsNote() name the
// same span, so a new duration means editing all three.
QString LobbyPageTexts::extend()
{
    return QStringLiteral("延长两小时");
}

QString LobbyPageTexts::closeRoom()
{
    return QStringLiteral("关闭房间");
}

QString LobbyPageTexts::leave()
{
    return QStringLiteral("退出约玩");
}

QString LobbyPageTexts::members()
{
    return QStringLiteral("约玩成员");
}

QString LobbyPageTexts::owner()
{
    return QStringLiteral("房主");
}

QString LobbyPageTexts::remove()
{
    return QStringLiteral("移除");
}

QString LobbyPageTexts::refresh()
{
    return QStringLiteral("刷新大厅");
}

// States one joined room per person and the default lifetime as fixed text, so it does not follow
// a change of those rules by itself.
QString LobbyPageTexts::listNote()
{
    return QStringLiteral("App 记录约玩名额，不代表游戏里的实际人数。每人同时加入一间房，默认有效两小时。");
}

QString LobbyPageTexts::allGames()
{
    return QStringLiteral("全部");
}

QString LobbyPageTexts::searchPlaceholder()
{
    return QStringLiteral("搜索标题、房名或房主昵称");
}

QString LobbyPageTexts::search()
{
    return QStringLiteral("搜索");
}

QString LobbyPageTexts::createRoom()
{
    return QStringLiteral("创建房间");
}

QString LobbyPageTexts::myRoom()
{
    return QStringLiteral("我的当前房间 →");
}

QString LobbyPageTexts::mode()
{
    return QStringLiteral("模式");
}

QString LobbyPageTexts::titlePlaceholder()
{
    return QStringLiteral("房间标题");
}

QString LobbyPageTexts::roomNamePlaceholder()
{
    return QStringLiteral("游戏内房名／编号");
}

QString LobbyPageTexts::passwordPlaceholder()
{
    return QStringLiteral("游戏房间密码（可不填）");
}

// Tells the user that only the owner and joined members see the password. Whoever changes where
// passwordLine() is shown has to keep this true.
QString LobbyPageTexts::passwordNote()
{
    return QStringLiteral("密码仅房主和已加入的成员可见。请勿填写账号登录密码。");
}

QString LobbyPageTexts::notePlaceholder()
{
    return QStringLiteral("约玩说明（选填）");
}

// Tells the user that game and server are fixed once the room exists, so a form that let an edit
// change them would contradict it.
QString LobbyPageTexts::slotsNote()
{
    return QStringLiteral("名额为本应用的约玩登记上限。房间两小时后到期，可由房主延长；创建后不能切换游戏或服务器。");
}

QString LobbyPageTexts::cancel()
{
    return QStringLiteral("取消");
}

QString LobbyPageTexts::confirm()
{
    return QStringLiteral("确认");
}

QString LobbyPageTexts::lobbyTitle()
{
    return QStringLiteral("联机大厅");
}

QString LobbyPageTexts::loginHeading()
{
    return QStringLiteral("登录后一起约玩");
}

// The app's name is written out here and again in loginButton(), so a rename touches both.
QString LobbyPageTexts::loginNote()
{
    return QStringLiteral("使用 tarn Wick 账号浏览、建房与加入；实际对局在电脑游戏中进行。");
}

QString LobbyPageTexts::loginButton()
{
    return QStringLiteral("登录 tarn Wick");
}

QString LobbyPageTexts::deniedHeading()
{
    return QStringLiteral("此账号暂未开放联机大厅");
}

QString LobbyPageTexts::deniedNote()
{
    return QStringLiteral("可联系管理员调整功能权限。");
}

QString LobbyPageTexts::noRooms()
{
    return QStringLiteral("暂无符合条件的房间，来发起一次约玩吧。");
}

QString LobbyPageTexts::readingLobby()
{
    return QStringLiteral("正在读取大厅…");
}

QString LobbyPageTexts::loadingMore()
{
    return QStringLiteral("正在加载");
}

QString LobbyPageTexts::moreRooms()
{
    return QStringLiteral("更多房间");
}

QString LobbyPageTexts::roomTitle()
{
    return QStringLiteral("约玩房间");
}

QString LobbyPageTexts::readingRoom()
{
    return QStringLiteral("正在读取房间…");
}

QString LobbyPageTexts::passwordUnreadable()
{
    return QStringLiteral("密码暂时无法读取，请联系房主");
}

QString LobbyPageTexts::passwordAfterJoin()
{
    return QStringLiteral("加入后可查看游戏密码");
}

QString LobbyPageTexts::confirming()
{
    return QStringLiteral("正在确认");
}

QString LobbyPageTexts::leaveRoomFirst()
{
    return QStringLiteral("请先退出当前房间");
}

QString LobbyPageTexts::join()
{
    return QStringLiteral("加入约玩");
}

QString LobbyPageTexts::roomFull()
{
    return QStringLiteral("名额已满");
}

QString LobbyPageTexts::roomCopied()
{
    return QStringLiteral("已复制房间信息");
}

QString LobbyPageTexts::copyRoom()
{
    return QStringLiteral("复制房间信息");
}

QString LobbyPageTexts::removeMember()
{
    return QStringLiteral("移除成员");
}

QString LobbyPageTexts::closeNote()
{
    return QStringLiteral("关闭后所有成员将退出，这个房间不能再加入。");
}

QString LobbyPageTexts::slotsChangeNote()
{
    return QStringLiteral("确认后更新约玩名额，游戏内房间不会受控。");
}

QString LobbyPageTexts::createPlay()
{
    return QStringLiteral("创建约玩");
}

QString LobbyPageTexts::confirmingForm()
{
    return QStringLiteral("正在确认…");
}

QString LobbyPageTexts::saveChanges()
{
    return QStringLiteral("保存修改");
}

// Joined with + and not with chained arg() calls, so a nickname that holds "%1" comes out
// unchanged. For "abc", 3 and 8 the result is "abc · 约玩 3 / 8 人".
QString LobbyPageTexts::cardHostLine(const QString& nickname, int count, int capacity)
{
    return nickname + QStringLiteral(" · 约玩 ") + QString::number(count) + QStringLiteral(" / ")
        + QString::number(capacity) + QStringLiteral(" 人");
}

// The expiry goes in as it comes, so the caller formats the time. An empty server would leave its
// separator standing at the front of the line.
QString LobbyPageTexts::cardPlaceLine(const QString& server, const QString& client, const QString& expiry)
{
    return server + QStringLiteral(" / ") + client + QStringLiteral(" · ") + expiry + QStringLiteral(" 到期");
}

// Repeats the count wording of cardHostLine() in its own literals, so a new wording is needed in
// both. The numbers are shown as passed, without clamping: 3, 8 and "20:00" give "约玩 3 / 8 人 ·
// 20:00 到期".
QString LobbyPageTexts::countLine(int count, int capacity, const QString& expiry)
{
    return QStringLiteral("约玩 ") + QString::number(count) + QStringLiteral(" / ") + QString::number(capacity)
        + QStringLiteral(" 人 · ") + expiry + QStringLiteral(" 到期");
}

QString LobbyPageTexts::gameRoomLine(const QString& gameRoom)
{
    return QStringLiteral("游戏房名／编号：") + gameRoom;
}

QString LobbyPageTexts::hostLine(const QString& nickname)
{
    return QStringLiteral("房主：") + nickname;
}

// An empty password gives the bare label.
QString LobbyPageTexts::passwordLine(const QString& password)
{
    return QStringLiteral("游戏密码：") + password;
}

} // namespace account::ui::lobby
