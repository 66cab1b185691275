#pragma once

#include "core/record/OrderedMap.h"
#include "djmax/domain/Snapshot.h"

#include <cstdint>
#include <string_view>

namespace djmax {

struct Catalog;

/// The player number of demo mode; every part of the module that needs a player number in
/// demo mode uses this one.
inline constexpr std::int64_t DEMO_USER_NO = -1;

/// The demo player's nickname (texts::kDemoNickname) and DJ CLASS.
inline constexpr std::string_view kDemoDjClass = "THE LORD OF DJMAX";

/// One snapshot per key mode (4, 5, 6, 8, in that order) in which every catalog chart of that
/// key mode is played perfectly. Charts whose level lies outside 1 to 15 have no theoretical
/// DJ POWER and are left out.
[[nodiscard]] core::OrderedMap<std::int32_t, Snapshot> demoSnapshots(const Catalog& catalog, std::int64_t queriedAt);

} // namespace djmax
