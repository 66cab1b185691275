#include "djmax/data/steam/SteamAnswer.h"

#include "core/DecimalText.h"
#include "core/json/JsonError.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <limits>

namespace djmax {

const core::json::Value* member(const core::json::Value& object, std::string_view key)
{
    if (!object.isObject()) {
        throw core::json::JsonError("Expected an object but found " + object.summary());
    }
    return object.find(key);
}

const core::json::Value& requiredMember(const core::json::Value& object, std::string_view key)
{
    const core::json::Value* found = member(object, key);
    if (found == nullptr) {
        throw core::json::JsonError("Key '" + std::string(key) + "' is missing in the JSON object");
    }
    return *found;
}

std::string_view contentOf(const core::json::Value& value)
{
    const std::optional<std::string_view> content = core::json::primitiveContent(value);
    if (!content) {
        throw core::json::JsonError("Expected a JSON primitive but found " + value.summary());
    }
    return *content;
}

std::optional<std::int64_t> integerContent(const core::json::Value& value)
{
    const std::optional<std::string_view> content = core::json::primitiveContent(value);
    return content ? core::json::parseInteger(*content) : std::nullopt;
}

std::optional<std::int32_t> int32Content(const core::json::Value& value)
{
    const std::optional<std::int64_t> number = integerContent(value);
    if (!number || *number < std::numeric_limits<std::int32_t>::min()
        || *number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*number);
}

bool readsTrue(const core::json::Value* value)
{
    if (value == nullptr) {
        return false;
    }
    const std::optional<std::string_view> content = core::json::primitiveContent(*value);
    return content && core::json::parseBoolean(*content) == true;
}

std::string appKey(std::int32_t id)
{
    return core::decimalText(id);
}

} // namespace djmax
