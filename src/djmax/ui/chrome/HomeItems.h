#pragma once

#include "ui/design/KeyedItem.h"

#include <QList>

#include <cstdint>
#include <optional>
#include <string>

namespace djmax {
struct SteamState;
}

namespace djmax::ui {

/// The outcome of the last home refresh as the account host reports it.
struct HomeRefreshResult {
    std::string game;
    std::string message;
};

/// How many dated music packs the latest-packs carousel shows.
inline constexpr std::size_t LATEST_PACK_COUNT = 5;

/// The home tab's Steam section for `region` at `now` (epoch ms): a loading panel until the
/// store index arrives; then the current CLEAR PASS card or the archive entry, the newest packs,
/// the deals entry and, after a failure of the home or of the region's prices, the error row.
void homeItems(QList<design::KeyedItem>& items, const SteamState& steam, const std::string& region,
    std::int64_t now);

/// The home tab: the last refresh's message when it was the DJMAX room's, then the Steam section.
void homeTabItems(QList<design::KeyedItem>& items, const std::optional<HomeRefreshResult>& refresh,
    const SteamState& steam, const std::string& region, std::int64_t now);

} // namespace djmax::ui
