#include "osu/ui/search/OsuSearchTexts.h"

namespace osu::ui {

OsuSearchTexts::OsuSearchTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuSearchTexts::filters()
{
    return QStringLiteral("筛选");
}

QString OsuSearchTexts::reset()
{
    return QStringLiteral("重置");
}

QString OsuSearchTexts::done()
{
    return QStringLiteral("完成");
}

QString OsuSearchTexts::searchMaps()
{
    return QStringLiteral("搜索谱面");
}

QString OsuSearchTexts::cover()
{
    return QStringLiteral("谱面封面");
}

QString OsuSearchTexts::status()
{
    return QStringLiteral("状态");
}

QString OsuSearchTexts::sort()
{
    return QStringLiteral("排序");
}

QString OsuSearchTexts::stars()
{
    return QStringLiteral("星级");
}

QString OsuSearchTexts::bpm()
{
    return QStringLiteral("BPM");
}

QString OsuSearchTexts::lengthSeconds()
{
    return QStringLiteral("时长（秒）");
}

QString OsuSearchTexts::genre()
{
    return QStringLiteral("流派");
}

QString OsuSearchTexts::language()
{
    return QStringLiteral("语言");
}

QString OsuSearchTexts::currentDifficulty()
{
    return QStringLiteral("当前难度");
}

QString OsuSearchTexts::selectDifficulty()
{
    return QStringLiteral("选择难度");
}

QString OsuSearchTexts::length()
{
    return QStringLiteral("时长");
}

QString OsuSearchTexts::previewDifficulty()
{
    return QStringLiteral("预览此难度");
}

QString OsuSearchTexts::analyseMania()
{
    return QStringLiteral("使用 mania 分析");
}

QString OsuSearchTexts::viewSetOnOfficial()
{
    return QStringLiteral("在 osu! 官网查看谱包");
}

QString OsuSearchTexts::viewMapOnOfficial()
{
    return QStringLiteral("在 osu! 官网查看难度");
}

QString OsuSearchTexts::mapMissing()
{
    return QStringLiteral("该谱面详情尚未加载，请返回搜索结果重新打开。");
}

QString OsuSearchTexts::retryDetail()
{
    return QStringLiteral("重试加载详情");
}

QString OsuSearchTexts::allModes()
{
    return QStringLiteral("全部");
}

QString OsuSearchTexts::placeholder()
{
    return QStringLiteral("曲名、作者、bid 或官方谱面链接");
}

QString OsuSearchTexts::searchAgain()
{
    return QStringLiteral("重新搜索");
}

QString OsuSearchTexts::search()
{
    return QStringLiteral("搜索");
}

QString OsuSearchTexts::signInToSearch()
{
    return QStringLiteral("通过 osu! 官网授权后搜索谱面");
}

QString OsuSearchTexts::connectAccount()
{
    return QStringLiteral("连接账号");
}

QString OsuSearchTexts::cancelSearch()
{
    return QStringLiteral("取消搜索");
}

QString OsuSearchTexts::noResults()
{
    return QStringLiteral("没有找到匹配谱面，可以更换关键词或模式。");
}

QString OsuSearchTexts::loadingMore()
{
    return QStringLiteral("加载中…");
}

QString OsuSearchTexts::loadMore()
{
    return QStringLiteral("加载更多");
}

QString OsuSearchTexts::lowerBound(const QString& label)
{
    return label + QStringLiteral(" 下限");
}

QString OsuSearchTexts::upperBound(const QString& label)
{
    return label + QStringLiteral(" 上限");
}

} // namespace osu::ui
