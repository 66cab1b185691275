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

} // namespace djmax::ui
