#include "account/inbox/InboxRowTests.h"

#include "account/FieldReaders.h"

#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

#include <array>
#include <string_view>

namespace account::inbox {

namespace {

/// The boolean reading of a primitive member; none when it is absent, null or no boolean text.
std::optional<bool> booleanMember(const core::json::Value& row, std::string_view name)
{
    const std::string text = stringField(row, name);
    return text.empty() ? std::nullopt : core::json::parseBoolean(text);
}

} // namespace

bool isUnread(const core::json::Value& row)
{
    const core::json::Value* readAt = row.find("read_at");
    return readAt == nullptr || readAt->isNull();
}

bool isRetracted(const core::json::Value& row)
{
    if (booleanMember(row, "retracted").value_or(false)) {
        return true;
    }
    const std::string text = stringField(row, "retracted");
    return !text.empty() && core::json::parseInteger(text) == 1;
}

bool isHidden(const core::json::Value& row)
{
    return booleanMember(row, "hidden").value_or(false);
}

bool isWellFormedRow(const core::json::Value& row)
{
    if (!row.isObject()) {
        return false;
    }
    static constexpr std::array<std::string_view, 8> READ
        = { "id", "kind", "title", "created", "revision", "read_at", "retracted", "hidden" };
    for (const std::string_view name : READ) {
        const core::json::Value* member = row.find(name);
        if (member != nullptr && (member->isObject() || member->isArray())) {
            return false;
        }
    }
    return true;
}

std::int64_t createdOf(const core::json::Value& row)
{
    return longField(row, "created");
}

std::int64_t revisionOf(const core::json::Value& row)
{
    return longField(row, "revision");
}

std::string kindOf(const core::json::Value& row)
{
    return stringField(row, "kind");
}

} // namespace account::inbox
