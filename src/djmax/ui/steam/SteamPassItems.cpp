#include "djmax/ui/steam/SteamPassItems.h"

#include "djmax/ui/steam/SteamTexts.h"

#include "djmax/ui/steam/PassCountdown.h"
#include "djmax/ui/steam/SteamScreenTexts.h"

#include <algorithm>
#include <set>

namespace djmax::ui {

QList<design::KeyedItem> steamPassItems(const SteamState& state, const SteamScreenContext& context)
{
    QList<design::KeyedItem> items;
    items.append({ QStringLiteral("pass-reminder"), QStringLiteral("reminder"), {} });

    const std::optional<std::int32_t> current
        = state.index ? std::optional<std::int32_t>(state.index->season) : std::nullopt;
    std::vector<const SteamPass*> seasons;
    seasons.reserve(state.passes.size());
    std::set<std::int32_t> seen;
    for (const SteamPass& pass : state.passes) {
        if (seen.insert(pass.season).second) {
            seasons.push_back(&pass);
        }
    }
    std::stable_sort(
        seasons.begin(), seasons.end(), [](const SteamPass* a, const SteamPass* b) { return a->season > b->season; });

    for (const SteamPass* pass : seasons) {
        const QString number = QString::number(pass->season);
        const QVariantMap payload {
            { QStringLiteral("season"), pass->season },
            { QStringLiteral("heading"), QStringLiteral("SEASON ") + number },
            { QStringLiteral("label"),
                QString::fromStdString(passStateLabel(*pass, current, state.passState, context.now)) },
            { QStringLiteral("dateRange"), SteamTexts::dateRange(QString::fromStdString(passDateRange(*pass))) },
            { QStringLiteral("image"),
                QString::fromStdString(allowedSteamAddress(pass->image, context.imageHosts).value_or(std::string())) },
            { QStringLiteral("announcement"),
                QString::fromStdString(
                    allowedSteamAddress(pass->announcement, context.linkHosts).value_or(std::string())) },
        };
        items.append({ QStringLiteral("pass:") + number, QStringLiteral("pass"), payload });
    }
    return items;
}

} // namespace djmax::ui
