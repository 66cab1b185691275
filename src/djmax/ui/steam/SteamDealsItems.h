#pragma once

#include "djmax/data/steam/SteamState.h"
#include "djmax/ui/steam/SteamItemPayloads.h"

#include "ui/design/KeyedItem.h"

#include <QList>

#include <string_view>

namespace djmax::ui {

/// The page's choices that the deals list is built with.
struct SteamDealsChoice {
    std::string region;
    std::string query;
    bool newestFirst = true;
};

/// The DLC deals list: the controls ("steam-controls") first, then the empty state
/// ("steam-empty") when no pack is listed, then one row per pack ("steam:<appId>") in the product
/// list's order for the query and order chosen.
[[nodiscard]] QList<design::KeyedItem> steamDealsItems(
    const SteamState& state, const SteamDealsChoice& choice, const SteamScreenContext& context);

} // namespace djmax::ui
