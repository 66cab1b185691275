#include "AccountTexts.h"

namespace account::ui {

QString AccountTexts::cancel()
{
    return QStringLiteral("取消");
}

QString AccountTexts::acknowledge()
{
    return QStringLiteral("知道了");
}

QString AccountTexts::retry()
{
    return QStringLiteral("重试");
}

QString AccountTexts::goToUpdate()
{
    return QStringLiteral("前往更新");
}

QString AccountTexts::skipUpdate()
{
    return QStringLiteral("暂不更新，继续使用");
}

QString AccountTexts::back()
{
    return QStringLiteral("返回");
}

QString AccountTexts::pinned()
{
    return QStringLiteral("置顶");
}

QString AccountTexts::loadMore()
{
    return QStringLiteral("加载更多");
}

QString AccountTexts::notices()
{
    return QStringLiteral("公告");
}

QString AccountTexts::updateRequired()
{
    return QStringLiteral("当前版本需要更新");
}

QString AccountTexts::view()
{
    return QStringLiteral("查看");
}

} // namespace account::ui
