#include "osu/ui/tools/OsuToolsTexts.h"

namespace osu::ui {

OsuToolsTexts::OsuToolsTexts(QObject* parent)
    : QObject(parent)
{
}

QString OsuToolsTexts::analysis()
{
    return QStringLiteral("谱面分析");
}

QString OsuToolsTexts::preview()
{
    return QStringLiteral("谱面预览");
}

QString OsuToolsTexts::search()
{
    return QStringLiteral("官方谱面搜索");
}

QString OsuToolsTexts::history()
{
    return QStringLiteral("分析记录");
}

QString OsuToolsTexts::profileCard()
{
    return QStringLiteral("生成个人成绩卡片");
}

} // namespace osu::ui
