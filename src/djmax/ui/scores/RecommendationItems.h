#pragma once

#include "ui/design/KeyedItem.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace djmax {
struct Recommendation;
struct RecommendationEvent;
struct RecommendationResult;
struct Song;
} // namespace djmax

namespace djmax::ui {

class SongLookup;

/// The display title of a song (null for none), or none.
using SongTitle = std::function<std::optional<std::string>(const Song* song)>;

/// What the "recommend" sub-page's list is built from; the spans and pointers outlive the call.
struct RecommendationInputs {
    /// The host's list, less what was skipped since, and its selected index.
    std::span<const Recommendation> list;
    std::int32_t selected = 0;
    /// The latest result, null while it is computed.
    const RecommendationResult* result = nullptr;
    /// A "换一个" or "跳过" runs.
    bool busy = false;
    std::span<const RecommendationEvent> events;
    std::int32_t button = 4;
    std::int64_t now = 0;
    const SongLookup* songs = nullptr;
    SongTitle title;
};

/// "B30 · 榜内补分", "B70 · 榜外入榜", …: the main pick's part (B70 also without a group) and
/// whether it is on the board already.
[[nodiscard]] std::string mainPickDetail(const Recommendation& pick);

/// The items of the "recommend" sub-page after the goal panel: with a main pick its card ("main",
/// key "recommendation-main"), its details ("details"), the alternates' heading ("heading",
/// "候补 · <all>") and the first 10 alternates ("alternate", keyed "alternate:<chart key>", each
/// chart once); without one an "empty" item with "计算中" or the result's message. Always last,
/// the 30-day "progress" panel.
[[nodiscard]] QList<design::KeyedItem> recommendationItems(const RecommendationInputs& inputs);

} // namespace djmax::ui
