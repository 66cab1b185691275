/*
 * Turns the library's computed songs or level groups into keyed rows for the tab's list.
 * libraryTabItems() adds the view switch, then either levelItems() or listItems() appends the
 * rest, the latter covering both the flat list and the pack grid. Both read the state and the
 * results without changing them. Song data is copied into the rows through songPayload(), and
 * jackets are cut into rows of JACKETS_PER_ROW.
 */
#include "djmax/ui/chrome/LibraryItems.h"

#include "core/text/Whitespace.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/domain/Song.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <unordered_map>

namespace djmax::ui {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QString number(std::int64_t value)
{
    return QString::number(value);
}

// The whole Song travels as a copy beside its separate fields, so a row does not point into the
// catalog. levelItems() adds a "rate" to this map; the pack grid and the list use it as it is.
QVariantMap songPayload(const Song& song)
{
    return {{QStringLiteral("song"), QVariant::fromValue(song)}, {QStringLiteral("title"), song.title},
        {QStringLiteral("name"), qs(song.name)}, {QStringLiteral("composer"), qs(song.composer)},
        {QStringLiteral("dlcCode"), qs(song.dlcCode)}};
}

bool contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The level view wins over the grid flag, which keeps its value meanwhile and decides again once
// levels is off.
QString viewKey(const LibraryListState& state)
{
    if (state.levels) {
        return QStringLiteral("levels");
    }
    return state.grid ? QStringLiteral("grid") : QStringLiteral("list");
}

// Works from the groups it is given and does not check the filter against the charts itself. The
// snapshot may be null, in which case the jackets carry no rate.
void levelItems(QList<design::KeyedItem>& items, const LibraryListState& state,
    const std::vector<LevelGroupView>& levels, const Snapshot* snapshot)
{
    // The header counts charts, not songs, so a song counts once for every entry it has in the
    // groups.
    std::size_t charts = 0;
    for (const LevelGroupView& group : levels) {
        charts += group.charts.size();
    }
    items.append({QString(), QStringLiteral("level-header"),
        QVariantMap{{QStringLiteral("text"), number(static_cast<std::int64_t>(charts)) + QStringLiteral(" 个谱面")}}});
    items.append({QString(), QStringLiteral("mode-picker"), QVariantMap{{QStringLiteral("mode"), state.libraryMode}}});
    items.append({QString(), QStringLiteral("difficulty-chips"),
        QVariantMap{{QStringLiteral("pattern"), qs(state.libraryPattern)}}});
    items.append({QString(), QStringLiteral("level-selector"), QVariantMap{{QStringLiteral("level"), state.libraryLevel},
                                                                  {QStringLiteral("text"), QStringLiteral("游戏等级 · 高→低")}}});
    // The missing score cache is named before the general empty text, because it tells the user
    // what to do. Neither branch returns, so groups that were passed in still follow below.
    if (state.achievementFilter && snapshot == nullptr) {
        items.append({QString(), QStringLiteral("empty"),
            QVariantMap{{QStringLiteral("text"), QStringLiteral("尚无 ") + number(state.libraryMode)
                                                       + QStringLiteral("B 成绩缓存 · 请先查分")}}});
    } else if (levels.empty()) {
        items.append({QString(), QStringLiteral("empty"), QVariantMap{{QStringLiteral("text"), QStringLiteral("当前条件暂无谱面")}}});
    }
    // A later record of the same chart replaces an earlier one.
    std::unordered_map<std::string, double> rates;
    if (snapshot != nullptr) {
        for (const Record& record : snapshot->scores.records) {
            rates[record.key()] = record.score;
        }
    }
    for (const LevelGroupView& group : levels) {
        // The row key is built from floor and name, with the word null for a missing part: floor
        // 12 without a name gives "floor:12:null". The jacket rows append their row number, as in
        // "floor:12:null:0".
        const QString base = QStringLiteral("floor:") + (group.floor ? number(*group.floor) : QStringLiteral("null"))
            + QLatin1Char(':') + (group.name ? qs(*group.name) : QStringLiteral("null"));
        items.append({base, QStringLiteral("level-group"),
            QVariantMap{{QStringLiteral("text"), QStringLiteral("社区分层 · ")
                                                     + (group.name ? qs(*group.name) : QString())},
                {QStringLiteral("count"), static_cast<qint64>(group.charts.size())}}});
        // Nine charts make three rows: indices 0 to 3, 4 to 7, and 8 alone. The std::min keeps the
        // last row from reading past the end.
        for (std::size_t start = 0, row = 0; start < group.charts.size(); start += JACKETS_PER_ROW, ++row) {
            QVariantList jackets;
            const std::size_t end = std::min(start + JACKETS_PER_ROW, group.charts.size());
            for (std::size_t i = start; i < end; ++i) {
                const auto& [song, pattern] = group.charts[i];
                QVariantMap jacket = songPayload(*song);
                // The lookup text is title and difficulty, such as "12:SC", and must have the form
                // that Record::key() returns, or no rate is found. The key mode is not part of it,
                // since the snapshot belongs to one mode.
                const auto rate = rates.find(std::to_string(song->title) + ":" + pattern);
                // An invalid QVariant marks a chart without a record, which keeps it distinct from
                // a record with score 0.
                jacket.insert(QStringLiteral("rate"), rate == rates.end() ? QVariant() : QVariant(rate->second));
                jackets.append(jacket);
            }
            items.append({base + QLatin1Char(':') + number(static_cast<std::int64_t>(row)), QStringLiteral("jacket-row"),
                QVariantMap{{QStringLiteral("songs"), jackets}}});
        }
    }
}

// Covers the flat list and the pack grid, which share the loading row, the header and the empty
// text.
void listItems(QList<design::KeyedItem>& items, const LibraryListState& state, const LibrarySongs& songs,
    bool anySnapshot)
{
    // Stale results are not shown: until the computation matches the current inputs, the loading
    // row stands in for header and songs.
    if (!state.ready || !state.hasCatalog) {
        items.append({QStringLiteral("library-loading"), QStringLiteral("library-loading"), QVariantMap{}});
        return;
    }
    QVariantMap header{{QStringLiteral("text"), number(static_cast<std::int64_t>(songs.matching.size())) + QStringLiteral(" 首")},
        {QStringLiteral("grid"), state.grid}};
    if (state.catalogError) {
        header.insert(QStringLiteral("error"), qs(*state.catalogError));
    }
    items.append({QString(), QStringLiteral("library-header"), header});
    if (songs.matching.empty()) {
        // The hint to fetch scores first appears if the filter needs records and no key mode has a
        // snapshot; otherwise the text says that no song was found.
        const bool noRecords = state.filterWantsRecords && !anySnapshot;
        items.append({QString(), QStringLiteral("empty"),
            QVariantMap{{QStringLiteral("text"), noRecords ? QStringLiteral("尚无成绩缓存 · 请先查分") : QStringLiteral("未找到曲目")}}});
    }
    if (!state.grid) {
        for (const Song* song : songs.matching) {
            items.append({QStringLiteral("song:") + number(song->title), QStringLiteral("song-row"), songPayload(*song)});
        }
        return;
    }
    const bool searching = !core::text::isBlank(state.query);
    for (const std::string& pack : songs.packOrder) {
        const auto group = songs.groups.find(pack);
        // The reference below needs a vector that lives longer than one loop pass, so a pack code
        // without a group refers to this shared empty one and shows a count of 0.
        static const std::vector<const Song*> none;
        const std::vector<const Song*>& packSongs = group == songs.groups.end() ? none : group->second;
        // The two lists have opposite defaults. While searching, a pack is open unless it is in
        // collapsedSearch; otherwise it is closed unless it is in expanded. A query of blanks
        // counts as not searching, so folding packs during a search leaves the normal view's
        // folding alone.
        const bool open = searching ? !contains(state.collapsedSearch, pack) : contains(state.expanded, pack);
        const auto name = songs.packNames.find(pack);
        items.append({QStringLiteral("pack:") + qs(pack), QStringLiteral("pack-header"),
            QVariantMap{{QStringLiteral("pack"), qs(pack)},
                {QStringLiteral("name"), name == songs.packNames.end() ? qs(pack) : qs(name->second)},
                {QStringLiteral("count"), static_cast<qint64>(packSongs.size())}, {QStringLiteral("open"), open}}});
        // A closed pack keeps its header, with the count, but gets no jacket rows.
        if (!open) {
            continue;
        }
        for (std::size_t start = 0, row = 0; start < packSongs.size(); start += JACKETS_PER_ROW, ++row) {
            QVariantList jackets;
            for (std::size_t i = start; i < std::min(start + JACKETS_PER_ROW, packSongs.size()); ++i) {
                jackets.append(songPayload(*packSongs[i]));
            }
            items.append({QStringLiteral("grid:") + qs(pack) + QLatin1Char(':') + number(static_cast<std::int64_t>(row)),
                QStringLiteral("jacket-row"), QVariantMap{{QStringLiteral("songs"), jackets}}});
        }
    }
}

} // namespace

void libraryTabItems(QList<design::KeyedItem>& items, const LibraryListState& state, const LibrarySongs& songs,
    const std::vector<LevelGroupView>& levels, const Snapshot* snapshot, bool anySnapshot)
{
    items.append({QString(), QStringLiteral("view-switch"), QVariantMap{{QStringLiteral("selected"), viewKey(state)}}});
    if (state.levels) {
        levelItems(items, state, levels, snapshot);
    } else {
        listItems(items, state, songs, anySnapshot);
    }
}

} // namespace djmax::ui
