#pragma once

#include "djmax/data/steam/SteamProduct.h"
#include "djmax/data/steam/SteamQuote.h"
#include "djmax/data/steam/SteamState.h"

#include <QVariantMap>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace djmax::ui {

/// What the item builders of the Steam screens read besides the store's state: the clock reading of
/// this build and the hosts that addresses from data may point at.
struct SteamScreenContext {
    std::int64_t now = 0;
    std::vector<std::string> imageHosts;
    std::vector<std::string> linkHosts;
};

/// The quotes of `region`, or none.
[[nodiscard]] const std::map<std::int32_t, SteamQuote>* regionQuotes(const SteamState& state, std::string_view region);

/// The quote of `appId` in `quotes`, or none.
[[nodiscard]] std::optional<SteamQuote> quoteOf(const std::map<std::int32_t, SteamQuote>* quotes, std::int32_t appId);

/// A price tag's payload: "priced", "placeholder", "discount", "original", "price", "source",
/// "description".
[[nodiscard]] QVariantMap priceTagPayload(const std::optional<SteamQuote>& quote, bool loading, std::int64_t now);

/// A product's payload: "appId", "title", "name", "releaseDate", "image" (empty unless an allowed
/// https address) and its price tag under "tag".
[[nodiscard]] QVariantMap productPayload(const SteamProduct& product, const std::optional<SteamQuote>& quote,
    bool loading, const SteamScreenContext& context);

} // namespace djmax::ui
