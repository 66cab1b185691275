/*
 * Reads members of a JSON document without throwing, through one chain: member() finds the value,
 * contentOf() takes its primitive text, and the typed readers parse that text. Numbers from
 * documents and from form fields both end in numberOfText(), so they follow the same rule. The
 * saturating casts then turn such a double into an integer.
 */
#include "account/events/EventJson.h"

#include "core/json/PrimitiveContent.h"

#include <cmath>
#include <limits>

namespace account::events {

namespace {

const core::json::Value* member(const core::json::Value* object, std::string_view key)
{
    // Accepting null lets calls be nested: jsonNumber(jsonObject(document, "a"), "b") gives none
    // when "a" is missing.
    return object != nullptr && object->isObject() ? object->find(key) : nullptr;
}

std::optional<std::string_view> contentOf(const core::json::Value* object, std::string_view key)
{
    const core::json::Value* value = member(object, key);
    return value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
}

} // namespace

std::string jsonText(const core::json::Value* object, std::string_view key)
{
    return std::string(contentOf(object, key).value_or(std::string_view()));
}

std::string jsonText(const core::json::Value& object, std::string_view key)
{
    return jsonText(&object, key);
}

const core::json::Value* jsonObject(const core::json::Value* object, std::string_view key)
{
    // The result points into the caller's document and is valid only as long as that value is.
    const core::json::Value* value = member(object, key);
    return value != nullptr && value->isObject() ? value : nullptr;
}

std::optional<double> numberOfText(std::string_view text)
{
    // The cast matters where char is signed: bytes of a multi-byte character would be negative
    // there and be trimmed as if they were spaces.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) {
        text.remove_suffix(1);
    }
    const std::optional<double> value = core::json::parseDecimal(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> jsonNumber(const core::json::Value* object, std::string_view key)
{
    const std::optional<std::string_view> content = contentOf(object, key);
    return content ? numberOfText(*content) : std::nullopt;
}

std::optional<bool> jsonBoolean(const core::json::Value* object, std::string_view key)
{
    const std::optional<std::string_view> content = contentOf(object, key);
    return content ? core::json::parseBoolean(*content) : std::nullopt;
}

bool jsonTrue(const core::json::Value* object, std::string_view key)
{
    // Missing and unreadable members count as false; callers that must tell them from a real false
    // need jsonBoolean().
    return jsonBoolean(object, key).value_or(false);
}

std::int32_t saturatedInt(double value) noexcept
{
    // NaN fails both comparisons below, and casting it to an integer is undefined, so it is
    // handled first.
    if (std::isnan(value)) {
        return 0;
    }
    // The bounds must be tested before the cast, which is undefined outside the range.
    // 3000000000.0 gives 2147483647, and -3.9 gives -3.
    if (value >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t saturatedLong(double value) noexcept
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is the first double past the range.
    if (value >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

} // namespace account::events
