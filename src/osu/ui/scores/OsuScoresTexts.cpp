#include "osu/ui/scores/OsuScoresTexts.h"

namespace osu::ui {

OsuScoresTexts::OsuScoresTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuScoresTexts::connectAccount()
{
    return QStringLiteral("连接账号");
}

QString OsuScoresTexts::officialSource()
{
    return QStringLiteral("官方");
}

QString OsuScoresTexts::privateSource()
{
    return QStringLiteral("veyra");
}

QString OsuScoresTexts::unknownCountry()
{
    return QStringLiteral("地区未知");
}

QString OsuScoresTexts::avatarDescription()
{
    return QStringLiteral("玩家头像");
}

QString OsuScoresTexts::globalRank()
{
    return QStringLiteral("全球排名");
}

QString OsuScoresTexts::countryRank()
{
    return QStringLiteral("地区排名");
}

QString OsuScoresTexts::accuracy()
{
    return QStringLiteral("准确率");
}

QString OsuScoresTexts::plays()
{
    return QStringLiteral("游玩次数");
}

QString OsuScoresTexts::refreshing()
{
    return QStringLiteral("刷新中");
}

QString OsuScoresTexts::refresh()
{
    return QStringLiteral("刷新");
}

QString OsuScoresTexts::retryArtwork()
{
    return QStringLiteral("重试曲绘");
}

QString OsuScoresTexts::privateConfigRequired()
{
    return QStringLiteral("关联veyra公开玩家后查看成绩");
}

QString OsuScoresTexts::officialConfigRequired()
{
    return QStringLiteral("通过 osu! 官网登录后查看本人成绩");
}

QString OsuScoresTexts::privatePlayerRequired()
{
    return QStringLiteral("请关联veyra玩家");
}

QString OsuScoresTexts::officialPlayerRequired()
{
    return QStringLiteral("请连接 osu! 账号");
}

QString OsuScoresTexts::bestScores()
{
    return QStringLiteral("最佳成绩");
}

QString OsuScoresTexts::recentScores()
{
    return QStringLiteral("最近成绩");
}

QString OsuScoresTexts::noScores()
{
    return QStringLiteral("当前模式暂无可显示成绩");
}

QString OsuScoresTexts::privateLimit()
{
    return QStringLiteral("veyra公开接口最多展示100条成绩。");
}

QString OsuScoresTexts::loadingMore()
{
    return QStringLiteral("加载中…");
}

QString OsuScoresTexts::loadMore()
{
    return QStringLiteral("加载更多");
}

QString OsuScoresTexts::privatePublicScore()
{
    return QStringLiteral("veyra · 公开成绩");
}

QString OsuScoresTexts::previewDifficulty()
{
    return QStringLiteral("预览此难度");
}

QString OsuScoresTexts::analyseMania()
{
    return QStringLiteral("使用 mania 分析");
}

QString OsuScoresTexts::unverifiedNote()
{
    return QStringLiteral("尚未确认对应的官方谱面，可在工具箱导入本地谱包进行预览或分析。");
}

QString OsuScoresTexts::retryArtworkData()
{
    return QStringLiteral("重试曲绘资料");
}

QString OsuScoresTexts::judgements()
{
    return QStringLiteral("判定统计");
}

QString OsuScoresTexts::noJudgements()
{
    return QStringLiteral("数据来源未提供判定明细");
}

QString OsuScoresTexts::viewOnPrivate()
{
    return QStringLiteral("在veyra查看此成绩");
}

QString OsuScoresTexts::viewOnOfficial()
{
    return QStringLiteral("在 osu! 官网查看谱面");
}

QString OsuScoresTexts::length()
{
    return QStringLiteral("时长");
}

} // namespace osu::ui
