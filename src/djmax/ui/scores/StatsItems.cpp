#include "djmax/ui/scores/StatsItems.h"

#include "core/TextFormat.h"
#include "djmax/data/AppData.h"
#include "djmax/domain/Tier.h"
#include "djmax/ui/scores/ScoreItems.h"
#include "djmax/ui/scores/ScoresTexts.h"
#include "djmax/ui/scores/SongLookup.h"
#include "djmax/ui/scores/StatsView.h"
#include "djmax/ui/widgets/CatalogPacks.h"
#include "ui/design/DateTimeText.h"

#include <QSet>
#include <QVariantList>

#include <algorithm>

namespace djmax::ui {

namespace {

QString statsText(const std::string& value)
{
    return QString::fromStdString(value);
}

QVariantMap filters(const AppData& data, std::string_view pack, std::string_view difficulty)
{
    const Catalog* catalog = data.catalog ? &data.catalog->get() : nullptr;
    QString label = ScoresTexts::allPacks();
    QVariantList entries;
    for (const Pack* item : packs(catalog)) {
        entries.append(QVariantMap { { QStringLiteral("code"), statsText(item->dlcCode) },
            { QStringLiteral("name"), statsText(item->dlcName) } });
        if (!pack.empty() && label == ScoresTexts::allPacks() && item->dlcCode == pack) {
            label = statsText(item->dlcName);
        }
    }
    if (!pack.empty() && label == ScoresTexts::allPacks()) {
        label = statsText(std::string(pack));
    }
    return { { QStringLiteral("packLabel"), label }, { QStringLiteral("packSelected"), !pack.empty() },
        { QStringLiteral("packs"), entries }, { QStringLiteral("difficulty"), statsText(std::string(difficulty)) } };
}

QVariantMap coverage(const AppData& data, const Snapshot& snapshot, const StatsView& view)
{
    const auto count = [&view](auto predicate) {
        return static_cast<int>(std::count_if(
            view.records.begin(), view.records.end(), [&predicate](const Record* r) { return predicate(*r); }));
    };
    const QString when = statsText(design::formatDateTime(snapshot.queriedAt));
    return { { QStringLiteral("heading"), ScoresTexts::recordedCount(view.records.size()) },
        { QStringLiteral("coverage"),
            view.totalCharts < 1
                ? QStringLiteral("—")
                : statsText(core::format("%.1f%%", { view.coveredCharts * 100.0 / view.totalCharts })) },
        { QStringLiteral("coverageCaption"), ScoresTexts::chartCoverage(view.coveredCharts, view.totalCharts) },
        { QStringLiteral("missing"), QString::number(std::max(0, view.totalCharts - view.coveredCharts)) },
        { QStringLiteral("maxCombo"), QString::number(count([](const Record& r) { return r.maxCombo; })) },
        { QStringLiteral("perfect"), QString::number(count([](const Record& r) { return r.score == 100.0; })) },
        { QStringLiteral("note"), ScoresTexts::uncollectedNote(when) },
        { QStringLiteral("cacheNote"), data.error ? QVariant(ScoresTexts::cacheNote(when)) : QVariant() } };
}

} // namespace

QVariantMap tierCard(const Tier& tier)
{
    QVariantMap card { { QStringLiteral("name"), statsText(tier.tier.name) },
        { QStringLiteral("point"), statsText(core::format("%.2f", { tier.tierPoint })) } };
    if (tier.next) {
        const double span = std::max(tier.next->rating - tier.tier.rating, 1.0);
        const auto raw = static_cast<float>((tier.tierPoint - tier.tier.rating) / span);
        const float progress = std::clamp(raw, 0.0F, 1.0F);
        card.insert(QStringLiteral("progress"), static_cast<double>(progress));
        card.insert(QStringLiteral("progressNote"), ScoresTexts::tierProgress(progress * 100.0));
        card.insert(QStringLiteral("distanceNote"),
            ScoresTexts::tierDistance(tier.next->name, std::max(tier.next->rating - tier.tierPoint, 0.0)));
    }
    return card;
}

QList<design::KeyedItem> statsItems(const AppData& data, std::int32_t button, std::string_view pack,
    std::string_view difficulty, const StatsView* view, const SongLookup& songs)
{
    QList<design::KeyedItem> items;
    items.append({ QStringLiteral("stats-modes"), QStringLiteral("modes"), button });
    const auto found = data.snapshots.find(button);
    if (found == data.snapshots.end() || view == nullptr) {
        items.append({ QStringLiteral("stats-empty"), QStringLiteral("empty"),
            data.error ? statsText(*data.error) : ScoresTexts::setPlayerFirst() });
        return items;
    }
    const Snapshot& snapshot = *found->second;
    items.append({ QStringLiteral("stats-filters"), QStringLiteral("filters"), filters(data, pack, difficulty) });
    items.append({ QStringLiteral("stats-coverage"), QStringLiteral("coverage"), coverage(data, snapshot, *view) });
    if (snapshot.tier) {
        items.append({ QStringLiteral("stats-tier"), QStringLiteral("tier"), tierCard(*snapshot.tier) });
    }
    items.append({ QStringLiteral("stats-recent"), QStringLiteral("heading"), ScoresTexts::recentUpdates() });
    QSet<QString> keys;
    for (const auto& [entry, time] : view->recent) {
        const Record& record = *entry;
        const QString key = statsText(record.key());
        if (keys.contains(key)) {
            continue;
        }
        keys.insert(key);
        const Song* song = songs.find(record.title);
        if (song == nullptr) {
            items.append({ key, QStringLiteral("blank"), {} });
            continue;
        }
        design::KeyedItem row = recordItem(key, record, song, std::nullopt, std::nullopt);
        row.kind = QStringLiteral("recent");
        QVariantMap payload = row.payload.toMap();
        payload.insert(QStringLiteral("updated"),
            time ? ScoresTexts::recordUpdated(statsText(design::formatDateTime(*time)))
                 : ScoresTexts::updateTimeUnknown());
        row.payload = payload;
        items.append(row);
    }
    return items;
}

} // namespace djmax::ui
