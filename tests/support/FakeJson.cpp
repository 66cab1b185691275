/*
 * Wraps the application's own JSON code for the fakes: one function quotes text for hand-built
 * replies, the other picks a single member out of a body.
 */
#include "support/FakeJson.h"

#include "core/json/JsonError.h"
#include "core/json/JsonText.h"
#include "core/json/Parser.h"
#include "core/json/PrimitiveContent.h"
#include "core/json/Value.h"

namespace testing_support {

std::string jsonQuoted(std::string_view text)
{
    std::string out;
    core::json::appendQuoted(out, text);
    return out;
}

// Invalid JSON, a missing member and an empty string all come out empty, so callers cannot tell
// them apart.
std::string jsonMemberText(const std::string& body, std::string_view name)
{
    try {
        const core::json::Value object = core::json::parse(body);
        const core::json::Value* value = object.isObject() ? object.find(name) : nullptr;
        const auto text = value != nullptr ? core::json::primitiveContent(*value) : std::nullopt;
        return text ? std::string(*text) : std::string();
    } catch (const core::json::JsonError&) {
        return {};
    }
}

} // namespace testing_support
