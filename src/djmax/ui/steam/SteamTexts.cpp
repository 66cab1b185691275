/*
 * Holds the wording of the Steam screens and the reminder prompt, with no state behind it. Fixed
 * texts come from QStringLiteral; those declared as properties in the header are CONSTANT, so QML
 * gets no change signal and the wording must not vary at run time. The functions with parameters
 * only join their arguments to fixed words: choosing the right text and formatting dates and
 * prices is left to the caller.
 */
#include "djmax/ui/steam/SteamTexts.h"

#include <string>

namespace djmax::ui {

QString SteamTexts::clearPass()
{
    return QStringLiteral("CLEAR PASS");
}

QString SteamTexts::premiumTicket()
{
    return QStringLiteral("PREMIUM TICKET");
}

QString SteamTexts::officialAnnouncements()
{
    return QStringLiteral("官方公告");
}

QString SteamTexts::noPackData()
{
    return QStringLiteral("暂无曲包资料");
}

QString SteamTexts::retry()
{
    return QStringLiteral("重试");
}

QString SteamTexts::openStore()
{
    return QStringLiteral("前往 Steam 商店");
}

QString SteamTexts::refreshPrices()
{
    return QStringLiteral("刷新曲包价格");
}

QString SteamTexts::searchPacks()
{
    return QStringLiteral("搜索音乐曲包");
}

QString SteamTexts::somePricesMissing()
{
    return QStringLiteral("部分价格暂不可用");
}

QString SteamTexts::preparingHome()
{
    return QStringLiteral("正在准备首页");
}

QString SteamTexts::seeAll()
{
    return QStringLiteral("查看全部");
}

QString SteamTexts::deals()
{
    return QStringLiteral("DLC 优惠");
}

QString SteamTexts::updateFailed()
{
    return QStringLiteral("更新失败");
}

QString SteamTexts::storeUnavailable()
{
    return QStringLiteral("无法打开商店");
}

QString SteamTexts::installBrowser()
{
    return QStringLiteral("请安装浏览器后重试");
}

QString SteamTexts::understood()
{
    return QStringLiteral("知道了");
}

QString SteamTexts::historicalLow()
{
    return QStringLiteral("记录史低");
}

QString SteamTexts::threeMonthLow()
{
    return QStringLiteral("近三个月最低");
}

QString SteamTexts::lastThreeMonths()
{
    return QStringLiteral("近三个月");
}

QString SteamTexts::cached()
{
    return QStringLiteral("缓存");
}

QString SteamTexts::priceSource()
{
    return QStringLiteral("价格来源");
}

QString SteamTexts::noPricesInRange()
{
    return QStringLiteral("暂无该时段价格");
}

QString SteamTexts::latestPacks()
{
    return QStringLiteral("最新曲包");
}

// The 7 days are plain text here and again in notificationPurpose, so both must change together
// with the reminder's real window.
QString SteamTexts::passReminder()
{
    return QStringLiteral("最后 7 天通知提醒");
}

QString SteamTexts::notificationHeading()
{
    return QStringLiteral("开启通知提醒");
}

// States the reminder's terms to the user: the last 7 days, at most once a day, and can be turned
// off. A change to the schedule has to be reflected here.
QString SteamTexts::notificationPurpose()
{
    return QStringLiteral("用于 CLEAR PASS 到期提醒。通行证最后 7 天每天最多提醒一次，可随时关闭。");
}

QString SteamTexts::enableNotifications()
{
    return QStringLiteral("开启通知");
}

QString SteamTexts::declineNotifications()
{
    return QStringLiteral("暂不开启");
}

// Meant as the part given to failedPart, so it carries no colon of its own.
QString SteamTexts::homeContentPart()
{
    return QStringLiteral("首页内容");
}

QString SteamTexts::homePricesPart()
{
    return QStringLiteral("首页价格");
}

QString SteamTexts::endsToday()
{
    return QStringLiteral("今日结束");
}

QString SteamTexts::seasonEnded()
{
    return QStringLiteral("已结束");
}

QString SteamTexts::seasonCurrent()
{
    return QStringLiteral("当期");
}

QString SteamTexts::seasonLatest()
{
    return QStringLiteral("最近赛季");
}

QString SteamTexts::seasonPast()
{
    return QStringLiteral("往期");
}

QString SteamTexts::newestFirst()
{
    return QStringLiteral("新到旧");
}

QString SteamTexts::oldestFirst()
{
    return QStringLiteral("旧到新");
}

QString SteamTexts::noMatchingPack()
{
    return QStringLiteral("没有匹配的音乐曲包");
}

QString SteamTexts::steamUnavailable()
{
    return QStringLiteral("Steam 资料暂不可用，请稍后重试");
}

QString SteamTexts::historyUnavailable()
{
    return QStringLiteral("历史价格暂不可用");
}

QString SteamTexts::updateFailedShowingCache()
{
    return QStringLiteral("更新失败 · 显示缓存");
}

QString SteamTexts::comingSoon()
{
    return QStringLiteral("敬请期待");
}

QString SteamTexts::viewPass()
{
    return QStringLiteral("查看通行证");
}

QString SteamTexts::notFetched()
{
    return QStringLiteral("尚未获取");
}

QString SteamTexts::fetchingPrice()
{
    return QStringLiteral("获取价格中");
}

QString SteamTexts::priceUnavailable()
{
    return QStringLiteral("价格暂不可用");
}

// SteamScreens shows this both for an address its check rejects and for one the browser fails to
// open.
QString SteamTexts::announcementFailed()
{
    return QStringLiteral("无法打开公告");
}

// A count of 3 gives "剩余 3 天结束". Zero would give "剩余 0 天结束", so the caller has to pick endsToday
// for the last day and seasonEnded after it.
std::string SteamTexts::daysLeft(std::int64_t days)
{
    return "剩余 " + std::to_string(days) + " 天结束";
}

// With "CNY", 5, "A" and "B" this gives "CNY 价格曲线，5 个变动点，A至B"; both ends are inserted as passed.
std::string SteamTexts::chartDescription(
    const std::string& currency, std::size_t points, const std::string& from, const std::string& to)
{
    return currency + " 价格曲线，" + std::to_string(points) + " 个变动点，" + from + "至" + to;
}

std::string SteamTexts::chartSource(const std::string& checked)
{
    return "小黑盒 · " + checked;
}

// Starts with a line break, so it can be appended directly to the text above it.
std::string SteamTexts::chartRecordedUntil(const std::string& day)
{
    return "\n价格变化记录，截止 " + day;
}

// Ends in a comma because currentPrice follows: 30 and "¥100", then "¥70", read "优惠 30%，原价 ¥100，现价
// ¥70". The discount is a positive percentage; a negative one would keep its minus sign.
std::string SteamTexts::discountDescription(std::int64_t discount, const std::string& original)
{
    return "优惠 " + std::to_string(discount) + "%，原价 " + original + "，";
}

std::string SteamTexts::currentPrice(const std::string& price)
{
    return "现价 " + price;
}

std::string SteamTexts::referencePrice(const std::string& checked)
{
    return "参考 · " + checked;
}

// Differs from referencePrice in the first word only, so that word alone tells the reader which
// kind of price is shown.
std::string SteamTexts::cachedPrice(const std::string& checked)
{
    return "缓存 · " + checked;
}

// Converts the part to UTF-8 and joins with a full-width colon: homePricesPart and "X" give
// "首页价格：X".
std::string SteamTexts::failedPart(const QString& part, const std::string& failure)
{
    return part.toStdString() + "：" + failure;
}

// The two spaces after the label are part of the text.
QString SteamTexts::saleDates(const QString& start, const QString& end)
{
    return QStringLiteral("上次折扣  ") + start + QStringLiteral(" — ") + end;
}

QString SteamTexts::dateRange(const QString& range)
{
    return QStringLiteral("期限 ") + range;
}

} // namespace djmax::ui

namespace djmax::ui::pass_reminder_texts {

// This and the two texts below are free functions outside SteamTexts, so the QML singleton does
// not offer them.
QString refused()
{
    return QStringLiteral("未开启通知，仍可在首页查看剩余天数");
}

QString allowInSettings()
{
    return QStringLiteral("请在系统设置中允许通知");
}

QString saveFailed()
{
    return QStringLiteral("通知设置未能保存，请重试");
}

} // namespace djmax::ui::pass_reminder_texts
