/*
 * Assembles the payload of the radar card and its detail sheet, along with the texts they show.
 * playerRadarCard() first fills the entries that need no radar, then adds axes and sheet lines if
 * one is given. The smaller functions each format one line, and the card calls them so that
 * summary and axis entries use the same labels and value texts.
 */
#include "djmax/ui/scores/PlayerRadarCard.h"

#include "djmax/ui/scores/ScoresTexts.h"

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
        // The separator goes before each axis but the first, so none trails at the end; a radar
        // without axes gives an empty string.
        if (!summary.empty()) {
            summary += "，";
        }
        summary += radarAxisLabel(axis.axis) + " " + radarValueText(axis);
    }
    return summary;
}

std::string playerRadarCounts(const PlayerRadar& radar)
{
    return core::format(ScoresTexts::radarCountsPattern().toStdString(), { radar.charts, radar.available, radar.mode });
}

std::string playerRadarRawLine(double value, double max, std::int32_t used)
{
    return core::format(ScoresTexts::radarRawPattern().toStdString(), { value, max, used });
}

std::string playerRadarSource(std::string_view fetchedAt)
{
    // Blank includes text made only of white space; both cases show the "no snapshot" wording
    // instead.
    const QString fetched
        = core::text::isBlank(fetchedAt) ? ScoresTexts::noSnapshot() : cardText(std::string(fetchedAt));
    return ScoresTexts::radarSource(fetched).toStdString();
}

QVariantMap playerRadarCard(const PlayerRadar* radar, std::int32_t button, std::string_view fetchedAt, bool expanded,
    const std::optional<std::string>& failure)
{
    // A radar built from zero charts counts as "present" but not as "hasData". It still gets its
    // axes and sheet lines, only without the description.
    const bool hasData = radar != nullptr && radar->charts > 0;
    // The axis count comes from the key mode rather than the radar, so it is known even while
    // there is no radar to show.
    QVariantMap card { { QStringLiteral("title"), ScoresTexts::radarTitle(button) },
        { QStringLiteral("expanded"), expanded },
        { QStringLiteral("stateText"), expanded ? ScoresTexts::radarExpanded() : ScoresTexts::radarCollapsed() },
        { QStringLiteral("toggleText"), expanded ? ScoresTexts::collapseRadar() : ScoresTexts::expandRadar() },
        { QStringLiteral("hasData"), hasData }, { QStringLiteral("present"), radar != nullptr },
        { QStringLiteral("failure"), failure ? QVariant(cardText(*failure)) : QVariant() },
        { QStringLiteral("axisCount"), static_cast<int>(radarAxes(button).size()) } };
    // From here on the radar is dereferenced. With a null one the card ends with the base entries,
    // so QML must not expect "axes" or the sheet keys.
    if (radar == nullptr) {
        return card;
    }
    QVariantList axes;
    for (const PlayerRadarAxis& axis : radar->axes) {
        // Both theme colours are included, so the payload does not depend on the current theme.
        // "value" is the display value for drawing, whereas "raw" spells out the axis's own value,
        // maximum and used count.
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
            ScoresTexts::radarDescription(button) + cardText(playerRadarSummary(*radar)));
    }
    // The sheet takes its mode from the radar itself, while the card's title above uses the
    // requested `button`.
    card.insert(QStringLiteral("sheetHeading"), ScoresTexts::radarTitle(radar->mode));
    card.insert(QStringLiteral("sheetCounts"), cardText(playerRadarCounts(*radar)));
    card.insert(QStringLiteral("sheetSource"), cardText(playerRadarSource(fetchedAt)));
    return card;
}

} // namespace djmax::ui
