#include "djmax/ui/widgets/ChartRadarModel.h"

#include "djmax/ui/widgets/DjmaxWidgetsTexts.h"

#include "core/text/Whitespace.h"
#include "djmax/data/Shared.h"
#include "djmax/domain/RadarAxes.h"
#include "djmax/domain/RadarData.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/widgets/ChartFeatures.h"
#include "djmax/ui/widgets/DomainValues.h"

#include <QVariantMap>

namespace djmax::ui {

namespace {

const RadarData* radarOf(const QVariant& value)
{
    if (const auto* shared = domainValue<Shared<RadarData>>(value)) {
        return &shared->get();
    }
    return domainValue<RadarData>(value);
}

QString radarText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace

ChartRadarModel::ChartRadarModel(QObject* parent)
    : QObject(parent)
{
    refresh();
}

void ChartRadarModel::setRadar(const QVariant& radar)
{
    radar_ = radar;
    refresh();
    Q_EMIT inputChanged();
}

void ChartRadarModel::setSong(const QVariant& song)
{
    song_ = song;
    refresh();
    Q_EMIT inputChanged();
}

void ChartRadarModel::setButton(int button)
{
    if (button_ != button) {
        button_ = button;
        refresh();
        Q_EMIT inputChanged();
    }
}

void ChartRadarModel::setPattern(const QString& pattern)
{
    if (pattern_ != pattern) {
        pattern_ = pattern;
        refresh();
        Q_EMIT inputChanged();
    }
}

void ChartRadarModel::refresh()
{
    const RadarData* radar = radarOf(radar_);
    const Song* song = domainValue<Song>(song_);
    const std::string pattern = pattern_.toStdString();
    const RadarChart* chart = radar != nullptr && song != nullptr ? radar->chart(*song, button_, pattern) : nullptr;
    const std::string fetchedAt = radar != nullptr ? radar->fetchedAt : std::string();

    hasValues_ = chart != nullptr && !chart->values.empty();
    axes_.clear();
    targets_.clear();
    const QString where = QStringLiteral("%1B %2").arg(button_).arg(pattern_);
    for (const std::string_view key : radarAxes(button_)) {
        const ChartFeature* feature = chartFeature(key);
        const std::int32_t* found = hasValues_ ? chart->values.find(std::string(key)) : nullptr;
        const int value = found != nullptr ? *found : 0;
        targets_.append(value);
        axes_.append(QVariantMap { { QStringLiteral("key"), radarText(key) },
            { QStringLiteral("name"), feature != nullptr ? radarText(feature->name) : radarText(key) },
            { QStringLiteral("explanation"), feature != nullptr ? radarText(feature->explanation) : QString() },
            { QStringLiteral("value"), value },
            { QStringLiteral("current"), DjmaxWidgetsTexts::currentValue(value, where) },
            { QStringLiteral("source"), DjmaxWidgetsTexts::radarSource(QString::fromStdString(fetchedAt)) } });
    }
    footer_ = QStringLiteral("Hangibot · ")
        + (core::text::isBlank(fetchedAt) ? DjmaxWidgetsTexts::noSnapshot() : QString::fromStdString(fetchedAt));
    description_ = DjmaxWidgetsTexts::radarDescription(where);
    chartKey_ = QStringLiteral("%1:%2:%3").arg(song != nullptr ? song->title : 0).arg(button_).arg(pattern_);
    Q_EMIT changed();
}

} // namespace djmax::ui
