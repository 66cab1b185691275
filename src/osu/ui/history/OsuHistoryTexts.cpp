#include "osu/ui/history/OsuHistoryTexts.h"

namespace osu::ui {

OsuHistoryTexts::OsuHistoryTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuHistoryTexts::clearQuestion()
{
    return QStringLiteral("清空分析记录？");
}

QString OsuHistoryTexts::cancel()
{
    return QStringLiteral("取消");
}

QString OsuHistoryTexts::clear()
{
    return QStringLiteral("清空");
}

QString OsuHistoryTexts::clearHistory()
{
    return QStringLiteral("清空记录");
}

QString OsuHistoryTexts::untitled()
{
    return QStringLiteral("未命名谱面");
}

QString OsuHistoryTexts::summaryNote()
{
    return QStringLiteral("仅保存结果与设置，最多 100 条");
}

QString OsuHistoryTexts::empty()
{
    return QStringLiteral("还没有分析记录 · 在工具箱完成一次分析后会保存在这里");
}

QString OsuHistoryTexts::clearWarning(qsizetype count)
{
    return QStringLiteral("将删除本机保存的 %1 条分析记录，无法恢复。").arg(count);
}

QString OsuHistoryTexts::summaryHeading(int count)
{
    return QStringLiteral("最近 %1 / 100 条").arg(count);
}

} // namespace osu::ui
