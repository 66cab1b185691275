/*
 * Holds the wording of the community page in one place, each function returning a fixed string
 * literal that takes no arguments.
 */
#include "SiteTexts.h"

namespace account::ui::site {

QString SiteTexts::back()
{
    return QStringLiteral("返回");
}

QString SiteTexts::title()
{
    return QStringLiteral("社区");
}

QString SiteTexts::refresh()
{
    return QStringLiteral("刷新社区");
}

QString SiteTexts::close()
{
    return QStringLiteral("关闭社区");
}

QString SiteTexts::signInNote()
{
    return QStringLiteral("登录 tarn Wick 后即可浏览社区、发帖和评论。");
}

QString SiteTexts::signIn()
{
    return QStringLiteral("登录 tarn Wick");
}

QString SiteTexts::closedNote()
{
    return QStringLiteral("此账号暂未开放社区，请联系管理员。");
}

// The sessionLost() and pageStopped() messages tell the reader to do this in the same words, so a
// change to this label should be carried over to both.
QString SiteTexts::reenter()
{
    return QStringLiteral("重新进入");
}

QString SiteTexts::sessionLost()
{
    return QStringLiteral("社区会话已失效，请重新进入");
}

QString SiteTexts::loadFailed()
{
    return QStringLiteral("社区未能加载，请检查网络后重试");
}

QString SiteTexts::pageStopped()
{
    return QStringLiteral("社区页面已停止，请重新进入");
}

QString SiteTexts::signInFailed()
{
    return QStringLiteral("社区登录暂未完成，请重试");
}

} // namespace account::ui::site
