#include "djmax/ui/chrome/DjmaxChromeTexts.h"

namespace djmax::ui {

QString DjmaxChromeTexts::chooseOnTheLeft()
{
    return QStringLiteral("从左侧选择歌曲或功能");
}

QString DjmaxChromeTexts::back()
{
    return QStringLiteral("返回");
}

QString DjmaxChromeTexts::clearRecentSearches()
{
    return QStringLiteral("清空最近搜索");
}

QString DjmaxChromeTexts::searchPlaceholder()
{
    return QStringLiteral("曲名 / 作曲家");
}

QString DjmaxChromeTexts::clearSearch()
{
    return QStringLiteral("清除搜索");
}

QString DjmaxChromeTexts::later()
{
    return QStringLiteral("稍后");
}
} // namespace djmax::ui
