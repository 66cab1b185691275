#include "LobbyPageTexts.h"

namespace account::ui::lobby {

QString LobbyPageTexts::back()
{
    return QStringLiteral("返回");
}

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

QString LobbyPageTexts::passwordNote()
{
    return QStringLiteral("密码仅房主和已加入的成员可见。请勿填写账号登录密码。");
}

QString LobbyPageTexts::notePlaceholder()
{
    return QStringLiteral("约玩说明（选填）");
}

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

} // namespace account::ui::lobby
