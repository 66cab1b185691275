#pragma once

#include "ui/design/KeyedItem.h"

#include <QList>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string_view>

namespace djmax {
struct AppData;
struct Tier;
} // namespace djmax

namespace djmax::ui {

class SongLookup;
struct StatsView;

/// The tier card: the tier's name and points, and toward the next tier the progress (0 to 1, as the
/// bar shows it) with "进度 %.0f%%" and "距 <name> %.2f"; without a next tier only the first two.
[[nodiscard]] QVariantMap tierCard(const Tier& tier);

/// The items of the statistics page of key mode `button`: the mode picker ("modes"); without a
/// snapshot an "empty" item with the refresh failure or "先设置查分玩家"; else the filters
/// ("filters"), the coverage card ("coverage"), the tier card ("tier") when the snapshot has a tier,
/// the heading "近期更新" and one "recent" row per entry of `view.recent` keyed by chart key (each
/// chart once; a record whose song the catalog lacks is a "blank" row). `view` is that of the
/// snapshot under the two filters.
[[nodiscard]] QList<design::KeyedItem> statsItems(const AppData& data, std::int32_t button, std::string_view pack,
    std::string_view difficulty, const StatsView* view, const SongLookup& songs);

} // namespace djmax::ui
