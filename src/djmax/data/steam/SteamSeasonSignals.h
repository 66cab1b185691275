#pragma once

#include "core/json/Forward.h"

#include <cstdint>

namespace djmax {

/// What the game's announcements tell about the known CLEAR PASS season.
struct SeasonSignals {
    /// An update notice shows the season has begun, and nothing says it has ended.
    bool candidate = false;
    /// An announcement names an end time of the season that has passed.
    bool endReached = false;

    [[nodiscard]] bool operator==(const SeasonSignals&) const = default;
};

/// The signals of the news items `items` (the "newsitems" array, in order) about `season` at the
/// wall time `now`. Items dated in the future take no part. Throws JsonError for an element that
/// is no object or a member of the wrong shape, NumberFormatError for a season number past 32 bits.
/// An item's contents are read up to NEWS_CONTENTS_MAX_BYTES. Checks the task's cancellation at
/// every item.
[[nodiscard]] SeasonSignals seasonSignals(const core::json::Value& items, std::int32_t season, std::int64_t now);

} // namespace djmax
