#include "djmax/ui/scores/ScoresTexts.h"

#include "core/TextFormat.h"

namespace djmax::ui {

QString ScoresTexts::radarWithoutData()
{
    return QStringLiteral("玩家特征图：数据不足");
}

QString ScoresTexts::djPowerScore()
{
    return QStringLiteral("DJ POWER 换算分");
}

QString ScoresTexts::current()
{
    return QStringLiteral("当前");
}

QString ScoresTexts::sinceFirst()
{
    return QStringLiteral("首次以来");
}

QString ScoresTexts::queries()
{
    return QStringLiteral("查询");
}

QString ScoresTexts::scoreUnit()
{
    return QStringLiteral("换算分");
}

QString ScoresTexts::recommendationBasis()
{
    return QStringLiteral("相近分层成绩支持 · 参考原始 DJP 增益");
}

QString ScoresTexts::hideReasons()
{
    return QStringLiteral("收起依据");
}

QString ScoresTexts::showReasons()
{
    return QStringLiteral("推荐依据");
}

QString ScoresTexts::another()
{
    return QStringLiteral("换一个");
}

QString ScoresTexts::skip()
{
    return QStringLiteral("跳过");
}

QString ScoresTexts::allPacks()
{
    return QStringLiteral("全部曲包");
}

QString ScoresTexts::all()
{
    return QStringLiteral("全部");
}

QString ScoresTexts::coverage()
{
    return QStringLiteral("覆盖率");
}

QString ScoresTexts::unrecorded()
{
    return QStringLiteral("未收录");
}

QString ScoresTexts::currentCharts()
{
    return QStringLiteral("当前曲库谱面");
}

QString ScoresTexts::maxCombo()
{
    return QStringLiteral("Max Combo");
}

QString ScoresTexts::tierTop50()
{
    return QStringLiteral("Tier · Top 50");
}

QString ScoresTexts::modeSummary()
{
    return QStringLiteral("本模式汇总，不随筛选改变");
}

QString ScoresTexts::totalAbout()
{
    return QStringLiteral("总分约");
}

QString ScoresTexts::howCalculated()
{
    return QStringLiteral("计算说明");
}

QString ScoresTexts::goalPlaceholder()
{
    return QStringLiteral("总目标 · 0–10000");
}

QString ScoresTexts::applyGoal()
{
    return QStringLiteral("应用目标");
}

QString ScoresTexts::autoRecommend()
{
    return QStringLiteral("自动推荐");
}

QString ScoresTexts::demoGoalNote()
{
    return QStringLiteral("演示成绩已满分，不保存真实玩家目标");
}

QString ScoresTexts::goalHelp()
{
    return QStringLiteral(
        "先选择键数并刷新成绩，再输入该模式的总目标。建议准确率来自相近成绩，收益会扣除入榜门槛；不是保证能打到的分数。"
        "换一个可查看候补，跳过会暂时避开这张谱面。游玩后刷新，才会更新总分与推荐进度；资料不足时不会强行推荐。");
}

QString ScoresTexts::radarContribution()
{
    return QStringLiteral("单张贡献 = 该谱面 DJ POWER × 特征值 ÷ 3（特征值 0–3，缺项按 0）。");
}

QString ScoresTexts::radarSelection()
{
    return QStringLiteral("每项分别取 BASIC 前 70 + NEW 前 30 累加，同一首歌只取贡献最高的难度。");
}

QString ScoresTexts::radarTheoretical()
{
    return QStringLiteral("理论值 = 曲库内所有有特征谱面都按理论最高 DJ POWER 计算，同样取 B70 + B30。");
}

QString ScoresTexts::radarDisplayed()
{
    return QStringLiteral(
        "显示数值 = 累加值 ÷ 理论值 × 150：网格外框是标准线 100.00，超过的部分会突出网格，理论值为 150.00。");
}

QString ScoresTexts::closeExplanation()
{
    return QStringLiteral("关闭说明");
}

QString ScoresTexts::b100()
{
    return QStringLiteral("B100");
}

QString ScoresTexts::recommend()
{
    return QStringLiteral("吃分推荐");
}

QString ScoresTexts::exportB100()
{
    return QStringLiteral("导出 B100 图片");
}

QString ScoresTexts::statistics()
{
    return QStringLiteral("成绩统计");
}

QString ScoresTexts::growthCurve()
{
    return QStringLiteral("成长曲线");
}

QString ScoresTexts::mainRecommendation()
{
    return QStringLiteral("主推荐");
}

QString ScoresTexts::chooseAsMain()
{
    return QStringLiteral("选为主推荐");
}

QString ScoresTexts::details()
{
    return QStringLiteral("详情");
}

QString ScoresTexts::recommendationProgress()
{
    return QStringLiteral("推荐进度");
}

QString ScoresTexts::last30Days()
{
    return QStringLiteral("近 30 天");
}

QString ScoresTexts::notUpdatedNotFailed()
{
    return QStringLiteral("未更新不算失败");
}

QString ScoresTexts::b70()
{
    return QStringLiteral("B70");
}

QString ScoresTexts::basic()
{
    return QStringLiteral("BASIC");
}

QString ScoresTexts::b30()
{
    return QStringLiteral("B30");
}

QString ScoresTexts::newCharts()
{
    return QStringLiteral("NEW");
}

QString ScoresTexts::s10()
{
    return QStringLiteral("S10");
}

QString ScoresTexts::selection10()
{
    return QStringLiteral("SELECTION 10");
}

QString ScoresTexts::notEnoughData(const QString& reason) const
{
    const QString text = QStringLiteral("数据不足");
    return reason.isEmpty() ? text : text + QStringLiteral(" · ") + reason;
}

QString ScoresTexts::goalInputError()
{
    return QStringLiteral("请输入0至10000内的数字，最多两位小数");
}

QString ScoresTexts::invalidGoalNote()
{
    return QStringLiteral("已保存的目标无效，已按未设置目标处理");
}

QString ScoresTexts::goalHeading()
{
    return QStringLiteral("%dB 目标 DJ POWER");
}

QString ScoresTexts::goalCurrentLine()
{
    return QStringLiteral("当前 %.2f · 最高目标 10000");
}

QString ScoresTexts::goalNoCurrent()
{
    return QStringLiteral("先绑定并刷新成绩，取得当前总分");
}

QString ScoresTexts::goalTargetLine()
{
    return QStringLiteral("目标 %.2f");
}

QString ScoresTexts::goalGapSuffix()
{
    return QStringLiteral(" · 还差 %.2f");
}

QString ScoresTexts::goalRouteNote()
{
    return QStringLiteral("路线按顺序估计；未完成前仍以真实查询总分为准。");
}

QString ScoresTexts::goalRouteShort()
{
    return QStringLiteral("当前可靠候选尚不能覆盖全部差距。");
}

QString ScoresTexts::setPlayerFirst()
{
    return QStringLiteral("先设置查分玩家");
}

QString ScoresTexts::recentUpdates()
{
    return QStringLiteral("近期更新");
}

QString ScoresTexts::updateTimeUnknown()
{
    return QStringLiteral("更新时间未知");
}

QString ScoresTexts::recordUpdated(const QString& when)
{
    return QStringLiteral("记录更新于 ") + when;
}

QString ScoresTexts::recordedCount(std::size_t count)
{
    return QStringLiteral("%1 条已收录").arg(count);
}

QString ScoresTexts::chartCoverage(int covered, int total)
{
    return QStringLiteral("%1 / %2 个谱面").arg(covered).arg(total);
}

QString ScoresTexts::uncollectedNote(const QString& when)
{
    return QStringLiteral("未收录不代表未游玩 · ") + when;
}

QString ScoresTexts::cacheNote(const QString& when)
{
    return QStringLiteral("缓存 · 上次更新 ") + when;
}

QString ScoresTexts::tierProgress(double percent)
{
    return QString::fromStdString(core::format("进度 %.0f%%", { percent }));
}

QString ScoresTexts::tierDistance(const std::string& tier, double points)
{
    return QString::fromStdString("距 " + tier + " " + core::format("%.2f", { points }));
}

QString ScoresTexts::refreshing()
{
    return QStringLiteral("刷新中");
}

QString ScoresTexts::noRecordsYet()
{
    return QStringLiteral("暂未取得成绩");
}

QString ScoresTexts::noCandidates()
{
    return QStringLiteral("暂无候选");
}

QString ScoresTexts::noRecords()
{
    return QStringLiteral("暂无记录");
}

QString ScoresTexts::groupsIncomplete()
{
    return QStringLiteral("成绩分组资料不完整");
}

QString ScoresTexts::collapseGuide()
{
    return QStringLiteral("收起使用指引");
}

QString ScoresTexts::openGuide()
{
    return QStringLiteral("推荐使用指引");
}

QString ScoresTexts::allPerfect()
{
    return QStringLiteral("已全部满分，暂无提升空间");
}

QString ScoresTexts::skipNotStored()
{
    return QStringLiteral("跳过未能保存，请稍后重试");
}

QString ScoresTexts::recommendationFailed()
{
    return QStringLiteral("推荐暂未完成，请稍后重试");
}

QString ScoresTexts::scoresUnavailable()
{
    return QStringLiteral("成绩资料无法显示");
}

QString ScoresTexts::scorePlayer()
{
    return QStringLiteral("查分玩家");
}

QString ScoresTexts::saferPick()
{
    return QStringLiteral("较稳妥");
}

QString ScoresTexts::riskyPick()
{
    return QStringLiteral("适合尝试");
}

QString ScoresTexts::calculating()
{
    return QStringLiteral("计算中");
}

QString ScoresTexts::insideBoard()
{
    return QStringLiteral("榜内补分");
}

QString ScoresTexts::entersBoard()
{
    return QStringLiteral("榜外入榜");
}

QString ScoresTexts::radarExpanded()
{
    return QStringLiteral("已展开");
}

QString ScoresTexts::radarCollapsed()
{
    return QStringLiteral("已收起");
}

QString ScoresTexts::collapseRadar()
{
    return QStringLiteral("收起玩家特征图");
}

QString ScoresTexts::expandRadar()
{
    return QStringLiteral("展开玩家特征图");
}

QString ScoresTexts::noSnapshot()
{
    return QStringLiteral("暂无快照");
}

QString ScoresTexts::cachedSince()
{
    return QStringLiteral("缓存 · 上次更新 ");
}

QString ScoresTexts::entryLinePattern()
{
    return QStringLiteral("入榜线 %.2f DJP");
}

QString ScoresTexts::notFullPattern()
{
    return QStringLiteral("未满 %d");
}

QString ScoresTexts::subtotalPattern()
{
    return QStringLiteral("%d / %d 条 · 小计 %.2f DJP");
}

QString ScoresTexts::selectionCountPattern()
{
    return QStringLiteral("%d / 10 条");
}

QString ScoresTexts::selectionGapPattern()
{
    return QStringLiteral("差 %.2f DJP");
}

QString ScoresTexts::songNumberPattern()
{
    return QStringLiteral("曲目 %d");
}

QString ScoresTexts::stepAfterPattern()
{
    return QStringLiteral("本步后约 %.2f · 剩余 %.2f");
}

QString ScoresTexts::queryCountPattern()
{
    return QStringLiteral("%d 次");
}

QString ScoresTexts::radarCountsPattern()
{
    return QStringLiteral("按 %d 张有特征的已玩谱面估算；曲库内共有 %d 张 %dB 有特征谱面。");
}

QString ScoresTexts::radarRawPattern()
{
    return QStringLiteral("%.1f / %.1f · %d 首");
}

QString ScoresTexts::reasonsPattern()
{
    return QStringLiteral("有效参考 %.1f 首。目标使用已有 DJP 锚点，非保证收益；更新时间不等于游玩时间。");
}

QString ScoresTexts::radarSource(const QString& fetched)
{
    return QStringLiteral("特征来自 Hangibot · ") + fetched
        + QStringLiteral("；玩家特征为估算，非官方数据，谱面缺少特征时不计入。");
}

QString ScoresTexts::radarTitle(int mode)
{
    return QStringLiteral("玩家特征图 · %1B").arg(mode);
}

QString ScoresTexts::radarDescription(int mode)
{
    return QStringLiteral("玩家特征图 %1B：").arg(mode);
}

QString ScoresTexts::alternatesHeading(std::size_t count)
{
    return QStringLiteral("候补 · %1").arg(count);
}

QString ScoresTexts::recommendedCount(int count)
{
    return QStringLiteral("推荐 %1").arg(count);
}

QString ScoresTexts::improvedCount(int count)
{
    return QStringLiteral("涨分 %1").arg(count);
}

QString ScoresTexts::reachedCount(int count)
{
    return QStringLiteral("达标 %1").arg(count);
}

} // namespace djmax::ui
