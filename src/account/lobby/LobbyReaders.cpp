/*
 * Reads single members out of lobby JSON objects and answers a missing or unfit one with a neutral
 * value. The text, number and flag readers share one lookup and differ only in how they convert
 * the content it finds.
 */
#include "account/lobby/LobbyReaders.h"

#include "core/json/PrimitiveContent.h"

#include <limits>
#include <optional>

namespace account::lobby {

namespace {

std::optional<std::string_view> contentOf(const core::json::Value& object, std::string_view key)
{
    // The type is tested before find(), so a value that is not an object reads like an object
    // without the key.
    const core::json::Value* value = object.isObject() ? object.find(key) : nullptr;
    return value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
}

} // namespace

std::string lobbyText(const core::json::Value& object, std::string_view key)
{
    const std::optional<std::string_view> content = contentOf(object, key);
    return content ? std::string(*content) : std::string();
}

std::int32_t lobbyInt(const core::json::Value& object, std::string_view key)
{
    const std::optional<std::string_view> content = contentOf(object, key);
    const std::optional<std::int64_t> whole = content ? core::json::parseWholeNumber(*content) : std::nullopt;
    // Checked before narrowing: 2147483648 gives 0 and not a wrapped negative number.
    if (!whole || *whole < std::numeric_limits<std::int32_t>::min()
        || *whole > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(*whole);
}

bool lobbyFlag(const core::json::Value& object, std::string_view key)
{
    const std::optional<std::string_view> content = contentOf(object, key);
    return content && core::json::parseBoolean(*content).value_or(false);
}

core::json::Value lobbyHost(const core::json::Value& room)
{
    const core::json::Value* host = room.isObject() ? room.find("host") : nullptr;
    // Returned by value, so the result does not depend on how long `room` lives.
    return host != nullptr && host->isObject() ? *host : core::json::Value::object();
}

} // namespace account::lobby
