#include "djmax/ui/library/LibraryTexts.h"

namespace djmax::ui {

QString LibraryTexts::filterLibrary()
{
    return QStringLiteral("筛选曲库");
}

QString LibraryTexts::clearFilter()
{
    return QStringLiteral("清除筛选");
}

QString LibraryTexts::favouritesOnly()
{
    return QStringLiteral("仅收藏");
}

QString LibraryTexts::difficultyTypes()
{
    return QStringLiteral("难度类型");
}

QString LibraryTexts::anyKeyMode()
{
    return QStringLiteral("任一键模式存在即可");
}

QString LibraryTexts::achievement()
{
    return QStringLiteral("达成条件");
}

QString LibraryTexts::all()
{
    return QStringLiteral("全部");
}

QString LibraryTexts::achievementNote()
{
    return QStringLiteral("MC 不含 PP · 未收录不代表未达成");
}

QString LibraryTexts::rateRange()
{
    return QStringLiteral("达成率范围");
}

QString LibraryTexts::rateMinimum()
{
    return QStringLiteral("最低 (%)");
}

QString LibraryTexts::rateMaximum()
{
    return QStringLiteral("最高 (%)");
}

QString LibraryTexts::applyRange()
{
    return QStringLiteral("应用范围");
}

QString LibraryTexts::clearRange()
{
    return QStringLiteral("清除范围");
}

QString LibraryTexts::packs()
{
    return QStringLiteral("曲包");
}

QString LibraryTexts::doneFiltering()
{
    return QStringLiteral("完成筛选");
}

QString LibraryTexts::list()
{
    return QStringLiteral("列表");
}

QString LibraryTexts::byLevel()
{
    return QStringLiteral("按等级");
}

QString LibraryTexts::searchAliases()
{
    return QStringLiteral("搜索歌曲别名或曲名");
}

QString LibraryTexts::newestFirst()
{
    return QStringLiteral("新→旧");
}

QString LibraryTexts::oldestFirst()
{
    return QStringLiteral("旧→新");
}

QString LibraryTexts::loadingLibrary()
{
    return QStringLiteral("加载曲库");
}

QString LibraryTexts::back()
{
    return QStringLiteral("返回");
}

QString LibraryTexts::favouriteSong()
{
    return QStringLiteral("收藏整首歌曲");
}

QString LibraryTexts::showPackInLibrary()
{
    return QStringLiteral("在曲库查看曲包");
}

QString LibraryTexts::notes()
{
    return QStringLiteral("物量");
}

QString LibraryTexts::duration()
{
    return QStringLiteral("时长");
}

QString LibraryTexts::playerScores()
{
    return QStringLiteral("玩家成绩");
}

QString LibraryTexts::scoreCurve()
{
    return QStringLiteral("成绩曲线");
}

QString LibraryTexts::dataChanges()
{
    return QStringLiteral("资料变化");
}

QString LibraryTexts::packGrid()
{
    return QStringLiteral("曲包网格");
}

QString LibraryTexts::expandPack()
{
    return QStringLiteral("展开曲包");
}

QString LibraryTexts::gameLevels()
{
    return QStringLiteral("游戏等级 · 高→低");
}

QString LibraryTexts::perfectPlay()
{
    return QStringLiteral("PERFECT PLAY");
}

QString LibraryTexts::maxCombo()
{
    return QStringLiteral("MAX COMBO");
}

QString LibraryTexts::gameLevel(int level) const
{
    return QStringLiteral("游戏等级 ") + QString::number(level);
}

} // namespace djmax::ui
