#include "osu/ui/mine/OsuMineTexts.h"

namespace osu::ui {

OsuMineTexts::OsuMineTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuMineTexts::qqAvatar()
{
    return QStringLiteral("QQ头像");
}

QString OsuMineTexts::accountSection()
{
    return QStringLiteral("账号");
}

QString OsuMineTexts::accountCenter()
{
    return QStringLiteral("账号中心");
}

QString OsuMineTexts::api()
{
    return QStringLiteral("osu! 账号与授权");
}

QString OsuMineTexts::recordsSection()
{
    return QStringLiteral("记录");
}

QString OsuMineTexts::history()
{
    return QStringLiteral("分析记录");
}

QString OsuMineTexts::settingsSection()
{
    return QStringLiteral("设置");
}

QString OsuMineTexts::appearance()
{
    return QStringLiteral("外观");
}

QString OsuMineTexts::about()
{
    return QStringLiteral("关于");
}

QString OsuMineTexts::guest()
{
    return QStringLiteral("游客");
}

QString OsuMineTexts::guestNote()
{
    return QStringLiteral("登录后可连接 osu! 账号");
}

QString OsuMineTexts::notConnected()
{
    return QStringLiteral("未连接 osu! 账号");
}

} // namespace osu::ui
