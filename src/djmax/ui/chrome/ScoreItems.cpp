/*
 * Turns the state of the scores tab into a flat list of items, each with a kind and a map of
 * values, appended in display order. `scoreTabItems` adds the two pickers, then follows one path:
 * recommendations, a status, a notice about incomplete records, the candidates or one part of the
 * board. `ScorePresentation::of` works out the board and candidates beforehand, so the item
 * functions mainly format. The snapshot and the presentation passed in must belong together,
 * because the summary and note come from one and the rows from the other.
 */
#include "djmax/ui/chrome/ScoreItems.h"

#include "core/TextFormat.h"
#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/Snapshot.h"
#include "djmax/domain/Song.h"
#include "ui/design/DateTimeText.h"
#include "ui/design/RefreshMessageText.h"

#include <QVariantMap>

#include <algorithm>
#include <unordered_map>

namespace djmax::ui {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Leaves out the "song" entry when `songOf` is unset or returns null, so a reader of the payload
// must cope without it. The song is copied into the variant, so the pointer only has to stay valid
// during this call.
QVariantMap recordPayload(const ScoreListState& state, const Record& record)
{
    QVariantMap payload{{QStringLiteral("record"), QVariant::fromValue(record)}};
    if (const Song* song = state.songOf ? state.songOf(record.title) : nullptr) {
        payload.insert(QStringLiteral("song"), QVariant::fromValue(*song));
    }
    return payload;
}

QVariantMap textPayload(const QString& text)
{
    return {{QStringLiteral("text"), text}};
}

void statusItems(QList<design::KeyedItem>& items, const ScoreListState& state)
{
    QVariantMap status{{QStringLiteral("busy"), state.busy}};
    // Busy wins over an error, so a retry after a failure shows progress instead of the old
    // message.
    if (state.busy) {
        status.insert(QStringLiteral("text"), QStringLiteral("刷新中"));
    } else if (state.error) {
        status.insert(QStringLiteral("text"), QStringLiteral("暂未取得成绩"));
        status.insert(QStringLiteral("detail"), qs(*state.error));
        status.insert(QStringLiteral("action"), qs(std::string(design::refreshActionLabel(*state.error))));
    } else {
        status.insert(QStringLiteral("text"), QStringLiteral("先设置查分玩家"));
    }
    items.append({QString(), QStringLiteral("score-status"), status});
}

void selectionItems(QList<design::KeyedItem>& items, const ScoreListState& state, const ScorePresentation& presentation)
{
    // BASIC comes first, then NEW. Each part gets its header even when it has no candidates,
    // followed by a placeholder.
    for (const bool isNew : {false, true}) {
        const std::vector<Selection>& candidates = isNew ? presentation.newCandidates : presentation.basicCandidates;
        const QString heading = isNew ? QStringLiteral("NEW · B30") : QStringLiteral("BASIC · B70");
        // The 10 is fixed text and only the first number is counted: three candidates read "3 / 10
        // 条".
        items.append({QString(), QStringLiteral("part-header"),
            QVariantMap{{QStringLiteral("text"), heading},
                {QStringLiteral("count"), QString::number(candidates.size()) + QStringLiteral(" / 10 条")}}});
        if (candidates.empty()) {
            items.append({QString(), QStringLiteral("empty"), textPayload(QStringLiteral("暂无候选"))});
        }
        for (const Selection& candidate : candidates) {
            QVariantMap payload = recordPayload(state, candidate.record);
            payload.insert(QStringLiteral("note"), qs(core::format("差 %.2f DJP", {candidate.gap})));
            // The prefix keeps these keys apart from those of the board rows, which use the bare
            // record key.
            items.append({QStringLiteral("selection:") + qs(candidate.record.key()), QStringLiteral("record"), payload});
        }
    }
}

void boardItems(QList<design::KeyedItem>& items, const ScoreListState& state, const Board& board)
{
    // Any value other than "new" selects the BASIC part here; the caller has already taken
    // "selection" out.
    const bool isNew = state.boardTab == "new";
    const std::vector<Record>& part = isNew ? board.new_ : board.basic;
    const std::size_t limit = isNew ? Board::kNewSize : Board::kBasicSize;
    const bool ascending = isNew ? state.b30Ascending : state.b70Ascending;
    // Ranks are taken from the board's own order before any sorting, so changing the direction
    // moves the rows without renumbering them. The first record of the part has rank 1.
    std::unordered_map<std::string, std::int32_t> ranks;
    for (std::size_t i = 0; i < part.size(); ++i) {
        ranks.emplace(part[i].key(), static_cast<std::int32_t>(i + 1));
    }
    std::vector<Record> shown = part;
    if (ascending) {
        std::stable_sort(shown.begin(), shown.end(), [](const Record& a, const Record& b) {
            // Records without a value sort before those with one, and two without a value count as
            // equal. This keeps the ordering valid for the sort and guards the dereferences below;
            // equal records keep their board order.
            if (!a.djpower || !b.djpower) {
                return !a.djpower && b.djpower;
            }
            return *a.djpower < *b.djpower;
        });
    }
    double subtotal = 0;
    for (const Record& record : part) {
        subtotal += record.djpower.value_or(0.0);
    }
    std::string line;
    // Without a cutoff the line gives the size of the part instead, for example "未满 12" for twelve
    // records.
    if (const std::optional<double> cutoff = board.cutoff(isNew)) {
        line = core::format("入榜线 %.2f DJP", {*cutoff});
    } else {
        line = "未满 " + std::to_string(part.size());
    }
    const std::string count = core::format("%d / %d 条 · 小计 %.2f DJP",
        {static_cast<std::int64_t>(part.size()), static_cast<std::int64_t>(limit), subtotal});
    items.append({QString(), QStringLiteral("entry-line"),
        QVariantMap{{QStringLiteral("text"), qs(line)}, {QStringLiteral("detail"), qs(count)},
            {QStringLiteral("ascending"), ascending}, {QStringLiteral("isNew"), isNew}}});
    if (shown.empty()) {
        items.append({QString(), QStringLiteral("empty"), textPayload(QStringLiteral("暂无记录"))});
    }
    for (const Record& record : shown) {
        QVariantMap payload = recordPayload(state, record);
        // `shown` is a copy of `part`, so every key is already in the map and the lookup never
        // inserts a zero rank.
        payload.insert(QStringLiteral("rank"), ranks[record.key()]);
        items.append({qs(record.key()), QStringLiteral("record"), payload});
    }
}

void recommendItems(QList<design::KeyedItem>& items, const ScoreListState& state,
    const std::vector<RecommendationEvent>& events)
{
    items.append({QString(), QStringLiteral("goal-controls"), QVariantMap{{QStringLiteral("mode"), state.mode}}});
    items.append({QString(), QStringLiteral("empty"), textPayload(qs(state.recommendMessage))});
    qint64 counted = 0;
    for (const RecommendationEvent& event : events) {
        // The window is 2,592,000,000 ms, or 30 days, and its oldest moment still counts. With
        // `now` at 3,000,000,000, events shown from 408,000,000 on are included if they match the
        // mode and were not skipped.
        if (event.button == state.mode && !event.skipped && event.shownAt >= state.now - PROGRESS_WINDOW_MS) {
            ++counted;
        }
    }
    items.append({QString(), QStringLiteral("progress"), QVariantMap{{QStringLiteral("count"), counted}}});
}

} // namespace

ScorePresentation ScorePresentation::of(const Snapshot& snapshot)
{
    const std::vector<Record>& records = snapshot.scores.records;
    // The values fill the fields by position: board, basic candidates, new candidates. The two
    // lists have the same type, so swapping them would still compile but put each under the
    // other's heading.
    return {djmax::board(records), selection(records, false), selection(records, true)};
}

void scoreTabItems(QList<design::KeyedItem>& items, const ScoreListState& state, const Snapshot* snapshot,
    const ScorePresentation* presentation, const std::vector<RecommendationEvent>& events)
{
    items.append({QString(), QStringLiteral("score-switch"), QVariantMap{{QStringLiteral("selected"), qs(state.scoreTab)}}});
    items.append({QString(), QStringLiteral("mode-picker"), QVariantMap{{QStringLiteral("mode"), state.mode}}});
    // Any value other than "b100" leads to the recommendations, which need neither the snapshot
    // nor the presentation.
    if (state.scoreTab != "b100") {
        recommendItems(items, state, events);
        return;
    }
    if (snapshot == nullptr || presentation == nullptr) {
        statusItems(items, state);
        return;
    }
    items.append({QString(), QStringLiteral("class-summary"), QVariantMap{{QStringLiteral("snapshot"), QVariant::fromValue(*snapshot)}}});
    std::string cache = snapshot->scores.nickname + " · ";
    // An error does not hide a snapshot that is already there: its data stays on screen and the
    // note marks it as cached. The error's own text appears only in `statusItems`.
    if (state.error) {
        cache += "缓存 · 上次更新 ";
    }
    cache += design::formatDateTime(snapshot->queriedAt);
    items.append({QString(), QStringLiteral("note"), textPayload(qs(cache))});
    // One record lacking either value is enough to replace the tabs and rows with a notice. An
    // empty record list counts as complete and goes on to the placeholders of the chosen tab.
    const bool incomplete = std::any_of(snapshot->scores.records.begin(), snapshot->scores.records.end(),
        [](const Record& record) { return !record.djpower || !record.newTab; });
    if (incomplete) {
        items.append({QString(), QStringLiteral("empty"), textPayload(QStringLiteral("成绩分组资料不完整"))});
        return;
    }
    items.append({QString(), QStringLiteral("board-tabs"), QVariantMap{{QStringLiteral("selected"), qs(state.boardTab)}}});
    if (state.boardTab == "selection") {
        selectionItems(items, state, *presentation);
    } else {
        boardItems(items, state, presentation->board);
    }
}

} // namespace djmax::ui
