#include "osu/ui/online/OsuOnlineTexts.h"

namespace osu::ui::online {

OsuOnlineTexts::OsuOnlineTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuOnlineTexts::cloudCopyAddress()
{
    return QStringLiteral("复制授权地址");
}

QString OsuOnlineTexts::cloudCheck()
{
    return QStringLiteral("检查授权结果");
}

QString OsuOnlineTexts::cloudCancel()
{
    return QStringLiteral("取消本次授权");
}

QString OsuOnlineTexts::cloudRefresh()
{
    return QStringLiteral("刷新授权状态");
}

QString OsuOnlineTexts::cloudUnlink()
{
    return QStringLiteral("解除官网授权");
}

QString OsuOnlineTexts::cloudAvatar()
{
    return QStringLiteral("已授权玩家头像");
}

QString OsuOnlineTexts::cloudUnlinkTitle()
{
    return QStringLiteral("解除 osu! 官网授权？");
}

QString OsuOnlineTexts::cloudUnlinkText()
{
    return QStringLiteral("当前tarn Wick账号在其他设备上的这份osu!授权也会停止。本地分析和其他游戏数据保留。");
}

QString OsuOnlineTexts::cloudUnlinkConfirm()
{
    return QStringLiteral("解除授权");
}

QString OsuOnlineTexts::cloudUnlinkDismiss()
{
    return QStringLiteral("取消");
}

QString OsuOnlineTexts::signInPrompt()
{
    return QStringLiteral("请登录 tarn Wick 账号后连接 osu! 官网授权");
}

QString OsuOnlineTexts::veyraHeading()
{
    return QStringLiteral("veyra 私服");
}

QString OsuOnlineTexts::veyraIntro()
{
    return QStringLiteral("关联公开资料，无需私服密码，不验证账号归属。");
}

QString OsuOnlineTexts::veyraSavedNote()
{
    return QStringLiteral("已保存在本机，可在成绩页切换官方／veyra。");
}

QString OsuOnlineTexts::veyraChange()
{
    return QStringLiteral("更换关联");
}

QString OsuOnlineTexts::veyraUnlink()
{
    return QStringLiteral("解除私服关联");
}

QString OsuOnlineTexts::veyraNameChip()
{
    return QStringLiteral("用户名");
}

QString OsuOnlineTexts::veyraUidChip()
{
    return QStringLiteral("UID／主页链接");
}

QString OsuOnlineTexts::veyraLookup()
{
    return QStringLiteral("查找公开玩家资料");
}

QString OsuOnlineTexts::veyraConfirm()
{
    return QStringLiteral("确认关联此玩家");
}

QString OsuOnlineTexts::veyraCancelChange()
{
    return QStringLiteral("取消更换");
}

QString OsuOnlineTexts::veyraAvatar()
{
    return QStringLiteral("veyra玩家头像");
}

QString OsuOnlineTexts::veyraUnlinkTitle()
{
    return QStringLiteral("解除veyra关联？");
}

QString OsuOnlineTexts::veyraUnlinkText()
{
    return QStringLiteral("移除这台设备当前账号的私服关联和成绩缓存。官网授权及其他游戏资料保留。");
}

QString OsuOnlineTexts::veyraUnlinkConfirm()
{
    return QStringLiteral("解除关联");
}

QString OsuOnlineTexts::veyraUnlinkDismiss()
{
    return QStringLiteral("取消");
}

QString OsuOnlineTexts::cloudLinked()
{
    return QStringLiteral("osu! 官网已授权");
}

QString OsuOnlineTexts::cloudConnect()
{
    return QStringLiteral("连接 osu! 账号");
}

QString OsuOnlineTexts::cloudRelink()
{
    return QStringLiteral("重新通过官网授权");
}

QString OsuOnlineTexts::cloudSignIn()
{
    return QStringLiteral("通过 osu! 官网登录授权");
}

QString OsuOnlineTexts::cloudBrowserFailed()
{
    return QStringLiteral("无法打开浏览器，请复制下面的授权地址，在浏览器中打开并完成授权");
}

QString OsuOnlineTexts::cloudAddressNote()
{
    return QStringLiteral("浏览器没有打开时，可复制下面的授权地址，在浏览器中打开");
}

QString OsuOnlineTexts::veyraTimedOut()
{
    return QStringLiteral("veyra连接超时，请重试");
}

QString OsuOnlineTexts::veyraFailed()
{
    return QStringLiteral("未能关联veyra，请重试");
}

QString OsuOnlineTexts::veyraUidField()
{
    return QStringLiteral("veyra UID／玩家主页链接");
}

QString OsuOnlineTexts::veyraNameField()
{
    return QStringLiteral("veyra用户名（可含纯数字）");
}

QString OsuOnlineTexts::veyraUidPrefix()
{
    return QStringLiteral("veyra · UID ");
}

QString OsuOnlineTexts::veyraUnknownCountry()
{
    return QStringLiteral("地区未知");
}

} // namespace osu::ui::online
