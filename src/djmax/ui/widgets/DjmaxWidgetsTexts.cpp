#include "djmax/ui/widgets/DjmaxWidgetsTexts.h"

#include <array>

namespace djmax::ui {

namespace {

constexpr std::array<ChartFeatureRow, 16> kChartFeatures { {
    { "연타", { "连打", "三连以上的重复敲击，两次相邻敲击由子弹（二连）单列。" } },
    { "폭타", { "密集乱打", "密集且连续的音符配置；具体评分边界以来源为准。" } },
    { "트릴", { "交互", "两个键交替重复，也可能与其他配置同时出现。" } },
    { "드르륵", { "楼梯", "偏高速的阶梯连奏，常见于 24 分及更细的节奏。" } },
    { "동치", { "多押", "多个键同时处理，包括连续多押的配置。" } },
    { "따닥", { "子弹（二连）", "两次相邻连打，与同时多押和三连以上的连打分开。" } },
    { "롱잡", { "协调", "长条与其他音符混合出现，需要同时处理不同类型的输入。" } },
    { "능지/사이드", { "读谱／侧键", "侧键、长条与普通音符交织时的识别和处理。" } },
    { "레이저 / 가변", { "激光／换手", "合并轴关注手位和左右手分工变化；独立激光评分公式尚未核实。" } },
    { "계단", { "阶梯", "连续沿不同键排列的音符，与来源的高速楼梯轴分别计值。" } },
    { "겹계/데님", { "叠阶／Denim", "多押阶梯与组键交替多押的合并分类；不与其他来源轴拼接。" } },
    { "변속", { "变速", "涉及速度变化；各模式的具体评分边界待核实。" } },
    { "키파트 지력", { "底力", "8B 的普通键部分底力分类；具体评分边界待核实。" } },
    { "트리거 복합",
        { "扳机复合",
            "8B 的左右扳机键（TRACK L/R，常见为红色音符）与普通键混合出现，需要同时或交替处理，考察两者之间的协调。"
            "具体评分边界待核实。" } },
    { "능지", { "读谱", "8B 的读谱分类，具体边界待核实，不直接套用 4B 的读谱／侧键定义。" } },
    { "순간발광", { "瞬间爆发", "短时间内的爆发配置；具体评分边界待核实。" } },
} };

} // namespace

QString DjmaxWidgetsTexts::chartFeatures()
{
    return QStringLiteral("谱面特征");
}

QString DjmaxWidgetsTexts::noFeatureData()
{
    return QStringLiteral("暂无特征数据");
}

QString DjmaxWidgetsTexts::closeIntroduction()
{
    return QStringLiteral("关闭介绍");
}

QString DjmaxWidgetsTexts::powerCaption()
{
    return QStringLiteral("DJ POWER");
}

QString DjmaxWidgetsTexts::noClassHeading()
{
    return QStringLiteral("暂无 DJ CLASS");
}

QString DjmaxWidgetsTexts::logoName()
{
    return QStringLiteral("DJMAX");
}

std::span<const ChartFeatureRow> DjmaxWidgetsTexts::chartFeatureRows()
{
    return kChartFeatures;
}

QString DjmaxWidgetsTexts::noSnapshot()
{
    return QStringLiteral("暂无快照");
}

QString DjmaxWidgetsTexts::unknownClass()
{
    return QStringLiteral("段位未知");
}

QString DjmaxWidgetsTexts::groupsMissing()
{
    return QStringLiteral("分组资料缺失");
}

QString DjmaxWidgetsTexts::recordsNotePattern()
{
    return QStringLiteral("已收录 %d 条成绩");
}

QString DjmaxWidgetsTexts::contributionPattern()
{
    return QStringLiteral("贡献合计 %.2f");
}

QString DjmaxWidgetsTexts::boardCountPattern()
{
    return QStringLiteral("%d / %d 条");
}

QString DjmaxWidgetsTexts::songNumberPattern()
{
    return QStringLiteral("曲目 %d");
}

QString DjmaxWidgetsTexts::levelWord()
{
    return QStringLiteral(" 等级 ");
}

QString DjmaxWidgetsTexts::maxLevelNote()
{
    return QStringLiteral("，满级15");
}

QString DjmaxWidgetsTexts::currentValue(int value, const QString& where)
{
    return QStringLiteral("当前值：%1／3 · ").arg(value) + where;
}

QString DjmaxWidgetsTexts::radarSource(const QString& fetchedAt)
{
    return QStringLiteral("来源：Hangibot · ") + fetchedAt + QStringLiteral("；谱面特征，不代表玩家能力。");
}

QString DjmaxWidgetsTexts::radarDescription(const QString& where)
{
    return QStringLiteral("Hangibot ") + where + QStringLiteral(" 特征图");
}

QString DjmaxWidgetsTexts::classColoursUnavailable()
{
    return QStringLiteral("DJ CLASS 配色读取失败，卡片暂不显示等级颜色");
}

} // namespace djmax::ui
