/*
 * Answers questions about a store region from its code. Every lookup goes through one linear
 * search of the fixed region table.
 */
#include "djmax/data/steam/SteamRegions.h"

namespace djmax {
namespace {

// Matches exactly, so "CN" finds nothing. The pointer leads into the constant table and stays
// valid.
const SteamRegion* findRegion(std::string_view code) noexcept
{
    for (const SteamRegion& region : STEAM_REGIONS) {
        if (region.code == code) {
            return &region;
        }
    }
    return nullptr;
}

} // namespace

bool isSteamRegion(std::string_view code) noexcept
{
    return findRegion(code) != nullptr;
}

std::optional<std::string_view> steamCurrency(std::string_view code) noexcept
{
    const SteamRegion* region = findRegion(code);
    return region ? std::optional(region->currency) : std::nullopt;
}

std::optional<std::string_view> steamRegionLabel(std::string_view code) noexcept
{
    const SteamRegion* region = findRegion(code);
    return region ? std::optional(region->label) : std::nullopt;
}

// A valid code is returned as the caller's own view, so its text must outlive the result.
std::string_view steamRegionOrDefault(std::string_view stored) noexcept
{
    return isSteamRegion(stored) ? stored : DEFAULT_STEAM_REGION;
}

} // namespace djmax
