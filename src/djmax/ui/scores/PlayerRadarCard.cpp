#include "djmax/ui/scores/PlayerRadarCard.h"

#include "core/TextFormat.h"
#include "core/text/Whitespace.h"
#include "djmax/domain/PlayerRadar.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/ui/widgets/RadarAxisStyle.h"

#include <QColor>
#include <QVariantList>

namespace djmax::ui {

namespace {

QString cardText(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

std::string playerRadarSummary(const PlayerRadar& radar)
{
    std::string summary;
    for (const PlayerRadarAxis& axis : radar.axes) {
        if (!summary.empty()) {
            summary += "，";
        }
        summary += radarAxisLabel(axis.axis) + " " + radarValueText(axis);
    }
    return summary;
}

std::string playerRadarCounts(const PlayerRadar& radar)
{
    return core::format("按 %d 张有特征的已玩谱面估算；曲库内共有 %d 张 %dB 有特征谱面。",
        { radar.charts, radar.available, radar.mode });
}

std::string playerRadarRawLine(double value, double max, std::int32_t used)
{
    return core::format("%.1f / %.1f · %d 首", { value, max, used });
}

std::string playerRadarSource(std::string_view fetchedAt)
{
    return "特征来自 Hangibot · " + std::string(core::text::isBlank(fetchedAt) ? "暂无快照" : fetchedAt)
        + "；玩家特征为估算，非官方数据，谱面缺少特征时不计入。";
}

QVariantMap playerRadarCard(const PlayerRadar* radar, std::int32_t button, std::string_view fetchedAt, bool expanded,
    const std::optional<std::string>& failure)
{
    const bool hasData = radar != nullptr && radar->charts > 0;
    QVariantMap card { { QStringLiteral("title"), QStringLiteral("玩家特征图 · %1B").arg(button) },
        { QStringLiteral("expanded"), expanded },
        { QStringLiteral("stateText"), expanded ? QStringLiteral("已展开") : QStringLiteral("已收起") },
        { QStringLiteral("toggleText"),
            expanded ? QStringLiteral("收起玩家特征图") : QStringLiteral("展开玩家特征图") },
        { QStringLiteral("hasData"), hasData }, { QStringLiteral("present"), radar != nullptr },
        { QStringLiteral("failure"), failure ? QVariant(cardText(*failure)) : QVariant() },
        { QStringLiteral("axisCount"), static_cast<int>(radarAxes(button).size()) } };
    if (radar == nullptr) {
        return card;
    }
    QVariantList axes;
    for (const PlayerRadarAxis& axis : radar->axes) {
        axes.append(QVariantMap { { QStringLiteral("key"), cardText(axis.axis) },
            { QStringLiteral("label"), cardText(radarAxisLabel(axis.axis)) },
            { QStringLiteral("dark"), QColor::fromRgba(radarAxisColor(axis.axis, true)) },
            { QStringLiteral("light"), QColor::fromRgba(radarAxisColor(axis.axis, false)) },
            { QStringLiteral("valueText"), cardText(radarValueText(axis)) },
            { QStringLiteral("value"), radarDisplayValue(axis) },
            { QStringLiteral("raw"), cardText(playerRadarRawLine(axis.value, axis.max, axis.used)) } });
    }
    card.insert(QStringLiteral("axes"), axes);
    if (hasData) {
        card.insert(QStringLiteral("description"),
            QStringLiteral("玩家特征图 %1B：").arg(button) + cardText(playerRadarSummary(*radar)));
    }
    card.insert(QStringLiteral("sheetHeading"), QStringLiteral("玩家特征图 · %1B").arg(radar->mode));
    card.insert(QStringLiteral("sheetCounts"), cardText(playerRadarCounts(*radar)));
    card.insert(QStringLiteral("sheetSource"), cardText(playerRadarSource(fetchedAt)));
    return card;
}

} // namespace djmax::ui
