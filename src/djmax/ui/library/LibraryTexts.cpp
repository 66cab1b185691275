/*
 * Hands out the song library's wording, nearly all of it as literals built at compile time with
 * QStringLiteral. The texts up to maxCombo back constant QML properties, so a binding has no
 * change signal to follow and they must stay the same while the program runs. From
 * libraryUnavailable on, the functions are static ones for C++ callers, and the last of them fill
 * a number or name into the text.
 */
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

// Says that MC leaves out PP, and that a missing record does not mean the achievement was missed.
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

// The text itself names the order, high to low, so it has to change with the order of the levels
// it heads.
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

// An instance method, unlike its static neighbours, so C++ needs an object to call it.
QString LibraryTexts::gameLevel(int level) const
{
    return QStringLiteral("游戏等级 ") + QString::number(level);
}

QString LibraryTexts::libraryUnavailable()
{
    return QStringLiteral("曲库暂时无法显示，请稍后重试");
}

QString LibraryTexts::favoriteFailed()
{
    return QStringLiteral("收藏未能保存");
}

QString LibraryTexts::searchUnavailable()
{
    return QStringLiteral("搜索暂时不可用，请稍后重试");
}

QString LibraryTexts::aliasPrompt()
{
    return QStringLiteral("输入中文别名、简称或曲名，查看对应歌曲与已查成绩。");
}

QString LibraryTexts::noMatchingSong()
{
    return QStringLiteral("没有匹配的歌曲");
}

// Ends in a full-width colon, so the aliases can follow without a space.
QString LibraryTexts::aliasesLabel()
{
    return QStringLiteral("别名：");
}

QString LibraryTexts::noRecord()
{
    return QStringLiteral("暂无记录");
}

QString LibraryTexts::setPlayerFirst()
{
    return QStringLiteral("先设置查分玩家");
}

// Starts with its own space and dot, to be appended directly to the text before it.
QString LibraryTexts::cachedMark()
{
    return QStringLiteral(" · 缓存");
}

QString LibraryTexts::songUnavailable()
{
    return QStringLiteral("曲目资料暂不可用");
}

QString LibraryTexts::noChartsInMode()
{
    return QStringLiteral("此模式暂无谱面");
}

QString LibraryTexts::noFavorites()
{
    return QStringLiteral("暂无收藏");
}

// States the rule for the range: both bounds filled in, each within 0–100, the minimum not above
// the maximum. 90 to 60 breaks it, 90 to 90 does not. The wording has to follow whatever check
// shows it.
QString LibraryTexts::rateRangeInvalid()
{
    return QStringLiteral("请填写 0–100 的上下限，最低不能大于最高");
}

// Promises that both bounds are included and that charts without a score are left out.
QString LibraryTexts::rateRangeHint()
{
    return QStringLiteral("包含上下限 · 无成绩不计入 · 填写后点应用范围");
}

QString LibraryTexts::noChartsMatching()
{
    return QStringLiteral("当前条件暂无谱面");
}

QString LibraryTexts::notRecorded()
{
    return QStringLiteral("未收录");
}

QString LibraryTexts::noFloor()
{
    return QStringLiteral("暂无分层");
}

QString LibraryTexts::noRecordCache()
{
    return QStringLiteral("尚无成绩缓存 · 请先查分");
}

QString LibraryTexts::noSongFound()
{
    return QStringLiteral("未找到曲目");
}

QString LibraryTexts::packUnavailable()
{
    return QStringLiteral("此曲包暂不可用");
}

// Returns a std::string, unlike the other texts; `when` is appended as it is given, with no
// formatting.
std::string LibraryTexts::discoveredAt(const std::string& when)
{
    return "发现于 " + when;
}

// `title` is a number here, not a name. The words before the dot repeat songUnavailable in a
// literal of their own, so a rewording has to touch both.
QString LibraryTexts::songUnavailableTitled(std::int32_t title)
{
    return QStringLiteral("曲目资料暂不可用 · %1").arg(title);
}

// %1 is filled without digit grouping: 1234 gives "1234 个谱面".
QString LibraryTexts::chartCount(std::size_t count)
{
    return QStringLiteral("%1 个谱面").arg(count);
}

// For mode 4 this reads "尚无 4B 成绩缓存 · 请先查分"; noRecordCache is the wording without a mode.
QString LibraryTexts::noModeCache(int mode)
{
    return QStringLiteral("尚无 %1B 成绩缓存 · 请先查分").arg(mode);
}

QString LibraryTexts::floorHeading(const QString& name)
{
    return QStringLiteral("社区分层 · ") + name;
}

QString LibraryTexts::floorCount(std::size_t count)
{
    return QStringLiteral("%1 个").arg(count);
}

QString LibraryTexts::songCount(std::size_t count)
{
    return QStringLiteral("%1 首").arg(count);
}

// 0 gives the plain name, 3 gives "筛选曲库，已选 3 项". The counted form spells the name out again, so it
// does not follow a change to filterLibrary.
QString LibraryTexts::filterLibraryChosen(int count)
{
    return count == 0 ? filterLibrary() : QStringLiteral("筛选曲库，已选 %1 项").arg(count);
}

} // namespace djmax::ui
