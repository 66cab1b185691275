/*
 * Turns the app's data into the keyed rows of the song detail page and of the favourites page.
 * detailItems looks the song up by id, settles the difficulty once through shownPattern and hands
 * that one value to every payload helper, so chips, facts, score and curve all describe the same
 * chart. The helpers take plain structs from DetailFigures.h and repack them as QVariantMaps,
 * whose string keys are what a row's consumer reads. Both builders only read AppData and start a
 * new list on each call, so the fixed section keys and the song ids are what identify a row from
 * one build to the next.
 */
#include "djmax/ui/library/DetailFigures.h"

#include "djmax/ui/library/LibraryComputation.h"
#include "djmax/ui/library/LibraryTexts.h"
#include "djmax/ui/library/PageItems.h"
#include "djmax/ui/widgets/CatalogPacks.h"

#include "core/DecimalText.h"

#include <QPointF>
#include <QVariantList>

#include <algorithm>

namespace djmax::ui {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// Scans the catalog for the first song whose `title`, the numeric id, equals `songId`. The pointer
// leads into the catalog's own song list, so it must not outlive that catalog. Null means either
// no catalog or no such song, and callers treat both alike.
const Song* findSong(const AppData& data, std::int32_t songId)
{
    if (!data.catalog) {
        return nullptr;
    }
    const auto& songs = data.catalog->get().songs;
    const auto found = std::find_if(songs.begin(), songs.end(), [&](const Song& s) { return s.title == songId; });
    return found != songs.end() ? &*found : nullptr;
}

bool isFavorite(const AppData& data, std::int32_t songId)
{
    return std::any_of(
        data.favorites.begin(), data.favorites.end(), [&](const FavoriteEntity& f) { return f.title == songId; });
}

// `song.title` is the id here, and the text to show comes from displayTitle in the preferred
// language. A song whose pack cannot be found shows its pack code in place of the pack name.
QVariantMap headerPayload(const AppData& data, const Song& song, std::int32_t mode)
{
    const Pack* pack = findPack(data.catalog ? &data.catalog->get() : nullptr, song.dlcCode);
    return {
        { QStringLiteral("song"), QVariant::fromValue(song) },
        { QStringLiteral("title"), text(displayTitle(song, data.resources.get(), data.preferences.titleLanguage)) },
        { QStringLiteral("composer"), text(song.composer) },
        { QStringLiteral("packCode"), text(song.dlcCode) },
        { QStringLiteral("packName"), pack != nullptr ? text(pack->dlcName) : text(song.dlcCode) },
        { QStringLiteral("favorite"), isFavorite(data, song.title) },
        { QStringLiteral("mode"), mode },
    };
}

// Yields a chip for each difficulty in chooser order, even those the song lacks, which are merely
// disabled. A song with only NM and SC in this mode, shown at SC, gives NM enabled, HD and MX
// disabled, and SC enabled and selected. With no shown difficulty none is selected.
QVariantList chips(const Song& song, std::int32_t mode, const std::optional<std::string>& shown)
{
    QVariantList list;
    for (std::string_view code : kDifficultyOrder) {
        // A string_view carries no promise of a terminating zero, so its size is passed along.
        list.append(QVariantMap {
            { QStringLiteral("code"), QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())) },
            { QStringLiteral("selected"), shown && *shown == code },
            { QStringLiteral("enabled"), song.chart(mode, code) != nullptr },
        });
    }
    return list;
}

// Needs a `pattern` the song really has in `mode`, because the chart pointer is read without a
// null check. detailItems meets this by passing shownPattern's result.
QVariantMap factsPayload(const AppData& data, const Song& song, std::int32_t mode, const std::string& pattern)
{
    // Supplements are keyed by the id's decimal text, so song 42 is looked up as "42".
    const Supplement* supplement = data.resources->supplements.find(core::decimalText(song.title));
    const ChartFacts facts = chartFacts(supplement, mode, pattern);
    const Pattern* chart = song.chart(mode, pattern);
    // A chart without a floor name sends an invalid QVariant, while a missing source becomes an
    // empty string, so a reader has to test the two differently.
    return {
        { QStringLiteral("heading"), text(facts.heading) },
        { QStringLiteral("pattern"), text(pattern) },
        { QStringLiteral("level"), chart->level },
        { QStringLiteral("floorName"), chart->floorName ? QVariant(text(*chart->floorName)) : QVariant() },
        { QStringLiteral("bpm"), text(facts.bpm) },
        { QStringLiteral("notes"), text(facts.notes) },
        { QStringLiteral("duration"), text(facts.duration) },
        { QStringLiteral("source"), facts.source ? text(*facts.source) : QString() },
    };
}

QVariantMap scorePayload(const AppData& data, const Song& song, std::int32_t mode, const std::string& pattern)
{
    const ScoreBlock block = scoreBlock(data, song, mode, pattern);
    return {
        { QStringLiteral("hasRecord"), block.hasRecord },
        { QStringLiteral("rate"), block.rate },
        { QStringLiteral("countKey"), text(block.countKey) },
        { QStringLiteral("rateText"), text(block.rateText) },
        { QStringLiteral("power"), text(block.power) },
        { QStringLiteral("badge"), text(block.badge) },
        { QStringLiteral("footer"), text(block.footer) },
        { QStringLiteral("note"), text(block.note) },
    };
}

QVariantList curvePayload(const AppData& data, const Song& song, std::int32_t mode, const std::string& pattern)
{
    QVariantList points;
    for (const auto& [at, score] : curvePoints(data, song.title, mode, pattern)) {
        // The history position becomes the x coordinate. A double holds integers exactly up to
        // 2^53, beyond which neighbouring positions could merge.
        points.append(QPointF(static_cast<double>(at), score));
    }
    return points;
}

QVariantList timelinePayload(const AppData& data, const Song& song)
{
    QVariantList rows;
    for (const TimelineRow& row : timelineRows(data.changes.get(), song.title)) {
        rows.append(QVariantMap {
            { QStringLiteral("label"), text(row.label) },
            { QStringLiteral("change"), text(row.change) },
            { QStringLiteral("found"), text(row.found) },
            { QStringLiteral("lineAbove"), row.lineAbove },
            { QStringLiteral("lineBelow"), row.lineBelow },
        });
    }
    return rows;
}

} // namespace

// The order of the appends is the order of the sections. There are two early exits: an unknown
// song gives a single "missing" row, and a song without a chart in the mode stops after the chips.
QList<design::KeyedItem> detailItems(const AppData& data, const LibraryNavigation& at, bool aliasPanel)
{
    QList<design::KeyedItem> items;
    const Song* song = findSong(data, at.songId);
    if (song == nullptr) {
        items.append({ QStringLiteral("detail-missing"), QStringLiteral("missing"),
            QVariantMap { { QStringLiteral("text"), LibraryTexts::songUnavailable() } } });
        return items;
    }
    const std::int32_t mode = at.mode;
    // The navigation may still ask for a difficulty this song or mode lacks. Asking for SC where
    // only HD and MX exist shows HD, and `at` itself stays as it was.
    const std::optional<std::string> shown = shownPattern(*song, mode, at.pattern);
    items.append({ QStringLiteral("detail-header"), QStringLiteral("header"), headerPayload(data, *song, mode) });
    items.append(
        { QStringLiteral("detail-mode"), QStringLiteral("mode"), QVariantMap { { QStringLiteral("mode"), mode } } });
    items.append({ QStringLiteral("detail-chips"), QStringLiteral("chips"),
        QVariantMap { { QStringLiteral("chips"), chips(*song, mode, shown) } } });
    // Header, mode and chips are already in the list, so the mode can still be seen here. The
    // return also keeps factsPayload from running without a chart.
    if (!shown) {
        items.append({ QStringLiteral("detail-no-charts"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("text"), LibraryTexts::noChartsInMode() } } });
        return items;
    }
    items.append({ QStringLiteral("detail-facts"), QStringLiteral("facts"), factsPayload(data, *song, mode, *shown) });
    items.append({ QStringLiteral("detail-score"), QStringLiteral("score"), scorePayload(data, *song, mode, *shown) });
    // The panel is the host's: it shows the dictionary's aliases and the player's requests.
    if (aliasPanel) {
        items.append({ QStringLiteral("detail-alias-panel"), QStringLiteral("aliasPanel"),
            QVariantMap { { QStringLiteral("title"), song->title }, { QStringLiteral("name"), text(song->name) } } });
    }
    items.append({ QStringLiteral("detail-video"), QStringLiteral("video"),
        QVariantMap { { QStringLiteral("mode"), mode }, { QStringLiteral("pattern"), text(*shown) } } });
    // The radar reads the shipped radar data and the song itself; both travel as opaque values.
    items.append({ QStringLiteral("detail-radar"), QStringLiteral("radar"),
        QVariantMap {
            { QStringLiteral("radar"), QVariant::fromValue(data.radar) },
            { QStringLiteral("song"), QVariant::fromValue(*song) },
            { QStringLiteral("mode"), mode },
            { QStringLiteral("pattern"), text(*shown) },
        } });
    // The curve row is added even when it has no points, unlike the timeline below, which is left
    // out when empty.
    items.append({ QStringLiteral("detail-curve"), QStringLiteral("curve"),
        QVariantMap { { QStringLiteral("points"), curvePayload(data, *song, mode, *shown) } } });
    const QVariantList timeline = timelinePayload(data, *song);
    if (!timeline.isEmpty()) {
        items.append({ QStringLiteral("detail-changes"), QStringLiteral("changes"),
            QVariantMap { { QStringLiteral("rows"), timeline } } });
    }
    return items;
}

// A favourite that is absent from the catalog keeps its place as a "missing" row built from its
// stored name, which is also what each one becomes while no catalog is loaded. Both kinds of row
// use the song id as key.
QList<design::KeyedItem> favoriteItems(const AppData& data)
{
    QList<design::KeyedItem> items;
    if (data.favorites.empty()) {
        items.append({ QStringLiteral("favorites-empty"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("text"), LibraryTexts::noFavorites() } } });
    }
    for (const FavoriteEntity& favorite : data.favorites) {
        const QString key = QString::number(favorite.title);
        if (const Song* song = findSong(data, favorite.title)) {
            // Dereferencing the catalog relies on findSong, which returns a song only when a
            // catalog is set.
            items.append({ key, QStringLiteral("song"), songRow(*song, *data.catalog, data) });
        } else {
            items.append({ key, QStringLiteral("missing"),
                QVariantMap {
                    { QStringLiteral("name"), text(favorite.name) },
                    { QStringLiteral("note"), LibraryTexts::songUnavailableTitled(favorite.title) },
                } });
        }
    }
    return items;
}

} // namespace djmax::ui
