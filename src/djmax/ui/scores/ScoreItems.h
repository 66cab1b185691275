#pragma once

#include "ui/design/KeyedItem.h"

#include <QList>
#include <QVariant>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace djmax {
struct Board;
struct Record;
struct Selection;
struct Snapshot;
struct Song;
} // namespace djmax

namespace djmax::ui {

class SongLookup;

/// What the "b100" sub-page of the scores tab is built from; the pointers outlive the call.
struct ScoreBoardInputs {
    /// A record refresh runs.
    bool busy = false;
    /// The last refresh failure.
    std::optional<std::string> error;
    /// The key mode's snapshot, or null before its first fetch.
    const Snapshot* snapshot = nullptr;
    /// The same snapshot as a QML value, made once per snapshot by the caller.
    QVariant snapshotValue;
    const Board* board = nullptr;
    std::span<const Selection> basicCandidates;
    std::span<const Selection> newCandidates;
    const SongLookup* songs = nullptr;
    /// "new", "basic" or "selection".
    std::string_view tab;
    bool b30Ascending = false;
    bool b70Ascending = false;
    /// The player radar card's payload.
    QVariant radar;
};

/// The keyed item of one record card: key `key`, kind "record"; payload record, song (null when the
/// catalog has none), rank (null for none), detail (null for none) and the chart key.
[[nodiscard]] design::KeyedItem recordItem(const QString& key, const Record& record, const Song* song,
    std::optional<std::int32_t> rank, const std::optional<std::string>& detail);

/// The items of the "b100" sub-page: without a snapshot one status item ("status": state "busy",
/// "error" with its text and action label, or "empty"); else the class summary ("summary"), the
/// player radar ("radar"), the fetch line ("note"), then either "成绩分组资料不完整" ("empty") or
/// the tabs ("tabs") and the chosen tab: per part a "selection-header", "暂无候选" and candidate rows
/// keyed "selection:<chart key>", or the "part-header", "暂无记录" and rows keyed by chart key.
/// A chart key is listed once.
[[nodiscard]] QList<design::KeyedItem> scoreItems(const ScoreBoardInputs& inputs);

} // namespace djmax::ui
