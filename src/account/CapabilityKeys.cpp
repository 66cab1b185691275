#include "account/CapabilityKeys.h"

#include "account/ReplyMembers.h"

#include "core/Failure.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <algorithm>
#include <optional>

namespace account {

namespace {

// Null's content is "null", which is not a boolean.
std::optional<bool> booleanOf(const core::json::Value& value)
{
    const std::optional<std::string_view> content = core::json::primitiveContent(value);
    return content ? core::json::parseBoolean(*content) : std::nullopt;
}

} // namespace

bool isCapabilityKey(std::string_view key) noexcept
{
    return std::find(CAPABILITY_KEYS.begin(), CAPABILITY_KEYS.end(), key) != CAPABILITY_KEYS.end();
}

CapabilityPolicy parsePolicy(const core::json::Value& capabilities)
{
    CapabilityPolicy policy;
    policy.reserve(CAPABILITY_KEYS.size());
    for (const std::string_view key : CAPABILITY_KEYS) {
        const core::json::Value* member = capabilities.find(key);
        if (key == OPTIONAL_CAPABILITY && member == nullptr) {
            policy.emplace_back(key, true);
            continue;
        }
        core::require(member != nullptr);
        if (key == OPTIONAL_CAPABILITY && (member->isObject() || member->isArray())) {
            throw wrongKind(*member, "a JSON primitive").inMember(key);
        }
        const std::optional<bool> on = booleanOf(*member);
        core::require(on.has_value());
        policy.emplace_back(key, *on);
    }
    return policy;
}

std::string storedPolicyText(const CapabilityPolicy& policy)
{
    core::json::Value object = core::json::Value::object();
    for (const auto& [key, on] : policy) {
        object.set(key, core::json::Value::boolean(on));
    }
    return object.toText();
}

} // namespace account
