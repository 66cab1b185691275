/*
 * Lays the computed level groups out as one flat list: four fixed control rows, an optional
 * notice, then for each floor a heading followed by rows of four chart cells. The groups arrive
 * already filtered and sorted, and their order is kept. Scores are looked up separately in the
 * snapshot of the view's key mode, so a chart without a record still gets a cell.
 */
#include "djmax/ui/library/PageItems.h"

#include "djmax/ui/library/LibraryTexts.h"

#include "core/TextFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantList>

#include <unordered_map>

namespace djmax::ui {

namespace {

// Builds a key from the floor, its name and, for a chart row, the row number. Floor 12 named "A"
// gives ["floor",12,"A"] for the heading and ["floor",12,"A",0] for its first row. JSON quoting
// keeps the parts apart whatever the name contains, and a group without a floor has null in second
// place.
QString floorKey(const LevelGroup& group, std::optional<qsizetype> row)
{
    QJsonArray parts { QStringLiteral("floor"), group.floor ? QJsonValue(*group.floor) : QJsonValue(QJsonValue::Null),
        QString::fromStdString(group.name) };
    if (row) {
        parts.append(static_cast<qint64>(*row));
    }
    return QString::fromUtf8(QJsonDocument(parts).toJson(QJsonDocument::Compact));
}

} // namespace

QList<design::KeyedItem> libraryLevelItems(
    const std::vector<LevelGroup>& groups, const LibraryViewState& state, const AppData& data)
{
    QList<design::KeyedItem> items;
    std::size_t total = 0;
    for (const LevelGroup& group : groups) {
        total += group.charts.size();
    }
    items.append({ QStringLiteral("level-header"), QStringLiteral("levelHeader"),
        QVariantMap { { QStringLiteral("count"), LibraryTexts::chartCount(total) } } });
    items.append({ QStringLiteral("level-mode"), QStringLiteral("levelMode"),
        QVariantMap { { QStringLiteral("mode"), state.levelMode } } });
    items.append({ QStringLiteral("level-difficulty"), QStringLiteral("levelDifficulty"),
        QVariantMap { { QStringLiteral("pattern"), QString::fromStdString(state.levelPattern) } } });
    items.append({ QStringLiteral("level-chooser"), QStringLiteral("levelChooser"),
        QVariantMap { { QStringLiteral("level"), state.levelLevel } } });

    const auto snapshot = data.snapshots.find(state.levelMode);
    const bool noRecords = snapshot == data.snapshots.end();
    // The missing-records notice wins over the "nothing matches" one, because without a snapshot
    // an achievement filter cannot be judged at all.
    if (!state.filter.achievement().empty() && noRecords) {
        items.append({ QStringLiteral("level-hint"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("text"), LibraryTexts::noModeCache(state.levelMode) } } });
    } else if (groups.empty()) {
        items.append({ QStringLiteral("level-empty"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("text"), LibraryTexts::noChartsMatching() } } });
    }

    // Indexed once, so each cell finds its record without a scan.
    std::unordered_map<std::int32_t, double> scores;
    if (!noRecords) {
        for (const Record& record : snapshot->second->scores.records) {
            if (record.pattern == state.levelPattern) {
                // emplace keeps the first record if a song has several for this difficulty.
                scores.emplace(record.title, record.score);
            }
        }
    }
    for (const LevelGroup& group : groups) {
        items.append({ floorKey(group, std::nullopt), QStringLiteral("floor"),
            QVariantMap {
                { QStringLiteral("heading"), LibraryTexts::floorHeading(QString::fromStdString(group.name)) },
                { QStringLiteral("count"), LibraryTexts::floorCount(group.charts.size()) },
            } });
        // Six charts give two rows, starting at 0 and 4 and keyed 0 and 1. The second holds two
        // charts and two fillers.
        for (std::size_t start = 0; start < group.charts.size(); start += 4) {
            QVariantList cells;
            for (std::size_t i = start; i < start + 4; ++i) {
                if (i >= group.charts.size()) {
                    // An invalid QVariant fills the gap, so each row has exactly four cells.
                    cells.append(QVariant());
                    continue;
                }
                const Song& song = *group.charts[i].song;
                const auto score = scores.find(song.title);
                cells.append(QVariantMap {
                    { QStringLiteral("song"), QVariant::fromValue(song) },
                    { QStringLiteral("songId"), song.title },
                    { QStringLiteral("rate"),
                        score != scores.end() ? QString::fromStdString(core::format("%.2f%%", { score->second }))
                                              : LibraryTexts::notRecorded() },
                });
            }
            items.append({ floorKey(group, static_cast<qsizetype>(start / 4)), QStringLiteral("charts"),
                QVariantMap { { QStringLiteral("cells"), cells } } });
        }
    }
    return items;
}

} // namespace djmax::ui
