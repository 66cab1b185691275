#pragma once

#include "djmax/domain/Board.h"
#include "djmax/domain/Selection.h"
#include "ui/design/KeyedItem.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace djmax {
struct Song;
struct Snapshot;
struct RecommendationEvent;
}

namespace djmax::ui {

/// One key mode's board with its S10 candidates, built once per key mode while the snapshots
/// stay the same.
struct ScorePresentation {
    Board board;
    std::vector<Selection> basicCandidates;
    std::vector<Selection> newCandidates;

    [[nodiscard]] static ScorePresentation of(const Snapshot& snapshot);
};

/// The scores tab's inputs besides the snapshot.
struct ScoreListState {
    /// "b100" or "recommend".
    std::string scoreTab = "b100";
    std::int32_t mode = 4;
    /// "new", "basic" or "selection".
    std::string boardTab = "new";
    bool busy = false;
    std::optional<std::string> error;
    bool b30Ascending = false;
    bool b70Ascending = false;
    /// What the recommendation page says while it has no chosen chart.
    std::string recommendMessage = "计算中";
    std::int64_t now = 0;
    /// The catalog song of a record's title, for the record cards; null when unknown.
    std::function<const Song*(std::int32_t)> songOf;
};

inline constexpr std::int64_t PROGRESS_WINDOW_MS = 2'592'000'000;

/// The scores tab: the sub-page switch, the key mode, then the board of `snapshot` (none before
/// the first fetch) or the recommendation page.
void scoreTabItems(QList<design::KeyedItem>& items, const ScoreListState& state, const Snapshot* snapshot,
    const ScorePresentation* presentation, const std::vector<RecommendationEvent>& events);

} // namespace djmax::ui
