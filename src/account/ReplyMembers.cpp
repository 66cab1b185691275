#include "account/ReplyMembers.h"

#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <limits>

namespace account {

using core::json::JsonError;
using core::json::Value;

JsonError wrongKind(const Value& value, std::string_view expected)
{
    return JsonError("Expected " + std::string(expected) + ", but found " + value.summary());
}

std::string requiredText(const Value& object, std::string_view name)
{
    const Value* member = object.find(name);
    if (member == nullptr) {
        throw JsonError("Missing required member").inMember(name);
    }
    if (member->isNull()) {
        return "null";
    }
    const std::optional<std::string_view> content = core::json::primitiveContent(*member);
    if (!content) {
        throw wrongKind(*member, "a JSON primitive").inMember(name);
    }
    return std::string(*content);
}

std::int64_t requiredLong(const Value& object, std::string_view name)
{
    const std::string text = requiredText(object, name);
    const std::optional<std::int64_t> number = core::json::parseInteger(text);
    if (!number) {
        throw JsonError("Not an integer: " + object.find(name)->summary()).inMember(name);
    }
    return *number;
}

std::optional<std::int32_t> optionalInt(const Value& object, std::string_view name)
{
    if (object.find(name) == nullptr) {
        return std::nullopt;
    }
    const std::int64_t number = requiredLong(object, name);
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        throw JsonError("Not a 32-bit integer: " + object.find(name)->summary()).inMember(name);
    }
    return static_cast<std::int32_t>(number);
}

} // namespace account
