#include "djmax/ui/share/ShareTexts.h"

namespace djmax::ui {

QString ShareTexts::cardTitle()
{
    return QStringLiteral("DJMAX 分享卡片");
}

QString ShareTexts::noScoresForMode()
{
    return QStringLiteral("此键位尚无已查成绩");
}

QString ShareTexts::fetchingScores()
{
    return QStringLiteral("正在获取成绩…");
}

QString ShareTexts::fetchModeScores()
{
    return QStringLiteral("获取当前键位成绩");
}

QString ShareTexts::cardContent()
{
    return QStringLiteral("卡片内容");
}

QString ShareTexts::featuredSong()
{
    return QStringLiteral("代表歌曲");
}

QString ShareTexts::chooseSong()
{
    return QStringLiteral("选择歌曲");
}

QString ShareTexts::chartWithoutScore()
{
    return QStringLiteral("这张谱面尚无已查询成绩，图片只显示歌曲信息。");
}

QString ShareTexts::abilityRadar()
{
    return QStringLiteral("能力雷达");
}

QString ShareTexts::showBackground()
{
    return QStringLiteral("显示背景");
}

QString ShareTexts::dataDate()
{
    return QStringLiteral("数据日期");
}

QString ShareTexts::cardNote()
{
    return QStringLiteral("卡片只用已缓存的 V-ARCHIVE "
                          "成绩，不会重新查分；数据日期是最近一次查分时间，不是游玩时间。能力雷达为非官方估算。");
}

QString ShareTexts::makeB100()
{
    return QStringLiteral("生成B100成绩图");
}

QString ShareTexts::makeProfileCard()
{
    return QStringLiteral("生成个人成绩卡片");
}

QString ShareTexts::aliasSearch()
{
    return QStringLiteral("别名搜索");
}

QString ShareTexts::events()
{
    return QStringLiteral("活动");
}

QString ShareTexts::noDjClass()
{
    return QStringLiteral("暂无 DJ CLASS");
}

QString ShareTexts::abilityReference()
{
    return QStringLiteral("能力参考");
}

QString ShareTexts::unofficialEstimate()
{
    return QStringLiteral("非官方估算");
}

QString ShareTexts::unknownPack()
{
    return QStringLiteral("未知曲包");
}

QString ShareTexts::backgroundUnreadable()
{
    return QStringLiteral("本地背景图片无法读取，卡片已改用默认背景");
}

QString ShareTexts::sessionTitle()
{
    return QStringLiteral("DJMAX 分享卡片");
}

QString ShareTexts::fetchScoresFirst()
{
    return QStringLiteral("请先获取成绩");
}

QString ShareTexts::defaultPlayer()
{
    return QStringLiteral("DJMAX 玩家");
}

QString ShareTexts::demoData()
{
    return QStringLiteral("演示数据");
}

QString ShareTexts::demoDataPrefix()
{
    return QStringLiteral("演示数据 · ");
}

QString ShareTexts::powerUnavailable()
{
    return QStringLiteral("DJ POWER 暂不可用");
}

QString ShareTexts::demoFooter()
{
    return QStringLiteral("演示数据 · 非真实玩家成绩");
}

QString ShareTexts::publicRecords()
{
    return QStringLiteral("V-ARCHIVE 公开成绩");
}

QString ShareTexts::dataDatePrefix()
{
    return QStringLiteral(" · 数据 ");
}

QString ShareTexts::mainModeSuffix()
{
    return QStringLiteral("B 主键位");
}

} // namespace djmax::ui
