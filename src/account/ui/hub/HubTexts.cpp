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

} // namespace account::ui
