#pragma once

#include "djmax/data/steam/SteamCache.h"
#include "djmax/data/steam/SteamIndex.h"
#include "djmax/data/steam/SteamProduct.h"
#include "djmax/data/steam/SteamQuote.h"

#include "core/json/Forward.h"

#include <string>
#include <string_view>

namespace djmax {

// The JSON forms of the stored Steam records: keys are the field names, defaults are left out when
// written and taken when missing; a quote without "observedAt" was observed when it was checked.

[[nodiscard]] SteamQuote decodeSteamQuote(const core::json::Value& value);
void encodeSteamQuote(core::json::ObjectWriter& writer, const SteamQuote& quote);

[[nodiscard]] SteamProduct decodeSteamProduct(const core::json::Value& value);
void encodeSteamProduct(core::json::ObjectWriter& writer, const SteamProduct& product);

[[nodiscard]] SteamIndex decodeSteamIndex(const core::json::Value& value);
void encodeSteamIndex(core::json::ObjectWriter& writer, const SteamIndex& index);

[[nodiscard]] SteamCache decodeSteamCache(const core::json::Value& value);
void encodeSteamCache(core::json::ObjectWriter& writer, const SteamCache& cache);

/// The cache document "steam-store.json", compact.
[[nodiscard]] std::string steamCacheJson(const SteamCache& cache);
/// A cache document read; a document that does not decode throws JsonError (the schema is not checked).
[[nodiscard]] SteamCache parseSteamCache(std::string_view json);

} // namespace djmax
