/*
 * Builds a game's definition and derives its hash and text from the same three fields that
 * equality compares.
 */
#include "games/GameDefinition.h"

#include "core/Failure.h"
#include "core/TextHash.h"
#include "core/text/Whitespace.h"

#include <utility>

namespace games {

GameDefinition::GameDefinition(std::string id, std::string name, bool available)
    : id_(std::move(id))
    , name_(std::move(name))
    , available_(available)
{
    // Checked on the members, because the parameters have been moved from by now.
    core::require(!core::text::isBlank(id_));
    core::require(!core::text::isBlank(name_));
}

std::int32_t GameDefinition::hashCode() const
{
    // 961 is 31 squared, so this is a 31-multiplier chain over three fields, wrapping in unsigned
    // arithmetic.
    const std::uint32_t hash = static_cast<std::uint32_t>(core::textHash(id_)) * 961u
        + static_cast<std::uint32_t>(core::textHash(name_)) * 31u + (available_ ? 1231u : 1237u);
    return static_cast<std::int32_t>(hash);
}

std::string GameDefinition::toString() const
{
    return "GameDefinition(id=" + id_ + ", name=" + name_ + ", available=" + (available_ ? "true" : "false") + ")";
}

} // namespace games
