#pragma once

#include "djmax/data/steam/SteamState.h"
#include "djmax/ui/steam/SteamItemPayloads.h"

#include "ui/design/KeyedItem.h"

#include <QList>

namespace djmax::ui {

/// The CLEAR PASS season list: the reminder switch ("pass-reminder"), then one card per season
/// ("pass:<season>"), newest season first. A season number that appears twice is listed once, as
/// its first entry, so every key stays unique. Card payload: "season", "heading", "label",
/// "dateRange", "image" and "announcement" (each empty unless an allowed https address).
[[nodiscard]] QList<design::KeyedItem> steamPassItems(const SteamState& state, const SteamScreenContext& context);

} // namespace djmax::ui
