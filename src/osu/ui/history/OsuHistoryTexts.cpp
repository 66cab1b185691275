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

} // namespace osu::ui
