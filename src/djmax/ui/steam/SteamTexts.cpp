#include "djmax/ui/steam/SteamTexts.h"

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

QString SteamTexts::passReminder()
{
    return QStringLiteral("最后 7 天通知提醒");
}

QString SteamTexts::notificationHeading()
{
    return QStringLiteral("开启通知提醒");
}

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
} // namespace djmax::ui

namespace djmax::ui::pass_reminder_texts {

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
