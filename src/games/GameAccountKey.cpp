/*
 * Combines the two ids of a key into one hash and one text.
 */
#include "games/GameAccountKey.h"

#include "core/TextHash.h"

namespace games {

std::int32_t GameAccountKey::hashCode() const
{
    // Unsigned arithmetic lets the product and the sum wrap, where signed overflow would be
    // undefined.
    const std::uint32_t hash = static_cast<std::uint32_t>(core::textHash(gameId)) * 31u
        + static_cast<std::uint32_t>(core::textHash(accountId));
    return static_cast<std::int32_t>(hash);
}

std::string GameAccountKey::toString() const
{
    return "GameAccountKey(gameId=" + gameId + ", accountId=" + accountId + ")";
}

} // namespace games
