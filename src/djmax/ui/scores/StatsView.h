#pragma once

#include "djmax/domain/Record.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace djmax {
struct Catalog;
struct Pack;
struct Snapshot;
} // namespace djmax

namespace djmax::ui {

/// The statistics of one key mode under a pack filter and a difficulty filter. It points into the
/// snapshot it was made from, which must outlive it.
struct StatsView {
    /// The records that pass both filters, in the snapshot's order.
    std::vector<const Record*> records;
    /// At most 40 of them with their update time (none when unknown), newest first, undated last.
    std::vector<std::pair<const Record*, std::optional<std::int64_t>>> recent;
    /// The charts of the key mode in the catalog within the filters.
    std::int32_t totalCharts = 0;
    /// The records whose chart is in the catalog.
    std::int32_t coveredCharts = 0;
};

/// Most records the statistics page lists.
inline constexpr std::size_t kRecentLimit = 40;

/// The statistics of `snapshot`'s records in key mode `button`; an empty filter text is no filter.
/// Linear in songs plus records; a later song of the same number replaces an earlier one.
[[nodiscard]] StatsView statsView(const Snapshot& snapshot, const Catalog* catalog, std::int32_t button,
    std::string_view pack, std::string_view difficulty);

/// The catalog's packs in menu order: the game's own packs ("R", "RV", "P1", "P2", "BS", "CE") first,
/// then the rest, each group newest release text first (none last), ties in catalog order.
[[nodiscard]] std::vector<const Pack*> statsPacks(const Catalog* catalog);

} // namespace djmax::ui
