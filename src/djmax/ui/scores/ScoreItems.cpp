#include "djmax/ui/scores/ScoreItems.h"

#include "djmax/ui/scores/ScoresTexts.h"

#include "djmax/domain/Board.h"
#include "djmax/domain/Selection.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/domain/Song.h"
#include "djmax/ui/scores/BoardPartView.h"
#include "djmax/ui/scores/SongLookup.h"
#include "ui/design/RefreshMessageText.h"

#include <QSet>
#include <QVariantMap>

#include <algorithm>

namespace djmax::ui {

namespace {

QString scoreText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

design::KeyedItem single(const char* key, const char* kind, QVariant payload = {})
{
    return { QString::fromLatin1(key), QString::fromLatin1(kind), std::move(payload) };
}

const Song* songOf(const SongLookup* songs, const Record& record)
{
    return songs == nullptr ? nullptr : songs->find(record.title);
}

void statusItem(const ScoreBoardInputs& inputs, QList<design::KeyedItem>& items)
{
    if (inputs.busy) {
        items.append(single("score-status", "status",
            QVariantMap { { QStringLiteral("state"), QStringLiteral("busy") },
                { QStringLiteral("text"), ScoresTexts::refreshing() } }));
    } else if (inputs.error) {
        items.append(single("score-status", "status",
            QVariantMap { { QStringLiteral("state"), QStringLiteral("error") },
                { QStringLiteral("heading"), ScoresTexts::noRecordsYet() },
                { QStringLiteral("text"), scoreText(*inputs.error) },
                { QStringLiteral("action"), scoreText(design::refreshActionLabel(*inputs.error)) } }));
    } else {
        items.append(single("score-status", "status",
            QVariantMap { { QStringLiteral("state"), QStringLiteral("empty") },
                { QStringLiteral("text"), ScoresTexts::setPlayerFirst() } }));
    }
}

void selectionPart(const ScoreBoardInputs& inputs, bool isNew, QSet<QString>& keys, QList<design::KeyedItem>& items)
{
    const std::span<const Selection> candidates = isNew ? inputs.newCandidates : inputs.basicCandidates;
    const QString part = isNew ? QStringLiteral("new") : QStringLiteral("basic");
    items.append({ QStringLiteral("selection-header:") + part, QStringLiteral("selection-header"),
        QVariantMap { { QStringLiteral("heading"), scoreText(selectionHeading(isNew)) },
            { QStringLiteral("count"), scoreText(selectionCount(candidates.size())) } } });
    if (candidates.empty()) {
        items.append(
            { QStringLiteral("selection-empty:") + part, QStringLiteral("empty"), ScoresTexts::noCandidates() });
        return;
    }
    std::int32_t rank = 0;
    for (const Selection& candidate : candidates) {
        ++rank;
        const QString key = QStringLiteral("selection:") + scoreText(candidate.record.key());
        if (keys.contains(key)) {
            continue;
        }
        keys.insert(key);
        items.append(recordItem(
            key, candidate.record, songOf(inputs.songs, candidate.record), rank, selectionGap(candidate.gap)));
    }
}

void boardPart(const ScoreBoardInputs& inputs, QList<design::KeyedItem>& items)
{
    const bool isNew = isNewTab(inputs.tab);
    const BoardPartView view = boardPartView(*inputs.board, isNew, isNew ? inputs.b30Ascending : inputs.b70Ascending);
    items.append(single("part-header", "part-header",
        QVariantMap { { QStringLiteral("entryLine"), scoreText(view.entryLine) },
            { QStringLiteral("subtotal"), scoreText(view.subtotal) },
            { QStringLiteral("sort"), scoreText(view.sortLabel) }, { QStringLiteral("isNew"), isNew },
            { QStringLiteral("ascending"), view.ascending } }));
    if (view.rows.empty()) {
        items.append(single("part-empty", "empty", ScoresTexts::noRecords()));
        return;
    }
    for (const BoardRow& row : view.rows) {
        items.append(recordItem(
            scoreText(row.record->key()), *row.record, songOf(inputs.songs, *row.record), row.rank, std::nullopt));
    }
}

} // namespace

design::KeyedItem recordItem(const QString& key, const Record& record, const Song* song,
    std::optional<std::int32_t> rank, const std::optional<std::string>& detail)
{
    return { key, QStringLiteral("record"),
        QVariantMap { { QStringLiteral("record"), QVariant::fromValue(record) },
            { QStringLiteral("song"), song == nullptr ? QVariant() : QVariant::fromValue(*song) },
            { QStringLiteral("rank"), rank ? QVariant(*rank) : QVariant() },
            { QStringLiteral("detail"), detail ? QVariant(scoreText(*detail)) : QVariant() },
            { QStringLiteral("chartKey"), scoreText(record.key()) } } };
}

QList<design::KeyedItem> scoreItems(const ScoreBoardInputs& inputs)
{
    QList<design::KeyedItem> items;
    if (inputs.snapshot == nullptr || inputs.board == nullptr) {
        statusItem(inputs, items);
        return items;
    }
    const Snapshot& snapshot = *inputs.snapshot;
    items.reserve(112);
    items.append(single("score-summary", "summary",
        QVariantMap { { QStringLiteral("snapshot"), inputs.snapshotValue },
            { QStringLiteral("count"), static_cast<int>(inputs.board->basic.size() + inputs.board->new_.size()) } }));
    items.append(single("score-radar", "radar", inputs.radar));
    items.append(single("score-fetch", "note",
        scoreText(fetchLine(snapshot.scores.nickname, snapshot.queriedAt, inputs.error.has_value()))));

    const std::vector<Record>& records = snapshot.scores.records;
    const bool incomplete = std::any_of(records.begin(), records.end(),
        [](const Record& record) { return !record.newTab.has_value() || !record.djpower.has_value(); });
    if (incomplete) {
        items.append(single("score-incomplete", "empty", ScoresTexts::groupsIncomplete()));
        return items;
    }
    items.append(single("board-tabs", "tabs", scoreText(inputs.tab)));
    if (inputs.tab == "selection") {
        QSet<QString> keys;
        selectionPart(inputs, false, keys, items);
        selectionPart(inputs, true, keys, items);
    } else {
        boardPart(inputs, items);
    }
    return items;
}

} // namespace djmax::ui
