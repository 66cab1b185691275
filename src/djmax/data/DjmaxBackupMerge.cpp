/*
 * Merges backup documents into a player's stored records. All documents are checked and decoded
 * first, so a bad one throws before any table is filled. The stored records then go into two
 * tables keyed by key mode (and query time for history points), and the documents are applied
 * oldest first on top of them. Each table pairs a vector, which holds the records in order, with a
 * map from key to position.
 */
#include "djmax/data/DjmaxBackupMerge.h"

#include "djmax/data/DjmaxBackupDocument.h"

#include "core/record/HashCode.h"
#include "core/record/TextForm.h"

#include "core/Failure.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

namespace djmax {

namespace {

/// History points under (key mode, query time), in the order their keys were first stored.
class HistoryTable {
public:
    /// The point stored under `point`'s key, if any.
    [[nodiscard]] const CurveSnapshot* find(const CurveSnapshot& point) const
    {
        const auto found = index_.find(keyOf(point));
        return found == index_.end() ? nullptr : &points_[found->second];
    }

    void store(CurveSnapshot point)
    {
        // try_emplace reads the size before the push, so a new key gets the position its point is
        // about to take. A key already present keeps its position and its point is replaced.
        const auto [found, added] = index_.try_emplace(keyOf(point), points_.size());
        if (added) {
            points_.push_back(std::move(point));
        } else {
            points_[found->second] = std::move(point);
        }
    }

    /// The points by query time, then key mode; equal keys keep their order.
    [[nodiscard]] std::vector<CurveSnapshot> sorted() &&
    {
        // Reorders the vector without updating index_, so the table must not be searched
        // afterwards; the && qualifier makes callers give it up.
        std::ranges::stable_sort(points_, [](const CurveSnapshot& a, const CurveSnapshot& b) {
            return std::tie(a.queriedAt, a.button) < std::tie(b.queriedAt, b.button);
        });
        return std::move(points_);
    }

private:
    using Key = std::pair<std::int32_t, std::int64_t>;

    static Key keyOf(const CurveSnapshot& point) { return { point.button, point.queriedAt }; }

    std::vector<CurveSnapshot> points_;
    std::map<Key, std::size_t> index_;
};

/// Snapshots under their key mode, in the order the key modes were first stored.
class SnapshotTable {
public:
    // The pointer stays good only until a store() that adds a key mode, as the vector may then
    // move its elements.
    [[nodiscard]] Snapshot* find(std::int32_t button)
    {
        const auto found = index_.find(button);
        return found == index_.end() ? nullptr : &snapshots_[found->second];
    }

    void store(Snapshot snapshot)
    {
        if (Snapshot* held = find(snapshot.scores.button)) {
            *held = std::move(snapshot);
            return;
        }
        // The key mode is read before the snapshot is moved from on the next line.
        index_.emplace(snapshot.scores.button, snapshots_.size());
        snapshots_.push_back(std::move(snapshot));
    }

    [[nodiscard]] std::vector<Snapshot> values() && { return std::move(snapshots_); }

private:
    std::vector<Snapshot> snapshots_;
    std::map<std::int32_t, std::size_t> index_;
};

} // namespace

std::int32_t DjmaxBackupMerge::hashCode() const
{
    return core::HashCode().add(histories).add(snapshots).add(conflicts).value();
}

std::string DjmaxBackupMerge::toString() const
{
    return core::TextForm("DjmaxBackupMerge")
        .field("histories", histories)
        .field("snapshots", snapshots)
        .field("conflicts", conflicts)
        .str();
}

DjmaxBackupMerge mergeDjmaxBackup(std::int64_t player, std::span<const CurveSnapshot> histories,
    std::span<const Snapshot> snapshots, std::span<const DjmaxBackupDocument> documents)
{
    // Each payload is decoded once, while it is checked.
    std::vector<std::variant<CurveSnapshot, Snapshot>> payloads;
    payloads.reserve(documents.size());
    for (const DjmaxBackupDocument& document : documents) {
        payloads.push_back(document.checkedPayload());
        // Comes after the document's own check, so an invalid document of another player reports
        // its own failure.
        core::require(document.player == player);
    }

    HistoryTable historyTable;
    for (const CurveSnapshot& point : histories) {
        historyTable.store(point);
    }
    SnapshotTable snapshotTable;
    for (const Snapshot& snapshot : snapshots) {
        snapshotTable.store(snapshot);
    }

    std::vector<std::size_t> order(documents.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    // Sorts positions rather than documents, so that documents[i] and payloads[i] stay paired. At
    // the same time "history" sorts before "snapshot", and the stable sort keeps the given order
    // for full ties, which lets the first document win.
    std::ranges::stable_sort(order, [&documents](std::size_t a, std::size_t b) {
        return std::tie(documents[a].queriedAt, documents[a].kind)
            < std::tie(documents[b].queriedAt, documents[b].kind);
    });

    std::int32_t conflicts = 0;
    // Oldest first matters for the count: with a stored snapshot at 100 and differing documents at
    // 100 and 200, the first counts a conflict and the second replaces it. In reverse, 200 would
    // win first and 100 would be dropped uncounted.
    for (const std::size_t i : order) {
        if (CurveSnapshot* point = std::get_if<CurveSnapshot>(&payloads[i])) {
            if (const CurveSnapshot* held = historyTable.find(*point)) {
                // An identical point is a harmless repeat and adds nothing; in both cases the held
                // point stays.
                conflicts += *held == *point ? 0 : 1;
            } else {
                historyTable.store(std::move(*point));
            }
            continue;
        }
        Snapshot& snapshot = std::get<Snapshot>(payloads[i]);
        Snapshot* held = snapshotTable.find(snapshot.scores.button);
        // An older snapshot matches neither branch, so it is dropped without counting as a
        // conflict.
        if (held == nullptr || held->queriedAt < snapshot.queriedAt) {
            snapshotTable.store(std::move(snapshot));
        } else if (held->queriedAt == snapshot.queriedAt && !(*held == snapshot)) {
            ++conflicts;
        }
    }
    return { .histories = std::move(historyTable).sorted(),
        .snapshots = std::move(snapshotTable).values(),
        .conflicts = conflicts };
}

} // namespace djmax
