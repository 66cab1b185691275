#include "osu/ui/presentation/ScorePayloads.h"

#include "osu/ui/presentation/OsuPresentationTexts.h"
#include "osu/ui/presentation/ScoreTexts.h"

#include "osu/online/OfficialImages.h"
#include "osu/online/OsuRecords.h"

#include <QString>

namespace osu::ui {

namespace {

[[nodiscard]] QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

QVariantMap beatmapHeroPayload(const osu::online::OsuMap& map, bool privateServer)
{
    return {
        { QStringLiteral("title"), text(mapTitle(map.title)) },
        { QStringLiteral("artist"), text(map.artist) },
        { QStringLiteral("creator"), OsuPresentationTexts::mapper(text(map.creator)) },
        { QStringLiteral("cover"), text(map.cover.value_or(std::string())) },
        { QStringLiteral("status"), text(map.status.value_or(std::string())) },
        { QStringLiteral("privateServer"), privateServer },
    };
}

QVariantMap scoreSummaryPayload(const osu::online::OsuScore& score)
{
    return {
        { QStringLiteral("grade"), text(score.grade) },
        { QStringLiteral("pp"), text(osu::online::formatOptionalDecimal(score.pp, 2) + " PP") },
        { QStringLiteral("accuracy"), text(osu::online::formatOptionalDecimal(score.accuracy, 2) + "%") },
        { QStringLiteral("combo"), text(countText(score.combo)) },
        { QStringLiteral("mods"), text(score.mods) },
        { QStringLiteral("ppLabel"), OsuPresentationTexts::performance() },
        { QStringLiteral("accuracyLabel"), OsuPresentationTexts::accuracy() },
        { QStringLiteral("comboLabel"), OsuPresentationTexts::maxCombo() },
    };
}

} // namespace osu::ui
