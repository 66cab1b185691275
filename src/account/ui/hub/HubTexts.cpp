#include "HubTexts.h"

namespace account::ui {

QString HubTexts::guest()
{
    return QStringLiteral("游客");
}

QString HubTexts::signOut()
{
    return QStringLiteral("退出登录");
}

QString HubTexts::signIn()
{
    return QStringLiteral("登录");
}

QString HubTexts::retry()
{
    return QStringLiteral("重试");
}

QString HubTexts::restrictedNote()
{
    return QStringLiteral("可切换其他可用模块，或联系管理员调整。你的本机资料会保留。");
}

QString HubTexts::restrictedHeading(const QString& game)
{
    return QStringLiteral("此账号暂未开放 ") + game;
}

QString HubTexts::enterGame(const QString& game)
{
    return QStringLiteral("进入 ") + game;
}

QString HubTexts::refreshing()
{
    return QStringLiteral("正在刷新");
}

QString HubTexts::refreshAccess()
{
    return QStringLiteral("刷新功能权限");
}

} // namespace account::ui
