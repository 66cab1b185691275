#include "djmax/ui/library/LibraryComputation.h"

#include "djmax/ui/library/LibraryTexts.h"
#include "djmax/ui/library/PageItems.h"
#include "djmax/ui/widgets/CatalogPacks.h"
#include "djmax/ui/widgets/SongRef.h"

#include <QStringList>
#include <QVariantList>

namespace djmax::ui {

namespace {

QString toQString(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

QString libraryEmptyText(const LibraryFilter& filter, const AppData& data)
{
    return filter.needsRecords() && data.snapshots.empty() ? LibraryTexts::noRecordCache()
                                                           : LibraryTexts::noSongFound();
}

QVariantMap songRow(const Song& song, const Shared<Catalog>& catalog, const AppData& data)
{
    QStringList chips;
    for (std::string_view code : song.difficultyNames()) {
        chips.append(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    }
    return {
        { QStringLiteral("song"), QVariant::fromValue(SongRef { catalog, &song }) },
        { QStringLiteral("songId"), song.title },
        { QStringLiteral("title"),
            toQString(displayTitle(song, data.resources.get(), data.preferences.titleLanguage)) },
        { QStringLiteral("composer"), toQString(song.composer) },
        { QStringLiteral("difficulties"), chips },
    };
}

QList<design::KeyedItem> libraryItems(
    const AppData& data, const LibraryContents& contents, bool ready, const LibraryViewState& state)
{
    QList<design::KeyedItem> items;
    if (!ready || !data.catalog) {
        items.append({ QStringLiteral("library-loading"), QStringLiteral("loading"), {} });
        return items;
    }
    const Catalog& catalog = data.catalog->get();
    // The rows point into the catalog the contents were computed from, which may be older.
    const Shared<Catalog>& owner = contents.catalog ? *contents.catalog : *data.catalog;
    items.append({ QStringLiteral("library-header"), QStringLiteral("header"),
        QVariantMap {
            { QStringLiteral("count"), LibraryTexts::songCount(contents.matching.size()) },
            { QStringLiteral("catalogError"), data.catalogError ? toQString(*data.catalogError) : QString() },
            { QStringLiteral("grid"), state.grid },
        } });
    if (contents.matching.empty()) {
        items.append({ QStringLiteral("library-empty"), QStringLiteral("empty"),
            QVariantMap { { QStringLiteral("text"), libraryEmptyText(state.filter, data) } } });
    }
    if (!state.grid) {
        for (const Song* song : contents.ordered()) {
            items.append(
                { QStringLiteral("song:%1").arg(song->title), QStringLiteral("song"), songRow(*song, owner, data) });
        }
        return items;
    }
    for (const std::string& code : contents.packOrder) {
        const auto& songs = contents.group(code);
        const Pack* pack = findPack(&catalog, code);
        const bool open = sectionOpen(state, code);
        const QString packCode = toQString(code);
        items.append({ QStringLiteral("pack:") + packCode, QStringLiteral("pack"),
            QVariantMap {
                { QStringLiteral("code"), packCode },
                { QStringLiteral("name"), pack != nullptr ? toQString(pack->dlcName) : packCode },
                { QStringLiteral("count"), QString::number(songs.size()) },
                { QStringLiteral("open"), open },
                { QStringLiteral("touched"), state.packsTouched },
            } });
        if (!open) {
            continue;
        }
        for (std::size_t start = 0; start < songs.size(); start += 4) {
            QVariantList cells;
            for (std::size_t i = start; i < start + 4; ++i) {
                cells.append(i < songs.size() ? QVariant(QVariantMap {
                                 { QStringLiteral("song"), QVariant::fromValue(SongRef { owner, songs[i] }) },
                                 { QStringLiteral("songId"), songs[i]->title } })
                                              : QVariant());
            }
            items.append({ QStringLiteral("grid:%1:%2").arg(packCode).arg(start / 4), QStringLiteral("jackets"),
                QVariantMap {
                    { QStringLiteral("cells"), cells }, { QStringLiteral("touched"), state.packsTouched } } });
        }
    }
    return items;
}

} // namespace djmax::ui
