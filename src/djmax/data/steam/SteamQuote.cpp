#include "djmax/data/steam/SteamQuote.h"

namespace djmax {

bool SteamQuote::fresh(std::int64_t now) const
{
    // Compared as a difference that cannot overflow for any pair of 64-bit instants.
    return now >= checkedAt && static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(checkedAt) < QUOTE_FRESH_MS;
}

} // namespace djmax
