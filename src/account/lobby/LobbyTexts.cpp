/*
 * Turns room fields into the text that lobby pages show, using a fallback instead of an error
 * wherever a room's expiry is missing or unusable.
 */
#include "account/lobby/LobbyTexts.h"

#include "account/PlatformHelpers.h"

#include "core/json/PrimitiveContent.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace account::lobby {

std::string expiryText(const core::json::Value& room)
{
    const core::json::Value* value = room.isObject() ? room.find("expires") : nullptr;
    const std::optional<std::string_view> content
        = value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
    std::int64_t seconds = content ? core::json::parseWholeNumber(*content).value_or(0) : 0;
    // Seconds past what milliseconds can hold are no time a room expires at.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1000;
    // Keeps the multiplication by 1000 below from overflowing, which is undefined for signed
    // integers: 9223372036854775 seconds still fits, while 9223372036854776 becomes 0 and reads
    // like a missing expiry, "01-01 08:00".
    if (seconds > limit || seconds < -limit) {
        seconds = 0;
    }
    return formatShanghaiTime(seconds * 1000, "MM-dd HH:mm");
}

std::string_view gameLabel(std::string_view game)
{
    return game == "djmax" ? "DJMAX" : "osu!";
}

std::string modeLabel(std::string_view mode)
{
    if (mode == "any") {
        return "不限模式";
    }
    if (mode == "fruits") {
        return "catch";
    }
    return std::string(mode);
}

std::string slotsLabel(std::int32_t largest)
{
    return "约玩名额 2–" + std::to_string(largest) + "（包含房主）";
}

} // namespace account::lobby
