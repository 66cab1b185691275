/*
 * Supplies the fixed wording of the chrome around the pages: titles, tab names, search field texts
 * and update notices. Each text is a literal in the code and does not pass through Qt's
 * translation, so it stays the same whatever the locale. No function keeps state, so they can be
 * called in any order.
 */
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

// Names the emptying of the recent searches list, while clearSearch() speaks of clearing the
// search itself; the two wordings should stay distinct.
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

QString DjmaxChromeTexts::steamTitle()
{
    return QStringLiteral("DLC 优惠");
}

QString DjmaxChromeTexts::steamDetailTitle()
{
    return QStringLiteral("价格走势");
}

QString DjmaxChromeTexts::steamPassesTitle()
{
    return QStringLiteral("CLEAR PASS");
}

QString DjmaxChromeTexts::favoritesTitle()
{
    return QStringLiteral("收藏");
}

QString DjmaxChromeTexts::growthTitle()
{
    return QStringLiteral("成长记录");
}

QString DjmaxChromeTexts::statsTitle()
{
    return QStringLiteral("成绩统计");
}

QString DjmaxChromeTexts::themeTitle()
{
    return QStringLiteral("外观");
}

QString DjmaxChromeTexts::accountTitle()
{
    return QStringLiteral("账号中心");
}

QString DjmaxChromeTexts::connectionTitle()
{
    return QStringLiteral("查分玩家");
}

QString DjmaxChromeTexts::helpTitle()
{
    return QStringLiteral("帮助");
}

// Titles the making of the image; the board itself has its own title in b100Title().
QString DjmaxChromeTexts::b100ImageTitle()
{
    return QStringLiteral("生成B100成绩图");
}

QString DjmaxChromeTexts::profileCardTitle()
{
    return QStringLiteral("生成个人成绩卡片");
}

QString DjmaxChromeTexts::aliasSearchTitle()
{
    return QStringLiteral("别名搜索");
}

QString DjmaxChromeTexts::eventsTitle()
{
    return QStringLiteral("活动");
}

// One of the titles kept in English capitals, like those of steamPassesTitle(), b100Title() and
// mySpaceTitle().
QString DjmaxChromeTexts::librarySectionTitle()
{
    return QStringLiteral("SONG SELECT");
}

QString DjmaxChromeTexts::recommendTitle()
{
    return QStringLiteral("吃分推荐");
}

QString DjmaxChromeTexts::b100Title()
{
    return QStringLiteral("BEST 100");
}

QString DjmaxChromeTexts::homeTitle()
{
    return QStringLiteral("首页");
}

QString DjmaxChromeTexts::toolboxTitle()
{
    return QStringLiteral("工具箱");
}

QString DjmaxChromeTexts::mySpaceTitle()
{
    return QStringLiteral("MY SPACE");
}

QString DjmaxChromeTexts::aboutTitle()
{
    return QStringLiteral("关于");
}

QString DjmaxChromeTexts::libraryTab()
{
    return QStringLiteral("曲库");
}

QString DjmaxChromeTexts::scoresTab()
{
    return QStringLiteral("成绩");
}

QString DjmaxChromeTexts::mineTab()
{
    return QStringLiteral("我的");
}

QString DjmaxChromeTexts::newVersion()
{
    return QStringLiteral("发现新版本");
}

// Tells the user that the package is fetched only after download is tapped, so the wording has to
// change if that behaviour does.
QString DjmaxChromeTexts::updateInAbout()
{
    return QStringLiteral("可前往关于页面查看更新。点击下载后才会取得安装包。");
}

QString DjmaxChromeTexts::update()
{
    return QStringLiteral("更新");
}

QString DjmaxChromeTexts::viewUpdate()
{
    return QStringLiteral("查看更新");
}

QString DjmaxChromeTexts::browserUnavailable()
{
    return QStringLiteral("无法打开浏览器，请稍后重试");
}

// `source` is placed between two spaces as given: "GitHub" yields "点击更新将在浏览器打开 GitHub 发布页" and the
// rest of the sentence. An empty source would leave both spaces side by side. This wording
// announces a browser, whereas updateInAbout() points to the about page.
std::string DjmaxChromeTexts::updateInBrowser(const std::string& source)
{
    return "点击更新将在浏览器打开 " + source + " 发布页，请确认适用平台及安装方式。";
}

} // namespace djmax::ui
