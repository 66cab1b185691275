#pragma once

#include "djmax/domain/RecommendationEvent.h"
#include "djmax/domain/RecommendationResult.h"
#include "djmax/domain/Record.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <span>

namespace djmax {

/// Called once per unit of work by long computations; throws to abandon them.
using CancellationCheck = std::function<void()>;

/// The `limit` of recommend that means no limit (and no diversity pass).
inline constexpr std::int32_t kNoLimit = std::numeric_limits<std::int32_t>::max();

/// Picks and ranks the charts of one key mode's records on which the player can most likely
/// gain DJ POWER, judging each against its neighbourhood of similar charts. `events` of other
/// key modes are ignored. `checkCancelled` is called once per chart and per selected item, and
/// its exception passes through unchanged.
[[nodiscard]] RecommendationResult recommend(std::span<const Record> records, std::int32_t button,
    std::span<const RecommendationEvent> events, std::int64_t now, std::int32_t limit,
    const CancellationCheck& checkCancelled);

} // namespace djmax
