#include "djmax/ui/scores/ScoresTexts.h"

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

} // namespace djmax::ui
