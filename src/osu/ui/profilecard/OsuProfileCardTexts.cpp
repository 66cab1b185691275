#include "osu/ui/profilecard/OsuProfileCardTexts.h"

namespace osu::ui {

OsuProfileCardTexts::OsuProfileCardTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuProfileCardTexts::cardContent()
{
    return QStringLiteral("卡片内容");
}

QString OsuProfileCardTexts::mode()
{
    return QStringLiteral("模式");
}

QString OsuProfileCardTexts::featuredScore()
{
    return QStringLiteral("代表成绩");
}

QString OsuProfileCardTexts::background()
{
    return QStringLiteral("背景图片");
}

QString OsuProfileCardTexts::showBackground()
{
    return QStringLiteral("显示背景");
}

QString OsuProfileCardTexts::defaultArtwork()
{
    return QStringLiteral("默认曲绘");
}

QString OsuProfileCardTexts::chosenArtwork()
{
    return QStringLiteral("指定bid曲绘");
}

QString OsuProfileCardTexts::bestScoreArtwork()
{
    return QStringLiteral("选择最佳成绩曲绘");
}

QString OsuProfileCardTexts::beatmapBid()
{
    return QStringLiteral("谱面bid");
}

QString OsuProfileCardTexts::dataDate()
{
    return QStringLiteral("数据日期");
}

QString OsuProfileCardTexts::refetch()
{
    return QStringLiteral("重新获取资料");
}

QString OsuProfileCardTexts::pageTitle()
{
    return QStringLiteral("osu! 分享卡片");
}

QString OsuProfileCardTexts::notChosen()
{
    return QStringLiteral("未选择");
}

QString OsuProfileCardTexts::searchBest()
{
    return QStringLiteral("搜索本人最佳成绩");
}

QString OsuProfileCardTexts::fetchingArtwork()
{
    return QStringLiteral("正在获取曲绘…");
}

QString OsuProfileCardTexts::useBidArtwork()
{
    return QStringLiteral("使用此bid曲绘");
}

QString OsuProfileCardTexts::privateSourceNote()
{
    return QStringLiteral("个人成绩卡片目前支持官方账号，veyra卡片将后续接入。");
}

QString OsuProfileCardTexts::useOfficialSource()
{
    return QStringLiteral("切换到官方来源");
}

QString OsuProfileCardTexts::cardEmpty()
{
    return QStringLiteral("暂时无法获取 osu! 资料 · 请检查网络或官网授权后重试");
}

QString OsuProfileCardTexts::cardNote()
{
    return QStringLiteral(
        "打开时向 osu! 官网获取一次个人资料和前 100 名成绩；数据日期是获取时间，不是游玩时间。曲绘来自官网谱面封面。");
}

QString OsuProfileCardTexts::defaultName()
{
    return QStringLiteral("osu! 玩家");
}

QString OsuProfileCardTexts::topTiny()
{
    return QStringLiteral("全球前 <0.01%");
}

QString OsuProfileCardTexts::topPrefix()
{
    return QStringLiteral("全球前 ");
}

QString OsuProfileCardTexts::noPerformance()
{
    return QStringLiteral("表现分暂不可用");
}

QString OsuProfileCardTexts::globalRank()
{
    return QStringLiteral("全球排名");
}

QString OsuProfileCardTexts::countryRank()
{
    return QStringLiteral("地区排名");
}

QString OsuProfileCardTexts::accuracy()
{
    return QStringLiteral("准确率");
}

QString OsuProfileCardTexts::plays()
{
    return QStringLiteral("游玩次数");
}

QString OsuProfileCardTexts::footer()
{
    return QStringLiteral("osu! 官方公开资料");
}

QString OsuProfileCardTexts::footerDate()
{
    return QStringLiteral(" · 数据 ");
}

QString OsuProfileCardTexts::signInFirst()
{
    return QStringLiteral("请先连接 osu! 官网账号");
}

QString OsuProfileCardTexts::timedOut()
{
    return QStringLiteral("获取超时");
}

QString OsuProfileCardTexts::fetchFailed()
{
    return QStringLiteral("获取失败");
}

QString OsuProfileCardTexts::snapshotUsed()
{
    return QStringLiteral("；已使用成绩页的上次资料");
}

QString OsuProfileCardTexts::bidInvalid()
{
    return QStringLiteral("请输入有效的谱面bid（不是谱包编号）");
}

QString OsuProfileCardTexts::bidTimedOut()
{
    return QStringLiteral("读取谱面超时，原背景已保留");
}

QString OsuProfileCardTexts::bidFailed()
{
    return QStringLiteral("未能读取该谱面曲绘，原背景已保留");
}

} // namespace osu::ui
