#pragma once

#include <cstdint>
#include <string_view>

namespace djmax {

struct ResourceData;
struct ResourceManifest;
struct Supplement;

/// Size caps of a resource document, tested before any entry is looked at.
inline constexpr std::size_t MAX_PACKS = 200;
inline constexpr std::size_t MAX_SUPPLEMENTS = 5000;
inline constexpr std::size_t MAX_JACKETS = 5000;

/// A song-number key: decimal digits with an optional sign, fitting 32 bits, 0 or more
/// ("0", "15" and "007" pass; "-1", "", "12a", " 1" and "2147483648" fail).
[[nodiscard]] bool isSongNumberKey(std::string_view key);

/// The supplement rule: a song-number key, a source id of 1 or more, a source that is not
/// blank, note lists of exactly four counts from 0 to 100000 under "4", "5", "6" or "8", a
/// Steam date that is absent or a real yyyy-MM-dd date, and names that are absent or not
/// blank and at most 500 UTF-16 units long.
[[nodiscard]] bool isValidSupplement(std::string_view key, const Supplement& supplement);

/// The jacket rule: a song-number key and an address with the scheme "https" exactly, a host
/// that is not blank, and no user name or password.
[[nodiscard]] bool isValidJacket(std::string_view key, std::string_view address);

/// Whether a saved document may be used by an app of `appVersionCode`: schema 1 and a
/// minimum version code not above the app's.
[[nodiscard]] bool isCompatible(const ResourceManifest& manifest, std::int32_t appVersionCode);

/// Checks the caps, then every pack look, supplement and jacket in that order, stopping at
/// the first that breaks its rule. Throws core::InvalidArgument ("Failed requirement.").
void checkResourceData(const ResourceData& data);

} // namespace djmax
